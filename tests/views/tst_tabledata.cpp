// The data section: channel rows, combined rows over several loggers, the widget
// cells, the side table beside the graph and the export of the rows.
#include "tablefixture.h"

#include "app/cfile.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace TableFixture;

namespace {
QStringList Texts(const QList<tableStruct> &rows)
{
    QStringList texts;
    for (const tableStruct &row : rows)
        texts << row.valueText.value(0);
    return texts;
}
QList<QColor> Colours(const QList<tableStruct> &rows)
{
    QList<QColor> colours;
    for (const tableStruct &row : rows)
        colours << row.valueColor.value(0);
    return colours;
}
const QColor HH(255, 0, 0), H(255, 128, 0), L(0, 128, 255), LL(0, 0, 255), Black(Qt::black);
}  // namespace

class TestTableData : public QObject
{
    Q_OBJECT

private slots:
    void bookmarksAndWidths()
    {
        Table t;
        loggerStruct logger = Q4Lcd(&t.app, "A", 4);
        logger.dataY = {{12.5, 5.0, -3.25, 100.0}};
        logger.markerCount = 2;
        logger.markerIndex[0] = 0;
        logger.markerIndex[1] = 0;  // listed twice, marked once
        t.Build(t.Add({logger}));
        QCOMPARE(Texts(t.table->m_tableList.first().intTempRows),
                 QStringList({"--> 12.50 <--", " 5.00", "-3.25", "100.00"}));
        QVERIFY(t.table->m_tableList.first().humRows.isEmpty());
        // The bookmarked row is bold, the others normal.
        QVERIFY(t.widget.item(1, 3)->font().bold());
        QVERIFY(t.widget.item(1, 0)->font().bold());
        QVERIFY(!t.widget.item(2, 3)->font().bold());
    }

    void alarmColours_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<QColor>>("colours");
        // H 8.0, HH 10.0, L 2.0, LL 0.0 (degrees Celsius), all enabled.
        QTest::newRow("celsius") << true << QList<double>{7.99, 8.0, 9.0, 10.0, 2.0, 1.0, 0.0, 5.0}
                                 << QList<QColor>{Black, H, H, HH, L, L, LL, Black};
        QTest::newRow("fahrenheit") << false << QList<double>{46.39, 46.4, 50.0, 35.6, 32.0}
                                    << QList<QColor>{Black, H, HH, L, LL};
    }

    void alarmColours()
    {
        QFETCH(bool, celsius);
        QFETCH(QList<double>, values);
        QFETCH(QList<QColor>, colours);
        Table t{0x08 | 0x40};
        t.app.m_settings.modeCelsius = celsius;
        loggerStruct logger = Q4Lcd(&t.app, "A", int(values.size()));
        logger.dataY = {values};
        logger.channel[0].alarmLimit[0] = 10.0;
        logger.channel[0].alarmLimit[1] = 8.0;
        logger.channel[0].alarmLimit[2] = 2.0;
        logger.channel[0].alarmLimit[3] = 0.0;
        logger.channel[0].alarmFlags = 0x0F;
        t.Build(t.Add({logger}));
        QCOMPARE(Colours(t.table->m_tableList.first().intTempRows), colours);
        // Coloured text: every value cell takes its colour, black too.
        for (int r = 0; r < values.size(); ++r)
            QCOMPARE(t.widget.item(1 + r, 3)->foreground().color(), colours.at(r));
    }

    // Background colouring: a cell without alarm keeps the table's colours.
    void backgroundColours()
    {
        Table t{0x08 | 0x80};
        loggerStruct logger = Q4Lcd(&t.app, "A", 2);
        logger.dataY = {{11.0, 5.0}};
        logger.channel[0].alarmLimit[0] = 10.0;
        logger.channel[0].alarmFlags = 0x01;
        t.Build(t.Add({logger}));
        QCOMPARE(t.widget.item(1, 3)->background().color(), HH);
        QCOMPARE(t.widget.item(1, 3)->foreground().color(), QColor(Qt::white));
        QCOMPARE(t.widget.item(2, 3)->background().style(), Qt::NoBrush);
    }

    // Font and colours of every data cell under each colour setting: bookmarked
    // rows bold, alarm cells coloured, the bold and the colours together on a
    // bookmarked alarm row.
    void cellLooks_data()
    {
        QTest::addColumn<quint16>("status");
        QTest::addColumn<QList<QColor>>("foregrounds");  // invalid: the table's own
        QTest::addColumn<QList<QColor>>("backgrounds");  // invalid: none
        const QColor none, white(Qt::white);
        // Rows: HH bookmarked, HH, black bookmarked, black.
        QTest::newRow("coloured background") << quint16(0x08 | 0x80) << QList<QColor>{white, white, none, none}
                                             << QList<QColor>{HH, HH, none, none};
        QTest::newRow("coloured text") << quint16(0x08 | 0x40) << QList<QColor>{HH, HH, Black, Black}
                                       << QList<QColor>{none, none, none, none};
        QTest::newRow("colours off") << quint16(0x08 | 0x20) << QList<QColor>{none, none, none, none}
                                     << QList<QColor>{none, none, none, none};
    }

    void cellLooks()
    {
        QFETCH(quint16, status);
        QFETCH(QList<QColor>, foregrounds);
        QFETCH(QList<QColor>, backgrounds);
        Table t{status};
        loggerStruct logger = Q4Lcd(&t.app, "A", 4);
        logger.dataY = {{11.0, 11.0, 5.0, 5.0}};
        logger.channel[0].alarmLimit[0] = 10.0;
        logger.channel[0].alarmFlags = 0x01;
        logger.markerCount = 2;
        logger.markerIndex[0] = 0;
        logger.markerIndex[1] = 2;
        t.Build(t.Add({logger}));
        const QColor none;
        for (int r = 0; r < 4; ++r) {
            const bool bookmarked = r == 0 || r == 2;
            for (int c = 0; c < 4; ++c) {
                const QTableWidgetItem *item = t.widget.item(1 + r, c);
                QVERIFY(item);
                QCOMPARE(item->font().bold(), bookmarked);
                const QVariant foreground = item->data(Qt::ForegroundRole);
                const QVariant background = item->data(Qt::BackgroundRole);
                const QColor fg = c == 3 ? foregrounds.at(r) : none;
                const QColor bg = c == 3 ? backgrounds.at(r) : none;
                QCOMPARE(foreground.isValid(), fg.isValid());
                QCOMPARE(background.isValid(), bg.isValid());
                if (fg.isValid())
                    QCOMPARE(foreground.value<QBrush>().color(), fg);
                if (bg.isValid())
                    QCOMPARE(background.value<QBrush>().color(), bg);
            }
        }
        QCOMPARE(t.Text(1, 3), QString("--> 11.00 <--"));
        QCOMPARE(t.Text(3, 3), QString("-->  5.00 <--"));
    }

    // The views hear of every data cell: the table repaints what the cells show
    // and a screen reader hears of them, though the cells come in slices.
    void viewsToldOfEveryCell()
    {
        Table t{0x08};
        QSignalSpy changed(t.widget.model(), &QAbstractItemModel::dataChanged);
        const int records = 5000;
        loggerStruct hum = Q4Mu(&t.app, "H", 1u << 26, 2 * records);
        loggerStruct one = Q4Lcd(&t.app, "L", records);
        t.Build(t.Add({hum, one}));
        QCOMPARE(t.widget.rowCount(), 1 + records);
        QList<int> told(t.widget.rowCount() * t.widget.columnCount(), 0);
        for (const QList<QVariant> &signal : changed) {
            const QModelIndex from = signal.at(0).toModelIndex(), to = signal.at(1).toModelIndex();
            for (int r = from.row(); r <= to.row(); ++r) {
                for (int c = from.column(); c <= to.column(); ++c)
                    ++told[r * t.widget.columnCount() + c];
            }
        }
        for (int r = 1; r < t.widget.rowCount(); ++r) {
            for (int c = 0; c < t.widget.columnCount(); ++c)
                QVERIFY2(told.at(r * t.widget.columnCount() + c) > 0, qPrintable(QString("row %1 column %2").arg(r).arg(c)));
        }
        QVERIFY(t.widget.item(records, 5));
    }

    // A build over a full table: the old cells and rows leave the table and the
    // exports at once and are freed in later turns, shown or hidden, and a
    // table builder that goes away with them pending frees them itself.
    void rebuildOverAFullTable_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    void rebuildOverAFullTable()
    {
        QFETCH(bool, shown);
        Table t{0x08};
        const int records = 3000;
        loggerStruct full = Q4Lcd(&t.app, "F", records);
        loggerStruct small = Q4Lcd(&t.app, "S", 2);
        small.dataY = {{1.0, 2.0}};
        const QList<int> i = t.Add({full, small});
        t.Build({i[0]});
        const QString first = t.Text(records, 3);
        t.Build({i[0]});  // again over its own full table
        QCOMPARE(t.Text(records, 3), first);
        QCOMPARE(t.widget.rowCount(), 1 + records);
        t.widget.setVisible(shown);
        t.Build({i[1]});
        QCOMPARE(t.widget.rowCount(), 3);
        QVERIFY(!t.widget.item(3, 3));
        QCOMPARE(t.table->m_tableList.size(), 1);
        QCOMPARE(t.table->m_tableList.first().intTempRows.size(), 2);
        QCOMPARE(t.table->m_tableListMulti.size(), 2);
        QTRY_VERIFY(!t.table->ReleasePending());
        t.widget.show();
        QTRY_VERIFY(!t.table->FillPending());
        QCOMPARE(t.Text(2, 3), QString(" 2.00"));

        // A second builder over a full table, gone before it freed the old build.
        t.Build({i[0]});
        auto *other = new CTable(&t.app);
        other->InitTable(&t.widget, &t.app.m_selectedLoggers);
        QVERIFY(other->ReleasePending());
        QVERIFY(!t.widget.item(5, 3));
        delete other;
        QCoreApplication::processEvents();
    }

    // Temperature slots compare in the display unit (the first channel and an HT
    // model's ambient probe); humidity limits as stored.
    void secondChannelLimits()
    {
        Table t{0x08 | 0x40};
        t.app.m_settings.modeCelsius = false;
        loggerStruct ht = Q4Mu(&t.app, "T", 1u << 24, 4, "q4MuHT", [](Bytes &b) { b.U8(148, 0x04); });
        ht.channelCount = 2;
        ht.dataY = {{50.0, 60.0}, {50.0, 60.0}};
        ht.channel[2].alarmLimit[0] = 12.0;  // 53.6 °F
        ht.channel[2].alarmFlags = 0x01;
        loggerStruct hum = Q4Mu(&t.app, "H", 1u << 26, 4);
        hum.dataY = {{50.0, 60.0}, {50.0, 95.0}};
        hum.channel[2].alarmLimit[0] = 90.0;
        hum.channel[2].alarmFlags = 0x01;
        const QList<int> i = t.Add({ht, hum});
        t.Build({i[0]});
        QCOMPARE(Colours(t.table->m_tableList.first().humRows), QList<QColor>({Black, HH}));
        t.Build({i[1]});
        QCOMPARE(Colours(t.table->m_tableList.first().humRows), QList<QColor>({Black, HH}));
        QCOMPARE(Texts(t.table->m_tableList.first().humRows), QStringList({"50.00", "95.00"}));
    }

    // q4LcdMu rows start at the header's start clock, not the record's start time.
    void startFromHeaderClock()
    {
        Table t;
        loggerStruct logger = Q4LcdMu(&t.app, "A", 1u << 24, 2);
        logger.startTime = Start().addDays(-1);
        t.Build(t.Add({logger}));
        // The header clock's fields, as the logger's clock shows them.
        QCOMPARE(t.table->m_tableList.first().intTempRows.first().dateTime,
                 QDateTime(Start().date(), Start().time(), Qt::UTC));
    }

    void rawValues()
    {
        Table t;
        loggerStruct q4mu = Q4Mu(&t.app, "A", 1u << 26, 2, "q4Mu", [](Bytes &b) { b.U16LE(118, 0x4000); });
        q4mu.dataY = {{17000}, {16384}};
        q4mu.markerCount = 1;
        t.Build(t.Add({q4mu}));
        QCOMPARE(Texts(t.table->m_tableList.first().intTempRows), QStringList{"616"});  // low 14 bits, unmarked
        QCOMPARE(Texts(t.table->m_tableList.first().humRows), QStringList{"0"});
        loggerStruct lcdmu = Q4LcdMu(&t.app, "B", 1u << 24, 1, "q4LcdMu", [](Bytes &b) { b.U16LE(118, 0x4000); });
        lcdmu.dataY = {{17000}};
        t.Build(t.Add({lcdmu}));
        QCOMPARE(Texts(t.table->m_tableList.first().intTempRows), QStringList{"17000"});  // 16 bits
    }

    // q4LcdMu: the sensor's floor shows as dashes, never coloured; light readings
    // as whole numbers, four digits with a leading blank.
    void q4LcdMuTexts()
    {
        Table t;
        loggerStruct e = Q4LcdMu(&t.app, "A", (1u << 24) | (1u << 27), 6, "q4LcdMuE");
        e.dataY = {{-50.0, -49.99, -300.0}, {1234, 123, 65535}};
        e.channel[0].alarmLimit[2] = 0;
        e.channel[0].alarmFlags = 0x04;
        loggerStruct other = Q4LcdMu(&t.app, "B", 1u << 24, 2, "q4LcdMu");
        other.dataY = {{-299.99, -300.0}};
        const QList<int> i = t.Add({e, other});
        t.Build({i[0]});
        const tableListStruct &rows = t.table->m_tableList.first();
        QCOMPARE(Texts(rows.intTempRows), QStringList({"-----", "-49.99", "-----"}));
        QCOMPARE(Colours(rows.intTempRows), QList<QColor>({Black, L, Black}));
        QCOMPARE(Texts(rows.lightRows), QStringList({" 1234", "123", "65535"}));
        t.Build({i[1]});
        QCOMPARE(Texts(t.table->m_tableList.first().intTempRows), QStringList({"-299.99", "-----"}));
    }

    // The external probe's rows are never coloured or marked.
    void uToteExternal()
    {
        Table t;
        loggerStruct logger = UTote(&t.app, "U", 2);
        logger.dataY = {{30.0, 1.0}, {30.0, 1.0}};
        logger.markerCount = 1;
        logger.channel[0].alarmLimit[0] = 20;
        logger.channel[0].alarmFlags = 0x01;
        logger.channel[1] = logger.channel[0];
        t.Build(t.Add({logger}));
        const tableListStruct &rows = t.table->m_tableList.first();
        QCOMPARE(Texts(rows.intTempRows), QStringList({"--> 30.00 <--", " 1.00"}));
        QCOMPARE(Texts(rows.extTempRows), QStringList({"30.00", " 1.00"}));
        QCOMPARE(Colours(rows.extTempRows), QList<QColor>({Black, Black}));
        QCOMPARE(t.Text(1, 4), QString("30.00"));
    }

    // Counts from the file are checked against the series; at most eight bookmarks.
    void badCounts()
    {
        Table t;
        loggerStruct beyond = Q4Lcd(&t.app, "A", 500);
        beyond.dataY = {{1.0, 2.0}};
        beyond.markerCount = 255;
        for (quint16 &index : beyond.markerIndex)
            index = 1;
        loggerStruct noChannels = Q4Mu(&t.app, "B", 1u << 26, 4);
        noChannels.channelCount = 0;
        loggerStruct empty = Q4Lcd(&t.app, "C", 0);
        const QList<int> i = t.Add({beyond, noChannels, empty});
        QCOMPARE(t.Build({i[0]}), 3);
        QCOMPARE(Texts(t.table->m_tableList.first().intTempRows), QStringList({" 1.00", "-->  2.00 <--"}));
        // A logger without a channel or a record has the data section's title alone.
        QCOMPARE(t.Build({i[1]}), 1);
        QVERIFY(t.table->m_tableListMulti.isEmpty());
        QCOMPARE(t.Build({i[2]}), 1);
        QVERIFY(t.table->m_tableListMulti.isEmpty());
    }

    void oneLogger()
    {
        Table t{0x08 | 0x10};
        t.Add({Q4Lcd(&t.app, "A", 3)});
        QCOMPARE(t.Build({0}), 4);
        QCOMPARE(t.Text(0, 0), QString("Data"));
        QCOMPARE(t.Text(3, 0), QString("3"));
        QCOMPARE(t.Text(3, 1), QString("000 00:02:00"));
        QCOMPARE(t.Text(3, 2), QString("04/05/2026 10:02:00"));  // filled also with 0x10, one logger
        QCOMPARE(t.table->m_tableListMulti.first().columnTitles, QStringList({"#", "Elapsed", "Time", "Internal T.°C"}));
    }

    // Several loggers merged on equal times: A at 10:00 and 10:10, B at 10:05.
    void mergedByTime()
    {
        Table t{0x08};
        loggerStruct a = Q4Lcd(&t.app, "A", 2, 600);
        a.dataY = {{1.0, 2.0}};
        loggerStruct b = Q4Lcd(&t.app, "B", 1, 600);
        b.startTime = Start().addSecs(300);
        b.dataY = {{7.0}};
        t.Build(t.Add({a, b}));
        const QList<tableListMultiStruct> &rows = t.table->m_tableListMulti;
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).cellText, QStringList({" 1.00", "  -  "}));
        QCOMPARE(rows.at(1).cellText, QStringList({"  -  ", " 7.00"}));
        QCOMPARE(rows.at(2).cellText, QStringList({" 2.00", "  -  "}));
        QCOMPARE(rows.at(1).dateTime, Start().addSecs(300));
        QCOMPARE(t.Text(2, 1), QString("000 00:05:00"));
        QCOMPARE(t.Text(2, 2), QString("04/05/2026 10:05:00"));
    }

    void mergedByPosition()
    {
        Table t{0x08 | 0x10};
        loggerStruct a = Q4Lcd(&t.app, "A", 3);
        loggerStruct b = Q4Lcd(&t.app, "B", 2);
        b.startTime = Start().addDays(400);  // years apart would merge the same way
        t.Build(t.Add({a, b}));
        const QList<tableListMultiStruct> &rows = t.table->m_tableListMulti;
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(2).cellText, QStringList({"12.00", "  -  "}));
        QCOMPARE(rows.at(2).elapsed.time(), QTime(0, 2));
        QCOMPARE(t.Text(3, 2), QString(""));  // no time with several loggers by position
    }

    // Aligned on a common timeline: a gap in one logger shows placeholders; its
    // elapsed time counts from the axis start.
    void aligned()
    {
        Table t{0x08 | 0x100};
        loggerStruct a = Q4Lcd(&t.app, "A", 4);
        loggerStruct b = Q4Lcd(&t.app, "B", 1);
        b.startTime = Start().addSecs(150 + 29);  // within half an interval of 10:03
        b.dataY = {{99.0}};
        t.Build(t.Add({a, b}));
        const QList<tableListMultiStruct> &rows = t.table->m_tableListMulti;
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).cellText, QStringList({"10.00", "  -  "}));
        QCOMPARE(rows.at(3).cellText, QStringList({"13.00", "99.00"}));
        QCOMPARE(rows.at(3).elapsed.time(), QTime(0, 3));
        QCOMPARE(t.Text(4, 4), QString("99.00"));
    }

    // Years apart at a short interval: no timeline, merged rows instead.
    void alignedFallsBackToMerged()
    {
        Table t{0x08 | 0x100};
        loggerStruct a = Q4Lcd(&t.app, "A", 2);
        loggerStruct b = Q4Lcd(&t.app, "B", 2);
        b.startTime = Start().addYears(3);
        t.Build(t.Add({a, b}));
        QCOMPARE(t.table->m_tableListMulti.size(), 4);
    }

    // Elapsed times from 2000-01-01 UTC: no hour lost at the spring change, and the
    // day count goes on past a year.
    void elapsed_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("lastElapsed");
        const QDateTime spring(QDate(2026, 3, 29), QTime(1, 0), QTimeZone("Europe/Berlin"));
        QTest::newRow("ten minutes") << Start() << 600 << 2 << "000 00:10:00";
        QTest::newRow("across the spring change") << spring << 3600 << 3 << "000 02:00:00";
        QTest::newRow("366 days") << Start() << 86400 << 367 << "366 00:00:00";
        QTest::newRow("365 days") << Start() << 86400 << 366 << "365 00:00:00";
    }

    void elapsed()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, interval);
        QFETCH(int, records);
        QFETCH(QString, lastElapsed);
        for (quint16 status : {quint16(0x08), quint16(0x08 | 0x100)}) {
            Table t{status};
            loggerStruct a = Q4Lcd(&t.app, "A", records, quint32(interval));
            a.startTime = start;
            loggerStruct b = a;  // a second logger sharing the axis (aligned rows)
            const QList<int> i = t.Add({a, b});
            t.Build(status & 0x100 ? i : QList<int>{i[0]});
            QCOMPARE(t.Text(records, 1), lastElapsed);
            QCOMPARE(t.table->m_tableListMulti.last().elapsed.timeSpec(), Qt::UTC);
        }
    }

    // Loggers with their own columns: a humidity logger and a one-column logger.
    void mixedColumns()
    {
        Table t{0x08};
        loggerStruct hum = Q4Mu(&t.app, "H", 1u << 26, 4);
        loggerStruct one = Q4Lcd(&t.app, "L", 2);
        t.Build(t.Add({hum, one}));
        QCOMPARE(t.Titles(), QStringList({"#", "Elapsed", "Time", "H T.°C", "H R.H.%", "L"}));
        const tableListMultiStruct &row = t.table->m_tableListMulti.first();
        QCOMPARE(row.cellText, QStringList({"10.00", "10.00"}));
        QCOMPARE(row.cellText2, QStringList({"20.00", ""}));
        QCOMPARE(t.Text(1, 4), QString("20.00"));
        QCOMPARE(t.Text(1, 5), QString("10.00"));
    }

    // Cells are made only while the table is shown; a hidden table gets them when shown.
    void cellsWaitForTheTable()
    {
        Table t{0x08};
        t.widget.hide();
        t.Build(t.Add({Q4Lcd(&t.app, "A", 3)}));
        QCOMPARE(t.widget.rowCount(), 4);
        QVERIFY(!t.widget.item(1, 3));
        QCOMPARE(t.table->m_tableListMulti.size(), 3);  // the exports' rows are there
        t.widget.show();
        QTRY_VERIFY(!t.table->FillPending());
        QCOMPARE(t.Text(1, 3), QString("10.00"));
    }

    // The export of the combined rows: a CSV file whose header and rows line up.
    void csvExport()
    {
        Table t{0x01 | 0x08};
        loggerStruct a = Q4Mu(&t.app, "A", 1u << 26, 4);
        loggerStruct b = Q4Mu(&t.app, "B", 1u << 26, 4);
        const QList<int> i = t.Add({a});
        t.Build(i);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.csv");
        QList<int> selection = i;
        QVERIFY(t.app.m_file->SaveLoggerTxtFile(path, &selection, &t.table->m_tableListMulti, &t.table->m_specList, 2, 0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.at(1).trimmed(), QByteArray("Device Name:,q4Mu"));
        QCOMPARE(lines.at(2).trimmed(), QByteArray("Serial Number:,A"));
        QCOMPARE(lines.at(4).trimmed(), QString("#,Elapsed,Date,Time,Internal T.°C,Internal R.H.%,").toLatin1());
        QCOMPARE(lines.at(5).trimmed(), QByteArray("1,000 00:00:00,04/05/2026,10:00:00,10.00,20.00,"));
        if (!qEnvironmentVariableIsEmpty("VEXLO_KEEP_CSV"))
            QFile::copy(path, qEnvironmentVariable("VEXLO_KEEP_CSV"));
        Q_UNUSED(b);
    }

    void graphStatistics_data()
    {
        QTest::addColumn<int>("loggers");
        QTest::addColumn<QStringList>("firstRow");
        QTest::newRow("one q4Mu: from the record") << 1 << QStringList({"A", "23.45", "-5.00", "9.00", "8.00"});
        // Several loggers: each one's readings whole, whatever its header says.
        QTest::newRow("two q4Mu: from the readings") << 2 << QStringList({"A", "+23.45", "-5.00", "+6.15", "+14.75"});
    }

    void graphStatistics()
    {
        QFETCH(int, loggers);
        QFETCH(QStringList, firstRow);
        Table t;
        t.app.m_settings.showStatisticsTable = true;
        t.app.m_settings.mktActivationEvergy = 83.144;
        QTableWidget side;
        const auto header = [](Bytes &b) { b.I16LE(82, 2345).I16LE(78, -500).I16LE(80, 900).I16LE(84, 800); };
        QList<loggerStruct> list;
        for (int n = 0; n < loggers; ++n) {
            loggerStruct logger = Q4Mu(&t.app, n ? "B" : "A", 1u << 24, 3, "q4Mu", header);
            logger.dataY = {{23.45, -5.0, 0.0}};
            logger.maxSampleIndex1 = 0;
            logger.minSampleIndex1 = 1;
            logger.avgValue1 = 9.0;
            logger.mktValue1 = 8.0;
            list << logger;
        }
        QList<int> selection = t.Add(list);
        t.table->FillGraphTableStat(&side, &selection);
        QCOMPARE(side.columnCount(), 8);
        QCOMPARE(side.horizontalHeaderItem(1)->text(), QString("Max.T.°C"));
        QCOMPARE(side.horizontalHeaderItem(5)->text(), QString("Max.H.%"));
        for (int c = 0; c < firstRow.size(); ++c)
            QCOMPARE(side.item(0, c)->text(), firstRow.at(c));
        // Ties: only the earlier row is red (and blue).
        QCOMPARE(side.item(0, 1)->foreground().color(), QColor(Qt::red));
        QCOMPARE(side.item(0, 2)->foreground().color(), QColor(Qt::blue));
        if (loggers == 2)
            QCOMPARE(side.item(1, 1)->foreground().style(), Qt::NoBrush);
        QCOMPARE(t.table->m_sectionList.size(), 4);
    }

    // Extremes per channel group; a logger without a value leaves its cells empty.
    void graphStatisticsGroups()
    {
        Table t;
        t.app.m_settings.showStatisticsTable = true;
        t.app.m_settings.modeCelsius = false;
        QTableWidget side;
        loggerStruct hum = Q4Mu(&t.app, "H", 1u << 26, 4, "q4Mu", [](Bytes &b) {
            b.I16LE(82, 1000).I16LE(78, 0).I16LE(162, 8000).I16LE(158, 3000).I16LE(160, 5000);
        });
        loggerStruct plain = Q4Mu(&t.app, "P", 1u << 24, 4, "q4Mu", [](Bytes &b) { b.I16LE(82, 2000).I16LE(78, -1000); });
        // Readings in °F: 50 and 32 with 80 and 30 %RH; 68, 14, 20 and 21.
        hum.dataY = {{50.0, 32.0}, {80.0, 30.0}};
        plain.dataY = {{68.0, 14.0, 20.0, 21.0}};
        for (loggerStruct *l : {&hum, &plain}) {
            l->maxSampleIndex1 = 0;
            l->minSampleIndex1 = 0;
        }
        QList<int> selection = t.Add({hum, plain});
        t.table->FillGraphTableStat(&side, &selection);
        QCOMPARE(side.horizontalHeaderItem(1)->text(), QString("Max.T.°F"));
        QCOMPARE(side.item(0, 1)->text(), QString("+50.00"));
        QCOMPARE(side.item(1, 1)->text(), QString("+68.00"));
        QCOMPARE(side.item(1, 1)->foreground().color(), QColor(Qt::red));
        QCOMPARE(side.item(1, 2)->foreground().color(), QColor(Qt::blue));
        QCOMPARE(side.item(0, 5)->text(), QString("+80.00"));
        QCOMPARE(side.item(0, 5)->foreground().color(), QColor(Qt::red));
        QVERIFY(!side.item(1, 5));
        QVERIFY(side.height() <= 128);
        // A logger without readings keeps its row with empty cells; the others
        // keep theirs.
        plain.maxSampleIndex1 = -1;
        plain.recordCount = 0;
        plain.dataY = {QList<double>()};
        selection = t.Add({hum, plain});
        t.table->FillGraphTableStat(&side, &selection);
        QCOMPARE(side.rowCount(), 2);
        QCOMPARE(side.item(0, 1)->text(), QString("+50.00"));
        QCOMPARE(side.item(1, 0)->text(), QString("P"));
        QVERIFY(!side.item(1, 1) && !side.item(1, 4));
        QCOMPARE(t.table->m_sectionList.size(), 4);
    }
};

VEXLO_TEST_MAIN(TestTableData)
#include "tst_tabledata.moc"
