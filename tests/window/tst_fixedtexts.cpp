// Texts the program shows as written in every interface language: model names,
// the tree's "Type", the template panel, the graph's menu and drawn texts, the
// tables' fixed titles and "not set" words, the audit-trail header, the
// preference lists and the profile files' dialogs. Beside each, a neighbouring
// text shows that the translation is in place.
#include "kit/testmain.h"

#include "kit/bracketingtranslator.h"
#include "settings/prefsfixture.h"
#include "views/tablefixture.h"

#include "ui_csettings.h"
#include "ui_mainwindow.h"

#include "admin/uatestfixture.h"
#include "platform/clock.h"
#include "views/cplot.h"
#include "views/tablebuilder.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <qcustomplot.h>

namespace {

// Gathers texts from the window, the tables, the audit trail and the preferences dialog, and
// compares each with its expected form: a plain literal where the text stays as written, the
// result of Bracketed where it must be translated. The work is done in shownTexts_data, whose
// three builders drive the program and record each text through Row; shownTexts only compares. The
// translator has to be installed before the shared window is built. A second test exports a table
// and looks for its line of column titles.
QString Bracketed(const char *context, const char *source)
{
    return BracketingTranslator::Bracketed(context, QString::fromUtf8(source));
}

// The value of the row with this label in a table section, for logger i.
QString Value(const QList<specStruct> &rows, const QString &label, int i = 0)
{
    // The first row with the label wins. A missing row and a missing value give two different
    // marker texts, so a failed comparison tells which of them was absent.
    for (const specStruct &row : rows)
        if (row.label == label)
            return row.values.value(i, QStringLiteral("<none>"));
    return QStringLiteral("<no row ") + label + QLatin1Char('>');
}

}  // namespace

class TestFixedTexts : public QObject
{
    Q_OBJECT

private:
    // Declared before m_window, so it is destroyed after the window even if cleanupTestCase did
    // not run to its end.
    BracketingTranslator m_translator;
    std::unique_ptr<PrefsFixture::CountingWindow> m_window;
    // Holds the template file and the exports; the folder is removed together with the test
    // object.
    QTemporaryDir m_dir;

    MainWindow *Window() { return m_window.get(); }
    Ui::MainWindow *Form() { return m_window->ui; }

    // Adds a row of texts the program must show as written.
    static void Row(const char *name, const QString &shown, const QString &written)
    {
        // The row keeps the text as it is at this moment, so one label can be read, changed and
        // read again for several rows.
        QTest::newRow(name) << shown << written;
    }

    void WindowRows()
    {
        // New actions name the models; their tool tips are translated.
        Row("New action: model name set by the window", Form()->m_actionNew_q4Lcd->text(), "d4UveRo");
        Row("New action: model name of the form", Form()->m_actionNew_q5->text(), "q5");
        Row("New action: the hidden uTote's model name", Form()->m_actionNew_uTote->text(), "jCase");
        Row("New action: tool tip translated", Form()->m_actionNew_q5->toolTip(),
              Bracketed("MainWindow", "Create new q5 file"));

        // The logger tree's first column; the second is translated.
        QTreeWidgetItem *header = Form()->m_treeWidgetLogger->headerItem();
        Row("tree: Type", header->text(0), "Type");
        Row("tree: Name translated", header->text(1), Bracketed("MainWindow", "Name"));

        // The template panel's information line.
        const QString templateFile = m_dir.filePath(QStringLiteral("template.vxl"));
        QFile file(templateFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 32 bytes in all: two leading bytes and 30 zeros. This is enough for the panel to name
        // the d4UveRo for button 0.
        file.write(QByteArray("\xAA\x11") + QByteArray(30, '\0'));
        // Closed before the panel is updated, so that the buffered bytes are on disk when the file
        // is looked at.
        file.close();
        settingStruct &settings = Window()->m_mainApp->m_settings;
        settings.templateButtons[0] = templateButtonStruct{1, QStringLiteral("A"), QString(), templateFile};
        // Button 1 has no file, which leads to the general wording, "Connect a logger".
        settings.templateButtons[1] = templateButtonStruct{1, QStringLiteral("B"), QString(), QString()};
        // The index -1 stands for no selected button; the rows then go through 0 and 1, and the
        // last call returns to -1.
        Window()->UpdateTemplateButton(-1);
        Row("template panel: nothing selected", Form()->m_labelTemplateButtonInfo->text(), "Select a Template");
        Window()->UpdateTemplateButton(0);
        Row("template panel: a q4Lcd template", Form()->m_labelTemplateButtonInfo->text(),
              "Ready: Connect a d4UveRo...");
        Window()->UpdateTemplateButton(1);
        Row("template panel: no template file", Form()->m_labelTemplateButtonInfo->text(),
              "Ready: Connect a logger...");
        Window()->UpdateTemplateButton(-1);

        // The graph: its context menu and the statistics box.
        settings.showStatistics = true;
        PrefsFixture::AddQ4Lcd(Window(), 100, 300);
        WindowFixture::ShowOnGraph(Window(), {Window()->m_mainApp->m_currentLogger});
        // The slot is called directly, with no mouse event; the menu it makes is then found by its
        // object name.
        Window()->on_contextMenuRequest(QPoint(200, 200));
        QMenu *menu = Window()->findChild<QMenu *>(QStringLiteral("graphContextMenu"));
        QVERIFY(menu);
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << action->text();
        menu->close();
        // Only the first seven entries are compared, in order. A separator among them would show
        // as an empty field between two bars.
        Row("graph menu", entries.mid(0, 7).join(QLatin1Char('|')),
              "Zoom Fit to Screen|Reset Zoom|Show Title|Show Statistics|Show Legends|Show Statistics Table|"
              "Capture Graph");
        auto *maxLabel = static_cast<QCPItemText *>(Window()->m_plot->m_statisticsItems[0]);
        auto *minLabel = static_cast<QCPItemText *>(Window()->m_plot->m_statisticsItems[1]);
        QVERIFY(maxLabel && minLabel);
        // The first four characters are the label; the reading after it is left out of the
        // comparison.
        Row("graph statistics box: Max", maxLabel->text().left(4), "Max:");
        Row("graph statistics box: Min", minLabel->text().left(4), "Min:");
        Window()->ScreenShot();
        // Read straight after the capture, before another message can replace this one in the
        // status bar.
        Row("graph capture: status bar translated", Window()->statusBar()->currentMessage(),
              Bracketed("MainWindow", "Copy Graph to Clipboard."));
        // One logger was added above, so the progress reads 1/1. The numbers are put in after the
        // brackets, because it is the pattern with %1 and %2 that gets translated.
        Window()->on_m_pushButtonReassessmentUpdateData_clicked();
        Row("reassessment progress translated", Window()->m_progressBar->format(),
            Bracketed("MainWindow", "Reassessment: %1/%2").arg(1).arg(1));
    }

    void TableRows()
    {
        using namespace TableFixture;

        // Column titles: "#" and the serial-number titles as written.
        Table data{0x08};
        data.app.m_settings.showStatisticsTable = true;
        // Logger A takes two columns, temperature and humidity, and B takes one. That puts A at
        // titles 3 and 4 and B at 5.
        QList<int> two = data.Add({Q4Mu(&data.app, "A", 1u << 26), Q4Lcd(&data.app, "B")});
        data.Build(two);
        const QStringList titles = data.Titles();
        // value() gives an empty text for a missing column, so a table with too few columns fails
        // the comparison instead of stopping the program.
        Row("data titles: #", titles.value(0), "#");
        Row("data titles: Elapsed translated", titles.value(1), Bracketed("CTable", "Elapsed"));
        Row("data titles: serial and temperature", titles.value(3), QString::fromUtf8("A T.°C"));
        Row("data titles: serial and humidity", titles.value(4), "A R.H.%");
        Row("data titles: serial alone", titles.value(5), "B");
        // The statistics table lists loggers whose extremes are known.
        for (loggerStruct &logger : data.app.m_loggers)
            logger.maxSampleIndex1 = logger.minSampleIndex1 = logger.maxSampleIndex2 = logger.minSampleIndex2 = 0;
        const QStringList statistics = CTableBuilder(&data.app).GraphStatistics(&two).titles;
        // Joining the eight titles checks their number and order along with their wording.
        Row("statistics table titles", statistics.join(QLatin1Char('|')),
              QString::fromUtf8("#|Max.T.°C|Min.T.°C|Avg.T.°C|MKT°C|Max.H.%|Min.H.%|Avg.H.%"));

        // "Parameter not set": translated for q4Lcd loggers only.
        Table spec{0x01};
        spec.Build(spec.Add({Q4Lcd(&spec.app, "L")}));
        // The row's label is itself translated, so both tables are searched for its bracketed
        // form.
        const QString stopTime = Bracketed("CTable", "Stop Time:");
        Row("q4Lcd: Parameter not set translated", Value(spec.table->m_specList, stopTime),
              Bracketed("CTable", "Parameter not set"));
        Table mu{0x01};
        mu.Build(mu.Add({Q4Mu(&mu.app, "M", 1u << 24)}));
        Row("q4Mu: Parameter not set", Value(mu.table->m_specList, stopTime), "Parameter not set");

        // The alarm section: a level that is not enabled.
        Table alarms{0x02};
        alarms.Build(alarms.Add({Q4Mu(&alarms.app, "M", 1u << 24)}));
        Row("alarm section: not set",
              Value(alarms.table->m_sectionList, Bracketed("CTable", "Extra High Alarm:")), "not set");
    }

    void AuditAndPreferenceRows()
    {
        // The audit trail's entry header.
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(7, 9, 10), Qt::UTC));
        UaTest::Fixture admin;
        CUserAdmin *ua = admin.Start();
        QVERIFY(ua->AddMessageInAuditTrail(QStringLiteral("Login")));
        const QString day = ua->ReadAudit(Clock::Now().date());
        // 07:09:10 UTC on 5 March is 08:09:10 in Central European winter time, which the header
        // shows. The section call keeps the first line only, and no name follows "User: ".
        Row("audit trail: entry header", day.section(QLatin1Char('\n'), 0, 0), "05/03/26 08:09:10 CET - User: ");
        // The file name begins with a dot, so the listing needs QDir::Hidden to find it.
        const QStringList dayFiles =
            QDir(admin.Folder()).entryList({QStringLiteral("*Audit*")}, QDir::Files | QDir::Hidden);
        // 260305 is 5 March 2026 as year, month and day. A second matching file would appear after
        // a bar and fail the row.
        Row("audit trail: day file name", dayFiles.join(QLatin1Char('|')), ".VexloManagerAudit-260305.txt");
        // Ends the fixed time here, so that it does not reach the steps that follow.
        Clock::Reset();

        // The preferences dialog's lists, but the tab list, are written out.
        Window()->m_mainApp->m_settings.modeProfilesEnable = 1;
        CSettings dialog(Window(), &Window()->m_mainApp->m_settings, nullptr);
        // Finds a list by its object name, which must be that of a combo box in the dialog, as the
        // result is used at once.
        const auto item = [&dialog](const char *combo, int index) {
            return dialog.findChild<QComboBox *>(QLatin1String(combo))->itemText(index);
        };
        Row("preferences: theme", item("m_comboBoxTheme", 1), "White");
        Row("preferences: language", item("m_comboBoxLanguage", 2), "Deutsch");
        Row("preferences: temperature unit", item("m_comboBoxTemperatureUnit", 1), "Fahrenheit");
        Row("preferences: separator", item("m_comboBoxExcelCsvSeparator", 0), "Tab");
        Row("preferences: tab list translated", item("m_comboBoxTab", 1), Bracketed("CSettings", "Graph"));

        // The profile files' dialogs; the settings exchange's are translated.
        TestKit::Prompts().Clear();
        dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonProfileExportAll"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonProfileImportAll"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonSettingsExport"))->click();
        // Prompts are listed by kind in the order they came up: among the "save" ones the profile
        // export is 0 and the settings export 1, while the import is the first "open" one.
        // Changing the order of the clicks changes these indexes.
        Row("profiles: export dialog", TestKit::Prompts().Texts(QStringLiteral("save")).value(0), "Save Profiles");
        Row("profiles: import dialog", TestKit::Prompts().Texts(QStringLiteral("open")).value(0), "Open Profiles");
        Row("settings export dialog translated", TestKit::Prompts().Texts(QStringLiteral("save")).value(1),
              Bracketed("CSettings", "Export Settings"));
    }

private slots:
    void initTestCase()
    {
        // A low iteration count keeps password hashing short in the tests.
        PasswordHash::SetIterations(1000);
        QVERIFY(m_dir.isValid());
        // Installed before the window exists: its form is translated once, when built.
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        m_window = PrefsFixture::MakeWindow();
    }
    void cleanupTestCase()
    {
        // The window goes first, so it gets no language change event when the translator is
        // removed.
        m_window.reset();
        QCoreApplication::removeTranslator(&m_translator);
        Clock::Reset();
    }

    void shownTexts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // A failed QVERIFY leaves only the builder it stands in, without that builder's remaining
        // rows; the next builder still runs.
        WindowRows();
        TableRows();
        AuditAndPreferenceRows();
    }
    void shownTexts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // The text export puts the date before the data table's time column, which
    // it knows by the table's own title, however that is translated.
    void exportDatesTheTableTimeColumn_data()
    {
        QTest::addColumn<int>("separator");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("columns");
        const QString elapsed = Bracketed("CTable", "Elapsed");
        const QString date = Bracketed("CFile", "Date");
        const QString time = Bracketed("CTable", "Time");
        const QString internal = Bracketed("CTable", "Internal T.°C");
        // The empty last element gives the line its closing separator: "#;", Elapsed, Date, Time
        // and the temperature title, each followed by a semicolon.
        QTest::newRow("CSV") << 1 << "export.csv"
                             << QStringList{"#", elapsed, date, time, internal, ""}.join(QLatin1Char(';'));
        // The text form spaces its columns with extra tabs: three after Elapsed, two after Date
        // and Time, one after the temperature title.
        QTest::newRow("text") << 0 << "export.txt"
                              << QStringList{"#", elapsed, "", "", date, "", time, "", internal, ""}.join(QLatin1Char('\t'));
    }
    void exportDatesTheTableTimeColumn()
    {
        QFETCH(int, separator);
        QFETCH(QString, path);
        QFETCH(QString, columns);
        // The table brings its own app, so the separator set here does not touch the settings of
        // the shared window.
        TableFixture::Table t{0x08};
        t.app.m_settings.csvSepIndex = separator;
        QList<int> selection = t.Add({TableFixture::Q4Lcd(&t.app, "L")});
        const QString file = m_dir.filePath(path);
        QVERIFY(CTableBuilder(&t.app).WriteTextExport(file, &selection));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Read as Latin-1, where the degree sign is one byte; written as UTF-8 it would come back
        // as two characters and the titles would not match. Lines must end in CR LF to be split
        // here.
        const QStringList lines = QString::fromLatin1(written.readAll()).split(QStringLiteral("\r\n"));
        // contains() compares whole lines, so an extra, missing or moved column fails. The message
        // then prints the complete export.
        QVERIFY2(lines.contains(columns), qPrintable(lines.join(QLatin1Char('\n'))));
    }
};

VEXLO_TEST_MAIN(TestFixedTexts)
#include "tst_fixedtexts.moc"
