// Texts of the device and configuration, alarm and statistics sections.
#include "tablefixture.h"

#include "platform/clock.h"

using namespace TableFixture;

namespace {
// The value of the row with this label in a section's list, for logger i.
QString Value(const QList<specStruct> &rows, const QString &label, int i = 0, bool second = false)
{
    for (const specStruct &row : rows) {
        if (row.label == label)
            return (second ? row.values2 : row.values).value(i, "<none>");
    }
    return "<no row " + label + ">";
}
}  // namespace

// Each test sets up a Table with a mask of sections, makes loggers by editing header bytes at
// literal offsets, and builds. It then checks the row lists (m_specList, or m_sectionList for
// alarms and statistics), the widget cells, or both. In the mask 0x01 is the specification, 0x02
// the alarms, 0x04 the statistics; 0x40 colours the text of out-of-specification cells and 0x80
// fills them.
class TestTableSections : public QObject
{
    Q_OBJECT

private slots:
    void specificationQ4Lcd()
    {
        Table t{0x01};
        // The edits feed the rows checked below: the letter at 286 ends the firmware version, 287
        // is the time zone, 288 the battery in hundredths of a volt (275 is 2.75V). The start
        // delay at 16 is in seconds: 90000 = 86400 + 3600, shown as 01d 01:00:00. The planned
        // count lies at 20.
        const loggerStruct logger = Q4Lcd(&t.app, "SN-17", 5, 60, [](Bytes &b) {
            b.U8(286, 'B').U8(287, 0x5C).U16LE(288, 275).U32LE(8, 1u << 3).U32LE(16, 90000).U32LE(20, 240);
        });
        QCOMPARE(t.Build(t.Add({logger})), 17);  // 15 item rows between title and closing row
        const QList<specStruct> &rows = t.table->m_specList;
        QCOMPARE(rows.size(), 15);
        QCOMPARE(Value(rows, "Device Name:"), QString("q4Lcd"));
        QCOMPARE(Value(rows, "Serial Number:"), QString("SN-17"));
        // The row value keeps a blank after the last word; the widget check further down expects
        // the same text without it.
        QCOMPARE(Value(rows, "Time Zone:"), QString("GMT:-5:00 Daylight "));
        QCOMPARE(Value(rows, "Firmware Version:"), QString("1.05B"));
        QCOMPARE(Value(rows, "Trip Number:"), QString("2"));
        QCOMPARE(Value(rows, "Trips Remaining:"), QString("8"));
        QCOMPARE(Value(rows, "Temp. Unit:"), QString("Celsius"));
        QCOMPARE(Value(rows, "Temp. Range:"), QString("-40 to +80°C"));
        // The percentage is padded to three characters, so 50 has two blanks after the dash and
        // 100 has one.
        QCOMPARE(Value(rows, "Battery:"), QString("2.75V -  50%"));
        QCOMPARE(Value(rows, "Total Records:"), QString("5"));
        QCOMPARE(Value(rows, "Sampling Rate:"), QString("00:01:00"));
        QCOMPARE(Value(rows, "Start Delay:"), QString("01d 01:00:00"));
        QCOMPARE(Value(rows, "Start Time:"), QString("04/05/26 10:00"));
        QCOMPARE(Value(rows, "Stop Time:"), QString("Parameter not set"));
        // 240 planned samples at 60 s, whatever the 5 recorded.
        QCOMPARE(Value(rows, "Recording Duration:"), QString("000d 04h00m00s"));
        // The widget: title, labels over the three leading columns, values at column 3.
        QCOMPARE(t.Text(0, 0), QString("Specification & Configuration"));
        QCOMPARE(t.widget.item(0, 0)->background().color(), QColor(230, 230, 230));
        // A label covers the three leading columns, which is why the first logger's values stand
        // in column 3.
        QCOMPARE(t.widget.columnSpan(1, 0), 3);
        QCOMPARE(t.Text(3, 3), QString("GMT:-5:00 Daylight"));  // the cell without the trailing blank
        // Row 16 is the last of the 17. It spans the three leading columns and the single logger
        // column, so the 4 grows with the number of value columns.
        QCOMPARE(t.widget.columnSpan(16, 0), 4);  // closing row
    }

    // Each row names a logger variant, one header edit (offset, value, width) and the label whose
    // text is checked. A value of -1 written four bytes wide gives 0xFFFFFFFF, an erased field.
    void specificationTexts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("offset");  // -1: none
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("width");   // 1, 2 or 4 bytes
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zone 0x00") << "q4Lcd" << 287 << 0x00 << 1 << true << "Time Zone:" << "GMT:+0:00 ";
        QTest::newRow("zone 0x16") << "q4Lcd" << 287 << 0x16 << 1 << true << "Time Zone:" << "GMT:-1:30 ";
        // The zone byte moves with the family (287 in a q4Lcd, 329 in a q4Mu, 567 in a uTote) but
        // its coding does not: 0x5C and 0x16 read the same wherever they lie.
        QTest::newRow("q4Mu zone 0x5C") << "q4Mu" << 329 << 0x5C << 1 << true << "Time Zone:" << "GMT:-5:00 Daylight ";
        QTest::newRow("uTote zone 0x16") << "uTote" << 567 << 0x16 << 1 << true << "Time Zone:" << "GMT:-1:30 ";
        // The battery reads as in the family's reports: the logger's own bands
        // (q4Lcd, q4Mu from 2.60 V, q4LcdMu from 2.30 V), a third of the volts (uTote).
        QTest::newRow("q4Lcd 3.10 V") << "q4Lcd" << 288 << 310 << 2 << true << "Battery:" << "3.10V - 100%";
        // 2.90 V is the lower edge of the 100% band and belongs to it; one hundredth less, in the
        // next row, already reads 75%.
        QTest::newRow("q4Lcd 2.90 V") << "q4Lcd" << 288 << 290 << 2 << true << "Battery:" << "2.90V - 100%";
        QTest::newRow("q4Lcd 2.89 V") << "q4Lcd" << 288 << 289 << 2 << true << "Battery:" << "2.89V -  75%";
        QTest::newRow("q4Lcd 2.59 V") << "q4Lcd" << 288 << 259 << 2 << true << "Battery:" << "2.59V -   0%";
        // The third is cut, not rounded: 2.75 / 3 is 91.67% and shows 91%, 2.90 / 3 is 96.67% and
        // shows 96%.
        QTest::newRow("uTote 2.75 V") << "uTote" << 568 << 275 << 2 << true << "Battery:" << "2.75V -  91%";
        QTest::newRow("uTote 2.90 V") << "uTote" << 568 << 290 << 2 << true << "Battery:" << "2.90V -  96%";
        QTest::newRow("q4Mu 2.75 V") << "q4Mu" << 330 << 275 << 2 << true << "Battery:" << "2.75V -  50%";
        QTest::newRow("q4Mu 2.90 V") << "q4Mu" << 330 << 290 << 2 << true << "Battery:" << "2.90V - 100%";
        QTest::newRow("q4Mu 3.10 V") << "q4Mu" << 330 << 310 << 2 << true << "Battery:" << "3.10V - 100%";
        // The edge itself still counts as 25%. Anything lower reads 0%, as the 2.50 V row here and
        // the 2.59 V row of the q4Lcd show.
        QTest::newRow("q4Mu 2.60 V") << "q4Mu" << 330 << 260 << 2 << true << "Battery:" << "2.60V -  25%";
        QTest::newRow("q4Mu 2.50 V") << "q4Mu" << 330 << 250 << 2 << true << "Battery:" << "2.50V -   0%";
        // The battery lies at 288 as in a q4Lcd, but the bands differ: the same 2.75 V reads 75%
        // here and 50% there. The driver's battery rule decides, not the offset.
        QTest::newRow("q4LcdMu 2.75 V") << "q4LcdMu" << 288 << 275 << 2 << true << "Battery:" << "2.75V -  75%";
        QTest::newRow("q4LcdMu 2.90 V") << "q4LcdMu" << 288 << 290 << 2 << true << "Battery:" << "2.90V - 100%";
        QTest::newRow("q4LcdMu 2.30 V") << "q4LcdMu" << 288 << 230 << 2 << true << "Battery:" << "2.30V -  25%";
        QTest::newRow("q4LcdMu 3.10 V") << "q4LcdMu" << 288 << 310 << 2 << true << "Battery:" << "3.10V - 100%";
        QTest::newRow("q4LcdMu 2.29 V") << "q4LcdMu" << 288 << 229 << 2 << true << "Battery:" << "2.29V -   0%";
        // Under a minute the rate is given in seconds; the 60 s of specificationQ4Lcd already
        // reads 00:01:00. From a day on a day count is put in front: 90000 s is one day and one
        // hour.
        QTest::newRow("interval 30 s") << "q4Lcd" << 12 << 30 << 4 << true << "Sampling Rate:" << "30 sec";
        QTest::newRow("interval 90000 s") << "q4Lcd" << 12 << 90000 << 4 << true << "Sampling Rate:" << "01d 01:00:00";
        // No edit: the fixture's own range of -40 to 80 °C is converted. 80 * 1.8 + 32 = 176,
        // while -40 is the same number in both units.
        QTest::newRow("range -40..80 in F") << "q4Lcd" << -1 << 0 << 1 << false << "Temp. Range:" << "-40 to +176°F";
        // The lower limit at 74 is a signed whole number of degrees Celsius. -33 * 1.8 + 32 =
        // -27.4, shown without decimals as -27.
        QTest::newRow("range -33 in F") << "q4Lcd" << 74 << -33 << 2 << false << "Temp. Range:" << "-27 to +176°F";
        // The plus sign before the upper limit is fixed text, so a negative limit reads "+-10".
        // The variant sets the lower limit to -50, this row the upper one at 76.
        QTest::newRow("range -50..-10") << "q4LcdLow50" << 76 << -10 << 2 << true << "Temp. Range:" << "-50 to +-10°C";
        // 0xFFFF in the maximum trip count at 6 stands for no limit and is shown as a word instead
        // of a difference.
        QTest::newRow("unlimited trips") << "q4Lcd" << 6 << 0xFFFF << 2 << true << "Trips Remaining:" << "Multiple:";
        // The fixture is on trip 2, so a maximum of 1 would leave -1 trips; the count is held at
        // 0.
        QTest::newRow("trip above maximum") << "q4Lcd" << 6 << 1 << 2 << true << "Trips Remaining:" << "0";
        // With the start bit set, an erased start clock at 48 gives an empty cell, not a made-up
        // date. The next row leaves the clock alone and gets the date.
        QTest::newRow("start clock no date") << "q4LcdStartSet" << 48 << -1 << 4 << true << "Start Time:" << "";
        QTest::newRow("start clock") << "q4LcdStartSet" << -1 << 0 << 4 << true << "Start Time:" << "04/05/26 10:00";
        // The uTote fixture samples once a minute, so 10 planned samples make ten minutes,
        // although 3 were recorded.
        QTest::newRow("uTote planned 10") << "uTote" << 20 << 10 << 4 << true << "Recording Duration:" << "000d 00h10m00s";
        // 3 days 4:05:06 of planned samples at 1 s
        QTest::newRow("duration 003d") << "uToteSec" << 20 << 3 * 86400 + 4 * 3600 + 5 * 60 + 6 << 4 << true
                                      << "Recording Duration:" << "003d 04h05m06s";
        // 1440001 samples at 60 s are 1000 days and one minute. The day part shows the last three
        // digits of the day count, so 1000 becomes 000 and the minute remains.
        QTest::newRow("duration 1000 days") << "uTote" << 20 << 1000 * 1440 + 1 << 4 << true << "Recording Duration:"
                                           << "000d 00h01m00s";
        // The configured duration, as the configuration page shows it: the
        // planned samples (at 20) times the interval, whatever was recorded.
        QTest::newRow("q4Lcd planned 288") << "q4Lcd" << 20 << 288 << 4 << true << "Recording Duration:"
                                           << "000d 04h48m00s";
        // Without records the cell stays empty, even though the planned count and the interval
        // would give the same 4 h 48 min as in the row above.
        QTest::newRow("q4Lcd planned, no records") << "q4LcdEmpty" << 20 << 288 << 4 << true << "Recording Duration:"
                                                   << "";
        // With one channel the planned count is not divided: 20 samples at 60 s are 20 minutes.
        QTest::newRow("q4LcdMu planned 20, one channel") << "q4LcdMu" << 20 << 20 << 4 << true
                                                        << "Recording Duration:" << "000d 00h20m00s";
        // A planned count of every channel's samples is shared by the channels.
        QTest::newRow("q4LcdMuH planned 12, two channels") << "q4LcdMuH" << 20 << 12 << 4 << true
                                                          << "Recording Duration:" << "000d 00h06m00s";
        // 12 planned values shared by two channels are 6 samples each, at 60 s six minutes. The
        // q4Mu follows the same rule as the q4LcdMuH.
        QTest::newRow("q4Mu planned 12, two channels") << "q4MuHum" << 20 << 12 << 4 << true
                                                      << "Recording Duration:" << "000d 00h06m00s";
        // Erased planned count and interval (0xFFFFFFFF each): the product is
        // taken in 64 unsigned bits and held at the largest duration, as on the
        // configuration page and in the reports, never a wrapped negative.
        QTest::newRow("q4Lcd planned and interval erased") << "q4LcdErasedInterval" << 20 << -1 << 4 << true
                                                          << "Recording Duration:" << "300d 15h30m07s";
        // The product of about 1.8e19 s is above 9223372036854775807, the largest signed 64-bit
        // number, and is held there. That is 106751991167300 days and 15:30:07, and the day part
        // shows the last three digits, 300.
        QTest::newRow("uTote planned and interval erased") << "uToteErasedInterval" << 20 << -1 << 4 << true
                                                          << "Recording Duration:" << "300d 15h30m07s";
        // The product is formed first and then divided by the two channels: 9223372032559808512 s,
        // just under the limit, so nothing is held back. Its day count ends in 590 and 09:01:52 is
        // left. Halving the count before multiplying would lose the odd sample and end in 735d
        // 05h47m45s.
        QTest::newRow("q4Mu planned and interval erased, two channels")
            << "q4MuHumErasedInterval" << 20 << -1 << 4 << true << "Recording Duration:" << "590d 09h01m52s";
        // One record is enough for a text: a planned count of zero then reads as a zero duration,
        // not as the empty cell of a logger without records.
        QTest::newRow("q4Mu 1 record, nothing planned") << "q4MuHum1" << -1 << 0 << 1 << true << "Recording Duration:"
                                                       << "000d 00h00m00s";
        // Total records are samples: a record count holding every channel's values
        // is divided by the channels, as in the reports.
        QTest::newRow("q4Mu records, 2 sensors") << "q4MuHum" << -1 << 0 << 1 << true << "Total Records:" << "3";
        // The same 6 records as in the row above, but with one channel nothing is divided.
        QTest::newRow("q4Mu records, 1 sensor") << "q4Mu" << -1 << 0 << 1 << true << "Total Records:" << "6";
        QTest::newRow("q4LcdMuH records") << "q4LcdMuH" << -1 << 0 << 1 << true << "Total Records:" << "3";
    }

    void specificationTexts()
    {
        QFETCH(QString, family);
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(int, width);
        QFETCH(bool, celsius);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        Table t{0x01};
        // Set ahead of the build, because the texts are put into the chosen unit while the
        // sections are built.
        t.app.m_settings.modeCelsius = celsius;
        // Writes the row's value at its width; the casts keep the low bytes, so negative values
        // arrive in two's complement. A negative offset leaves the fixture's header as it is.
        const auto edit = [&](Bytes &b) {
            if (offset < 0)
                return;
            if (width == 1)
                b.U8(offset, quint8(value));
            else if (width == 2)
                b.U16LE(offset, quint16(value));
            else
                b.U32LE(offset, quint32(value));
        };
        loggerStruct logger;
        // A variant writes its own field first and calls edit last, so the table row has the final
        // word if both touch the same bytes. Status bit 24 alone gives one channel, bit 26 gives
        // temperature and humidity. The closing else takes every name not listed, which is how
        // uToteSec gets its 1 s interval.
        if (family == "q4Lcd")
            logger = Q4Lcd(&t.app, "A", 3, 60, edit);
        else if (family == "q4LcdLow50")
            logger = Q4Lcd(&t.app, "A", 3, 60, [&](Bytes &b) { b.I16LE(74, -50); edit(b); });
        else if (family == "q4LcdEmpty")
            logger = Q4Lcd(&t.app, "A", 0, 60, edit);
        else if (family == "q4LcdErasedInterval")
            logger = Q4Lcd(&t.app, "A", 3, 60, [&](Bytes &b) { b.U32LE(12, 0xFFFFFFFFu); edit(b); });
        else if (family == "q4LcdStartSet")
            logger = Q4Lcd(&t.app, "A", 3, 60, [&](Bytes &b) { b.U32LE(8, 1u << 3); edit(b); });
        else if (family == "q4Mu")
            logger = Q4Mu(&t.app, "A", 1u << 24, 6, "q4Mu", edit);
        else if (family == "q4MuHum")
            logger = Q4Mu(&t.app, "A", 1u << 26, 6, "q4Mu", edit);
        else if (family == "q4MuHumErasedInterval")
            logger = Q4Mu(&t.app, "A", 1u << 26, 6, "q4Mu", [&](Bytes &b) { b.U32LE(12, 0xFFFFFFFFu); edit(b); });
        else if (family == "q4MuHum1")
            logger = Q4Mu(&t.app, "A", 1u << 26, 1, "q4Mu", edit);
        else if (family == "q4LcdMu")
            logger = Q4LcdMu(&t.app, "A", 1u << 24, 3, "q4LcdMu", edit);
        else if (family == "q4LcdMuH")
            logger = Q4LcdMu(&t.app, "A", 1u << 26, 6, "q4LcdMuH", edit);
        else if (family == "uTote")
            logger = UTote(&t.app, "A", 3, edit);
        else if (family == "uToteErasedInterval")
            logger = UTote(&t.app, "A", 3, [&](Bytes &b) { b.U32LE(12, 0xFFFFFFFFu); edit(b); });
        else
            logger = UTote(&t.app, "A", 3, [&](Bytes &b) { b.U32LE(12, 1); edit(b); });
        // Add returns the indices of the loggers it stored, and Build takes the indices to show,
        // in column order.
        t.Build(t.Add({logger}));
        QCOMPARE(Value(t.table->m_specList, label), expected);
    }

    // Two-column q4Mu: unit and range rows carry the humidity beside, unspanned;
    // the rows around them span each value over both columns.
    void specificationHumidity()
    {
        // The humidity range lies at 154 and 156 in whole percent. The zero at 238, the year of
        // the due date, means that no date is set, which keeps the calibration row out of the
        // count below.
        Table t{0x01};
        const loggerStruct logger = Q4Mu(&t.app, "A", 1u << 26, 6, "q4Mu", [](Bytes &b) {
            b.I16LE(154, 0).I16LE(156, 100).U8(238, 0);
        });
        t.Build(t.Add({logger}));
        const QList<specStruct> &rows = t.table->m_specList;
        QCOMPARE(rows.size(), 16);  // no due date: no "Calibration Due:" row
        QCOMPARE(rows.at(7).label, QString("Temp. Unit: / Hum. Unit:"));
        QCOMPARE(rows.at(7).values2, QStringList{"%R.H."});
        QCOMPARE(rows.at(8).values2, QStringList{"0 to 100%R.H."});
        // A widget row is the list index plus one, because the title takes row 0: list row 7 is
        // widget row 8. Column 3 holds the temperature, column 4 the humidity.
        QCOMPARE(t.Text(8, 4), QString("%R.H."));
        QCOMPARE(t.widget.columnSpan(8, 3), 1);
        QCOMPARE(t.widget.columnSpan(7, 3), 2);
    }

    // The due-date row follows the last logger; every logger then shows its date.
    void calibrationDueRow()
    {
        Table t{0x01};
        // Day, month and years since 2000 lie at 236 to 238, the flag word at 118. The returned
        // editor runs after this lambda has ended, so it must copy year and flags; references to
        // them would dangle.
        const auto due = [](int year, int flags) {
            return [=](Bytes &b) { b.U8(236, 15).U8(237, 6).U8(238, quint8(year)).U16LE(118, quint16(flags)); };
        };
        const loggerStruct dated = Q4Mu(&t.app, "A", 1u << 24, 6, "q4Mu", due(27, 0));
        const loggerStruct undated = Q4Mu(&t.app, "B", 1u << 24, 6, "q4Mu", due(0, 0));
        const loggerStruct statement = Q4Mu(&t.app, "C", 1u << 24, 6, "q4Mu", due(27, 0x20));
        const QList<int> i = t.Add({dated, undated, statement});
        // The dated logger is last, so the row appears. The undated one stands first in it with
        // its year byte 0 shown as the year 2000.
        t.Build({i[1], i[0]});
        QCOMPARE(t.table->m_specList.last().label, QString("Calibration Due:"));
        QCOMPARE(t.table->m_specList.last().values, QStringList({"15/06/2000", "15/06/2027"}));
        // The same two loggers the other way round: the undated one is now last and the row is
        // gone.
        t.Build({i[0], i[1]});
        QVERIFY(t.table->m_specList.last().label != "Calibration Due:");
        // The last logger has a full date, but flag 0x20 in its word at 118 suppresses the row all
        // the same.
        t.Build({i[0], i[2]});
        QVERIFY(t.table->m_specList.last().label != "Calibration Due:");
    }

    void alarmExample()
    {
        Table t{0x01 | 0x02 | 0x40};
        // The Extra High level has its limit at 86 in hundredths of a degree (800 is 8.00), its
        // two delays at 94 and 102 and its counter at 110, these three in samples: 15 at 60 s is
        // 00:15:00. In the word at 118 the low byte holds the enabled levels and the high byte the
        // reached ones, so 0x0101 is Extra High enabled and reached.
        const loggerStruct logger = Q4Lcd(&t.app, "A", 3, 60, [](Bytes &b) {
            b.I16LE(86, 800).U16LE(94, 15).U16LE(102, 30).U16LE(110, 6).U16LE(118, 0x0101);
        });
        // 17 specification rows, then 18 alarm rows: a title, four levels of four rows each, and a
        // closing row. The alarm title is therefore row 17 and the first level starts at row 18.
        QCOMPARE(t.Build(t.Add({logger})), 35);  // 0x08 off: the data section adds nothing
        QCOMPARE(t.Text(17, 0), QString("Alarms (Time above / below Alarms)"));
        const QStringList expected{"+8.00°C", "00:15:00", "00:30:00", "00:06:00"};
        for (int r = 0; r < 4; ++r)
            QCOMPARE(t.Text(18 + r, 3), expected.at(r));
        // The levels left off say "not set" for the limit and both delays, but their time out of
        // specification is empty.
        for (int level = 1; level < 4; ++level) {
            QCOMPARE(t.Text(18 + 4 * level, 3), QString("not set"));
            QCOMPARE(t.Text(19 + 4 * level, 3), QString("not set"));
            QCOMPARE(t.Text(20 + 4 * level, 3), QString("not set"));
            QCOMPARE(t.Text(21 + 4 * level, 3), QString(""));
        }
        QCOMPARE(t.Text(34, 0), QString(""));
        QCOMPARE(t.table->m_sectionList.size(), 16);
        // Row 3 of the list is the first level's time out of specification. It carries the bit of
        // its level, while row 0 carries the whole alarm word, from which the lamp picture is
        // made.
        QCOMPARE(t.table->m_sectionList.at(3).outOfSpecLevel, quint8(0x01));
        QCOMPARE(t.table->m_sectionList.at(0).alarmFlags1, QList<int>{0x0101});
        // One lamp picture in the title row: only Extra High lit.
        const QTableWidgetItem *lamp = t.widget.item(17, 3);
        // Must come before the item is read, since item() returns null for a cell that was never
        // set.
        QVERIFY(lamp);
        const QPixmap shown = lamp->data(Qt::DecorationRole).value<QPixmap>();
        QCOMPARE(shown.size(), QSize(75, 15));
        // The expected picture is scaled with the same size and modes as the cell's, as any other
        // scaling would change the pixels.
        QCOMPARE(shown.toImage(), t.app.CreateAlarmPixmap(0x01).scaled(75, 15, Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation).toImage());
        // Colours: text in the HH colour on white.
        QCOMPARE(t.widget.item(21, 3)->foreground().color(), QColor(255, 0, 0));
        QCOMPARE(t.widget.item(21, 3)->background().color(), QColor(Qt::white));
        // With the specification off the alarm title moves to row 0, so the Extra High time is row
        // 4 and its limit row 1. 0x80 instead of 0x40 turns the colours round: white text on the
        // level colour. The limit cell gets no fill.
        t.app.m_settings.dataStatus = 0x02 | 0x80;
        t.Build({0});
        QCOMPARE(t.widget.item(4, 3)->foreground().color(), QColor(Qt::white));
        QCOMPARE(t.widget.item(4, 3)->background().color(), QColor(255, 0, 0));
        QCOMPARE(t.widget.item(1, 3)->background().style(), Qt::NoBrush);
        // The header value stays in Celsius and is converted at the next build: 8.00 * 1.8 + 32 =
        // 46.40.
        t.app.m_settings.modeCelsius = false;
        t.Build({0});
        QCOMPARE(t.Text(1, 3), QString("+46.40°F"));
    }

    // Samples times interval gives the seconds in the row name. Both expected columns hold the
    // same text because the test writes one count into the two delays and the counter.
    void alarmDelays_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("outOfSpec");
        QTest::newRow("0 s") << 0 << 60 << "00:00:00" << "00:00:00";
        QTest::newRow("86399 s") << 1 << 86399 << "23:59:59" << "23:59:59";
        // The first value with a day part; one second less, in the row above, still fits into
        // hours.
        QTest::newRow("86400 s") << 1440 << 60 << "01d 00:00:00" << "01d 00:00:00";
        // 100000 - 86400 leaves 13600 s, which is 3 h 46 min 40 s.
        QTest::newRow("100000 s") << 10000 << 10 << "01d 03:46:40" << "01d 03:46:40";
        QTest::newRow("100 days") << 14400 << 600 << "100d 00:00:00" << "100d 00:00:00";
        QTest::newRow("123 d 04:05:06") << 1 << 123 * 86400 + 4 * 3600 + 5 * 60 + 6 << "123d 04:05:06" << "123d 04:05:06";
        // Here the day count grows to four digits, unlike the three-digit day part of the
        // recording duration, which shows 1000 days as 000.
        QTest::newRow("1000 days") << 14400 << 6000 << "1000d 00:00:00" << "1000d 00:00:00";
    }

    void alarmDelays()
    {
        QFETCH(int, samples);
        QFETCH(int, interval);
        QFETCH(QString, delay);
        QFETCH(QString, outOfSpec);
        Table t{0x02};
        // 96, 104 and 112 are the second entries of the lists that start at 94, 102 and 110, so
        // this is the High level; 0x0202 enables it and marks it reached. Its four rows are 4 to 7
        // of the list, with the limit at 4.
        const loggerStruct logger = Q4Lcd(&t.app, "A", 3, quint32(interval), [&](Bytes &b) {
            b.U16LE(96, quint16(samples)).U16LE(104, quint16(samples)).U16LE(112, quint16(samples)).U16LE(118, 0x0202);
        });
        t.Build(t.Add({logger}));
        const QList<specStruct> &rows = t.table->m_sectionList;
        QCOMPARE(rows.at(5).values.first(), delay);
        QCOMPARE(rows.at(6).values.first(), delay);
        QCOMPARE(rows.at(7).values.first(), outOfSpec);
    }

    // A reached level with counter 0 reads 00:00:00 and is coloured; an enabled level
    // not reached stays empty whatever its counter holds.
    void outOfSpecification()
    {
        Table t{0x02 | 0x80};
        // 0x0103 enables Extra High and High but marks Extra High alone as reached. Its counter is
        // 0 while High has 9, so a cell filled from the counter without asking for the reached bit
        // would show 00:09:00 in row 8.
        const loggerStruct logger = Q4Lcd(&t.app, "A", 3, 60, [](Bytes &b) {
            b.U16LE(110, 0).U16LE(112, 9).U16LE(118, 0x0103);
        });
        t.Build(t.Add({logger}));
        QCOMPARE(t.Text(4, 3), QString("00:00:00"));
        QCOMPARE(t.widget.item(4, 3)->background().color(), QColor(255, 0, 0));
        QCOMPARE(t.Text(8, 3), QString(""));
    }

    // Two one-channel q4Mu loggers, Extra High on the first only: its delay cells
    // are empty for both; with it on for both, both show their delays.
    void q4MuNotSetMemory()
    {
        Table t{0x02};
        // Limit 5.00 °C and delays of 2 and 3 samples are the same for all three loggers; they
        // differ in the alarm word alone, so any change in the texts comes from the enabled bit.
        const auto alarm = [](quint16 word) {
            return [=](Bytes &b) { b.I16LE(86, 500).U16LE(94, 2).U16LE(102, 3).U16LE(118, word); };
        };
        const QList<int> i = t.Add({Q4Mu(&t.app, "A", 1u << 24, 6, "q4Mu", alarm(1)),
                                    Q4Mu(&t.app, "B", 1u << 24, 6, "q4Mu", alarm(0)),
                                    Q4Mu(&t.app, "C", 1u << 24, 6, "q4Mu", alarm(1))});
        t.Build({i[0], i[1]});
        const QList<specStruct> &rows = t.table->m_sectionList;
        // The limit row is judged logger by logger: the first keeps its limit beside the other's
        // "not set", although the delay rows are emptied for both.
        QCOMPARE(rows.at(0).values, QStringList({"+5.00°C", "not set"}));
        QCOMPARE(rows.at(1).values, QStringList({"", ""}));
        QCOMPARE(rows.at(2).values, QStringList({"", ""}));
        t.Build({i[0], i[2]});
        QCOMPARE(t.table->m_sectionList.at(1).values, QStringList({"00:02:00", "00:02:00"}));
    }

    // Second channels: humidity limits in %, never converted; an HT model's ambient
    // probe in degrees; a q4LcdMu light block in Lux, also when its humidity level is off.
    void alarmSecondChannel()
    {
        Table t{0x02};
        // With °F chosen a wrong conversion would show: 90.00% has to stay 90.00, while the
        // ambient probe's 8.00 °C has to become 46.40 °F.
        t.app.m_settings.modeCelsius = false;
        // The second block repeats the layout of the first: its word lies 32 bytes after its Extra
        // High limit, 198 after 166 as 118 after 86. The limit is in hundredths of a percent.
        const loggerStruct hum = Q4Mu(&t.app, "H", 1u << 26, 6, "q4Mu", [](Bytes &b) {
            b.I16LE(166, 9000).U16LE(198, 0x0101);
        });
        const loggerStruct ht = Q4Mu(&t.app, "T", 1u << 24, 6, "q4MuHT", [](Bytes &b) {
            b.U8(148, 0x04).I16LE(166, 800).U16LE(198, 0x0001);
        });
        // Bits 26 and 27 turn on humidity and light. The humidity word at 562 is cleared, so the
        // limit shown must come from the light block, with its limit at 610 and its word at 642.
        const loggerStruct both = Q4LcdMu(&t.app, "L", (1u << 26) | (1u << 27), 3, "q4LcdMu", [](Bytes &b) {
            b.U16LE(562, 0).I16LE(610, 20000).U16LE(642, 0x0001);
        });
        const QList<int> i = t.Add({hum, ht, both});
        t.Build({i[0]});
        QCOMPARE(t.table->m_sectionList.at(0).values2, QStringList{"+90.00%"});
        QCOMPARE(t.table->m_sectionList.at(0).alarmFlags2, QList<int>{0x0101});
        QVERIFY(t.widget.item(0, 4));  // a second lamp picture from the humidity word
        t.Build({i[1]});
        QCOMPARE(t.table->m_sectionList.at(0).values2, QStringList{"+46.40°F"});
        // Row 17 closes the section after the title and 16 level rows, and spans three leading and
        // two value columns.
        QCOMPARE(t.widget.columnSpan(17, 0), 5);
        t.Build({i[2]});
        QCOMPARE(t.table->m_sectionList.at(0).values2, QStringList{"+200.00Lux"});
        QCOMPARE(t.table->m_sectionList.at(0).alarmFlags3, QList<int>{0x0001});
    }

    // A q4LcdMu's second-channel time out of specification comes from the block
    // whose level was reached: humidity first, then light; enabling alone picks none.
    void alarmSecondOutOfSpecification_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<quint16>("humidityWord");
        QTest::addColumn<quint16>("lightWord");
        QTest::addColumn<QString>("outOfSpec");
        // The test gives humidity a counter of 2 samples and light one of 3, so the expected time
        // tells which block was used: 00:02:00 is humidity, 00:03:00 light.
        const quint32 both = (1u << 26) | (1u << 27);
        QTest::newRow("humidity enabled, light reached") << both << quint16(0x0001) << quint16(0x0101) << "00:03:00";
        QTest::newRow("both reached: humidity") << both << quint16(0x0101) << quint16(0x0101) << "00:02:00";
        // The reached bit decides even if the level is not enabled: 0x0100 on humidity wins over a
        // light level that is enabled but was not reached.
        QTest::newRow("humidity reached while disabled") << both << quint16(0x0100) << quint16(0x0001) << "00:02:00";
        QTest::newRow("light only, reached while disabled")
            << (1u << 27) << quint16(0) << quint16(0x0100) << "00:03:00";
        QTest::newRow("both enabled, none reached") << both << quint16(0x0001) << quint16(0x0001) << "";
    }
    void alarmSecondOutOfSpecification()
    {
        QFETCH(quint32, status);
        QFETCH(quint16, humidityWord);
        QFETCH(quint16, lightWord);
        QFETCH(QString, outOfSpec);
        Table t{0x02};
        // In both blocks the Extra High counter lies 8 bytes before the alarm word: 554 and 562
        // for humidity, 634 and 642 for light.
        const loggerStruct logger = Q4LcdMu(&t.app, "L", status, 3, "q4LcdMu", [&](Bytes &b) {
            b.U16LE(554, 2).U16LE(562, humidityWord).U16LE(634, 3).U16LE(642, lightWord);
        });
        t.Build(t.Add({logger}));
        const specStruct &out = t.table->m_sectionList.at(3);
        QCOMPARE(out.label, QString("Extra High Out of Specification:"));
        QCOMPARE(out.values2, QStringList{outOfSpec});
        QCOMPARE(t.Text(4, 4), outOfSpec);
    }

    // A q4LcdMu with humidity and light: the light's unit, range and statistics
    // go to its own column beside the humidity, and the labels name all three.
    void humidityAndLight()
    {
        Table t{0x01 | 0x04};
        // The header gets a range and statistics for both extra channels: humidity statistics in
        // hundredths of a percent, light in whole Lux. 40000 is written unsigned because it
        // exceeds the signed 16-bit range. The header's mean light of 700 differs from that of the
        // readings, so the expected 13367 shows which of the two was used.
        loggerStruct logger = Q4LcdMu(&t.app, "L", (1u << 26) | (1u << 27), 6, "q4LcdMu", [](Bytes &b) {
            b.I16LE(518, 0).I16LE(520, 100).I16LE(598, 0).I16LE(600, 2000);
            b.I16LE(522, 3000).I16LE(524, 4500).I16LE(526, 6550);
            b.U16LE(602, 20).U16LE(604, 700).U16LE(606, 40000);
        });
        // The figures are those of the readings, not the header's.
        logger.dataY[1] = {65.5, 30.0, 39.5};
        // The list has to reach index 2 before that element is assigned, because QList's
        // operator[] does not grow the list.
        while (logger.dataY.size() < 3)
            logger.dataY.append(QList<double>());
        logger.dataY[2] = {40000, 20, 81};
        t.Build(t.Add({logger}));
        // mid(3) skips the titles of the three leading columns.
        QCOMPARE(t.Titles().mid(3), QStringList({"Internal T.°C", "Internal R.H.%", "Internal Lux"}));
        const QList<specStruct> &spec = t.table->m_specList;
        QCOMPARE(spec.at(7).label, QString("Temp. Unit: / Hum. Unit: / Lux Unit:"));
        QCOMPARE(spec.at(7).values2, QStringList{"%R.H."});
        QCOMPARE(spec.at(7).values3, QStringList{"Lux"});
        QCOMPARE(spec.at(8).label, QString("Temp. Range: / Hum. Range: / Light Range:"));
        QCOMPARE(spec.at(8).values2, QStringList{"0 to 100%R.H."});
        QCOMPARE(spec.at(8).values3, QStringList{"0 to 2000Lux"});
        QCOMPARE(t.Text(8, 4), QString("%R.H."));
        QCOMPARE(t.Text(8, 5), QString("Lux"));
        QCOMPARE(t.Text(9, 5), QString("0 to 2000Lux"));
        QCOMPARE(t.widget.columnSpan(8, 3), 1);
        QCOMPARE(t.widget.columnSpan(7, 3), 3);  // a row without second values spans the logger's columns

        const QList<specStruct> &stats = t.table->m_sectionList;
        // The order is maximum, minimum, mean: (65.5 + 30.0 + 39.5) / 3 = 45.00 and (40000 + 20 +
        // 81) / 3 = 13367. Light is padded to five digits, hence the blanks before 20.
        const QStringList humidity{"+65.50%", "+30.00%", "+45.00%"};
        const QStringList light{"40000Lux", "   20Lux", "13367Lux"};
        // The title row depends on the length of the specification above it, so it is looked up.
        // It must be greater than 0 because that section comes first.
        const int first = t.RowOf("Summary / Statistics");
        QVERIFY(first > 0);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(stats.at(r).values2, QStringList{humidity.at(r)});
            QCOMPARE(stats.at(r).values3, QStringList{light.at(r)});
            QCOMPARE(t.Text(first + 1 + r, 4), humidity.at(r));
            QCOMPARE(t.Text(first + 1 + r, 5), light.at(r));
        }
        QVERIFY(stats.at(3).values3.value(0).isEmpty());  // no mean kinetic light
    }

    // One status word feeds three texts: the start cause, the stop cause and the state. A text is
    // empty when none of its bits is set, as the start cause and the state in the low battery row.
    void statisticsWords_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("stopped");
        QTest::addColumn<QString>("state");
        QTest::newRow("manual, stop timer") << quint32((1u << 21) | (1u << 18) | (1u << 6)) << "Manual" << "Stop  timer"
                                            << "Stopped";
        // Bits 16 and 17 both name a stop cause, and the low battery of bit 16 goes before the
        // records reached of bit 17.
        QTest::newRow("low battery") << quint32((1u << 16) | (1u << 17)) << "" << "Low batt." << "";
        // Two start causes are set, and bit 23 (Temperature) wins over bit 21 (Manual).
        QTest::newRow("last start cause") << quint32((1u << 21) | (1u << 23) | (1u << 19) | 1u) << "Temperature"
                                          << "Memory full" << "Recording";
        // Bit 0 alone would read as Recording; bit 5 beside it takes precedence and makes the
        // state Ready.
        QTest::newRow("records reached, ready") << quint32((1u << 17) | (1u << 5) | 1u) << "" << "#Records reached"
                                                << "Ready";
        QTest::newRow("reset, start delay") << quint32((1u << 20) | (1u << 7) | (1u << 22)) << "Start timer" << "Reset"
                                            << "In start delay";
    }

    void statisticsWords()
    {
        QFETCH(quint32, status);
        QFETCH(QString, started);
        QFETCH(QString, stopped);
        QFETCH(QString, state);
        Table t{0x04};
        t.Build(t.Add({Q4Lcd(&t.app, "A", 3, 60, [&](Bytes &b) { b.U32LE(8, status); })}));
        const QList<specStruct> &rows = t.table->m_sectionList;
        QCOMPARE(Value(rows, "Started by:"), started);
        QCOMPARE(Value(rows, "Stopped by:"), stopped);
        QCOMPARE(Value(rows, "Status:"), state);
        // Row 6 is the sixth item under the title, so the start cause is checked in the widget as
        // well as in the list.
        QCOMPARE(t.Text(6, 3), started);
    }

    void statisticsDurations_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("outside");    // samples above + below
        QTest::addColumn<int>("highCounter2");  // where the second channel's High counter lies, 0: none
        QTest::addColumn<int>("outside2");   // second channel's samples above (and as many below)
        QTest::addColumn<QString>("trip");
        QTest::addColumn<QString>("within");
        QTest::addColumn<QString>("within2");
        QTest::addColumn<QString>("memory");
        const QString none = "<none>";
        // The fixture's capacity is 100 records. Without any record both durations are empty, not
        // zero, and a one-channel logger has no second value at all.
        QTest::newRow("no records") << "q4Lcd" << 0 << 60 << 0 << 0 << 0 << "" << "" << none << "0% 0/100";
        // Durations run from the first sample to the last in every family.
        QTest::newRow("one sample") << "q4Lcd" << 1 << 60 << 0 << 0 << 0 << "00:00:00" << "00:00:00" << none
                                    << "1% 1/100";
        // Two samples enclose one interval, so the interval itself is the trip; multiplying by the
        // record count would double it.
        QTest::newRow("86399 s") << "q4Lcd" << 2 << 86399 << 0 << 0 << 0 << "23:59:59" << "23:59:59" << none
                                 << "2% 2/100";
        // Day counts in two digits at least, as in the reports.
        QTest::newRow("86400 s") << "q4Lcd" << 2 << 86400 << 0 << 0 << 0 << "01d 00:00:00" << "01d 00:00:00"
                                 << none << "2% 2/100";
        QTest::newRow("100 days") << "q4Lcd" << 2 << 8640000 << 0 << 0 << 0 << "100d 00:00:00" << "100d 00:00:00"
                                  << none << "2% 2/100";
        // 13 samples enclose 12 intervals, and 12 * 300 s is one hour.
        QTest::newRow("13 samples at 5 min") << "q4Lcd" << 13 << 300 << 0 << 0 << 0 << "01:00:00" << "01:00:00"
                                             << none << "13% 13/100";
        // Each sample outside takes one interval off the trip: 3600 - 300 = 3300 s, or 00:55:00.
        QTest::newRow("13 samples, 1 outside") << "q4Lcd" << 13 << 300 << 1 << 0 << 0 << "01:00:00" << "00:55:00"
                                               << none << "13% 13/100";
        // Five samples outside are 300 s, more than the trip of 120 s; the rest is held at zero
        // instead of going negative.
        QTest::newRow("counters above records") << "q4Lcd" << 3 << 60 << 5 << 0 << 0 << "00:02:00" << "00:00:00"
                                                << none << "3% 3/100";
        // Counters are unsigned: 40000 samples outside are not negative.
        QTest::newRow("counter past 32767") << "q4Lcd" << 3 << 60 << 40000 << 0 << 0 << "00:02:00" << "00:00:00"
                                            << none << "3% 3/100";
        // 99 intervals of a minute are 1 h 39 min, while the memory figure counts all 100 records.
        QTest::newRow("q4LcdMu 100 records") << "q4LcdMu" << 100 << 60 << 0 << 0 << 0 << "01:39:00" << "01:39:00"
                                             << none << "100% 100/100";
        // Humidity has its own counters (High at 556, Low at 558): 288 samples at
        // 5 min, 6 above and 6 below on humidity, none outside on temperature.
        QTest::newRow("q4LcdMuH humidity outside") << "q4LcdMuH" << 576 << 300 << 0 << 556 << 6 << "23:55:00"
                                                   << "23:55:00" << "22:55:00" << "100% 576/576";
        // q4Mu humidity block at 148: High counter at 192, Low at 194.
        QTest::newRow("q4MuH humidity outside") << "q4MuHum" << 12 << 60 << 1 << 192 << 1 << "00:05:00"
                                                << "00:04:00" << "00:03:00" << "12% 12/100";
        // Fewer records than channels: no trip (never "00:-1:00").
        QTest::newRow("q4Mu 1 record, 2 channels") << "q4MuHum" << 1 << 60 << 0 << 0 << 0 << "" << "00:00:00"
                                                   << "00:00:00" << "1% 1/100";
    }

    void statisticsDurations()
    {
        QFETCH(QString, family);
        QFETCH(int, records);
        QFETCH(int, interval);
        QFETCH(int, outside);
        QFETCH(int, highCounter2);
        QFETCH(int, outside2);
        QFETCH(QString, trip);
        QFETCH(QString, within);
        QFETCH(QString, within2);
        QFETCH(QString, memory);
        Table t{0x04};
        // The interval is written here too, since the q4LcdMu and q4Mu fixtures take none as an
        // argument. 112 is the High counter of the first channel.
        const auto edit = [&](Bytes &b) {
            b.U32LE(12, quint32(interval)).U16LE(112, quint16(outside));
            // The capacity at 66 is raised for the 576 records; otherwise the fixture's 100 would
            // be exceeded.
            if (records > 100)
                b.U16LE(66, quint16(records));  // the capacity
            // Low lies two bytes after High and gets the same count, so the channel loses twice
            // outside2. With 6 that is 12 samples of 5 minutes: one hour off 23:55:00 leaves
            // 22:55:00.
            if (highCounter2)
                b.U16LE(highCounter2, quint16(outside2)).U16LE(highCounter2 + 2, quint16(outside2));
        };
        loggerStruct logger;
        if (family == "q4Lcd")
            logger = Q4Lcd(&t.app, "A", records, quint32(interval), edit);
        else if (family == "q4LcdMu")
            logger = Q4LcdMu(&t.app, "A", 1u << 24, records, "q4LcdMu", edit);
        else if (family == "q4LcdMuH")
            logger = Q4LcdMu(&t.app, "A", 1u << 26, records, "q4LcdMuH", edit);
        else
            logger = Q4Mu(&t.app, "A", 1u << 26, records, "q4Mu", edit);
        t.Build(t.Add({logger}));
        const QList<specStruct> &rows = t.table->m_sectionList;
        QCOMPARE(Value(rows, "Trip Duration:"), trip);
        QCOMPARE(Value(rows, "Time within Specifications:"), within);
        // The last argument picks the second channel's values; loggers without one expect the
        // marker text of Value here.
        QCOMPARE(Value(rows, "Time within Specifications:", 0, true), within2);
        QCOMPARE(Value(rows, "Memory Used:"), memory);
        if (records == 0) {
            QCOMPARE(Value(rows, "Started Time:"), QString(""));
            QCOMPARE(Value(rows, "Stopped Time:"), QString(""));
        }
    }

    // uTote rows: probe serial, calibration dates and the odometer; the first
    // channel's statistics in °F.
    void statisticsUTote()
    {
        Table t{0x04};
        t.app.m_settings.modeCelsius = false;
        // The two words at 128 and 132 form the probe serial as 16 hex digits. The calibration
        // date is at 121 to 123 and the due date at 124 to 126, as day, month and years since
        // 2000. The odometer at 592 counts minutes: 1439 gives 23:59:00. Bookmarks are at 571.
        loggerStruct logger = UTote(&t.app, "U", 3, [](Bytes &b) {
            b.U32LE(128, 1).U32LE(132, 255).U8(121, 5).U8(122, 3).U8(123, 0).U8(124, 5).U8(125, 3).U8(126, 1);
            b.U32LE(592, 1439).I16LE(82, 2500).U8(571, 2).U32LE(8, 1u << 16);
            b.Raw(56, TableFixture::Clock(Start().addSecs(120)));
        });
        // Readings are held in the display unit, so the maximum of 77.0 is shown as it is. It
        // agrees with the 25.00 °C written at 82.
        logger.dataY[0] = {70.0, 77.0, 60.0};  // °F
        t.Build(t.Add({logger}));
        const QList<specStruct> &rows = t.table->m_sectionList;
        QCOMPARE(rows.size(), 18);
        QCOMPARE(Value(rows, "Maximum Temperature:"), QString("+77.00°F"));
        QCOMPARE(Value(rows, "Active Bookmarks:"), QString("2"));
        QCOMPARE(Value(rows, "Sensor Serial:"), QString("00000001000000FF"));
        QCOMPARE(Value(rows, "Calibration Date:"), QString("05/03/2000"));
        QCOMPARE(Value(rows, "Calibration Due:"), QString("05/03/2001"));
        QCOMPARE(Value(rows, "Odometer:"), QString("23:59:00"));
        QVERIFY(!Value(rows, "Stopped Time:").isEmpty());
        QCOMPARE(t.widget.columnSpan(1, 3), 2);  // one value over both probe columns
    }

    // A q4Mu with the ambient probe: second-probe statistics in degrees beside the
    // first; the F0 row in minutes, never converted.
    void statisticsAmbientAndF0()
    {
        Table t{0x04};
        t.app.m_settings.modeCelsius = false;
        // The header's mean of 0.00 and mean kinetic temperature of 1.00 °C (160 and 164) are
        // chosen apart from the results below. The expected 35.60 °F is the 2.00 °C mean of the
        // readings.
        loggerStruct logger = Q4Mu(&t.app, "A", 1u << 24, 6, "q4MuHT", [](Bytes &b) {
            b.U8(148, 0x04).I16LE(162, 1000).I16LE(158, -500).I16LE(160, 0).I16LE(164, 100);
        });
        // In kJ/mol. Divided by the gas constant it gives 10000 K, which keeps the mean kinetic
        // temperature below easy to follow by hand.
        t.app.m_settings.mktActivationEvergy = 83.144;
        // The ambient probe's readings in °F: 10.00, -5.00 and 1.00 °C. The
        // probe at 121 °C (249.8 °F) for five intervals of 18 s: F0 90 s.
        logger.dataY = {QList<double>(6, 249.8), {50.0, 23.0, 33.8, 50.0, 23.0, 33.8}};
        // Six readings enclose five intervals, so F0 covers 5 * 18 = 90 s, not 108.
        logger.samplingInterval = 18;
        t.Build(t.Add({logger}));
        const QList<specStruct> &rows = t.table->m_sectionList;
        QCOMPARE(rows.at(0).values2, QStringList{"+50.00°F"});
        QCOMPARE(rows.at(1).values2, QStringList{"+23.00°F"});
        QCOMPARE(rows.at(2).values2, QStringList{"+35.60°F"});
        // exp(-dH/(R T)) of 283.15, 268.15 and 274.15 K averaged: 4.30 °C.
        QCOMPARE(rows.at(3).values2, QStringList{"+39.74°F"});
        QCOMPARE(Value(rows, "F0:"), QString("+1.5000 min"));
    }

    void downloadTime_data()
    {
        QTest::addColumn<QDateTime>("download");
        QTest::addColumn<bool>("kept");
        QTest::newRow("2026") << QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)) << true;
        // Dates in 2000 and in 2050 both count as implausible and are dropped just like an invalid
        // one.
        QTest::newRow("2000") << QDateTime(QDate(2000, 6, 1), QTime(0, 0)) << false;
        QTest::newRow("2050") << QDateTime(QDate(2050, 6, 1), QTime(0, 0)) << false;
        QTest::newRow("invalid") << QDateTime() << false;
    }

    void downloadTime()
    {
        QFETCH(QDateTime, download);
        QFETCH(bool, kept);
        // The clock is set to a moment that differs from every download time in the table, so a
        // cell filled from the build time would be noticed.
        Clock::SetNow(QDateTime(QDate(2026, 12, 12), QTime(17, 0)));
        Table t{0x04};
        const loggerStruct logger = UTote(&t.app, "U");
        // The download time is kept in the driver, not in the header bytes, so it cannot be set
        // through an editor. The cast relies on the fixture giving its loggers a HeaderDriver.
        static_cast<HeaderDriver *>(logger.m_driver.get())->m_download = download;
        t.Build(t.Add({logger}));
        // Without a plausible download time the cell stays empty: the time of
        // the build is no download time.
        QCOMPARE(Value(t.table->m_sectionList, "Downloaded at:"),
                 kept ? download.toString("dd/MM/yy hh:mm:ss") : QString());
        // The clock is shared by the whole program, so the fixed time is taken back for whatever
        // runs next.
        Clock::SetNow(QDateTime());
    }
};

// The moc output has to be included below because the Q_OBJECT class is defined in a .cpp; without
// it the class has no meta-object and the program does not link.
VEXLO_TEST_MAIN(TestTableSections)
#include "tst_tablesections.moc"
