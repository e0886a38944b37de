// The row builder without the data table: a build for a selection holds the
// very rows the data tab's rebuild keeps (column titles, device, alarm and
// statistics rows, channel rows, combined rows), and a report's rows are those
// of its own logger.
#include "tablefixture.h"

#include "platform/clock.h"
#include "views/tablebuilder.h"

using namespace TableFixture;

namespace {

// Flattens a row into one string, so that a mismatch shows as readable text in the test log.
// Colours go in by name, as in #ff0000, which leaves out their alpha. The five texts fill %1 to %5
// in one arg call and the flag takes the remaining %6.
QString Describe(const tableStruct &row)
{
    QStringList colours;
    for (const QColor &colour : row.valueColor)
        colours << colour.name();
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(row.dateTime.toString(Qt::ISODateWithMs), row.elapsed.toString(Qt::ISODateWithMs),
             QStringList(row.valueText).join(QLatin1Char(';')), QStringList(row.extraText).join(QLatin1Char(';')),
             colours.join(QLatin1Char(';')))
        .arg(row.flag);
}

QStringList Describe(const QList<tableStruct> &rows)
{
    QStringList texts;
    for (const tableStruct &row : rows)
        texts << Describe(row);
    return texts;
}

// The fixed words between the groups keep a row tied to its channel: a lone humidity row gives
// header, hum, row, light, ext, while the same row among the light rows gives header, hum, light,
// row, ext. Without them the two lists would compare equal.
QStringList Describe(const tableListStruct &list)
{
    return QStringList{QStringList(list.header).join(QLatin1Char(';'))} << Describe(list.intTempRows)
                                                                        << QStringLiteral("hum") << Describe(list.humRows)
                                                                        << QStringLiteral("light")
                                                                        << Describe(list.lightRows)
                                                                        << QStringLiteral("ext")
                                                                        << Describe(list.extTempRows);
}

QString Numbers(const QList<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts.join(QLatin1Char(';'));
}

// Flags are joined in order, so {1, 0} reads 1;0 and differs from {0, 1}. A new field of
// specStruct goes unchecked until it is added here.
QStringList Describe(const QList<specStruct> &rows)
{
    QStringList texts;
    for (const specStruct &row : rows) {
        texts << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                     .arg(row.label, row.values.join(QLatin1Char(';')), row.values2.join(QLatin1Char(';')),
                          row.values3.join(QLatin1Char(';')), Numbers(row.alarmFlags1), Numbers(row.alarmFlags2),
                          Numbers(row.alarmFlags3))
                     .arg(row.outOfSpecLevel);
    }
    return texts;
}

QStringList Describe(const QList<tableListMultiStruct> &rows)
{
    QStringList texts;
    for (const tableListMultiStruct &row : rows) {
        QStringList colours;
        for (const QList<QColor> *list : {&row.cellColor, &row.cellColor2, &row.cellColor3}) {
            for (const QColor &colour : *list)
                colours << colour.name();
            // Closes each of the three colour lists, even an empty one. One red cell in the first
            // list reads #ff0000;/;/;/ and in the second /;#ff0000;/;/, so a colour in the wrong
            // list is noticed.
            colours << QStringLiteral("/");
        }
        texts << QStringList{row.columnTitles.join(QLatin1Char(';')), row.dateTime.toString(Qt::ISODateWithMs),
                             row.elapsed.toString(Qt::ISODateWithMs), row.cellText.join(QLatin1Char(';')),
                             row.cellText2.join(QLatin1Char(';')), row.cellText3.join(QLatin1Char(';')),
                             colours.join(QLatin1Char(';'))}
                     .join(QLatin1Char('|'));
    }
    return texts;
}

}  // namespace

class TestTableBuilder : public QObject
{
    Q_OBJECT

    // The loggers of a case, added to the application's list; the selection.
    static QList<int> Loggers(Table *t, const QString &kind)
    {
        CMainApp *app = &t->app;
        if (kind == QLatin1String("q4Lcd"))
            return t->Add({Q4Lcd(app, "A", 5, 60, [](Bytes &b) { b.U16LE(118, 0x0101); })});
        // The last number counts the readings of both channels together: 6 and 4 make 3 and 2
        // rows, so the second logger runs out before the first.
        if (kind == QLatin1String("two q4LcdMu humidity"))
            return t->Add({Q4LcdMu(app, "A", 1u << 26, 6), Q4LcdMu(app, "B", 1u << 26, 4)});
        // 3u << 26 sets bits 26 and 27, humidity and light in one logger.
        if (kind == QLatin1String("q4LcdMu humidity and light"))
            return t->Add({Q4LcdMu(app, "A", 3u << 26, 6)});
        if (kind == QLatin1String("q4Mu humidity and q4Lcd"))
            return t->Add({Q4Mu(app, "A", 1u << 26, 6), Q4Lcd(app, "B", 4)});
        if (kind == QLatin1String("two uTote"))
            return t->Add({UTote(app, "A", 3), UTote(app, "B", 2)});
        if (kind == QLatin1String("a logger and one of its channels")) {
            const QList<int> one = t->Add({Q4Lcd(app, "A", 3)});
            // The same index twice: the logger is listed once for itself and once for its channel.
            return {one.first(), one.first()};
        }
        if (kind == QLatin1String("a logger without records first"))
            return t->Add({Q4Lcd(app, "A", 0), Q4Lcd(app, "B", 3)});
        if (kind == QLatin1String("first index -1")) {
            // The logger is added although the selection starts with -1, so index 0 is valid and
            // has records. The case expects no combined rows even so.
            t->Add({Q4Lcd(app, "A", 3)});
            return {-1, 0};
        }
        // Any other name, such as "none", selects nothing.
        return {};
    }

private slots:
    // Both builds of a test read the same "now" (the download time of a
    // logger without one).
    void init() { Clock::SetNow(QDateTime(QDate(2026, 12, 13), QTime(21, 15, 12))); }
    // Runs after every data row, also a failed one, so the fixed time does not leak into later
    // tests.
    void cleanup() { Clock::Reset(); }

    void aBuildHoldsTheDataTabsRows_data()
    {
        QTest::addColumn<QString>("kind");
        // Bits 0x01, 0x02, 0x04 and 0x08 switch on the device, alarm, statistics and data
        // sections; 0x10 combines rows by position and 0x100 on a common timeline. So 0x0B | 0x100
        // is device, alarms and aligned data, without statistics.
        QTest::addColumn<int>("dataStatus");
        QTest::addColumn<bool>("combined");  // the build holds combined rows
        QTest::newRow("q4Lcd, every section") << "q4Lcd" << (0x0F | 0x80) << true;
        QTest::newRow("q4Lcd, device section off") << "q4Lcd" << (0x02 | 0x08) << true;
        // 0x07 leaves bit 0x08 clear, so there are no combined rows although the logger has five
        // records.
        QTest::newRow("q4Lcd, no data section") << "q4Lcd" << 0x07 << false;
        QTest::newRow("two q4LcdMu humidity, statistics last") << "two q4LcdMu humidity" << (0x0F | 0x40) << true;
        QTest::newRow("two q4LcdMu humidity, aligned") << "two q4LcdMu humidity" << (0x0B | 0x100) << true;
        QTest::newRow("two q4LcdMu humidity, by position") << "two q4LcdMu humidity" << (0x09 | 0x10) << true;
        QTest::newRow("q4LcdMu with humidity and light") << "q4LcdMu humidity and light" << 0x0F << true;
        QTest::newRow("q4Mu humidity and q4Lcd") << "q4Mu humidity and q4Lcd" << 0x0F << true;
        QTest::newRow("two uTote") << "two uTote" << 0x0F << true;
        QTest::newRow("a logger selected with its channel") << "a logger and one of its channels" << 0x0F << true;
        // The logger with records has its rows all the same.
        QTest::newRow("a logger without records first") << "a logger without records first" << 0x0F << true;
        QTest::newRow("first index -1") << "first index -1" << 0x0F << false;
        QTest::newRow("no selection") << "none" << 0x0F << false;
    }
    void aBuildHoldsTheDataTabsRows()
    {
        QFETCH(QString, kind);
        QFETCH(int, dataStatus);
        QFETCH(bool, combined);
        // The cast is needed because braces refuse to narrow an int to quint16.
        Table t{quint16(dataStatus)};
        const QList<int> selection = Loggers(&t, kind);
        t.app.m_selectedLoggers = selection;
        // Runs ahead of the table's own build below, so these rows owe nothing to that rebuild.
        tableBuildStruct build = CTableBuilder(&t.app).Build(&t.app.m_selectedLoggers);
        t.Build(selection);
        const CTable &table = *t.table;

        // QCOMPARE leaves the test when it fails, so the loop's at(i) stays in range for both
        // lists.
        QCOMPARE(build.tableList.size(), table.m_tableList.size());
        for (int i = 0; i < build.tableList.size(); ++i)
            QCOMPARE(Describe(build.tableList.at(i)), Describe(table.m_tableList.at(i)));
        // Two empty lists would compare equal below; this pins down whether there are rows at all.
        QCOMPARE(!build.tableListMulti.isEmpty(), combined);
        QCOMPARE(Describe(build.tableListMulti), Describe(table.m_tableListMulti));
        QCOMPARE(Describe(build.specList), Describe(table.m_specList));
        QCOMPARE(Describe(build.sectionList), Describe(table.m_sectionList));
        // With no table formed, the widget has no columns to read titles from.
        if (!build.tableList.isEmpty())
            QCOMPARE(build.columns.titles, t.Titles());
    }

    // A report prints its own logger's rows, whatever is selected first.
    void aReportTakesItsOwnLoggersRows()
    {
        Table t{0x0F};
        const QList<int> all = Loggers(&t, "q4Mu humidity and q4Lcd");
        // The ids 100 and 101 differ from the list indices 0 and 1, so a lookup that mixed up
        // index and id would fail.
        for (int i = 0; i < t.app.m_loggers.size(); ++i)
            t.app.m_loggers[i].recordId = quint64(100 + i);
        t.app.m_selectedLoggers = all;
        const CTableBuilder builder(&t.app);
        for (int index : all) {
            tableListStruct rows;
            QVERIFY(builder.ReportRowsFor(t.app.m_loggers.at(index).recordId, &rows));
            // Building for this logger alone makes the first table its own. The reference taken
            // from it holds only until the next build.
            t.Build({index});
            const tableListStruct &own = t.table->m_tableList.first();
            QCOMPARE(Describe(rows.intTempRows), Describe(own.intTempRows));
            QCOMPARE(Describe(rows.humRows), Describe(own.humRows));
            // Keeps the comparison above from passing on two empty lists.
            QVERIFY(!rows.intTempRows.isEmpty());
            // Selects both again for the next pass. That pass is the telling one: it asks for the
            // second logger's rows while the first still leads the selection.
            t.app.m_selectedLoggers = all;
        }
        // A record that is gone: no rows. Nothing selected: the logger's own.
        tableListStruct rows;
        QVERIFY(!builder.ReportRowsFor(quint64(999), &rows));
        // The same builder serves on after the selection is emptied; the rows must then match a
        // build of logger 0 alone.
        t.app.m_selectedLoggers.clear();
        QVERIFY(builder.ReportRowsFor(t.app.m_loggers.first().recordId, &rows));
        t.Build({0});
        QCOMPARE(Describe(rows.intTempRows), Describe(t.table->m_tableList.first().intTempRows));
        QVERIFY(!rows.intTempRows.isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp, so the .moc include has to stay below it and carry the
// source file's name.
VEXLO_TEST_MAIN(TestTableBuilder)
#include "tst_tablebuilder.moc"
