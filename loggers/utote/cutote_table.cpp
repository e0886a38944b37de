// uTote driver: where the data tables find the block's fields.
#include "loggers/utote/cutote.h"

loggerTableLayout CuTote::TableLayout() const
{
    using namespace uToteBlock;
    loggerTableLayout layout;
    layout.present = true;
    layout.model = strModel;
    layout.modelLength = 17;
    layout.serial = strSerial;
    layout.serialLength = 17;
    layout.timeZone = zoneCode;
    layout.fwRevision = fwRevision;
    layout.battery = 568;           // battery voltage
    layout.planned = 20;            // planned number of samples
    layout.bookmarks = bookmarkCount;
    layout.probeSerial = 128;       // external probe: two 32-bit words
    layout.calDate = 121;
    layout.calDueStat = 124;
    layout.odometer = 592;
    layout.alarm[0] = {86, 94, 102, 110, 118};
    layout.durationRule = loggerTableLayout::Duration::PlannedTimesInterval;
    layout.second = loggerTableLayout::Second::ExternalProbe;
    layout.stopTimeNeedsStoppedBit = false;
    layout.rawMask16 = true;
    return layout;
}
