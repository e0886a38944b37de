// The calibration page on the real form, out of the window as the program keeps
// it: point count and table edits, the id, the RTD and mode buttons through the
// logger's driver, the report page's fields, folders, range, "Calc" and "Auto",
// the information list, rounding and the verification report file.
#include "ui_mainwindow.h"
#include "windowfixture.h"
#include "calcommandrows.h"
#include "kit/filesizelimit.h"

#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "platform/clock.h"
#include "shared/serverrequests.h"

#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>

using namespace WindowFixture;

// Drives the widgets of the calibration page and checks what reaches the settings in memory, the
// stored settings, a logger's command file and the files written to disk. Qt Test calls init
// before and cleanup after each test function and each data row, so a test starts with its own
// window and a fixed clock. Tests read and set the window's state directly through Settings(),
// while StoredSettings() shows what was saved. Functions ending in _data supply the rows that the
// function of the same name fetches.
class TestCalPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    Ui::MainWindow *Form() const { return m_window->ui; }
    // A reference to the live record, so a test can plant values behind the page's back. Nothing
    // planted this way is stored by itself, which several tests use to tell the live value from
    // the stored one.
    settingStruct &Settings() const { return m_window->m_mainApp->m_settings; }

    // A q4LcdMu on a fake volume whose command file ends in a marker, so that
    // a command written over its start leaves the marker in place.
    loggerStruct Q4LcdMuOn(const FakeVolume &volume)
    {
        volume.Write("XJ9A1234.VXL", QByteArray(1024, '\0'));
        // The text is 19 bytes long and its tail "and more" takes the last 8. A command of up to
        // 11 bytes written over the start without truncating the file therefore leaves the tail
        // whole.
        volume.Write("CMD.TXT", QByteArray("old answer and more"));
        auto driver = std::make_shared<Cq4LcdMu>(m_window->m_mainApp);
        loggerStruct logger;
        CLoggerDriver::Attach(&logger, driver);
        logger.loggerType = LoggerType::q4LcdMu;
        logger.headerMarker = 0xAA;
        logger.modelName = QStringLiteral("q4LcdMuRTD");
        logger.serialNumber = QStringLiteral("XJ9A1234");
        logger.loggerPath = volume.FilePath("XJ9A1234.VXL");
        logger.connected = 1;
        return logger;
    }

    // Stands in for a user who types and leaves the field. setText alone does not emit
    // editingFinished, so the signal is invoked by name; the direct connection runs it before
    // Finish returns, and the caller can check the result on the next line.
    static void Finish(QLineEdit *field, const QString &text)
    {
        field->setText(text);
        QMetaObject::invokeMethod(field, "editingFinished", Qt::DirectConnection);
    }

private slots:
    void init()
    {
        // Prompt texts and answers from an earlier test must not remain: the folder and reference
        // file tests compare the whole list of dialogs shown.
        TestKit::Prompts().Clear();
        // Set before the window is built, so that the local address is already in the environment
        // during construction.
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        m_window = MakeWindow();
        // This moment shows up in the expected file names as 20250310_093015 and in the HTML
        // report as 10/03/2025 09:30:15. Changing it means changing those strings too.
        Clock::SetNow(QDateTime(QDate(2025, 3, 10), QTime(9, 30, 15)));
    }
    void cleanup()
    {
        // The window goes first, while the fixed time still holds; only then is the time replaced
        // by a null one, so that it is not carried into later tests.
        m_window.reset();
        Clock::SetNow(QDateTime());
    }

    void pageStaysOutOfTheWindow()
    {
        // indexOf gives -1 for a widget that is not one of the tabs. The page object itself still
        // exists, which is why the other tests can use its widgets.
        QCOMPARE(Form()->m_tabWidget->indexOf(Form()->m_tabCalibration), -1);
    }

    // The rows pin down two rules. A count of 1 or 2 is raised to 3, while 0 stays 0. When the
    // count grows, only the entry at index count - 1 is zeroed, and entries skipped on the way
    // keep their old values.
    void pointCount_data()
    {
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("before");
        QTest::addColumn<QList<int>>("values");  // the spin box's values, one change each
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("zeroed");  // entries set to 0
        // The box goes from 0 to 1 and the record's count from 0 to 3. Entry 3 - 1 = 2 is zeroed;
        // entries 0 and 1 keep what they held.
        QTest::newRow("1 becomes 3") << false << 0 << QList<int>{1} << 3 << QList<int>{2};
        // The 2 is raised to 3, which is the count already held, so nothing grows and nothing is
        // zeroed.
        QTest::newRow("2 becomes 3, already 3") << false << 3 << QList<int>{2} << 3 << QList<int>{};
        // One jump from 3 to 5 zeroes entry 4 alone; entry 3 keeps its old value. The next row
        // takes the same way in two changes, and there each change zeroes its own last entry, 3
        // and then 4.
        QTest::newRow("typed 3 to 5") << false << 3 << QList<int>{5} << 5 << QList<int>{4};
        QTest::newRow("stepped 3 to 5") << false << 3 << QList<int>{4, 5} << 5 << QList<int>{3, 4};
        QTest::newRow("lowered") << false << 6 << QList<int>{4} << 4 << QList<int>{};
        QTest::newRow("zero stays zero") << false << 5 << QList<int>{0} << 0 << QList<int>{};
        QTest::newRow("eight, the most") << false << 7 << QList<int>{8} << 8 << QList<int>{7};
        QTest::newRow("humidity channel") << true << 3 << QList<int>{5} << 5 << QList<int>{4};
    }
    void pointCount()
    {
        QFETCH(bool, humidity);
        QFETCH(int, before);
        QFETCH(QList<int>, values);
        QFETCH(int, count);
        QFETCH(QList<int>, zeroed);
        settingStruct &s = Settings();
        // Each channel gets its own nonzero filler, so an entry that was zeroed, or written from
        // the wrong channel, stands out.
        for (int i = 0; i < 32; ++i) {
            s.calRef[i] = s.calLogg[i] = 7.5;
            s.calRefHum[i] = s.calLoggHum[i] = 8.5;
        }
        // The channel that is not under test starts at 4 points, and the test expects to find 4
        // there afterwards.
        s.calNbPoint = humidity ? 4 : before;
        s.calNbPointHum = humidity ? before : 4;
        (humidity ? Form()->m_radioButtonCalHum : Form()->m_radioButtonCalTemp)->setChecked(true);
        {
            // The starting value must not count as an edit, so the box's signals are blocked in
            // this scope only. A spin box signals only a real change, so the first value of each
            // row has to differ from its "before".
            const QSignalBlocker quiet(Form()->m_spinBoxCalNbPoints);
            Form()->m_spinBoxCalNbPoints->setValue(before);
        }
        for (int value : values)
            Form()->m_spinBoxCalNbPoints->setValue(value);

        // The box keeps the number entered even where the record's count was raised: it shows 1
        // while the record holds 3.
        QCOMPARE(Form()->m_spinBoxCalNbPoints->value(), values.last());
        QCOMPARE(humidity ? s.calNbPointHum : s.calNbPoint, count);
        QCOMPARE(humidity ? s.calNbPoint : s.calNbPointHum, 4);
        const double *refs = humidity ? s.calRefHum : s.calRef;
        const double *loggs = humidity ? s.calLoggHum : s.calLogg;
        const double untouched = humidity ? 8.5 : 7.5;
        for (int i = 0; i < 32; ++i) {
            // One list serves both arrays, since the reference and the logger value of a point are
            // zeroed together.
            const double expected = zeroed.contains(i) ? 0.0 : untouched;
            QCOMPARE(refs[i], expected);
            QCOMPARE(loggs[i], expected);
        }
        // The other channel never changes.
        QCOMPARE((humidity ? s.calRef : s.calRefHum)[4], humidity ? 7.5 : 8.5);
    }

    // Column 0 is the reference value and every other column tried here goes to the logger value.
    // Text that is no number is taken as 0 and overwrites the old value, it is not skipped: "abc"
    // turns the reference from 1.0 into 0.0.
    void tableCell_data()
    {
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("logger");
        QTest::newRow("humidity logger value") << true << 2 << 1 << "45.5" << 1.0 << 45.5;
        QTest::newRow("temperature reference") << false << 0 << 0 << "-20.25" << -20.25 << 1.0;
        QTest::newRow("any other column is the logger's") << false << 5 << 3 << "3" << 1.0 << 3.0;
        QTest::newRow("text that is no number") << false << 1 << 0 << "abc" << 0.0 << 1.0;
    }
    void tableCell()
    {
        QFETCH(bool, humidity);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(double, reference);
        QFETCH(double, logger);
        settingStruct &s = Settings();
        // All four arrays start at 1.0, so that a value set to 0 by mistake is noticed as well as
        // a wrong one.
        for (int i = 0; i < 32; ++i)
            s.calRef[i] = s.calLogg[i] = s.calRefHum[i] = s.calLoggHum[i] = 1.0;
        (humidity ? Form()->m_radioButtonCalHum : Form()->m_radioButtonCalTemp)->setChecked(true);
        QTableWidget *table = Form()->m_tableWidgetCal;
        // More rows than points and more than two columns, so that cells such as row 5, column 3
        // exist.
        table->setRowCount(40);
        table->setColumnCount(4);
        auto *item = new QTableWidgetItem;
        // The item has to be in the table before its text is set, because an item without a table
        // reports no change. The table owns the item from here on.
        table->setItem(row, column, item);
        item->setText(text);

        QCOMPARE((humidity ? s.calRefHum : s.calRef)[row], reference);
        QCOMPARE((humidity ? s.calLoggHum : s.calLogg)[row], logger);
        QCOMPARE((humidity ? s.calRef : s.calRefHum)[row], 1.0);
        QCOMPARE((humidity ? s.calLogg : s.calLoggHum)[row], 1.0);
    }

    // Rows beyond the 32 points have nowhere to go.
    void tableRowBeyondThePoints()
    {
        QTableWidget *table = Form()->m_tableWidgetCal;
        table->setRowCount(40);
        table->setColumnCount(2);
        auto *item = new QTableWidgetItem;
        // Row 35 is past index 31, the last entry looked at below. The check relies on calRef
        // being all zeros in a newly made window.
        table->setItem(35, 0, item);
        item->setText(QStringLiteral("9"));
        for (int i = 0; i < 32; ++i)
            QCOMPARE(Settings().calRef[i], 0.0);
    }

    void buttonsOfTheActivePage()
    {
        Finish(Form()->m_lineEditCalId, QStringLiteral("ABC123"));
        QCOMPARE(Settings().sensorId, QStringLiteral("ABC123"));

        // The request bit is added with |= so that other pending requests stay, and the click on
        // Match must then take it away.
        m_window->m_mainApp->m_serverRequests |= quint32(ServerRequest::ApplyCalAfterIni);
        Form()->m_pushButtonCalMatch->click();
        QCOMPARE(m_window->m_mainApp->m_serverRequests & quint32(ServerRequest::ApplyCalAfterIni), 0u);

        // Started from a known unchecked state, because a click on a checkable button toggles it.
        Form()->m_pushButtonCalSet->setChecked(false);
        Form()->m_pushButtonCalSet->click();
        QVERIFY(Form()->m_pushButtonCalSet->isChecked());
        // Pressed again, it stays set.
        Form()->m_pushButtonCalSet->click();
        QVERIFY(Form()->m_pushButtonCalSet->isChecked());

        Form()->m_pushButtonCalGetSetConf->click();
        // Read straight after the click, without the test running the event loop, so this is the
        // state in which the click itself leaves the sequence.
        QCOMPARE(m_window->m_calSequenceState, 10);
    }

    // The rows come from a shared list; each names a button by its object name and the bytes its
    // command file must start with.
    void rtdAndModeButtons_data() { CalCommandRows::Add(); }
    void rtdAndModeButtons()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, command);
        // The search goes by object name and gives null when no such button exists, so the check
        // that follows has to stay ahead of the first use.
        auto *push = m_window->findChild<QPushButton *>(button);
        QVERIFY(push);
        FakeVolumes volumes;

        // A q4Lcd takes none of these commands: its command file stays as it was.
        const FakeVolume lcdVolume = volumes.Plug("q4Lcd");
        QVERIFY(lcdVolume.Write("CMD.TXT", QByteArray("untouched")));
        loggerStruct lcd = Q4Lcd(m_window->m_mainApp, QStringLiteral("4S000001"), 0);
        QVERIFY(lcdVolume.Write("4S000001.VXL", QByteArray(1024, '\0')));
        lcd.loggerPath = lcdVolume.FilePath("4S000001.VXL");
        Append(m_window.get(), lcd);
        m_window->UpdateControls();
        // click() does nothing on a disabled button. Without this check the untouched file below
        // would prove nothing about how the command is turned away.
        QVERIFY(push->isEnabled());
        push->click();
        QCOMPARE(lcdVolume.Read("CMD.TXT"), QByteArray("untouched"));

        const FakeVolume volume = volumes.Plug("q4LcdMu");
        // The second logger is added while the first is still listed. From here on the click is
        // expected to reach this logger's volume.
        Append(m_window.get(), Q4LcdMuOn(volume));
        m_window->UpdateControls();
        push->click();
        const QByteArray written = volume.Read("CMD.TXT");
        // Only the start is compared, because the command overwrites the beginning of a longer
        // file; the next check makes sure that the rest was not cut off.
        QVERIFY2(written.startsWith(command), written.constData());
        QVERIFY(written.endsWith("and more"));

        // Without a current logger nothing is sent anywhere.
        QVERIFY(volume.Write("CMD.TXT", QByteArray("old answer and more")));
        // -1 stands for no current logger. The controls are not refreshed afterwards, so the
        // button keeps its state and the click itself is put to the test.
        m_window->m_mainApp->m_currentLogger = -1;
        push->click();
        QCOMPARE(volume.Read("CMD.TXT"), QByteArray("old answer and more"));
    }

    void polynomialSettings()
    {
        // A change of the box goes to the live record and to the stored settings at once, with no
        // separate save.
        Form()->m_spinBoxCalReportPolyDegree->setValue(4);
        QCOMPARE(Settings().calRepPolyDegree, 4);
        QCOMPARE(StoredSettings().calRepPolyDegree, 4);
        // The refresh shows the record; it never writes the box's value back.
        Settings().calRepPolyDegree = 0;
        // Three values part here: the record holds 0, the box shows 1 and the store keeps 4. The
        // box changes from 4 to 1 during the refresh, and that change must not be taken for an
        // edit by the user.
        m_window->UpdateControls();
        QCOMPARE(Form()->m_spinBoxCalReportPolyDegree->value(), 1);
        QCOMPARE(Settings().calRepPolyDegree, 0);
        QCOMPARE(StoredSettings().calRepPolyDegree, 4);
        Form()->m_checkBoxCalRepPolyAuto->setChecked(false);
        Form()->m_checkBoxCalRepPolyAuto->click();
        QVERIFY(Settings().calRepPolyAuto);
        QVERIFY(StoredSettings().calRepPolyAuto);
        Form()->m_checkBoxCalRepPolyAuto->click();
        QVERIFY(!StoredSettings().calRepPolyAuto);
    }

    // The expected value is a double for the point counts too, so that one column and one
    // comparison serve all fields.
    void numberFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("stability") << "m_lineEditCalReportStability" << "0.125" << 0.125;
        QTest::newRow("stability, no number") << "m_lineEditCalReportStability" << "abc" << 0.0;
        QTest::newRow("accuracy") << "m_lineEditCalReportAccuracy" << "0.3" << 0.3;
        QTest::newRow("humidity stability") << "m_lineEditCalReportStabilityHum" << "1.5" << 1.5;
        QTest::newRow("humidity accuracy") << "m_lineEditCalReportAccuracyHum" << "2" << 2.0;
        QTest::newRow("Tmin") << "m_lineEditCalReportHumTMin" << "-10.5" << -10.5;
        QTest::newRow("Tmax") << "m_lineEditCalReportHumTMax" << "40" << 40.0;
        QTest::newRow("valid low") << "m_lineEditCalValidRangeLow" << "-30" << -30.0;
        QTest::newRow("valid high") << "m_lineEditCalValidRangeHigh" << "120" << 120.0;
        QTest::newRow("points") << "m_lineEditCalReportNbPoints" << "7" << 7.0;
        // A whole-number field refuses the text altogether: the result is 0, not 12.
        QTest::newRow("points with a decimal point") << "m_lineEditCalReportNbPoints" << "12.5" << 0.0;
        // 4294967296 is 2 to the power of 32 and does not fit a 32-bit integer, so it ends as 0
        // just like text that is no number.
        QTest::newRow("points beyond 32 bits") << "m_lineEditCalReportNbPoints" << "4294967296" << 0.0;
        QTest::newRow("humidity points") << "m_lineEditCalReportNbPointsHum" << "4" << 4.0;
        // The decimal comma of the user's language is a decimal mark as the point is.
        QTest::newRow("stability, decimal comma") << "m_lineEditCalReportStability" << "0,125" << 0.125;
        QTest::newRow("accuracy, decimal comma") << "m_lineEditCalReportAccuracy" << "0,3" << 0.3;
        QTest::newRow("humidity stability, decimal comma") << "m_lineEditCalReportStabilityHum" << "1,5" << 1.5;
        QTest::newRow("humidity accuracy, decimal comma") << "m_lineEditCalReportAccuracyHum" << "2,25" << 2.25;
        QTest::newRow("Tmin, decimal comma") << "m_lineEditCalReportHumTMin" << "-10,5" << -10.5;
        QTest::newRow("Tmax, decimal comma") << "m_lineEditCalReportHumTMax" << "40,5" << 40.5;
        QTest::newRow("valid low, decimal comma") << "m_lineEditCalValidRangeLow" << "-0,5" << -0.5;
        QTest::newRow("valid high, decimal comma") << "m_lineEditCalValidRangeHigh" << "120,5" << 120.5;
        // Two marks are no number: never read as a thousand and more.
        QTest::newRow("stability, grouped") << "m_lineEditCalReportStability" << "1.234,5" << 0.0;
        QTest::newRow("stability, grouped with commas") << "m_lineEditCalReportStability" << "1,234.5" << 0.0;
    }
    void numberFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(double, expected);
        // Ties each field's object name to the setting it feeds; the same function reads the live
        // and the stored record. A data row for another field needs an entry here too, since a
        // missing name yields an empty std::function, and calling that throws.
        const QMap<QString, std::function<double(const settingStruct &)>> values{
            {"m_lineEditCalReportStability", [](const settingStruct &s) { return s.calRepStability; }},
            {"m_lineEditCalReportAccuracy", [](const settingStruct &s) { return s.calRepAccuracy; }},
            {"m_lineEditCalReportStabilityHum", [](const settingStruct &s) { return s.calRepStabilityHum; }},
            {"m_lineEditCalReportAccuracyHum", [](const settingStruct &s) { return s.calRepAccuracyHum; }},
            {"m_lineEditCalReportHumTMin", [](const settingStruct &s) { return s.calHumTmin; }},
            {"m_lineEditCalReportHumTMax", [](const settingStruct &s) { return s.calHumTmax; }},
            {"m_lineEditCalValidRangeLow", [](const settingStruct &s) { return s.calValidRangeLow; }},
            {"m_lineEditCalValidRangeHigh", [](const settingStruct &s) { return s.calValidRangeHigh; }},
            {"m_lineEditCalReportNbPoints", [](const settingStruct &s) { return double(s.calRepNbPoints); }},
            {"m_lineEditCalReportNbPointsHum", [](const settingStruct &s) { return double(s.calRepNbPointsHum); }},
        };
        auto *edit = m_window->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        const auto value = values.value(field);

        // While the window fills its widgets the field changes nothing.
        Finish(edit, QStringLiteral("55"));
        const double before = value(Settings());
        QCOMPARE(before, 55.0);
        // While this flag is set the number fields must ignore editingFinished, so that a refresh
        // filling the widgets is not stored as user input.
        m_window->SetUpdatingControls(true);
        Finish(edit, text);
        m_window->SetUpdatingControls(false);
        QCOMPARE(value(Settings()), before);

        // The field already holds this text from the guarded attempt, so setText changes nothing
        // now; the value is taken up through editingFinished alone.
        Finish(edit, text);
        QCOMPARE(value(Settings()), expected);
        QCOMPARE(value(StoredSettings()), expected);
        // The field keeps what was typed until the next refresh.
        QCOMPARE(edit->text(), text);
    }

    void nonNumberShowsZeroAfterRefresh()
    {
        // The text is read as 0 and stays visible as "abc" until the refresh writes the number
        // back with three decimals.
        Finish(Form()->m_lineEditCalReportStability, QStringLiteral("abc"));
        m_window->UpdateControls();
        QCOMPARE(Form()->m_lineEditCalReportStability->text(), QStringLiteral("0.000"));
    }

    void folderButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        QTest::newRow("logger files") << "m_pushButtonCalReportLoggerPath" << "m_lineEditCalReportLoggerPath"
                                      << "VexloManager Logger Calibration Path";
        QTest::newRow("report PDFs") << "m_pushButtonCalReportPdfPath" << "m_lineEditCalReportPdfPath"
                                     << "VexloManager Calibration Report Pdf Path";
    }
    void folderButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, title);
        auto *push = m_window->findChild<QPushButton *>(button);
        auto *edit = m_window->findChild<QLineEdit *>(field);
        QVERIFY(push && edit);
        // The button's name decides which of the two settings the row is about, and the reference
        // below follows that one setting through the test.
        const bool logger = button.contains(QStringLiteral("Logger"));
        QString &setting = logger ? Settings().calRepLoggerPath : Settings().calRepPdfPath;
        // Planted in the live record only. The stored path is still empty, so the cancelled dialog
        // can be checked against both.
        setting = QStringLiteral("/earlier");

        // Cancelled: nothing changes, nothing is stored.
        push->click();
        // No answer was queued, which the dialog treats as cancelled. The dialog still opened, and
        // its title is on record.
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("folder")), QStringList{title});
        QCOMPARE(setting, QStringLiteral("/earlier"));
        QVERIFY((logger ? StoredSettings().calRepLoggerPath : StoredSettings().calRepPdfPath).isEmpty());

        const QString chosen = TestKit::Home() + QStringLiteral("/reports");
        // The folder must really exist, because the report button is enabled only for an existing
        // one.
        QVERIFY(QDir().mkpath(chosen));
        TestKit::Prompts().AnswerFile(chosen);
        push->click();
        QCOMPARE(setting, chosen);
        QCOMPARE(edit->text(), chosen);
        QCOMPARE(logger ? StoredSettings().calRepLoggerPath : StoredSettings().calRepPdfPath, chosen);
        // The report button follows an existing report folder.
        QCOMPARE(Form()->m_pushButtonCalRepPdf->isEnabled(), !logger);
    }

    // Each answer is queued right before its click. The two paths differ in a final "h", so
    // settings mixed up between temperature and humidity would show. The files are never created:
    // the chosen path is taken as it is.
    void referenceFileButtons()
    {
        const QString file = TestKit::Home() + QStringLiteral("/ref T.txt");
        TestKit::Prompts().AnswerFile(file);
        Form()->m_pushButtonCalReportRefFile->click();
        TestKit::Prompts().AnswerFile(file + QStringLiteral("h"));
        Form()->m_pushButtonCalReportRefFileHum->click();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("open")),
                 QStringList(2, QStringLiteral("VexloManager Reference Calibration File Open")));
        QCOMPARE(Settings().calRepRefFile, file);
        QCOMPARE(StoredSettings().calRepRefFileHum, file + QStringLiteral("h"));
        QCOMPARE(Form()->m_lineEditCalReportRefFile->text(), file);
        // Cancelled: kept.
        Form()->m_pushButtonCalReportRefFile->click();
        QCOMPARE(Settings().calRepRefFile, file);
    }

    // Unlike the number fields, the path fields take and store their text even while the updating
    // flag is set. The report button then follows the folder: disabled for a missing or empty
    // path, enabled for one that exists.
    void pathFieldsRunWhileFilling()
    {
        m_window->SetUpdatingControls(true);
        Finish(Form()->m_lineEditCalReportPdfPath, QStringLiteral("/no/such/folder"));
        m_window->SetUpdatingControls(false);
        QCOMPARE(Settings().calRepPdfPath, QStringLiteral("/no/such/folder"));
        QCOMPARE(StoredSettings().calRepPdfPath, QStringLiteral("/no/such/folder"));
        QVERIFY(!Form()->m_pushButtonCalRepPdf->isEnabled());
        Finish(Form()->m_lineEditCalReportPdfPath, QString());
        QVERIFY(!Form()->m_pushButtonCalRepPdf->isEnabled());
        Finish(Form()->m_lineEditCalReportPdfPath, TestKit::Home());
        QVERIFY(Form()->m_pushButtonCalRepPdf->isEnabled());
    }

    void validRangeAndCalc()
    {
        // Without a logger: nothing.
        Finish(Form()->m_lineEditCalValidRangeLow, QStringLiteral("1"));
        Form()->m_pushButtonCalValidRangeGet->click();
        QCOMPARE(Settings().calValidRangeLow, 1.0);
        // Set without editingFinished, so the text has not reached the record. Calc is what would
        // read it, and without a logger it does not.
        Form()->m_lineEditCalReportStability->setText(QStringLiteral("0.5"));
        Form()->m_pushButtonCalRepCalculate->click();
        QCOMPARE(Settings().calRepStability, 0.0);

        loggerStruct logger = Q4Lcd(m_window->m_mainApp, QStringLiteral("4S000002"), 0);
        // The logger's own limits replace the typed range; -40 and 85 come back in the fields with
        // one decimal and are stored too.
        logger.rangeLow1 = -40;
        logger.rangeHigh1 = 85;
        Append(m_window.get(), logger);
        Form()->m_pushButtonCalValidRangeGet->click();
        QCOMPARE(Form()->m_lineEditCalValidRangeLow->text(), QStringLiteral("-40.0"));
        QCOMPARE(Form()->m_lineEditCalValidRangeHigh->text(), QStringLiteral("85.0"));
        QCOMPARE(StoredSettings().calValidRangeLow, -40.0);
        QCOMPARE(StoredSettings().calValidRangeHigh, 85.0);

        // None of these fields reports a finished edit, so the stored values below can only come
        // from Calc reading the fields itself. "0,5" becomes 0.5, and "x" becomes 0.
        Form()->m_lineEditCalReportStability->setText(QStringLiteral("0,5"));
        Form()->m_lineEditCalReportNbPoints->setText(QStringLiteral("9"));
        Form()->m_lineEditCalReportAccuracy->setText(QStringLiteral("x"));
        {
            // With the signal blocked, the degree is not stored by the box's own handler; the 3
            // found in the store must be Calc's work.
            const QSignalBlocker quiet(Form()->m_spinBoxCalReportPolyDegree);
            Form()->m_spinBoxCalReportPolyDegree->setValue(3);
        }
        Form()->m_pushButtonCalRepCalculate->click();
        // One snapshot for all the checks, so they describe the same state of the store.
        const settingStruct stored = StoredSettings();
        QCOMPARE(stored.calRepStability, 0.5);
        QCOMPARE(stored.calRepNbPoints, 9);
        QCOMPARE(stored.calRepAccuracy, 0.0);
        QCOMPARE(stored.calRepPolyDegree, 3);
    }

    void autoSwitch()
    {
        CCalReport *report = m_window->m_mainApp->m_calReport;
        QVERIFY(report);
        QCOMPARE(report->m_autoReport, 0);
        // Emptied first, so that the empty text after switching on shows that only switching off
        // reports something.
        m_window->statusBar()->clearMessage();
        Form()->m_pushButtonCalRepAuto->click();
        QCOMPARE(report->m_autoReport, 1);
        QCOMPARE(m_window->statusBar()->currentMessage(), QString());
        Form()->m_pushButtonCalRepAuto->click();
        QCOMPARE(report->m_autoReport, 0);
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("CalReport Auto: Stoped !"));
    }

    void informationList()
    {
        m_window->SetTextCalInfo(QStringLiteral("first"));
        m_window->SetTextCalInfo(QStringLiteral("second"));
        QListWidget *list = Form()->m_listWidgetCalInfo;
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("second"));
        // An empty text is not added as a line: it clears the list.
        m_window->SetTextCalInfo(QString());
        QCOMPARE(list->count(), 0);
    }

    // Halves go away from zero on both sides, and the result is expected in the original scale.
    void roundDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        // 20.004999 times 100 is 2000.4999, which rounds to 2000 and gives 20.0, not 20.01.
        QTest::newRow("just below a half") << 20.004999 << 2 << 20.0;
        // -0.0125 times 1000 is -12.5, which goes to -13 and gives -0.013.
        QTest::newRow("negative half away from zero") << -0.0125 << 3 << -0.013;
        QTest::newRow("positive half") << 2.5 << 0 << 3.0;
        QTest::newRow("negative half") << -2.5 << 0 << -3.0;
        QTest::newRow("zero") << 0.0 << 3 << 0.0;
        QTest::newRow("hundredths") << 21.457 << 2 << 21.46;
    }
    void roundDouble()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(MainWindow::RoundDouble(value, decimals), expected);
    }

    void verificationRows()
    {
        // An empty list does not count as all green, although no row in it is bad.
        QVERIFY(!m_window->CalVerifyAllGreen());
        calVerifyRowStruct row;
        row.serial = QStringLiteral("<b>&");
        // Rows with their default status count as green; one row with another status is enough to
        // turn the answer.
        m_window->m_calVerifyRows = {row, row};
        QVERIFY(m_window->CalVerifyAllGreen());
        m_window->m_calVerifyRows[1].status = 8;
        QVERIFY(!m_window->CalVerifyAllGreen());
    }

    // Open takes a calibration file into the block and names it as the source;
    // a cancelled dialog or a file that is no calibration changes nothing.
    void openButton_data()
    {
        QTest::addColumn<QString>("answer");  // "" cancelled
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("taken");
        // The smallest file the page is expected to take: a Settings section with an id, a count
        // and one reference value, each different from what the test plants beforehand.
        const QByteArray file("[Settings]\nsensorId=ABC123\ncalNbPoint=3\ncalRef0=20.5\n");
        QTest::newRow("calibration file") << "ABC123_20240102_101010.ini" << file << true;
        QTest::newRow("cancelled") << QString() << file << false;
        QTest::newRow("no Settings section") << "ABC123_20240102_101010.ini" << QByteArray("[Other]\nx=1\n") << false;
        // Empty content tells the test not to create the file, while the dialog still answers with
        // its path.
        QTest::newRow("missing file") << "gone.ini" << QByteArray() << false;
    }
    void openButton()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, content);
        QFETCH(bool, taken);
        const QString folder = TestKit::Home() + QStringLiteral("/x");
        QDir().mkpath(folder);
        // The file is closed at the end of this block, so its content is on disk before the button
        // is pressed.
        if (!answer.isEmpty() && !content.isEmpty()) {
            QFile file(folder + QLatin1Char('/') + answer);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // These old values differ from those in the file, so a block that was partly taken over
        // would show in the rows that must change nothing.
        Settings().sensorId = QStringLiteral("OLD");
        Settings().calNbPoint = 7;
        m_window->m_calSourceText = QStringLiteral("before");
        Form()->m_pushButtonCalSet->setChecked(true);
        if (!answer.isEmpty())
            TestKit::Prompts().AnswerFile(folder + QLatin1Char('/') + answer);
        Form()->m_pushButtonCalOpen->click();
        // Checked before the cases part: pressing Open releases the Set button in every row, the
        // cancelled one included.
        QVERIFY(!Form()->m_pushButtonCalSet->isChecked());
        if (taken) {
            // The source is named by the file's name without folder and without ".ini".
            QCOMPARE(m_window->m_calSourceText, QStringLiteral("ABC123_20240102_101010"));
            QCOMPARE(Settings().sensorId, QStringLiteral("ABC123"));
            QCOMPARE(Settings().calNbPoint, 3);
            QCOMPARE(Settings().calRef[0], 20.5);
        } else {
            QCOMPARE(m_window->m_calSourceText, QStringLiteral("before"));
            QCOMPARE(Settings().sensorId, QStringLiteral("OLD"));
            QCOMPARE(Settings().calNbPoint, 7);
            // Only a file that was picked and not taken is reported. The rest of the message is
            // left open, so just its beginning is compared.
            if (!answer.isEmpty())
                QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Calibration file not read: ")));
        }
    }

    // Save writes the block, with the dates of the page's editors, into the
    // report folder under the sensor id and the time; without a folder nothing
    // is written and the status bar says so.
    void saveButton_data()
    {
        QTest::addColumn<bool>("withFolder");
        QTest::newRow("report folder set") << true;
        QTest::newRow("no folder") << false;
    }
    void saveButton()
    {
        QFETCH(bool, withFolder);
        const QString folder = TestKit::Home() + QStringLiteral("/pdf");
        QDir().mkpath(folder);
        Settings().sensorId = QStringLiteral("ABC123");
        Settings().calNbPoint = 2;
        // The folder is put into the field without a finished edit, so saving has to work with the
        // text as it stands there.
        Form()->m_lineEditCalReportPdfPath->setText(withFolder ? folder : QString());
        Form()->m_dateEditCalDate->setDate(QDate(2025, 3, 1));
        Form()->m_dateEditCalDue->setDate(QDate(2026, 3, 1));
        const QString path = folder + QStringLiteral("/ABC123_20250310_093015.ini");
        // Both rows use the same path. A file left by the first would make the second, which
        // expects none, fail.
        QFile::remove(path);
        m_window->on_m_pushButtonCalSave_clicked();
        if (!withFolder) {
            QVERIFY(!QFile::exists(path));
            QCOMPARE(m_window->statusBar()->currentMessage(),
                     QStringLiteral("Calibration file not saved: No folder is set for calibration files."));
            return;
        }
        QVERIFY(QFile::exists(path));
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Settings/sensorId")).toString(), QStringLiteral("ABC123"));
        // The calibration file writes month before day: 1 March 2025 becomes 03/01/2025.
        QCOMPARE(file.value(QStringLiteral("Settings/calDate")).toString(), QStringLiteral("03/01/2025"));
        QCOMPARE(file.value(QStringLiteral("Settings/calDue")).toString(), QStringLiteral("03/01/2026"));
        QCOMPARE(file.value(QStringLiteral("Settings/calNbPoint")).toInt(), 2);
    }

    // The report folder comes first and the calibration folder is the fallback. With neither, no
    // file is written and the returned path is empty.
    void verificationReportFile_data()
    {
        QTest::addColumn<bool>("reportFolder");  // the report folder exists
        QTest::addColumn<bool>("calibrationFolder");
        QTest::addColumn<QString>("expectedFolder");  // "" none written
        QTest::newRow("report folder") << true << true << "pdf";
        QTest::newRow("report folder missing: calibration folder") << false << true << "cal";
        QTest::newRow("no folder at all") << false << false << "";
    }
    void verificationReportFile()
    {
        QFETCH(bool, reportFolder);
        QFETCH(bool, calibrationFolder);
        QFETCH(QString, expectedFolder);
        const QString home = TestKit::Home();
        // The calibration folder exists on disk in every row; what varies is whether the setting
        // names it.
        QDir().mkpath(home + QStringLiteral("/cal"));
        if (reportFolder)
            QDir().mkpath(home + QStringLiteral("/pdf"));
        Settings().calRepPdfPath = reportFolder ? home + QStringLiteral("/pdf") : QString();
        Settings().CalHomePath = calibrationFolder ? home + QStringLiteral("/cal") : QString();
        calVerifyRowStruct row;
        row.serial = QStringLiteral("<b>&");
        m_window->m_calVerifyRows = {row};

        const QString path = m_window->ExportVerifyReportHtml();
        if (expectedFolder.isEmpty()) {
            QCOMPARE(path, QString());
            return;
        }
        QCOMPARE(path, home + QLatin1Char('/') + expectedFolder + QStringLiteral("/VerifyReport_20250310_093015.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // The serial number holds markup characters on purpose: it has to arrive escaped, as text
        // in its cell and not as a tag.
        QVERIFY(html.contains(QStringLiteral("<td>&lt;b&gt;&amp;</td>")));
        // Here the day comes before the month, unlike in the saved calibration file: 10 March is
        // written 10/03.
        QVERIFY(html.contains(QStringLiteral("<p>10/03/2025 09:30:15 &mdash;")));
        QVERIFY(html.contains(QStringLiteral("/doc/polynomial-calibration.html\">")));
    }

    // A report of many rows goes out in one write: cut short by a full disk,
    // no report is left and none is named.
    void verificationReportOnAFullDisk()
    {
        const QString folder = TestKit::Home() + QStringLiteral("/full");
        QDir().mkpath(folder);
        Settings().calRepPdfPath = folder;
        calVerifyRowStruct row;
        row.serial = QStringLiteral("AB123456");
        m_window->m_calVerifyRows = QList<calVerifyRowStruct>(300, row);
        // Makes sure the report is larger than 32768 bytes, eight times the limit set below, so
        // the write cannot fit whatever else changes in the page.
        QVERIFY(m_window->BuildVerifyReportHtml().toUtf8().size() > 8 * 4096);
        QString path;
        {
            // The limit holds in this block only and is lifted before the folder is examined and
            // before other tests write files.
            FileSizeLimit full(4096);
            path = m_window->ExportVerifyReportHtml();
        }
        QCOMPARE(path, QString());
        // Hidden files are listed too, so that a leftover partial or temporary file under a dotted
        // name is also caught.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

// The include after this line brings in the moc output, which the class needs because its Q_OBJECT
// stands in a source file and not in a header.
VEXLO_TEST_MAIN(TestCalPage)
#include "tst_calpage.moc"
