// The preferences form as the dialog's pages give it: pages, controls, ranges,
// exclusive groups, focus order and the fixed size.
#include "kit/testmain.h"

#include "ui_csettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

// Fills a bare QDialog from the generated Ui::CSettings and compares the result with fixed
// expectations, without any code of the real settings dialog. All tests share one m_dialog, set up
// once in initTestCase() and mostly just read, with widgets looked up by object name.
// exclusiveGroups() is the exception, as it leaves radio buttons checked. QtTest runs the slots in
// the order they are declared, so controls(), which expects its buttons unchecked, has to stay
// above it.
class TestCSettingsForm : public QObject
{
    Q_OBJECT

    QDialog m_dialog;
    // Holds plain pointers that setupUi() fills in. The widgets belong to m_dialog as its
    // descendants and are deleted with it, so nothing here needs freeing.
    Ui::CSettings m_form;

    // Searches all descendants of the dialog, not just direct children, and needs both the name
    // and the type to fit. A widget that has the name but another class gives null, just as a
    // missing one does.
    template <typename T>
    T *Find(const QString &name)
    {
        return m_dialog.findChild<T *>(name);
    }

private slots:
    // QtTest calls this once before the first test. Until then the pointers in m_form are not set
    // and Find() has nothing to search.
    void initTestCase() { m_form.setupUi(&m_dialog); }

    void fixedSize()
    {
        QCOMPARE(m_dialog.size(), QSize(700, 827));
        // Equal minimum and maximum sizes are what stop the user from resizing the window. The
        // Fixed policies below only matter to a layout that holds the dialog, so both are checked.
        QCOMPARE(m_dialog.minimumSize(), QSize(700, 827));
        QCOMPARE(m_dialog.maximumSize(), QSize(700, 827));
        QCOMPARE(m_dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(m_dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(m_dialog.windowTitle(), QStringLiteral("Dialog"));
        // The dialog has no name of its own, so setupUi() gives it the form's name. It would keep
        // a name that was set beforehand.
        QCOMPARE(m_dialog.objectName(), QStringLiteral("CSettings"));
    }

    void pages()
    {
        QTabWidget *tabs = m_form.m_tabWidgetSettings;
        const QStringList names = {"m_tabGeneral", "m_tabGraph", "m_tabData", "m_tabPdf",
                                   "m_tabCalibration", "m_tabUserAdmin", "m_tabAdmin", "m_tabProfiles"};
        const QStringList titles = {"General", "Graph", "Data", "PDF", "Calibration", "User / Admin", "Admin",
                                    "Profiles"};
        // QCOMPARE leaves the function when it fails, so the loop below can rely on eight pages
        // and widget(i) is not null.
        QCOMPARE(tabs->count(), 8);
        for (int i = 0; i < 8; ++i) {
            // Name and title are compared at the same index, so moving a page fails here even if
            // all pages are still present. Code that selects a page by number depends on this
            // order.
            QCOMPARE(tabs->widget(i)->objectName(), names.at(i));
            QCOMPARE(tabs->tabText(i), titles.at(i));
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(!tabs->usesScrollButtons());
        QVERIFY(!tabs->documentMode());
        QVERIFY(!tabs->tabsClosable());
        QCOMPARE(m_form.m_tabWidgetPdfRange->currentWidget(), m_form.m_tabPdfRange1);
        QCOMPARE(m_form.m_tabWidgetPdfRange->tabText(0), QStringLiteral("Internal Temperature"));
        QCOMPARE(m_form.m_tabWidgetPdfRange->tabText(1), QStringLiteral("Humidity"));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // The object name doubles as the row name, so a failing row names its control directly.
        // The text is a QString rather than a char pointer because one label is built with
        // fromUtf8() for its degree sign.
        auto row = [](const char *name, const char *kind, const QString &text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << text;
        };
        row("m_pushButtonHomePath", "QPushButton", "...");
        row("m_radioButtonSubFolderNone", "QRadioButton", "None");
        row("m_radioButtonSubFolderDate", "QRadioButton", "Date (yyyymmdd)");
        row("m_radioButtonSubFolderDeviceName", "QRadioButton", "Device Name");
        row("m_radioButtonSubFolderSerial", "QRadioButton", "Serial Number");
        row("m_radioButtonSubFolderDescription", "QRadioButton", "Description");
        row("m_checkBoxDescriptionFileName", "QCheckBox", "Set file name after separator '|'");
        row("timeZoneLabel", "QLabel", "Time Zone:");
        row("timeZoneLabel_2", "QLabel", "Language:");
        row("m_labelTimeZoneCurrentTime", "QLabel", "Current Time at specified location:");
        row("timeZoneLabel_5", "QLabel", "MKT Activation Energy (kJ/mol):");
        row("label_24", "QLabel", "Start Button Delay (sec.)");
        row("m_checkBoxSoundEnable", "QCheckBox", "Sound Enable");
        row("m_checkBoxAutoUpgradeDisable", "QCheckBox", "Auto. Upgrade Disable");
        row("m_checkBoxSetTab", "QCheckBox", "Set Tab");
        row("m_checkBoxAddDateTimeVxl", "QCheckBox", "Add date and time to file name.");
        row("m_checkBoxAutoVxl", "QCheckBox", "Save VXL");
        row("m_checkBoxAutoOpenPdf", "QCheckBox", "Open PDF");
        row("m_checkBoxAutoJpg", "QCheckBox", "Save JPG");
        row("m_checkBoxSettingsAutoReload", "QCheckBox", "Auto Reload");
        row("m_checkBoxSettingsBeepButton", "QCheckBox", "Beep Button");
        row("m_checkBoxSettingsBeepAlarm", "QCheckBox", "Beep Alarm");
        row("m_checkBoxSettingsDoubleCheck", "QCheckBox", "Double Check");
        row("m_pushButtonSettingsImport", "QPushButton", "Import");
        row("m_pushButtonSettingsExport", "QPushButton", "Export");
        row("label_8", "QLabel", "Background");
        row("m_labelGraphCurve2", "QLabel", "Curve #2");
        row("label_7", "QLabel", "Very low alarm");
        // The empty text is a real expectation for a push button: it must carry no caption.
        row("m_pushButtonGridColor", "QPushButton", "");
        row("m_checkBoxZoomFitToScreen", "QCheckBox", "Zoom fit to screen");
        row("m_checkBoxShowStatisticsTable", "QCheckBox", "Show Statistics Table");
        row("m_radioButtonShowLegendSerial", "QRadioButton", "Serial Number (multi-link)");
        row("m_radioButtonStyleLines", "QRadioButton", "Style Lines");
        row("m_radioButtonStyleFilled", "QRadioButton", "Style Filled");
        row("m_checkBoxDataAddSpec", "QCheckBox", "Add Specifications");
        row("m_radioButtonDataBackgroundColor", "QRadioButton", "Colored background");
        row("m_checkBoxDataMultiLinkSyncFirstRec", "QCheckBox", "Multi-link sync. from first record");
        row("m_checkBoxDataRoundTime", "QCheckBox", "Round multi-selection time");
        row("m_pushButtonLogPdfDefault", "QPushButton", "Default");
        row("m_checkBoxManualRange2", "QCheckBox", "Manual Range");
        row("m_pushButtonPdfRangeGetFromGraph1", "QPushButton", "Get Range from Graph");
        row("m_labelPdfRangeMaxY1", "QLabel", QString::fromUtf8("Y Max (\u00b0C)"));
        row("m_labelPdfRangeMinY2", "QLabel", "Y Min (%R.H.)");
        row("m_checkBoxPdfAddData", "QCheckBox", "Add data into the PDF generated by this application");
        row("m_checkBoxPdfOpen", "QCheckBox", "Open PDF when created");
        row("m_checkBoxExtBrute", "QCheckBox", "Int. T=Adjusted / Ext. T=Brute");
        row("m_checkBoxCalValidDisable", "QCheckBox", "Disable calibration integrity check (force accept)");
        row("m_radioButtonUALocal", "QRadioButton", "Local machine");
        row("m_pushButtonUAPathDefault", "QPushButton", "Default");
        row("label_23", "QLabel", "CalCert FTP password");
        row("m_pushButtonProfileExportAll", "QPushButton", "Export All");
        row("m_pushButtonProfilesAdd", "QPushButton", "");
        // For a list, a combo box or a date edit the text column is not compared. These rows check
        // that the control exists and has the right class, plus, for a combo box, that the form
        // gives it no entries.
        row("m_listWidgetProfiles", "QListWidget", "");
        row("m_comboBoxTimeZone", "QComboBox", "");
        row("m_dateTimeEditPdfRangeEndX2", "QDateTimeEdit", "");
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QWidget *widget = Find<QWidget>(name);
        QVERIFY2(widget, qPrintable(name));
        // className() gives the exact class of the object, while findChild() and qobject_cast also
        // accept derived classes. Replacing a control with a subclass of its own therefore fails
        // the row.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
        // Push buttons, check boxes and radio buttons share this branch through their common base
        // class. isChecked() is false for a push button that cannot be checked, so the second
        // check is no burden for those rows.
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QCOMPARE(button->text(), text);
            QVERIFY(!button->isChecked());
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            QCOMPARE(label->text(), text);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            QCOMPARE(combo->count(), 0);
        }
    }

    void groupTitles()
    {
        QCOMPARE(Find<QGroupBox>("groupBox")->title(), QStringLiteral("Defaults Settings"));
        QCOMPARE(Find<QGroupBox>("groupBox_2")->title(), QStringLiteral("On Logger Detection"));
        QCOMPARE(Find<QGroupBox>("groupBox_9")->title(), QStringLiteral("Logger"));
        QCOMPARE(Find<QGroupBox>("groupBox_3")->title(), QStringLiteral("Color / Width / Themes"));
        QCOMPARE(Find<QGroupBox>("groupBox_6")->title(), QStringLiteral("Data Options:"));
        // The doubled ampersand shows as one.
        QCOMPARE(Find<QGroupBox>("groupBox_8")->title(), QStringLiteral("PDF X && Y ranges"));
        QCOMPARE(Find<QGroupBox>("groupBox_5")->title(), QStringLiteral("PDF Options."));
        QCOMPARE(Find<QGroupBox>("m_groupBoxUA")->title(), QStringLiteral("User / Admin settings path"));
        QCOMPARE(Find<QGroupBox>("groupBox_10")->title(), QStringLiteral("Profiles Edit"));
        // A lower bound rather than an exact value, so the box may grow without breaking the test.
        QVERIFY(Find<QGroupBox>("groupBox")->minimumHeight() >= 250);
    }

    void spinRanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        // QSpinBox starts with the range 0 to 99 and the value 0. Raising the minimum to 1 pulls
        // the value up to 1, which is why the value equals the minimum here.
        QTest::newRow("curve") << "m_spinBoxCurveWidth" << 1 << 99 << 1;
        QTest::newRow("curve 2") << "m_spinBoxCurveWidth2" << 1 << 99 << 1;
        QTest::newRow("alarm HH") << "m_spinBoxAlarmWidthHH" << 0 << 99 << 0;
        QTest::newRow("alarm LL") << "m_spinBoxAlarmWidthLL" << 0 << 99 << 0;
        // The one row whose value differs from its minimum: the form must set 12 explicitly, since
        // clamping 0 into 8 to 20 would give 8.
        QTest::newRow("text size") << "m_spinBoxTextSize" << 8 << 20 << 12;
        QTest::newRow("grid") << "m_spinBoxGridWidth" << 0 << 99 << 0;
        QTest::newRow("pdf curve") << "m_spinBoxPdfCurveWidth" << 1 << 99 << 1;
        QTest::newRow("pdf curve 2") << "m_spinBoxPdfCurve2Width" << 1 << 99 << 1;
        QTest::newRow("pdf alarm H") << "m_spinBoxLogPdfAlarmWidthH" << 0 << 99 << 0;
        // The range limits for the PDF axes accept 1 to 99. As long as this range stands, a spin
        // box clamps what it is given, so setValue(-20) would store 1.
        QTest::newRow("range max 1") << "m_spinBoxPdfRangeMaxY1" << 1 << 99 << 1;
        QTest::newRow("range min 2") << "m_spinBoxPdfRangeMinY2" << 1 << 99 << 1;
    }
    void spinRanges()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        auto *spin = Find<QSpinBox>(name);
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), maximum);
        QCOMPARE(spin->value(), value);
    }

    void properties()
    {
        for (const char *name : {"m_dateTimeEditPdfRangeStartX1", "m_dateTimeEditPdfRangeEndX1",
                                 "m_dateTimeEditPdfRangeStartX2", "m_dateTimeEditPdfRangeEndX2"}) {
            auto *edit = Find<QDateTimeEdit>(name);
            // Case matters in this format: MM is the month and mm the minutes. Swapping them would
            // still give a plausible text but the wrong date.
            QCOMPARE(edit->displayFormat(), QStringLiteral("dd/MM/yyyy hh:mm"));
            QCOMPARE(edit->minimumWidth(), 148);
        }
        // In this mode the characters show while the user edits and are masked afterwards, unlike
        // QLineEdit::Password, which masks them all the time.
        QCOMPARE(Find<QLineEdit>("m_lineEditSettingsAdminCalCertFtpPass")->echoMode(), QLineEdit::PasswordEchoOnEdit);
        QCOMPARE(Find<QLineEdit>("m_lineEditSettingsMktActivationEnergy")->maximumWidth(), 100);
        // Only the text of the style sheet is compared. The check does not show that the picture
        // can be found in the resources.
        QCOMPARE(Find<QPushButton>("m_pushButtonAlarmStyleLines")->styleSheet(),
                 QStringLiteral("border-image: url(:/Pictures/alarmLine.png);"));
        QCOMPARE(Find<QPushButton>("m_pushButtonAlarmStyleFilled")->minimumSize(), QSize(111, 82));
        QCOMPARE(Find<QPushButton>("m_pushButtonProfilesRemove")->maximumSize(), QSize(48, 48));
        QCOMPARE(Find<QPushButton>("m_pushButtonProfilesAdd")->iconSize(), QSize(32, 32));
        QVERIFY(!Find<QPushButton>("m_pushButtonProfilesAdd")->icon().isNull());
        QCOMPARE(Find<QListWidget>("m_listWidgetProfiles")->maximumWidth(), 200);
        QCOMPARE(Find<QWidget>("m_checkBoxCalValidDisable")->toolTip(),
                 QStringLiteral("The integrity check still runs and is reported, but it no longer blocks the "
                                "PDF/ini generation or the write to the logger"));
    }

    void exclusiveGroups_data()
    {
        // exclusiveGroups() clicks just the first and last name of a list. Names between them are
        // cleared but not clicked, so they do not show whether a middle button belongs to the
        // group.
        QTest::addColumn<QStringList>("group");
        QTest::addColumn<bool>("exclusive");
        QTest::newRow("sub-folder") << QStringList{"m_radioButtonSubFolderNone", "m_radioButtonSubFolderDate",
                                                   "m_radioButtonSubFolderDeviceName", "m_radioButtonSubFolderSerial",
                                                   "m_radioButtonSubFolderDescription"}
                                    << true;
        QTest::newRow("legend") << QStringList{"m_radioButtonShowLegendSerial", "m_radioButtonShowLegendDescription"}
                                << true;
        QTest::newRow("data colouring") << QStringList{"m_radioButtonDataBlack", "m_radioButtonDataTextColor",
                                                       "m_radioButtonDataBackgroundColor"}
                                        << true;
        QTest::newRow("user-admin path") << QStringList{"m_radioButtonUALocal", "m_radioButtonUARemote"} << true;
        // The form alone lets both style buttons be on together. If just one may be active, code
        // outside the form has to switch the other off.
        QTest::newRow("alarm style") << QStringList{"m_radioButtonStyleLines", "m_radioButtonStyleFilled"} << false;
        // Both buttons come from groups tested above. The row checks that choosing a legend does
        // not clear the alarm style.
        QTest::newRow("style and legend") << QStringList{"m_radioButtonStyleLines", "m_radioButtonShowLegendSerial"}
                                          << false;
    }
    void exclusiveGroups()
    {
        QFETCH(QStringList, group);
        QFETCH(bool, exclusive);
        m_dialog.show();
        // A radio button with no partner in its group toggles when clicked, so one left on by an
        // earlier row would be switched off. For example, "alarm style" leaves
        // m_radioButtonStyleLines checked and the next row clicks it again. In an exclusive group
        // Qt refuses to clear the checked button, which does no harm because the clicks move the
        // check anyway.
        for (const QString &name : group)
            Find<QRadioButton>(name)->setChecked(false);
        Find<QRadioButton>(group.first())->click();
        Find<QRadioButton>(group.last())->click();
        // For "sub-folder" the second click takes the check from the first button, so false is
        // expected. For "alarm style" nothing is taken away and both stay checked.
        QCOMPARE(Find<QRadioButton>(group.first())->isChecked(), !exclusive);
        QVERIFY(Find<QRadioButton>(group.last())->isChecked());
        m_dialog.hide();
    }

    void focusOrder()
    {
        // Each name is compared with the one after it, so the list must follow the tab order
        // without gaps. A new control that takes the focus between two of these has to be added at
        // its place, or the pair around it fails.
        const QStringList order = {
            "m_lineEditSettingsHomePath", "m_pushButtonHomePath", "m_radioButtonSubFolderNone",
            "m_radioButtonSubFolderDate", "m_radioButtonSubFolderDeviceName", "m_radioButtonSubFolderSerial",
            "m_radioButtonSubFolderDescription", "m_comboBoxLanguage", "m_comboBoxTimeZone",
            "m_comboBoxTemperatureUnit", "m_comboBoxExcelCsvSeparator", "m_lineEditSettingsMktActivationEnergy",
            "m_comboBoxStartButtonDelay", "m_checkBoxSoundEnable", "m_checkBoxSetTab", "m_comboBoxTab",
            "m_checkBoxAddDateTimeVxl", "m_checkBoxAutoVxl", "m_checkBoxAutoTxt", "m_checkBoxAutoCsv",
            "m_checkBoxAutoPdf", "m_checkBoxAutoOpenPdf", "m_checkBoxAutoJpg", "m_pushButtonTextColor",
            "m_spinBoxGridWidth", "m_pushButtonAlarmHHColor", "m_pushButtonGridColor", "m_spinBoxAlarmWidthLL",
            "m_spinBoxAlarmWidthHH", "m_pushButtonCurveColor", "m_pushButtonCurveColor2", "m_spinBoxCurveWidth",
            "m_pushButtonAlarmHColor", "m_spinBoxCurveWidth2", "m_pushButtonBackgroundColor",
            "m_spinBoxAlarmWidthL", "m_pushButtonAlarmLLColor", "m_pushButtonAlarmLColor", "m_spinBoxAlarmWidthH",
            "m_spinBoxTextSize", "m_comboBoxTheme", "m_radioButtonShowLegendDescription",
            "m_checkBoxZoomFitToScreen", "m_checkBoxShowStatistics", "m_checkBoxShowLegends",
            "m_radioButtonShowLegendSerial", "m_checkBoxShowStatisticsTable", "m_pushButtonAlarmStyleLines",
            "m_radioButtonStyleLines", "m_pushButtonAlarmStyleFilled", "m_radioButtonStyleFilled",
            "m_checkBoxDataMultiLinkSyncFirstRec", "m_checkBoxDataMultiLinkSyncTime", "m_checkBoxDataAddSpec",
            "m_checkBoxDataAddAlarms", "m_checkBoxDataAddStat", "m_checkBoxDataAddData", "m_radioButtonDataBlack",
            "m_radioButtonDataTextColor", "m_radioButtonDataBackgroundColor", "m_pushButtonPdfCurveColor",
            "m_spinBoxPdfCurveWidth", "m_pushButtonPdfCurve2Color", "m_spinBoxPdfCurve2Width",
            "m_pushButtonLogPdfAlarmColorHH", "m_spinBoxLogPdfAlarmWidthHH", "m_pushButtonLogPdfAlarmColorH",
            "m_spinBoxLogPdfAlarmWidthH", "m_pushButtonLogPdfAlarmColorL", "m_spinBoxLogPdfAlarmWidthL",
            "m_pushButtonLogPdfAlarmColorLL", "m_spinBoxLogPdfAlarmWidthLL", "m_pushButtonLogPdfDefault",
            "m_tabWidgetPdfRange", "m_dateTimeEditPdfRangeEndX1", "m_spinBoxPdfRangeMaxY1",
            "m_spinBoxPdfRangeMinY1", "m_dateTimeEditPdfRangeStartX1", "m_checkBoxManualRange1",
            "m_pushButtonPdfRangeGetFromGraph1", "m_spinBoxPdfRangeMinY2", "m_dateTimeEditPdfRangeEndX2",
            "m_dateTimeEditPdfRangeStartX2", "m_spinBoxPdfRangeMaxY2", "m_checkBoxManualRange2",
            "m_pushButtonPdfRangeGetFromGraph2", "m_checkBoxPdfAddData", "m_checkBoxPdfOpen",
            "m_lineEditSettingsCalHomePath", "m_pushButtonCalHomePath", "m_checkBoxRawData", "m_checkBoxExtBrute",
            "m_checkBoxForceLcdOn", "m_lineEditSettingsAdminCalCertServerAddress",
            "m_lineEditSettingsAdminCalCertFtpUser", "m_lineEditSettingsAdminCalCertFtpPass"};
        // Stops one short of the end, since the last name has no successor to compare with; the
        // step from there back to the start is not checked.
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget *from = Find<QWidget>(order.at(i));
            QWidget *to = Find<QWidget>(order.at(i + 1));
            QVERIFY2(from && to, qPrintable(order.at(i)));
            // Composite widgets (spin boxes, combo boxes) hold their editor in the
            // chain; labels and layouts' frames never take the focus.
            QWidget *next = from->nextInFocusChain();
            // Steps over the inner widgets of the current control and over those that never take
            // the focus, then stops at the first other one. From a spin box this passes its line
            // edit. Testing for the target first matters when it lies inside the current widget,
            // as a control on a tab page does: isAncestorOf() would otherwise skip it. The chain
            // is a ring through the window, so the walk reaches the target at the latest.
            while (next && next != to && (from->isAncestorOf(next) || next->focusPolicy() == Qt::NoFocus))
                next = next->nextInFocusChain();
            // The message gives the expected pair and the widget actually reached, which is
            // usually the control that is missing from the list or out of order.
            QVERIFY2(next == to, qPrintable(order.at(i) + QStringLiteral(" -> ") + order.at(i + 1) + QStringLiteral(" got ") + (next ? next->objectName() : QString())));
        }
    }
};

// The test class is defined in a .cpp file, so the .moc file included below has to come after it:
// the generated code needs the full class definition.
VEXLO_TEST_MAIN(TestCSettingsForm)
#include "tst_csettingsform.moc"
