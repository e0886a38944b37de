// The data table's columns, the order of its sections and the rows each returns.
#include "tablefixture.h"

#include <QFontMetrics>
#include <QHeaderView>

using namespace TableFixture;

class TestTableColumns : public QObject
{
    Q_OBJECT

private slots:
    void titles_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("titles");
        const QStringList lead{"#", "Elapsed", "Time"};
        QTest::newRow("q4Lcd") << "q4Lcd" << true << lead + QStringList{"Internal T.°C"};
        QTest::newRow("q4Lcd in F") << "q4Lcd" << false << lead + QStringList{"Internal T.°F"};
        QTest::newRow("q4Mu HT ambient") << "q4MuHT" << true
                                         << lead + QStringList{"External T.°C", "Ambient T.°C"};
        QTest::newRow("q4Mu humidity") << "q4MuHum" << true << lead + QStringList{"Internal T.°C", "Internal R.H.%"};
        QTest::newRow("q4LcdMu EC in F") << "q4LcdMuEC" << false << lead + QStringList{"External T.°F"};
        QTest::newRow("two q4LcdMu humidity")
            << "q4LcdMuHum,q4LcdMuHum" << true << lead + QStringList{"A T.°C", "A R.H.%", "B T.°C", "B R.H.%"};
        QTest::newRow("two q4LcdMu light")
            << "q4LcdMuLux,q4LcdMuLux" << true << lead + QStringList{"A T.°C", "A Lux", "B T.°C", "B Lux"};
        // Each uTote logger keeps both its probes' columns.
        QTest::newRow("two uTote") << "uTote,uTote" << true
                                   << lead + QStringList{"Internal T.°C", "External T.°C", "Internal T.°C", "External T.°C"};
        // A one-column logger after a two-column one keeps its own title.
        QTest::newRow("q4Lcd after q4Mu humidity") << "q4MuHum,q4Lcd" << true
                                                   << lead + QStringList{"A T.°C", "A R.H.%", "B"};
        QTest::newRow("two q4Lcd") << "q4Lcd,q4Lcd" << true << lead + QStringList{"A", "B"};
    }

    void titles()
    {
        QFETCH(QString, selection);
        QFETCH(bool, celsius);
        QFETCH(QStringList, titles);
        Table t;
        t.app.m_settings.modeCelsius = celsius;
        QList<loggerStruct> loggers;
        const QStringList parts = selection.split(',');
        for (int i = 0; i < parts.size(); ++i) {
            const QString serial = parts.size() == 1 ? "SN1" : QString(QChar('A' + i));
            const QString &kind = parts.at(i);
            if (kind == "q4Lcd")
                loggers << Q4Lcd(&t.app, serial);
            else if (kind == "q4MuHT")
                loggers << Q4Mu(&t.app, serial, 1u << 24, 6, "q4MuHT", [](Bytes &b) { b.U8(148, 0x04); });
            else if (kind == "q4MuHum")
                loggers << Q4Mu(&t.app, serial, 1u << 26);
            else if (kind == "q4LcdMuEC")
                loggers << Q4LcdMu(&t.app, serial, 1u << 24, 3, "q4LcdMuEC");
            else if (kind == "q4LcdMuHum")
                loggers << Q4LcdMu(&t.app, serial, 1u << 26);
            else if (kind == "q4LcdMuLux")
                loggers << Q4LcdMu(&t.app, serial, 1u << 27);
            else if (kind == "uTote")
                loggers << UTote(&t.app, serial);
        }
        t.Build(t.Add(loggers));
        QCOMPARE(t.Titles(), titles);
        QCOMPARE(t.table->m_tableList.size(), parts.size());
        QCOMPARE(t.table->m_tableList.first().header, titles);
        // The columns are fitted to their texts: the record number, a date and
        // time the monospace font would otherwise elide, and each word of a
        // value column's title (titles wrap at their spaces).
        QVERIFY(t.widget.columnWidth(0) > QFontMetrics(t.widget.font()).horizontalAdvance(QStringLiteral("65536")));
        QVERIFY(QFontMetrics(QFont(QStringLiteral("Courier New"), 11)).horizontalAdvance(QStringLiteral("05/03/2024 10:00:00"))
                < t.widget.columnWidth(2) - 8);
        const QFontMetrics header(t.widget.horizontalHeader()->font());
        for (int c = 3; c < titles.size(); ++c)
            for (const QString &word : titles.at(c).split(QLatin1Char(' ')))
                QVERIFY2(header.horizontalAdvance(word) < t.widget.columnWidth(c), qPrintable(titles.at(c)));
    }

    // Columns hidden by switched-off channels are hidden once the new column count
    // stands, and a column an earlier build hid shows again.
    void columnHiding()
    {
        Table t;
        loggerStruct off = Q4LcdMu(&t.app, "A", 1u << 26);
        off.showChannel2 = 0;
        t.Build(t.Add({off}));
        QCOMPARE(t.widget.columnCount(), 5);
        QVERIFY(!t.widget.isColumnHidden(3));
        QVERIFY(t.widget.isColumnHidden(4));
        t.Build(t.Add({Q4Lcd(&t.app, "B")}));
        t.Build({int(t.app.m_loggers.size()) - 1, 0});
        QVERIFY(!t.widget.isColumnHidden(4));
    }

    void sectionRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("dataStatus");
        QTest::addColumn<QStringList>("titles");  // section titles in column 0, in row order
        QTest::addColumn<QList<int>>("titleRows");
        const QString spec = "Specification & Configuration", alarms = "Alarms (Time above / below Alarms)",
                      stats = "Summary / Statistics", data = "Data";
        QTest::newRow("q4Lcd, all") << "q4Lcd" << 0x0F << QStringList{spec, alarms, stats, data}
                                    << QList<int>{0, 17, 35, 50};
        QTest::newRow("q4Lcd, alarms and data") << "q4Lcd" << 0x0A << QStringList{alarms, data} << QList<int>{0, 18};
        QTest::newRow("q4Lcd, only alarms: no data title") << "q4Lcd" << 0x02 << QStringList{alarms, data}
                                                           << QList<int>{0, -1};
        QTest::newRow("q4Lcd, none") << "q4Lcd" << 0x08 << QStringList{data} << QList<int>{0};
        // 17 item rows with the due date: the device section returns 19.
        QTest::newRow("q4Mu with due date") << "q4MuDue" << (0x01 | 0x08) << QStringList{spec, data} << QList<int>{0, 19};
        QTest::newRow("Q5 document") << "Q5" << 0x07 << QStringList{spec, alarms, stats} << QList<int>{0, 2, 4};
    }

    void sectionRows()
    {
        QFETCH(QString, kind);
        QFETCH(int, dataStatus);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, titleRows);
        Table t{quint16(dataStatus)};
        loggerStruct logger;
        if (kind == "q4Lcd") {
            logger = Q4Lcd(&t.app, "SN1");
        } else if (kind == "q4MuDue") {
            logger = Q4Mu(&t.app, "SN1", 1u << 24, 6, "q4Mu", [](Bytes &b) { b.U8(236, 31).U8(237, 12).U8(238, 27); });
        } else {
            // A Q5 document: a driver without table fields.
            logger = Q4Lcd(&t.app, "SN1");
            logger.m_driver = std::make_shared<HeaderDriver>(&t.app, 32, loggerTableLayout(), QByteArray(784, 0));
            logger.loggerType = 32;
        }
        t.Build(t.Add({logger}));
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(t.RowOf(titles.at(i)), titleRows.at(i));
    }

    // Selections that form no table leave an empty widget and no rows an export
    // could carry.
    void noSelectionLeavesNothing()
    {
        Table t(0x0F);
        const QList<int> one = t.Add({Q4Lcd(&t.app, "SN1")});
        t.Build(one);
        QVERIFY(!t.table->m_specList.isEmpty());
        QVERIFY(!t.table->m_tableListMulti.isEmpty());
        for (const QList<int> &selection : {QList<int>{}, QList<int>{-1}, QList<int>{7}}) {
            t.Build(selection);
            QCOMPARE(t.widget.columnCount(), 0);
            QCOMPARE(t.widget.rowCount(), 0);
            QVERIFY(t.table->m_specList.isEmpty());
            QVERIFY(t.table->m_sectionList.isEmpty());
            QVERIFY(t.table->m_tableListMulti.isEmpty());
            QVERIFY(t.table->m_tableList.isEmpty());
        }
    }

    // A logger unplugged while shown: the rebuild for the remaining selection
    // carries none of its rows.
    void unpluggedLoggerLeavesNoRows()
    {
        Table t(0x0F);
        const QList<int> both = t.Add({Q4Lcd(&t.app, "A"), Q4Lcd(&t.app, "B")});
        t.Build(both);
        QCOMPARE(t.table->m_tableListMulti.first().cellText.size(), 2);
        t.app.m_loggers.removeAt(1);
        t.Build({0});
        QCOMPARE(t.table->m_tableListMulti.first().cellText.size(), 1);
        QCOMPARE(t.table->m_specList.at(1).values, QStringList{"A"});
    }

    // The same logger twice and a Q5 document among q4Lcd loggers: no crash, the
    // Q5 document's cells are empty.
    void oddSelections()
    {
        Table t(0x0F);
        loggerStruct q5 = Q4Lcd(&t.app, "Q5");
        q5.m_driver = std::make_shared<HeaderDriver>(&t.app, 32, loggerTableLayout(), QByteArray(784, 0));
        q5.loggerType = 32;
        const QList<int> indices = t.Add({Q4Lcd(&t.app, "A"), q5});
        t.Build({indices.at(0), indices.at(0), indices.at(1)});
        QCOMPARE(t.table->m_specList.at(1).values, QStringList({"A", "A", ""}));
        QCOMPARE(t.table->m_tableListMulti.size(), 3);
        QCOMPARE(t.table->m_tableListMulti.first().cellText.size(), 3);
    }
};

VEXLO_TEST_MAIN(TestTableColumns)
#include "tst_tablecolumns.moc"
