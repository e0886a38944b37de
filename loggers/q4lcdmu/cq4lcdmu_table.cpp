// q4LcdMu driver: where the data tables find the header's fields.
#include "loggers/q4lcdmu/cq4lcdmu.h"

// Fills a fresh layout with byte offsets into the header, text lengths and the rules for reading
// them. It reads no header bytes and no logger state, so each call gives the same result.
loggerTableLayout Cq4LcdMu::TableLayout() const
{
    using namespace q4LcdMuHeader;
    loggerTableLayout layout;
    layout.present = true;
    layout.model = strModel;
    layout.modelLength = 17;
    layout.serial = strSerial;
    layout.serialLength = 17;
    layout.description = strDeviceDescription;
    layout.descriptionLength = 33;
    layout.timeZone = zoneCode;
    layout.fwRevision = fwRevision;
    layout.battery = vBatt;
    // Offset 518 lies past the first 512 bytes, which are all that WriteLength() gives for some
    // headers.
    layout.humRange = 518;
    layout.lightRange = lightRangeLow;
    layout.flags = 118;
    layout.calDue = calDue;
    layout.bookmarks = bookmarkCount;
    layout.humStat = 522;
    layout.lightStat = 602;
    // The offsets step by 8 bytes and end at 118, the same field as flags above, so both must
    // change together.
    layout.alarm[0] = {86, 94, 102, 110, 118};
    // This row starts 8 bytes after humStat (522 + 8 = 530), as the next does after lightStat (602
    // + 8 = 610).
    layout.alarm[1] = {530, 538, 546, 554, 562};
    layout.alarm[2] = {610, 618, 626, 634, lightAlarmFlags};
    layout.batteryRule = loggerTableLayout::Battery::BandsFrom230;
    layout.durationRule = loggerTableLayout::Duration::PlannedPerChannel;
    layout.second = loggerTableLayout::Second::HumidityOrLight;
    layout.channelsPerRecordFromSensors = true;
    layout.startedByFirstBit = true;
    layout.hasF0 = true;
    layout.hasCalDueRow = true;
    layout.rawMask16 = true;
    layout.startFromHeaderClock = true;
    layout.hideColumnsByShowFlags = true;
    layout.externalTitleByModel = true;
    layout.dashesByModel = true;
    layout.statsTableFromHeader = false;
    return layout;
}
