// The uTote and q4LcdMu drivers tell the data tables the header fields the
// table Parts name: compared with the fixture layouts written from the literal
// offsets.
#include "kit/testmain.h"

#include "tablefixture.h"

#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/utote/cutote.h"

namespace {

// Flattens a layout into one list, so that a mismatch shows as the first differing index. The
// order fixes what an index means, and a field missing here goes uncompared.
QList<int> Fields(const loggerTableLayout &l)
{
    QList<int> fields{l.present, l.model, l.modelLength, l.serial, l.serialLength, l.description,
                      l.descriptionLength, l.timeZone, l.fwRevision, l.battery, l.humRange, l.lightRange,
                      l.flags, l.calDue, l.planned, l.bookmarks, l.humStat, l.lightStat, l.probeSerial,
                      l.calDate, l.calDueStat, l.odometer, int(l.batteryRule), int(l.durationRule),
                      int(l.second), l.channelsPerRecordFromSensors, l.startedByFirstBit,
                      l.stopTimeNeedsStoppedBit, l.hasF0, l.hasCalDueRow, l.rawMask16, l.startFromHeaderClock,
                      l.hideColumnsByShowFlags, l.externalTitleByModel, l.dashesByModel, l.statsTableFromHeader};
    // Alarm blocks follow the 36 plain fields with five entries each: index 36 is the first
    // block's limits, index 41 the second block's.
    for (const tableAlarmBlock &block : l.alarm)
        fields << block.limits << block.consecutive << block.total << block.counters << block.word;
    return fields;
}

}  // namespace

class TestTableLayouts : public QObject
{
    Q_OBJECT

private slots:
    void familiesGiveTheirFields()
    {
        // The driver's own layout is the actual value, the fixture's the expected one. Nothing but
        // the layout is read, so a null argument is enough.
        QCOMPARE(Fields(CuTote(nullptr).TableLayout()), Fields(TableFixture::UToteLayout()));
        QCOMPARE(Fields(Cq4LcdMu(nullptr).TableLayout()), Fields(TableFixture::Q4LcdMuLayout()));
    }
};

VEXLO_TEST_MAIN(TestTableLayouts)
#include "tst_tablelayouts.moc"
