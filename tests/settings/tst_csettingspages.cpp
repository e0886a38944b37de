// The preferences dialog on a main window: pages by modes and rights, the time
// zone and its logger code, what each control writes and refreshes, and the
// report range of the current logger.
#include "kit/testmain.h"
#include "settings/prefsfixture.h"

#include "admin/cuseradmin.h"
#include "admin/passwordhash.h"
#include "platform/clock.h"
#include "shared/settingstruct.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace PrefsFixture;

namespace {

// The settings every handler row starts from.
void BaseSettings(settingStruct &s)
{
    // The low bits hold the sub-folder choice and 0x10 holds the file name box. Starting from 0x14
    // lets the handler rows tell the two apart: picking the date must give 0x11, so 0x04 is
    // replaced while 0x10 survives.
    s.subFolder = 0x14;
    // In numbers this is 0x01 | 0x08 | 0x20, which is why the data page rows in handlers_data
    // repeat those three bits and add or swap one. CellsPlain is 0x20, the bit that the coloured
    // text row exchanges for 0x40.
    s.dataStatus = DataStatus::Specification | DataStatus::Data | DataStatus::CellsPlain;
    s.automtion = 0;
    s.pdfstatus = 0;
    s.loggerStatus = 0;
    s.alarmStyle = 0;
    s.showTitle = false;
    s.showLegendSerial = true;
    s.showLegendDescription = false;
    // A theme other than 0 is needed here, because 0 marks a custom look and several tests check
    // that a control moves the theme to it.
    s.currentGraphTheme = 1;
    s.csvSepIndex = 0;
    s.csvDecIndex = 0;
    s.modeCelsius = true;
    s.startButtonDelay = 0;
    s.autoSetTab = 0;
    // The language tests rely on 3 being none of the numbers they select, so that each selection
    // is a real change and raises the restart prompt.
    s.language = 3;
    s.curveWidth = 3;
    s.textSize = 12;
    s.curveLogPdfWidth = 2;
    s.flagAutoUpgradeDisable = false;
    s.timeZone = QStringLiteral("Europe/Berlin");
    // The rejected rows of mktEnergy_data expect this same number back, so the two must be changed
    // together. It has six significant digits, which is as many as the test prints when it
    // compares the field's text.
    s.mktActivationEvergy = 83.1447;
    s.modeHRLEnable = 0;
    s.modeProfilesEnable = 0;
    s.modeUAEnable = 0;
    s.profiles.clear();
}

// Reads one setting by the name used in the handler rows, widened to qlonglong so that flags,
// numbers and colours fit a single column. The map is built afresh on each call and therefore
// holds the values at that moment. A new row for a setting not listed here needs an entry first.
qlonglong Field(const settingStruct &s, const QString &name)
{
    // Flags become 0 or 1. The background is masked because QColor::rgb() sets the alpha byte:
    // black comes back as 0xFF000000 and would not equal the 0x000000 that the dark theme row
    // expects.
    const QMap<QString, qlonglong> fields = {
        {"subFolder", s.subFolder},
        {"modeCelsius", s.modeCelsius},
        {"csvSepIndex", s.csvSepIndex},
        {"csvDecIndex", s.csvDecIndex},
        {"startButtonDelay", s.startButtonDelay},
        {"flagAutoUpgradeDisable", s.flagAutoUpgradeDisable},
        {"automtion", s.automtion},
        {"autoSetTab", s.autoSetTab},
        {"loggerStatus", s.loggerStatus},
        {"curveWidth", s.curveWidth},
        {"textSize", s.textSize},
        {"theme", s.currentGraphTheme},
        {"alarmStyle", s.alarmStyle},
        {"showTitle", s.showTitle},
        {"showLegendSerial", s.showLegendSerial},
        {"showLegendDescription", s.showLegendDescription},
        {"dataStatus", s.dataStatus},
        {"curveLogPdfWidth", s.curveLogPdfWidth},
        {"pdfstatus", s.pdfstatus},
        {"background", s.backgroundColor.rgb() & 0xFFFFFF},
    };
    // An unknown name gives -1, which no row expects, so a misspelt field fails its row instead of
    // passing as 0.
    return fields.value(name, -1);
}

}  // namespace

// Drives the preferences dialog through its named widgets and checks what lands in the settings,
// in the logger's driver and in the window's refresh counters. One main window lives for the whole
// run and the dialog works directly on that window's settings, so a test first calls BaseSettings,
// then changes what its case needs, and only then builds the dialog, whose constructor reads and
// partly rewrites those values. Loggers also have to be added before the dialog that is given
// them. What a test leaves in the clock, the prompts and the logger list is removed in cleanup.
class TestCSettingsPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<CountingWindow> m_window;

    // Returns the live settings of the shared window, not a copy. Changes made by one row are
    // still there in the next until BaseSettings overwrites them, and members that BaseSettings
    // leaves out, such as GMT or curveColor, have to be set by the test that depends on them.
    settingStruct &Settings() { return m_window->m_mainApp->m_settings; }

    // Adds a recording of the asked family to the shared window. The temperatures are hundredths
    // of a degree Celsius, so 2137 is 21.37, and must fit a qint16. The external pair reaches only
    // the uTote; for any other family a q4Lcd is made and the pair is ignored.
    loggerStruct *AddLogger(int family, int minimum, int maximum, int externalMinimum, int externalMaximum)
    {
        if (family == LoggerType::uTote)
            return AddUTote(m_window.get(), qint16(minimum), qint16(maximum), qint16(externalMinimum),
                            qint16(externalMaximum));
        return AddQ4Lcd(m_window.get(), qint16(minimum), qint16(maximum));
    }

private slots:
    // Runs once, before the first test. The iteration count is set before the window is built, and
    // the same window then serves all tests and rows.
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);
        m_window = MakeWindow();
    }

    // Qt Test calls this after each data row as well as after each plain test. The dialogs are
    // locals of the test functions, so they are already destroyed when the logger list they point
    // into is cleared. The current index goes back to -1 together with the list, since it would
    // otherwise refer to an entry that is gone. Settings are not restored here; BaseSettings does
    // that at the start of the tests.
    void cleanup()
    {
        Clock::Reset();
        TestKit::Prompts().Clear();
        m_window->m_mainApp->m_loggers.clear();
        m_window->m_mainApp->m_currentLogger = -1;
        m_window->m_mainApp->m_userAdmin->m_enabled = false;
    }

    void titleAndSize()
    {
        BaseSettings(Settings());
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("VexloManager 1.26.14"));
        QCOMPARE(dialog.size(), QSize(700, 827));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // The window is handed to the constructor but must not become the Qt parent.
        QVERIFY(dialog.parentWidget() == nullptr);
        // isHidden() is used because the dialog is never shown: isVisible() would be false for its
        // other children too, whereas isHidden() is true for a child only when it was hidden
        // explicitly.
        QVERIFY(Widget<QCheckBox>(&dialog, "m_checkBoxSettingsBeepButton")->isHidden());
        QVERIFY(Widget<QCheckBox>(&dialog, "m_checkBoxSoundEnable")->isHidden());
        QCOMPARE(Widget<QComboBox>(&dialog, "m_comboBoxStartButtonDelay")->count(), 13);
        QCOMPARE(Widget<QComboBox>(&dialog, "m_comboBoxLanguage")->itemText(8), QString::fromUtf8("Portugu\u00eas"));
    }

    // The HRL mode and the profiles mode each bring the same profiles page, and with both on it
    // still appears once. The last row also fixes the order: user administration comes before
    // profiles, whatever order the modes are listed in.
    void pagesByModes_data()
    {
        QTest::addColumn<int>("hrl");
        QTest::addColumn<int>("profiles");
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<QStringList>("pages");
        const QStringList base = {"m_tabGeneral", "m_tabGraph", "m_tabData", "m_tabPdf"};
        QTest::newRow("no modes") << 0 << 0 << 0 << base;
        QTest::newRow("HRL") << 1 << 0 << 0 << base + QStringList{"m_tabProfiles"};
        QTest::newRow("profiles") << 0 << 1 << 0 << base + QStringList{"m_tabProfiles"};
        QTest::newRow("user admin") << 0 << 0 << 1 << base + QStringList{"m_tabUserAdmin"};
        QTest::newRow("all") << 1 << 1 << 1 << base + QStringList{"m_tabUserAdmin", "m_tabProfiles"};
    }
    void pagesByModes()
    {
        QFETCH(int, hrl);
        QFETCH(int, profiles);
        QFETCH(int, userAdmin);
        QFETCH(QStringList, pages);
        settingStruct &s = Settings();
        BaseSettings(s);
        s.modeHRLEnable = hrl;
        s.modeProfilesEnable = profiles;
        s.modeUAEnable = userAdmin;
        // User administration is switched on in two places, the mode in the settings and the flag
        // of the user admin object, and the test keeps them in step. BaseSettings resets the first
        // and cleanup the second.
        m_window->m_mainApp->m_userAdmin->m_enabled = userAdmin != 0;
        CSettings dialog(m_window.get(), &s, nullptr);
        auto *tabs = Widget<QTabWidget>(&dialog, "m_tabWidgetSettings");
        // Collecting the object names in tab order lets one comparison catch a missing page, an
        // extra page and a wrong order.
        QStringList shown;
        for (int i = 0; i < tabs->count(); ++i)
            shown << tabs->widget(i)->objectName();
        QCOMPARE(shown, pages);
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("m_tabGeneral"));
        // Nobody is logged in as administrator: the page shows, its group does not work.
        if (userAdmin)
            QVERIFY(!Widget<QWidget>(&dialog, "m_groupBoxUA")->isEnabled());
    }

    // The expected codes can be read from the rows. The high digit is the whole hours of the
    // standard offset, 0x08 is the daylight flag, 0x04 marks an offset west of Greenwich, and the
    // lowest two bits count quarter hours. New York in summer is 5 hours, west, daylight: 0x50 +
    // 0x04 + 0x08 = 0x5C. Chatham in summer is +12:45 with daylight: 0xC0 + 0x08 + 0x03 = 0xCB.
    // The hours stay those of standard time even while daylight time is in force.
    void zoneCode_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<bool>("daylight");
        // Both instants are in UTC and named after the northern seasons. For the southern zones
        // they swap roles, which is why the Lord Howe and Chatham summer rows use the January
        // instant.
        const QDateTime summer(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC);
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        QTest::newRow("+5:30") << "Asia/Kolkata" << summer << 0x52 << "GMT:+5:30 " << false;
        QTest::newRow("New York summer") << "America/New_York" << summer << 0x5C << "GMT:-5:00 Daylight " << true;
        QTest::newRow("New York winter") << "America/New_York" << winter << 0x54 << "GMT:-5:00 " << false;
        QTest::newRow("Berlin summer") << "Europe/Berlin" << summer << 0x18 << "GMT:+1:00 Daylight " << true;
        QTest::newRow("Berlin winter") << "Europe/Berlin" << winter << 0x10 << "GMT:+1:00 " << false;
        QTest::newRow("UTC") << "UTC" << winter << 0x00 << "GMT:+0:00 " << false;
        // A half hour's shift: the code holds the standard +10:30 and the flag;
        // the line says the shift.
        QTest::newRow("Lord Howe summer") << "Australia/Lord_Howe" << winter << 0xAA << "GMT:+10:30 Daylight " << true;
        QTest::newRow("Lord Howe winter") << "Australia/Lord_Howe" << summer << 0xA2 << "GMT:+10:30 " << false;
        // Dublin's winter is tzdata's negative shift from its standard summer time.
        QTest::newRow("Dublin winter") << "Europe/Dublin" << winter << 0x00 << "GMT:+0:00 " << false;
        // In summer Dublin is at its standard time by tzdata, so the code is a plain 0x10 without
        // the daylight flag, unlike Berlin's 0x18 in the same month.
        QTest::newRow("Dublin summer") << "Europe/Dublin" << summer << 0x10 << "GMT:+1:00 " << false;
        QTest::newRow("Chatham summer") << "Pacific/Chatham" << winter << 0xCB << "GMT:+12:45 Daylight " << true;
    }
    void zoneCode()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, utc);
        QFETCH(int, code);
        QFETCH(QString, offset);
        QFETCH(bool, daylight);
        // The code is checked first on the static function with an explicit instant, then through
        // the dialog, which has to reach the same result from the stored zone and the clock.
        QCOMPARE(CSettings::ZoneCode(QTimeZone(zone.toLatin1()), utc), code);

        // The clock must be set before the dialog is built, because the constructor already works
        // out the code and the texts for the current time.
        Clock::SetNow(utc);
        settingStruct &s = Settings();
        BaseSettings(s);
        s.timeZone = zone;
        // No row expects -1, so the comparison after construction passes only if the dialog itself
        // wrote the code.
        s.GMT = -1;
        CSettings dialog(m_window.get(), &s, nullptr);
        QCOMPARE(s.GMT, code);
        QCOMPARE(s.timeZone, zone);
        const QString location = Widget<QLabel>(&dialog, "m_labelTimeZoneDescription")->text();
        QVERIFY2(location.startsWith(QStringLiteral("Location: ") + zone + QLatin1Char(' ')), qPrintable(location));
        QVERIFY2(location.contains(offset), qPrintable(location));
        const bool shiftSaid = zone == QLatin1String("Australia/Lord_Howe");
        // The offset text alone cannot prove that daylight time is absent: "GMT:-5:00 " is also
        // contained in the summer line "GMT:-5:00 Daylight ". Comparing the ending with the flag
        // covers both directions. Lord Howe needs its own ending because its shift is half an hour
        // and is spelled out.
        QCOMPARE(location.endsWith(shiftSaid ? QStringLiteral("Daylight time (+0:30)") : QStringLiteral("Daylight time")),
                 daylight);
        // The sum is still labelled UTC, but its printed fields are the local wall time. For
        // Berlin in July 12:00 becomes 14:00, and for Chatham in January the 13:45 offset carries
        // it to 01:45 on the next day.
        const QDateTime wall = utc.addSecs(QTimeZone(zone.toLatin1()).offsetFromUtc(utc));
        QCOMPARE(Widget<QLabel>(&dialog, "m_labelTimeZoneCurrentTime")->text(),
                 QStringLiteral("Current Time at specified location: ")
                     + wall.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        // The clock line follows the clock.
        Clock::Advance(61);
        // The slot is called directly, so the test does not wait for a real second to pass. An
        // advance of 61 seconds changes both the minutes and the seconds, for example 14:00:00 to
        // 14:01:01.
        dialog.Timer1Sec();
        QCOMPARE(Widget<QLabel>(&dialog, "m_labelTimeZoneCurrentTime")->text(),
                 QStringLiteral("Current Time at specified location: ")
                     + wall.addSecs(61).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    }

    void unknownZoneStartsOnTheComputersZone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << QStringLiteral("Mars/Olympus_Mons");
    }
    // A stored zone that is empty or cannot be found is replaced by the computer's zone, which the
    // test fixes as Tokyo through the clock.
    void unknownZoneStartsOnTheComputersZone()
    {
        QFETCH(QString, stored);
        Clock::SetZone(QTimeZone("Asia/Tokyo"));
        Clock::SetNow(QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC));
        settingStruct &s = Settings();
        BaseSettings(s);
        s.timeZone = stored;
        CSettings dialog(m_window.get(), &s, nullptr);
        QCOMPARE(Widget<QComboBox>(&dialog, "m_comboBoxTimeZone")->currentText(), QStringLiteral("Asia/Tokyo"));
        // The replacement is written back to the settings merely by opening the dialog, and the
        // code follows it: Tokyo is +9:00 without daylight time, hence 0x90.
        QCOMPARE(s.timeZone, QStringLiteral("Asia/Tokyo"));
        QCOMPARE(s.GMT, 0x90);
    }

    // Each row operates one control once from the state of BaseSettings and names the setting that
    // must change, its new value and which view is redrawn: "plot", "table" or "-" for neither.
    // Expected values are complete, not just the changed bit, so a handler that disturbs
    // neighbouring bits fails. The argument is ignored for clicks.
    void handlers_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QString>("field");
        QTest::addColumn<qlonglong>("expected");
        QTest::addColumn<QString>("refresh");
        // The arguments follow the column order of the test. For "index" and "value" rows the
        // argument must differ from what the base settings show, because Qt emits no change signal
        // when a combo box or spin box is set to the value it already has.
        auto row = [](const char *tag, const char *control, const char *action, int argument, const char *field,
                      qlonglong expected, const char *refresh) {
            QTest::newRow(tag) << QString::fromLatin1(control) << QString::fromLatin1(action) << argument
                               << QString::fromLatin1(field) << expected << QString::fromLatin1(refresh);
        };
        // General page
        row("sub-folder date keeps 0x10", "m_radioButtonSubFolderDate", "click", 0, "subFolder", 0x11, "-");
        row("sub-folder none keeps 0x10", "m_radioButtonSubFolderNone", "click", 0, "subFolder", 0x10, "-");
        row("sub-folder description", "m_radioButtonSubFolderDescription", "click", 0, "subFolder", 0x18, "-");
        row("unit Fahrenheit", "m_comboBoxTemperatureUnit", "index", 1, "modeCelsius", 0, "-");
        row("CSV separator", "m_comboBoxExcelCsvSeparator", "index", 2, "csvSepIndex", 2, "-");
        row("CSV decimal", "m_comboBoxExcelCsvDecimal", "index", 1, "csvDecIndex", 1, "-");
        row("start delay", "m_comboBoxStartButtonDelay", "index", 5, "startButtonDelay", 5, "-");
        row("auto upgrade off", "m_checkBoxAutoUpgradeDisable", "click", 0, "flagAutoUpgradeDisable", 1, "-");
        row("set tab", "m_checkBoxSetTab", "click", 0, "automtion", 0x0001, "-");
        row("tab", "m_comboBoxTab", "index", 2, "autoSetTab", 2, "-");
        row("save VXL", "m_checkBoxAutoVxl", "click", 0, "automtion", 0x0002, "-");
        row("save TXT", "m_checkBoxAutoTxt", "click", 0, "automtion", 0x0004, "-");
        row("save CSV", "m_checkBoxAutoCsv", "click", 0, "automtion", 0x0008, "-");
        row("save PDF", "m_checkBoxAutoPdf", "click", 0, "automtion", 0x0010, "-");
        row("save JPG", "m_checkBoxAutoJpg", "click", 0, "automtion", 0x0020, "-");
        row("open PDF", "m_checkBoxAutoOpenPdf", "click", 0, "automtion", 0x0040, "-");
        row("date in name", "m_checkBoxAddDateTimeVxl", "click", 0, "automtion", 0x0080, "-");
        row("auto reload", "m_checkBoxSettingsAutoReload", "click", 0, "automtion", 0x8000, "-");
        row("double check off", "m_checkBoxSettingsDoubleCheck", "click", 0, "automtion", 0x4000, "-");
        row("beep alarm", "m_checkBoxSettingsBeepAlarm", "click", 0, "loggerStatus", 0x02, "-");
        // Graph page
        row("curve width", "m_spinBoxCurveWidth", "value", 7, "curveWidth", 7, "plot");
        // Same action as the row above, checked on another field: changing the width by hand
        // leaves the chosen theme, so the number drops from 1 to 0.
        row("width makes a custom look", "m_spinBoxCurveWidth", "value", 7, "theme", 0, "plot");
        row("text size", "m_spinBoxTextSize", "value", 15, "textSize", 15, "plot");
        row("style filled button", "m_pushButtonAlarmStyleFilled", "click", 0, "alarmStyle", 2, "plot");
        row("style lines radio", "m_radioButtonStyleLines", "click", 0, "alarmStyle", 1, "plot");
        row("show title", "m_checkBoxShowTitle", "click", 0, "showTitle", 1, "plot");
        row("legend description", "m_radioButtonShowLegendDescription", "click", 0, "showLegendDescription", 1, "plot");
        // The two legend choices are kept in separate flags, so the pair of rows checks that
        // setting one also clears the other, which starts as true.
        row("legend description clears serial", "m_radioButtonShowLegendDescription", "click", 0, "showLegendSerial", 0,
            "plot");
        row("theme dark", "m_comboBoxTheme", "index", 3, "background", 0x000000, "plot");
        // Data page
        row("coloured text", "m_radioButtonDataTextColor", "click", 0, "dataStatus", 0x01 | 0x08 | 0x40, "table");
        // The base 0x01 | 0x08 | 0x20 stays and 0x02 joins it. The two rows below work the same
        // way with 0x10 and 0x100.
        row("add alarms", "m_checkBoxDataAddAlarms", "click", 0, "dataStatus", 0x01 | 0x02 | 0x08 | 0x20, "table");
        row("sync first record", "m_checkBoxDataMultiLinkSyncFirstRec", "click", 0, "dataStatus", 0x01 | 0x08 | 0x10 | 0x20,
            "table");
        row("round time", "m_checkBoxDataRoundTime", "click", 0, "dataStatus", 0x01 | 0x08 | 0x20 | 0x100, "table");
        // PDF page
        row("PDF curve width", "m_spinBoxPdfCurveWidth", "value", 5, "curveLogPdfWidth", 5, "-");
        row("PDF legend table", "m_checkBoxPdfAddLegend", "click", 0, "pdfstatus", 0x10, "-");
        row("PDF open", "m_checkBoxPdfOpen", "click", 0, "pdfstatus", 0x02, "-");
        row("PDF data pages", "m_checkBoxPdfAddData", "click", 0, "pdfstatus", 0x01, "-");
    }
    void handlers()
    {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(int, argument);
        QFETCH(QString, field);
        QFETCH(qlonglong, expected);
        QFETCH(QString, refresh);
        settingStruct &s = Settings();
        BaseSettings(s);
        CSettings dialog(m_window.get(), &s, nullptr);
        // The counters are cleared after construction, so refreshes caused by filling the dialog
        // are not counted against the control under test.
        m_window->plots = m_window->tables = 0;
        QWidget *widget = dialog.findChild<QWidget *>(control);
        QVERIFY(widget);
        // The calls below deliver their signals synchronously, so the settings and counters can be
        // read straight afterwards without an event loop.
        if (action == QLatin1String("click"))
            qobject_cast<QAbstractButton *>(widget)->click();
        else if (action == QLatin1String("index"))
            qobject_cast<QComboBox *>(widget)->setCurrentIndex(argument);
        else
            qobject_cast<QSpinBox *>(widget)->setValue(argument);
        QCOMPARE(Field(s, field), expected);
        // Exactly one refresh is required. This matters for the curve width, where the handler
        // also moves the theme to custom: that second change must not cause another redraw.
        QCOMPARE(m_window->plots, refresh == QLatin1String("plot") ? 1 : 0);
        QCOMPARE(m_window->tables, refresh == QLatin1String("table") ? 1 : 0);
    }

    void descriptionEnablesFileNameBox()
    {
        settingStruct &s = Settings();
        BaseSettings(s);
        CSettings dialog(m_window.get(), &s, nullptr);
        auto *box = Widget<QCheckBox>(&dialog, "m_checkBoxDescriptionFileName");
        // The box starts checked because 0x10 is in the base value, but it is disabled until the
        // description is chosen as sub-folder. Its state and its availability are therefore
        // independent.
        QVERIFY(!box->isEnabled());
        QVERIFY(box->isChecked());
        Widget<QRadioButton>(&dialog, "m_radioButtonSubFolderDescription")->click();
        QVERIFY(box->isEnabled());
        // The click has an effect only because the box was enabled just before; Qt ignores click()
        // on a disabled button. The value goes from 0x14 to 0x18 with the description and then to
        // 0x08 when 0x10 is removed.
        box->click();
        QCOMPARE(int(s.subFolder), 0x08);
        Widget<QRadioButton>(&dialog, "m_radioButtonSubFolderSerial")->click();
        QVERIFY(!box->isEnabled());
    }

    void lastDataSectionStaysOn()
    {
        settingStruct &s = Settings();
        BaseSettings(s);
        // Statistics is the only section on. CellsPlain is a way of showing cells and does not
        // count as a section, so it must not make the first click acceptable.
        s.dataStatus = DataStatus::Statistics | DataStatus::CellsPlain;
        CSettings dialog(m_window.get(), &s, nullptr);
        auto *statistics = Widget<QCheckBox>(&dialog, "m_checkBoxDataAddStat");
        statistics->click();
        // The refused click has to be undone in both places: the bit stays in the settings and the
        // box is checked again, otherwise the two would disagree.
        QVERIFY(s.dataStatus & DataStatus::Statistics);
        QVERIFY(statistics->isChecked());
        // With another section on, the box goes off.
        Widget<QCheckBox>(&dialog, "m_checkBoxDataAddSpec")->click();
        statistics->click();
        QVERIFY(!(s.dataStatus & DataStatus::Statistics));
        QVERIFY(s.dataStatus & DataStatus::Specification);
    }

    void cancelledColourStillMakesACustomLook()
    {
        settingStruct &s = Settings();
        BaseSettings(s);
        s.curveColor = QColor(1, 2, 3);
        CSettings dialog(m_window.get(), &s, nullptr);
        // No colour has been queued, so the prompt is answered as cancelled. The colour must stay,
        // yet the theme still turns to custom, shown as "-".
        Widget<QPushButton>(&dialog, "m_pushButtonCurveColor")->click();
        QCOMPARE(s.curveColor, QColor(1, 2, 3));
        QCOMPARE(s.currentGraphTheme, 0);
        QCOMPARE(Widget<QComboBox>(&dialog, "m_comboBoxTheme")->currentText(), QStringLiteral("-"));
        // The answer is queued before the click because the colour is asked for inside the click
        // handler.
        TestKit::Prompts().AnswerColor(QColor(10, 20, 30));
        Widget<QPushButton>(&dialog, "m_pushButtonCurveColor")->click();
        QCOMPARE(s.curveColor, QColor(10, 20, 30));
        // The button doubles as the colour sample, so its style sheet has to follow the stored
        // colour.
        QCOMPARE(Widget<QPushButton>(&dialog, "m_pushButtonCurveColor")->styleSheet(),
                 QStringLiteral("background-color: rgb(10,20,30);"));
    }

    void languageByText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("language");
        QTest::newRow("Japanese") << "Japanese" << 9;
        QTest::newRow("Portugues") << QString::fromUtf8("Portugu\u00eas") << 8;
        QTest::newRow("Chinese") << "Chinese" << 0;
    }
    void languageByText()
    {
        QFETCH(QString, text);
        QFETCH(int, language);
        settingStruct &s = Settings();
        BaseSettings(s);
        CSettings dialog(m_window.get(), &s, nullptr);
        auto *combo = Widget<QComboBox>(&dialog, "m_comboBoxLanguage");
        // The entry is looked up by its text, so the row checks the link between the visible name
        // and the stored number. A text missing from the list would give index -1 and clear the
        // selection.
        combo->setCurrentIndex(combo->findText(text));
        QCOMPARE(s.language, language);
        // The list must hold exactly one message, so opening the dialog with the stored language
        // must not prompt, and the selection must prompt only once.
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{QStringLiteral("Please, restart the application.")});
    }

    // A number without an entry in the list shows the first entry but is not replaced by it.
    // Filling the combo box must therefore not run the change handler: that would store the first
    // entry's number over the 42 and ask for a restart.
    void languageOutsideTheListIsKept()
    {
        settingStruct &s = Settings();
        BaseSettings(s);
        s.language = 42;
        CSettings dialog(m_window.get(), &s, nullptr);
        QCOMPARE(Widget<QComboBox>(&dialog, "m_comboBoxLanguage")->currentIndex(), 0);
        QCOMPARE(s.language, 42);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    // Only a number above zero is accepted. In the other rows the stored value stays at the one
    // from BaseSettings and the field is set back to it.
    void mktEnergy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("number") << "90.5" << 90.5;
        QTest::newRow("text") << "abc" << 83.1447;
        QTest::newRow("zero") << "0" << 83.1447;
        QTest::newRow("negative") << "-12" << 83.1447;
        QTest::newRow("empty") << "" << 83.1447;
    }
    void mktEnergy()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        settingStruct &s = Settings();
        BaseSettings(s);
        CSettings dialog(m_window.get(), &s, nullptr);
        auto *field = Widget<QLineEdit>(&dialog, "m_lineEditSettingsMktActivationEnergy");
        QCOMPARE(field->text(), QStringLiteral("83.1447"));
        field->setText(typed);
        // setText() does not emit editingFinished, which normally comes from Enter or loss of
        // focus, so the signal is raised by hand to run the handler.
        QMetaObject::invokeMethod(field, "editingFinished");
        QCOMPARE(s.mktActivationEvergy, stored);
        QCOMPARE(field->text(), QString::number(stored, 'g', 6));
    }

    // Without a logger there is no driver to hold a range, so the controls of both channels have
    // to be disabled.
    void noLoggerDisablesTheRange()
    {
        settingStruct &s = Settings();
        BaseSettings(s);
        CSettings dialog(m_window.get(), &s, nullptr);
        for (const char *name : {"m_dateTimeEditPdfRangeStartX1", "m_spinBoxPdfRangeMaxY2", "m_checkBoxManualRange1",
                                 "m_checkBoxManualRange2"})
            QVERIFY(!Widget<QWidget>(&dialog, name)->isEnabled());
    }

    // The first channel's report range of a q4Lcd or a uTote (whose value axis
    // spans both sensors): the whole recording and the report's automatic axis.
    void reportRangePreparation_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("externalMinimum");
        QTest::addColumn<int>("externalMaximum");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // The value boxes' limits: the measuring range of -40 to 80 degrees C in
        // the unit shown (-40 to 176 degrees F), widened to the automatic axis.
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("top");
        const int q4Lcd = LoggerType::q4Lcd, uTote = LoggerType::uTote;
        // The value limits are the wider of the sensor range and the automatic axis. Here 17 to 29
        // lies inside -40 to 80 and changes nothing; in the next row the axis reaches 90 and lifts
        // the top from 80 to 90. In Fahrenheit the sensor's top is 80 * 9 / 5 + 32 = 176, while
        // -40 is the same number in both units.
        QTest::newRow("21.37 to 24.05") << q4Lcd << 2137 << 2405 << 0 << 0 << true << 17 << 29 << -40 << 80;
        QTest::newRow("-5.50 to 80.00") << q4Lcd << -550 << 8000 << 0 << 0 << true << -6 << 90 << -40 << 90;
        // 21 and 25 degrees C are 69 and 77 degrees F.
        QTest::newRow("Fahrenheit 21.37 to 24.05")
            << q4Lcd << 2137 << 2405 << 0 << 0 << false << 67 << 79 << -40 << 176;
        QTest::newRow("Fahrenheit -5.50 to 80.00")
            << q4Lcd << -550 << 8000 << 0 << 0 << false << 21 << 177 << -40 << 177;
        QTest::newRow("freezer -27.00 to -15.00")
            << q4Lcd << -2700 << -1500 << 0 << 0 << true << -27 << -15 << -40 << 80;
        QTest::newRow("uTote 21.37 to 24.05")
            << uTote << 2137 << 2405 << 2137 << 2405 << true << 17 << 29 << -40 << 80;
        // The internal sensor alone would give 17 to 29 as in the row above. The probe's wider
        // span has to win, giving the same axis as the q4Lcd row with -5.50 to 80.00.
        QTest::newRow("uTote probe -5.50 to 80.00")
            << uTote << 2137 << 2405 << -550 << 8000 << true << -6 << 90 << -40 << 90;
        QTest::newRow("uTote Fahrenheit")
            << uTote << 2137 << 2405 << 2137 << 2405 << false << 67 << 79 << -40 << 176;
    }
    void reportRangePreparation()
    {
        QFETCH(int, family);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, externalMinimum);
        QFETCH(int, externalMaximum);
        QFETCH(bool, celsius);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, bottom);
        QFETCH(int, top);
        settingStruct &s = Settings();
        BaseSettings(s);
        s.modeCelsius = celsius;
        loggerStruct *logger = AddLogger(family, minimum, maximum, externalMinimum, externalMaximum);
        CLoggerDriver *driver = logger->m_driver.get();
        CSettings dialog(m_window.get(), &s, logger);
        // The range is read after the dialog was opened with this logger, and since nothing was
        // set by hand it must still be marked automatic.
        const CLoggerDriver::reportRange range = driver->ReportRange(0);
        QVERIFY(!range.manual);
        QCOMPARE(range.start, QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC));
        QCOMPARE(range.end, QDateTime(QDate(2024, 3, 5), QTime(10, 2), Qt::UTC));
        QCOMPARE(int(range.low), low);
        QCOMPARE(int(range.high), high);
        QCOMPARE(Widget<QDateTimeEdit>(&dialog, "m_dateTimeEditPdfRangeStartX1")->dateTime(),
                 QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC));
        // Both boxes show the range in force and take any value of the limits.
        for (const char *name : {"m_spinBoxPdfRangeMinY1", "m_spinBoxPdfRangeMaxY1"}) {
            QCOMPARE(Widget<QSpinBox>(&dialog, name)->minimum(), bottom);
            QCOMPARE(Widget<QSpinBox>(&dialog, name)->maximum(), top);
        }
        // A spin box clamps a value to its limits, so a correct value here also depends on the
        // limits having been set before it.
        QCOMPARE(Widget<QSpinBox>(&dialog, "m_spinBoxPdfRangeMinY1")->value(), low);
        QCOMPARE(Widget<QSpinBox>(&dialog, "m_spinBoxPdfRangeMaxY1")->value(), high);
        QCOMPARE(Widget<QLabel>(&dialog, "m_labelPdfRangeMaxY1")->text(),
                 QString::fromUtf8(celsius ? "Y Max (\u00b0C)" : "Y Max (\u00b0F)"));
        QVERIFY(Widget<QWidget>(&dialog, "m_checkBoxManualRange1")->isEnabled());
    }

    // Switching the unit inside the open dialog: the boxes show the range in
    // force converted to the unit shown (85 °C as 185 °F, never clamped to the
    // limits of the unit the dialog opened in), their limits follow the unit,
    // and switching back shows the range as it was. A range taken from the
    // graph while the dialog shows °F is taken in °F.
    void unitSwitchMovesTheLimits_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("low");       // °C, set before the dialog opens
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("lowF");      // the boxes after the switch
        QTest::addColumn<int>("highF");
        QTest::addColumn<int>("bottomF");   // their limits
        QTest::addColumn<int>("topF");
        // Sensor -40 to 80 °C: -40 to 176 °F.
        QTest::newRow("q4Lcd, set 0 to 85") << int(LoggerType::q4Lcd) << true << 0 << 85 << 32 << 185 << -40 << 185;
        QTest::newRow("q4Lcd, set -30 to 20") << int(LoggerType::q4Lcd) << true << -30 << 20 << -22 << 68 << -40 << 176;
        // An automatic range is worked out again in the new unit and not converted: 17 and 29 °C
        // would be 62.6 and 84.2 °F, whereas the expected 67 and 79 are those of the Fahrenheit
        // row in reportRangePreparation_data.
        QTest::newRow("q4Lcd, automatic 21.37 to 24.05")
            << int(LoggerType::q4Lcd) << false << 17 << 29 << 67 << 79 << -40 << 176;
        QTest::newRow("uTote, set 0 to 85") << int(LoggerType::uTote) << true << 0 << 85 << 32 << 185 << -40 << 185;
        QTest::newRow("uTote, automatic 21.37 to 24.05")
            << int(LoggerType::uTote) << false << 17 << 29 << 67 << 79 << -40 << 176;
    }
    void unitSwitchMovesTheLimits()
    {
        QFETCH(int, family);
        QFETCH(bool, manual);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, lowF);
        QFETCH(int, highF);
        QFETCH(int, bottomF);
        QFETCH(int, topF);
        settingStruct &s = Settings();
        BaseSettings(s);
        s.modeCelsius = true;
        loggerStruct *logger = AddLogger(family, 2137, 2405, 2137, 2405);
        CLoggerDriver *driver = logger->m_driver.get();
        if (manual) {
            // The current range is read, changed and written back so that its start and end stay
            // as the driver had them. This happens before the dialog opens, which must then take
            // the manual range as it finds it.
            CLoggerDriver::reportRange range = driver->ReportRange(0);
            range.manual = true;
            range.low = low;
            range.high = high;
            driver->SetReportRange(0, range);
        }
        CSettings dialog(m_window.get(), &s, logger);
        auto *maxBox = Widget<QSpinBox>(&dialog, "m_spinBoxPdfRangeMaxY1");
        auto *minBox = Widget<QSpinBox>(&dialog, "m_spinBoxPdfRangeMinY1");
        auto *unit = Widget<QComboBox>(&dialog, "m_comboBoxTemperatureUnit");
        QCOMPARE(minBox->value(), low);
        // For 85 this already needs a maximum above the sensor's 80, otherwise the box would clamp
        // the value on opening.
        QCOMPARE(maxBox->value(), high);

        unit->setCurrentIndex(1);
        QVERIFY(!s.modeCelsius);
        QCOMPARE(minBox->value(), lowF);
        QCOMPARE(maxBox->value(), highF);
        // The driver has to agree with the boxes: the range it reports is in the unit now in
        // force, not in the one it was set in.
        QCOMPARE(int(driver->ReportRange(0).low), lowF);
        QCOMPARE(int(driver->ReportRange(0).high), highF);
        QCOMPARE(minBox->minimum(), bottomF);
        QCOMPARE(maxBox->maximum(), topF);
        QCOMPARE(Widget<QLabel>(&dialog, "m_labelPdfRangeMaxY1")->text(), QString::fromUtf8("Y Max (\u00b0F)"));

        // Taken from the graph in °F: 50 to 190 °F, past the sensor's 176.
        m_window->hasGraph = true;
        // The view is given as left record, low value, right record, high value. Here it spans
        // records 0 to 1 and 50 to 190 in the unit shown.
        m_window->view[0] = 0;
        m_window->view[1] = 50;
        m_window->view[2] = 1;
        m_window->view[3] = 190;
        Widget<QPushButton>(&dialog, "m_pushButtonPdfRangeGetFromGraph1")->click();
        // The window is shared with later tests, so the graph is withdrawn as soon as the click
        // has used it.
        m_window->hasGraph = false;
        QCOMPARE(minBox->value(), 50);
        QCOMPARE(maxBox->value(), 190);
        QCOMPARE(maxBox->maximum(), 190);
        QCOMPARE(int(driver->ReportRange(0).high), 190);

        // Back in °C: 10 to 88 °C (87.8 rounded up to hold the range).
        unit->setCurrentIndex(0);
        QVERIFY(s.modeCelsius);
        // The range from the graph has replaced the one the row started with, so all rows end on
        // the same numbers. 50 °F is exactly 10 °C; 190 °F is 87.8 °C, and the maximum of 80 has
        // to widen to 88 to show it.
        QCOMPARE(minBox->value(), 10);
        QCOMPARE(maxBox->value(), 88);
        QCOMPARE(minBox->minimum(), -40);
        QCOMPARE(maxBox->maximum(), 88);
    }

    // A value typed on the PDF page makes the range manual and is kept by the
    // logger's family object; the report's value axis then follows it.
    // A range set by hand on one logger stays the same temperatures when the
    // unit is switched while another logger is current: its report's value
    // axis holds 20 to 30 °C as 68 to 86 °F, not 20 to 30 °F.
    void rangeOfAnotherLoggerFollowsTheUnit_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd);
        QTest::newRow("uTote") << int(LoggerType::uTote);
    }
    void rangeOfAnotherLoggerFollowsTheUnit()
    {
        QFETCH(int, family);
        settingStruct &s = Settings();
        BaseSettings(s);
        s.modeCelsius = true;
        // Only the driver pointer is kept. The logger itself is fetched again through
        // m_loggers.first() further down, after the second one has been added.
        CLoggerDriver *first = AddLogger(family, 2137, 2405, 2137, 2405)->m_driver.get();
        CLoggerDriver::reportRange range = first->ReportRange(0);
        range.manual = true;
        range.low = 20;
        range.high = 30;
        first->SetReportRange(0, range);
        loggerStruct *second = AddLogger(family, 2137, 2405, 2137, 2405);
        {
            // The dialog is opened on the second logger and closed again before the checks, so the
            // first logger's range must have been converted in its driver without ever being shown
            // on the page.
            CSettings dialog(m_window.get(), &s, second);
            Widget<QComboBox>(&dialog, "m_comboBoxTemperatureUnit")->setCurrentIndex(1);
        }
        QVERIFY(!s.modeCelsius);
        QCOMPARE(first->ReportRange(0).low, 68.0);
        QCOMPARE(first->ReportRange(0).high, 86.0);
        int low = 0;
        int high = 0;
        // The axis limits are members of the family classes and not reached through CLoggerDriver,
        // hence the two branches. CalculateGraphPdf has to run first, since it is what fills them
        // from the range.
        if (family == LoggerType::uTote) {
            CuTote *uTote = m_window->m_mainApp->m_loggers.first().m_uTote;
            uTote->CalculateGraphPdf(nullptr);
            low = uTote->m_graphMin;
            high = uTote->m_graphMax;
        } else {
            Cq4Lcd *q4Lcd = m_window->m_mainApp->m_loggers.first().m_q4Lcd;
            q4Lcd->CalculateGraphPdf(nullptr);
            low = q4Lcd->m_graphMin;
            high = q4Lcd->m_graphMax;
        }
        // The axis may be rounded outwards, so it only has to contain 68 to 86. An axis still
        // built for 20 to 30 would fail on the upper bound.
        QVERIFY2(low <= 68 && high >= 86, qPrintable(QStringLiteral("axis %1 to %2").arg(low).arg(high)));
    }

    void editingTheRangeMakesItManual_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd);
        QTest::newRow("uTote") << int(LoggerType::uTote);
    }
    void editingTheRangeMakesItManual()
    {
        QFETCH(int, family);
        settingStruct &s = Settings();
        BaseSettings(s);
        loggerStruct *logger = AddLogger(family, 2137, 2405, 2137, 2405);
        CLoggerDriver *driver = logger->m_driver.get();
        {
            CSettings dialog(m_window.get(), &s, logger);
            // The box shows 29 from the automatic range, so 40 is a real change and runs the
            // handler. Only the high end moves; the low end stays at 17.
            Widget<QSpinBox>(&dialog, "m_spinBoxPdfRangeMaxY1")->setValue(40);
            QVERIFY(Widget<QCheckBox>(&dialog, "m_checkBoxManualRange1")->isChecked());
            QVERIFY(driver->ReportRange(0).manual);
            QCOMPARE(driver->ReportRange(0).high, 40.0);
            // The second channel has no range on these families: the box shows checked, nothing is kept.
            Widget<QSpinBox>(&dialog, "m_spinBoxPdfRangeMaxY2")->setValue(50);
            QVERIFY(Widget<QCheckBox>(&dialog, "m_checkBoxManualRange2")->isChecked());
            QCOMPARE(driver->ReportRange(0).high, 40.0);
            // Channel 1 is the second channel, counted from 0. The edit must neither be stored
            // there nor spill over into the first channel's range.
            QVERIFY(!driver->ReportRange(1).manual);
        }
        // A manual range is left as it is when the dialog opens again.
        CSettings again(m_window.get(), &s, logger);
        // Opening a dialog prepares an automatic range, so this checks that the preparation passes
        // over a manual one: recalculating would bring 29 back in place of 40.
        QCOMPARE(driver->ReportRange(0).high, 40.0);
        QVERIFY(Widget<QCheckBox>(&again, "m_checkBoxManualRange1")->isChecked());
        // The report's value axis: 17 to 40 spans 23 degrees, step 2 around 28.
        if (family == LoggerType::uTote) {
            CuTote *uTote = logger->m_uTote;
            uTote->CalculateGraphPdf(nullptr);
            // The ticks lie at 28 plus or minus multiples of 2. Going down, 16 is the first one
            // that covers 17; going up, 40 is itself a tick and needs no further step.
            QCOMPARE(uTote->m_graphMin, 16);
            QCOMPARE(uTote->m_graphMax, 40);
        }
    }

    void rangeFromGraph()
    {
        settingStruct &s = Settings();
        BaseSettings(s);
        loggerStruct *logger = AddQ4Lcd(m_window.get(), 2137, 2405);
        // The concrete class is used instead of CLoggerDriver because the test reads the graph
        // range members directly.
        Cq4Lcd *driver = logger->m_q4Lcd;
        CSettings dialog(m_window.get(), &s, logger);
        // Without a graph nothing is taken.
        m_window->hasGraph = false;
        Widget<QPushButton>(&dialog, "m_pushButtonPdfRangeGetFromGraph1")->click();
        QVERIFY(!driver->m_graphRangeFromGraph);
        // Zoomed to records 100 to 200 between 15 and 30 degrees, 60 s interval.
        m_window->hasGraph = true;
        // The order is left record, low value, right record, high value, so positions 0 and 2 are
        // record numbers and 1 and 3 are temperatures.
        m_window->view[0] = 100;
        m_window->view[1] = 15;
        m_window->view[2] = 200;
        m_window->view[3] = 30;
        Widget<QPushButton>(&dialog, "m_pushButtonPdfRangeGetFromGraph1")->click();
        m_window->hasGraph = false;
        QVERIFY(driver->m_graphRangeFromGraph);
        // Record numbers turn into times by the interval: 100 * 60 s = 6000 s and 200 * 60 s =
        // 12000 s after the start. The result is not cut to the recording, which
        // reportRangePreparation shows to be only two minutes long.
        QCOMPARE(driver->m_graphRangeStart, logger->startTime.addSecs(6000));
        QCOMPARE(driver->m_graphRangeEnd, logger->startTime.addSecs(12000));
        QCOMPARE(driver->m_graphRangeLow, 15.0);
        QCOMPARE(driver->m_graphRangeHigh, 30.0);
        QCOMPARE(Widget<QSpinBox>(&dialog, "m_spinBoxPdfRangeMinY1")->value(), 15);
        // Taking the range from the graph counts as setting it by hand, just like typing a value.
        QVERIFY(Widget<QCheckBox>(&dialog, "m_checkBoxManualRange1")->isChecked());
    }
};

// The class carries Q_OBJECT inside a .cpp file, so its moc output has to be included after the
// class definition; without it the meta-object that Qt Test uses to find the slots would be
// missing at link time.
VEXLO_TEST_MAIN(TestCSettingsPages)
#include "tst_csettingspages.moc"
