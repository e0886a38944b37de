// Preferences dialog: what each control of the pages writes into the settings
// record or the current logger's report range, and what it refreshes.
#include "settings/csettings.h"

#include "ui_csettings.h"

#include "app/cmainapp.h"
#include "platform/prompter.h"
#include "shared/apphelpers.h"
#include "shared/cmkt.h"
#include "shared/loggerstruct.h"
#include "shared/mainwindowlink.h"
#include "shared/settingstruct.h"
#include "shared/version.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace {

// Sets or clears the bits of a mask in a field and leaves its other bits alone: 0x13 with mask
// 0x10 switched off becomes 0x03. The result is cast back to T because the bit operators work on
// int for the 8 and 16 bit types. Callers name T themselves, so that the mask converts to the
// field's type instead of taking part in the deduction.
template <typename T>
void SetBits(T *field, T bits, bool on)
{
    *field = on ? T(*field | bits) : T(*field & ~bits);
}

// The shared folder of the user-administration files on the site's mapped drive.
const char DefaultUAFolder[] = "Z:\\VexloManager\\UserAdmin";

}  // namespace

// Does nothing while no main window is linked, so the handlers may call it unconditionally.
void CSettings::PlotRefresh()
{
    if (m_mainWindow)
        m_mainWindow->RefreshCurrentPlot();
}

// Needs both the main window and the application object, since the logger to show is read from the
// latter; with either one absent the call does nothing.
void CSettings::TableRefresh()
{
    if (m_mainWindow && App())
        m_mainWindow->RefreshTable(App()->m_currentLogger, false);
}

// Offers the present colour as the starting one and overwrites it in place only when a valid
// colour comes back. On an invalid one the setting stays as it was and the result is false.
bool CSettings::PickColor(QColor *setting)
{
    const QColor color = Prompter::Instance().Color(this, *setting);
    if (!color.isValid())
        return false;
    *setting = color;
    return true;
}

// Takes the place of a folder in the record through a dialog that is given the present folder. An
// empty answer or a refused folder leaves the setting and the controls untouched. The title must
// contain %1, which becomes the application's name. Note that "output" is handed on inverted:
// output = false calls OutputFolderAllowed with true as its second argument, just as the editor of
// the user administration path does.
void CSettings::ChooseDirectory(QString *setting, const QString &title, bool output)
{
    const QString folder = Prompter::Instance().ExistingDirectory(this, title.arg(Version::AppName()), *setting);
    if (folder.isEmpty() || !OutputFolderAllowed(folder, !output))
        return;
    *setting = folder;
    UpdateControls();
}

// --- General page ---

void CSettings::on_m_pushButtonHomePath_clicked()
{
    ChooseDirectory(&m_settings->HomePath, tr("%1 Home Path"));
}

// Typed folders pass the same check as chosen ones; when it refuses the text, HomePath keeps its
// last accepted value.
void CSettings::on_m_lineEditSettingsHomePath_editingFinished()
{
    const QString folder = ui->m_lineEditSettingsHomePath->text();
    if (OutputFolderAllowed(folder))
        m_settings->HomePath = folder;
}

// Replaces the choice held in the low four bits and keeps the upper ones: 0x12 with bit 0x04 gives
// 0x10 | 0x04 = 0x14. The bit passed in has to lie within 0x0F, or a later choice would not clear
// it again; 0 stands for no subfolder.
void CSettings::ChooseSubFolder(quint8 bit)
{
    // While the flag is set, a signal counts as caused by the dialog's own filling of its controls
    // and not by the user, so nothing is written to the record. The same guard opens many of the
    // handlers below.
    if (m_updatingControls)
        return;
    // Bit 0x10 (file name after the separator) belongs to the check box.
    m_settings->subFolder = quint8((m_settings->subFolder & ~0x0F) | bit);
    UpdateControls();
}

void CSettings::on_m_radioButtonSubFolderNone_clicked() { ChooseSubFolder(0); }
void CSettings::on_m_radioButtonSubFolderDate_clicked() { ChooseSubFolder(SubFolder::Date); }
void CSettings::on_m_radioButtonSubFolderDeviceName_clicked() { ChooseSubFolder(SubFolder::Model); }
void CSettings::on_m_radioButtonSubFolderSerial_clicked() { ChooseSubFolder(SubFolder::Serial); }
void CSettings::on_m_radioButtonSubFolderDescription_clicked() { ChooseSubFolder(SubFolder::Description); }

// Touches only its own bit, so the kind of subfolder picked with the radio buttons survives, just
// as ChooseSubFolder keeps this bit.
void CSettings::on_m_checkBoxDescriptionFileName_clicked(bool checked)
{
    if (m_updatingControls)
        return;
    SetBits<quint8>(&m_settings->subFolder, SubFolder::DescriptionHead, checked);
    UpdateControls();
}

void CSettings::on_m_comboBoxTimeZone_currentIndexChanged(int)
{
    if (m_updatingControls)
        return;
    UpdateControls();
}

void CSettings::on_m_comboBoxLanguage_currentIndexChanged(int)
{
    if (m_updatingControls)
        return;
    // By the item's text, so that the stored number never depends on the order
    // of the list.
    static const QStringList names = {
        QStringLiteral("Chinese"), QStringLiteral("Dansk"),    QStringLiteral("Deutsch"),
        QStringLiteral("English"), QStringLiteral("Francais"), QStringLiteral("Nederlands"),
        QStringLiteral("Italian"), QStringLiteral("Polski"),   QString::fromUtf8("Portugu\u00eas"),
        QStringLiteral("Japanese"), QStringLiteral("Spanish"), QStringLiteral("Vietnamese")};
    // The position in "names" is the number that is stored, so entries may be appended but not
    // moved. The item's text must match its entry exactly, capitals included, for the language to
    // be found.
    const int index = names.indexOf(ui->m_comboBoxLanguage->currentText());
    // Text that is not in the list gives -1 and falls back to 3, the position of "English"
    // (Chinese 0, Dansk 1, Deutsch 2, English 3).
    m_settings->language = index < 0 ? 3 : index;
    UpdateControls();
    Message(tr("Please, restart the application."));
}

// Switches the unit and carries channel 0's report range over to it. The order matters: the old
// range is read first, then modeCelsius changes, and only then is the range reset or read again,
// so that the driver answers in the new unit. Channel 1's range is not touched.
void CSettings::on_m_comboBoxTemperatureUnit_currentIndexChanged(int index)
{
    if (m_updatingControls)
        return;
    const bool celsius = index == 0;
    // Choosing the unit already in force must not go on, because the steps below would reset or
    // widen the range for no change.
    if (celsius == m_settings->modeCelsius)
        return;
    // The temperature range in force, in the unit shown until now.
    CLoggerDriver *driver = RangeDriver(0);
    // Of this copy only the manual flag is used later; without a driver a default range stands in
    // and both branches below are skipped.
    const CLoggerDriver::reportRange before = driver ? driver->ReportRange(0) : CLoggerDriver::reportRange();
    m_settings->modeCelsius = celsius;
    if (driver && !before.manual) {
        // The automatic range is worked out again on the new unit's axis.
        driver->ResetReportRange(0);
    } else if (driver) {
        // The drivers keep the range in degrees Celsius: it shows converted
        // already, made whole degrees that still hold it (a hair's rounding
        // error kept off).
        CLoggerDriver::reportRange shown = driver->ReportRange(0);
        // A manual range of 2 to 8 °C reads 35.6 to 46.4 °F after the switch and becomes 35 to 47.
        // The small offset keeps a value such as 31.9999999999 at 32 instead of dropping it to 31.
        shown.low = std::floor(shown.low + 1e-9);
        // The same guard upwards: 50.0000000001 stays 50 and does not become 51, while 46.4 still
        // goes up to 47.
        shown.high = std::ceil(shown.high - 1e-9);
        driver->SetReportRange(0, shown);
    }
    UpdateControls();
}

// Unlike the language, the position in the list is itself what is stored, here and for the decimal
// sign and the start button delay. Reordering the items of these boxes would change what a stored
// number means.
void CSettings::on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index)
{
    if (!m_updatingControls)
        m_settings->csvSepIndex = index;
}

void CSettings::on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index)
{
    if (!m_updatingControls)
        m_settings->csvDecIndex = index;
}

void CSettings::on_m_lineEditSettingsMktActivationEnergy_editingFinished()
{
    // The activation energy divides every MKT: a value outside the energies an
    // MKT is computed with is refused and said, and the kept one shown again.
    QLineEdit *edit = ui->m_lineEditSettingsMktActivationEnergy;
    // Blanks around the number are dropped first, so they neither spoil the reading nor make the
    // text differ from the kept value in the comparison below.
    const QString typed = edit->text().trimmed();
    bool ok = false;
    const double value = AppHelpers::ReadDecimal(typed, &ok);
    if (ok && CMkt::EnergyUsable(value)) {
        // An accepted value is stored as read, and the last line of the handler then rewrites the
        // editor in the uniform form of EnergyText.
        m_settings->mktActivationEvergy = value;
    } else if (typed != EnergyText(m_settings->mktActivationEvergy)) {
        // The kept value goes back into the editor before the message appears. Should the message
        // take the focus and bring editingFinished a second time, the text then equals the kept
        // value and no second message follows.
        edit->setText(EnergyText(m_settings->mktActivationEvergy));
        // The three texts are filled in by one arg() call, so a "%1" typed by the user is shown as
        // it is and not replaced. The quoted text is cut to 40 characters to keep the message
        // short.
        Message(tr("The activation energy is a number of kJ/mol from %1 to %2: \"%3\" was not taken.")
                    .arg(EnergyText(CMkt::LowestEnergy), EnergyText(CMkt::HighestEnergy), typed.left(40)));
        return;
    }
    edit->setText(EnergyText(m_settings->mktActivationEvergy));
}

// The activation energy as the editor shows it: in the user's language, six
// significant digits.
QString CSettings::EnergyText(double energy)
{
    // Without group separators 1234.5 reads "1234.5" and not "1,234.5" in English. With six
    // significant digits 83.14472 is shown as "83.1447", in German as "83,1447". Comparisons of
    // the typed text with the kept value rest on this one form.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(energy, 'g', 6);
}

void CSettings::on_m_comboBoxStartButtonDelay_currentIndexChanged(int index)
{
    if (!m_updatingControls)
        m_settings->startButtonDelay = index;
}

// Needs no guard: Qt emits clicked when a button is activated, not when code calls setChecked, so
// filling the page cannot reach this line.
void CSettings::on_m_checkBoxSoundEnable_clicked(bool checked)
{
    m_settings->flagSoundEnable = checked;
}

void CSettings::on_m_checkBoxAutoUpgradeDisable_clicked(bool checked)
{
    if (!m_updatingControls)
        m_settings->flagAutoUpgradeDisable = checked;
}

// Changes one bit of the automation flags and leaves the controls as they are. A caller whose bit
// affects other controls has to refresh them itself, as the tab check box does.
void CSettings::AutomationBit(quint16 bit, bool on)
{
    if (!m_updatingControls)
        SetBits<quint16>(&m_settings->automtion, bit, on);
}

void CSettings::on_m_checkBoxSetTab_clicked(bool checked)
{
    // Checked here as well as in AutomationBit, because the refresh at the end has to be skipped
    // too.
    if (m_updatingControls)
        return;
    AutomationBit(Automation::SwitchTab, checked);
    UpdateControls();
}

void CSettings::on_m_comboBoxTab_currentIndexChanged(int index)
{
    if (!m_updatingControls)
        m_settings->autoSetTab = index;
}

// The automatic save options are independent bits of one field, so they can be combined freely;
// switching one leaves the others as they were.
void CSettings::on_m_checkBoxAutoVxl_clicked(bool checked) { AutomationBit(Automation::SaveData, checked); }
void CSettings::on_m_checkBoxAddDateTimeVxl_clicked(bool checked) { AutomationBit(Automation::TimeStampNames, checked); }
void CSettings::on_m_checkBoxAutoTxt_clicked(bool checked) { AutomationBit(Automation::SaveText, checked); }
void CSettings::on_m_checkBoxAutoCsv_clicked(bool checked) { AutomationBit(Automation::SaveCsv, checked); }
void CSettings::on_m_checkBoxAutoPdf_clicked(bool checked) { AutomationBit(Automation::SavePdf, checked); }
void CSettings::on_m_checkBoxAutoOpenPdf_clicked(bool checked) { AutomationBit(Automation::OpenPdf, checked); }
void CSettings::on_m_checkBoxAutoJpg_clicked(bool checked) { AutomationBit(Automation::SavePicture, checked); }

void CSettings::on_m_checkBoxSettingsAutoReload_clicked(bool checked)
{
    SetBits<quint16>(&m_settings->automtion, Automation::AutoReload, checked);
}

// The two beep options live in loggerStatus, a 32 bit field, and not among the 16 bit automation
// flags; the type given to SetBits has to follow the field.
void CSettings::on_m_checkBoxSettingsBeepButton_clicked(bool checked)
{
    SetBits<quint32>(&m_settings->loggerStatus, LoggerStatus::BeepOnButton, checked);
}

void CSettings::on_m_checkBoxSettingsBeepAlarm_clicked(bool checked)
{
    SetBits<quint32>(&m_settings->loggerStatus, LoggerStatus::BeepOnAlarm, checked);
}

void CSettings::on_m_checkBoxSettingsDoubleCheck_clicked(bool checked)
{
    // The bit stores the double check switched off.
    SetBits<quint16>(&m_settings->automtion, Automation::DoubleCheckOff, !checked);
}

// --- Graph page: any change of a colour or a width is a custom look (theme "-") ---

void CSettings::GraphColor(QColor *setting)
{
    if (m_updatingControls)
        return;
    PickColor(setting);
    // Set before UpdateControls, so that the refresh already works on the custom look.
    m_settings->currentGraphTheme = 0;
    UpdateControls();
    PlotRefresh();
}

// Stores a number of the graph's look and drops the named theme. Spin boxes emit valueChanged also
// when code sets them, so without the guard, filling them with the widths of a theme would come
// back here and turn that theme into the custom one.
void CSettings::GraphWidth(int *setting, int value)
{
    if (m_updatingControls)
        return;
    *setting = value;
    m_settings->currentGraphTheme = 0;
    UpdateControls();
    PlotRefresh();
}

// For display options that are not part of a theme: the current theme stays selected, unlike after
// GraphColor and GraphWidth.
void CSettings::GraphFlag(bool *setting, bool checked)
{
    if (m_updatingControls)
        return;
    *setting = checked;
    UpdateControls();
    PlotRefresh();
}

void CSettings::on_m_pushButtonBackgroundColor_clicked() { GraphColor(&m_settings->backgroundColor); }
void CSettings::on_m_pushButtonCurveColor_clicked() { GraphColor(&m_settings->curveColor); }
void CSettings::on_m_pushButtonCurveColor2_clicked() { GraphColor(&m_settings->curveColor2); }
void CSettings::on_m_pushButtonAlarmHHColor_clicked() { GraphColor(&m_settings->alarmHHColor); }
void CSettings::on_m_pushButtonAlarmHColor_clicked() { GraphColor(&m_settings->alarmHColor); }
void CSettings::on_m_pushButtonAlarmLColor_clicked() { GraphColor(&m_settings->alarmLColor); }
void CSettings::on_m_pushButtonAlarmLLColor_clicked() { GraphColor(&m_settings->alarmLLColor); }
void CSettings::on_m_pushButtonTextColor_clicked() { GraphColor(&m_settings->textColor); }
void CSettings::on_m_pushButtonGridColor_clicked() { GraphColor(&m_settings->gridColor); }
void CSettings::on_m_spinBoxCurveWidth_valueChanged(int value) { GraphWidth(&m_settings->curveWidth, value); }
void CSettings::on_m_spinBoxCurveWidth2_valueChanged(int value) { GraphWidth(&m_settings->curveWidth2, value); }
void CSettings::on_m_spinBoxAlarmWidthHH_valueChanged(int value) { GraphWidth(&m_settings->alarmWidthHH, value); }
void CSettings::on_m_spinBoxAlarmWidthH_valueChanged(int value) { GraphWidth(&m_settings->alarmWidthH, value); }
void CSettings::on_m_spinBoxAlarmWidthL_valueChanged(int value) { GraphWidth(&m_settings->alarmWidthL, value); }
void CSettings::on_m_spinBoxAlarmWidthLL_valueChanged(int value) { GraphWidth(&m_settings->alarmWidthLL, value); }
// The text size takes the path of the widths, so changing it also makes the look a custom one.
void CSettings::on_m_spinBoxTextSize_valueChanged(int value) { GraphWidth(&m_settings->textSize, value); }
void CSettings::on_m_spinBoxGridWidth_valueChanged(int value) { GraphWidth(&m_settings->gridWidth, value); }

// Stores style 1 for lines, where the filled style is 2. The theme is kept, since the alarm style
// does not count as a custom look here.
void CSettings::on_m_radioButtonStyleLines_clicked()
{
    if (m_updatingControls)
        return;
    m_settings->alarmStyle = 1;
    UpdateControls();
    PlotRefresh();
}

// The picture button runs the radio button's handler, so both ways of choosing do exactly the
// same.
void CSettings::on_m_pushButtonAlarmStyleLines_clicked() { on_m_radioButtonStyleLines_clicked(); }

void CSettings::on_m_radioButtonStyleFilled_clicked()
{
    if (m_updatingControls)
        return;
    m_settings->alarmStyle = 2;
    UpdateControls();
    PlotRefresh();
}

void CSettings::on_m_pushButtonAlarmStyleFilled_clicked() { on_m_radioButtonStyleFilled_clicked(); }

void CSettings::on_m_checkBoxZoomFitToScreen_clicked(bool checked) { GraphFlag(&m_settings->zoomFitToScreen, checked); }
void CSettings::on_m_checkBoxShowTitle_clicked(bool checked) { GraphFlag(&m_settings->showTitle, checked); }
void CSettings::on_m_checkBoxShowStatistics_clicked(bool checked) { GraphFlag(&m_settings->showStatistics, checked); }
void CSettings::on_m_checkBoxShowStatisticsTable_clicked(bool checked) { GraphFlag(&m_settings->showStatisticsTable, checked); }
void CSettings::on_m_checkBoxShowLegends_clicked(bool checked) { GraphFlag(&m_settings->showLegends, checked); }

void CSettings::on_m_radioButtonShowLegendSerial_clicked(bool checked)
{
    if (m_updatingControls)
        return;
    // The serial number and the description exclude each other in the legend. The opposite flag is
    // written first because GraphFlag refreshes the controls and the plot at once, and they would
    // otherwise see both flags in the same state.
    m_settings->showLegendDescription = !checked;
    GraphFlag(&m_settings->showLegendSerial, checked);
}

void CSettings::on_m_radioButtonShowLegendDescription_clicked(bool checked)
{
    if (m_updatingControls)
        return;
    m_settings->showLegendSerial = !checked;
    GraphFlag(&m_settings->showLegendDescription, checked);
}

// The guard matters here too: currentIndexChanged also comes when code selects an item, and
// reacting to that would apply the theme again over the stored colours and widths.
void CSettings::on_m_comboBoxTheme_currentIndexChanged(int index)
{
    if (m_updatingControls)
        return;
    SetGraphTheme(index);
    UpdateControls();
    PlotRefresh();
}

// --- Data page ---

void CSettings::DataSection(quint16 bit, bool checked)
{
    if (m_updatingControls)
        return;
    // The last section that is on stays on: a table needs one.
    const bool anyOn = ui->m_checkBoxDataAddSpec->isChecked() || ui->m_checkBoxDataAddAlarms->isChecked()
                       || ui->m_checkBoxDataAddStat->isChecked() || ui->m_checkBoxDataAddData->isChecked();
    // The clicked box already has its new state when the four are read. If Data was the only
    // section on and is unticked, all four are off, anyOn is false and the bit is written as set;
    // the refresh after it then works from a record that still has a section.
    SetBits<quint16>(&m_settings->dataStatus, bit, anyOn ? checked : true);
    UpdateControls();
    TableRefresh();
}

// The three ways to colour cells are separate bits of which just one may be set, so all three are
// cleared before the chosen one is added. The section and alignment bits in the same field are
// kept.
void CSettings::DataColouring(quint16 bit)
{
    if (m_updatingControls)
        return;
    m_settings->dataStatus = quint16((m_settings->dataStatus
                                      & ~(DataStatus::CellsPlain | DataStatus::CellsText | DataStatus::CellsBackground))
                                     | bit);
    UpdateControls();
    TableRefresh();
}

void CSettings::on_m_checkBoxDataAddSpec_clicked(bool checked) { DataSection(DataStatus::Specification, checked); }
void CSettings::on_m_checkBoxDataAddAlarms_clicked(bool checked) { DataSection(DataStatus::Alarms, checked); }
void CSettings::on_m_checkBoxDataAddStat_clicked(bool checked) { DataSection(DataStatus::Statistics, checked); }
void CSettings::on_m_checkBoxDataAddData_clicked(bool checked) { DataSection(DataStatus::Data, checked); }
void CSettings::on_m_radioButtonDataBlack_clicked() { DataColouring(DataStatus::CellsPlain); }
void CSettings::on_m_radioButtonDataTextColor_clicked() { DataColouring(DataStatus::CellsText); }
void CSettings::on_m_radioButtonDataBackgroundColor_clicked() { DataColouring(DataStatus::CellsBackground); }

// This check box and the one for time alignment are two views of a single bit: ticking this one
// sets AlignFirstRecord, ticking the other clears it. Each handler therefore refreshes the
// controls after writing.
void CSettings::on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(bool checked)
{
    if (m_updatingControls)
        return;
    SetBits<quint16>(&m_settings->dataStatus, DataStatus::AlignFirstRecord, checked);
    UpdateControls();
    TableRefresh();
}

void CSettings::on_m_checkBoxDataMultiLinkSyncTime_clicked(bool checked)
{
    if (m_updatingControls)
        return;
    // Inverted on purpose: alignment by time is stored as the absence of AlignFirstRecord.
    SetBits<quint16>(&m_settings->dataStatus, DataStatus::AlignFirstRecord, !checked);
    UpdateControls();
    TableRefresh();
}

void CSettings::on_m_checkBoxDataRoundTime_clicked(bool checked)
{
    if (m_updatingControls)
        return;
    SetBits<quint16>(&m_settings->dataStatus, DataStatus::RoundAlignedTimes, checked);
    UpdateControls();
    TableRefresh();
}

// --- PDF page: colours, widths and options ---

void CSettings::PdfColor(QColor *setting)
{
    if (m_updatingControls)
        return;
    // A choice that gives no valid colour leaves the setting unchanged, so the result needs no
    // test. The PDF look has no theme to reset and the screen plot is not redrawn.
    PickColor(setting);
    UpdateControls();
}

void CSettings::PdfWidth(int *setting, int value)
{
    if (m_updatingControls)
        return;
    *setting = value;
    UpdateControls();
}

// Shared by the report options, each a bit of pdfstatus. The change is only recorded; no plot or
// table is refreshed for it.
void CSettings::PdfOption(quint16 bit, bool checked)
{
    if (m_updatingControls)
        return;
    SetBits<quint16>(&m_settings->pdfstatus, bit, checked);
    UpdateControls();
}

void CSettings::on_m_pushButtonPdfCurveColor_clicked() { PdfColor(&m_settings->curveLogPdfColor); }
void CSettings::on_m_pushButtonPdfCurve2Color_clicked() { PdfColor(&m_settings->curveLog2PdfColor); }
void CSettings::on_m_pushButtonLogPdfAlarmColorHH_clicked() { PdfColor(&m_settings->logPdfAlarmColorHH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorH_clicked() { PdfColor(&m_settings->logPdfAlarmColorH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorL_clicked() { PdfColor(&m_settings->logPdfAlarmColorL); }
void CSettings::on_m_pushButtonLogPdfAlarmColorLL_clicked() { PdfColor(&m_settings->logPdfAlarmColorLL); }
void CSettings::on_m_spinBoxPdfCurveWidth_valueChanged(int value) { PdfWidth(&m_settings->curveLogPdfWidth, value); }
void CSettings::on_m_spinBoxPdfCurve2Width_valueChanged(int value) { PdfWidth(&m_settings->curveLog2PdfWidth, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value) { PdfWidth(&m_settings->logPdfAlarmWidthHH, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value) { PdfWidth(&m_settings->logPdfAlarmWidthH, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value) { PdfWidth(&m_settings->logPdfAlarmWidthL, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value) { PdfWidth(&m_settings->logPdfAlarmWidthLL, value); }

void CSettings::on_m_pushButtonLogPdfDefault_clicked()
{
    // The defaults go into the record first and the controls are then refreshed from it, as with a
    // graph theme.
    SetPdfDefault();
    UpdateControls();
}

void CSettings::on_m_checkBoxPdfAddData_clicked(bool checked) { PdfOption(PdfStatus::DataPages, checked); }
void CSettings::on_m_checkBoxPdfOpen_clicked(bool checked) { PdfOption(PdfStatus::OpenAfter, checked); }
void CSettings::on_m_checkBoxPdfAddMkt_clicked(bool checked) { PdfOption(PdfStatus::Mkt, checked); }
void CSettings::on_m_checkBoxPdfGraphFill_clicked(bool checked) { PdfOption(PdfStatus::FillTraces, checked); }
void CSettings::on_m_checkBoxPdfAddLegend_clicked(bool checked) { PdfOption(PdfStatus::LegendTable, checked); }

// --- PDF page: report range of the current logger ---

void CSettings::EditRange(int channel, const std::function<void(CLoggerDriver::reportRange &)> &edit)
{
    // Part of the rule that only the user's edits reach the driver. The report range belongs to
    // the logger's driver and not to the settings record.
    if (m_updatingControls)
        return;
    // Without a driver for the channel there is no range to change, and the edit is dropped
    // silently.
    CLoggerDriver *driver = RangeDriver(channel);
    if (!driver)
        return;
    // Reads the whole range, lets the caller change some fields of the copy and hands it back, so
    // the fields not edited keep their values. The edit runs before this function returns, which
    // is why the date handlers may capture their argument by reference.
    CLoggerDriver::reportRange range = driver->ReportRange(channel);
    edit(range);
    driver->SetReportRange(channel, range);
}

// Only the flag changes; the bounds and times stay in the range. Controls numbered 1 belong to
// channel 0 and those numbered 2 to channel 1.
void CSettings::on_m_checkBoxManualRange1_clicked(bool checked)
{
    EditRange(0, [checked](CLoggerDriver::reportRange &r) { r.manual = checked; });
}

void CSettings::on_m_checkBoxManualRange2_clicked(bool checked)
{
    EditRange(1, [checked](CLoggerDriver::reportRange &r) { r.manual = checked; });
}

// Editing any bound makes the range manual. The guard comes first because dateTimeChanged is also
// emitted when code sets the editor; showing an automatic range would otherwise turn it into a
// manual one.
void CSettings::on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime &dateTime)
{
    if (m_updatingControls)
        return;
    // setChecked does not emit clicked, so the check box's own handler does not run. The tick is
    // therefore only the display, and the edit below has to set r.manual itself.
    ui->m_checkBoxManualRange1->setChecked(true);
    EditRange(0, [&dateTime](CLoggerDriver::reportRange &r) { r.manual = true; r.start = dateTime; });
}

void CSettings::on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime &dateTime)
{
    if (m_updatingControls)
        return;
    ui->m_checkBoxManualRange1->setChecked(true);
    EditRange(0, [&dateTime](CLoggerDriver::reportRange &r) { r.manual = true; r.end = dateTime; });
}

// Same steps as for the first channel, on channel 1 and its own check box; the two ranges are
// edited independently.
void CSettings::on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime &dateTime)
{
    if (m_updatingControls)
        return;
    ui->m_checkBoxManualRange2->setChecked(true);
    EditRange(1, [&dateTime](CLoggerDriver::reportRange &r) { r.manual = true; r.start = dateTime; });
}

void CSettings::on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime &dateTime)
{
    if (m_updatingControls)
        return;
    ui->m_checkBoxManualRange2->setChecked(true);
    EditRange(1, [&dateTime](CLoggerDriver::reportRange &r) { r.manual = true; r.end = dateTime; });
}

// Spin boxes deliver whole numbers, in line with the temperature switch, which rounds a manual
// range of channel 0 to whole degrees.
void CSettings::on_m_spinBoxPdfRangeMaxY1_valueChanged(int value)
{
    if (m_updatingControls)
        return;
    ui->m_checkBoxManualRange1->setChecked(true);
    EditRange(0, [value](CLoggerDriver::reportRange &r) { r.manual = true; r.high = value; });
}

void CSettings::on_m_spinBoxPdfRangeMinY1_valueChanged(int value)
{
    if (m_updatingControls)
        return;
    ui->m_checkBoxManualRange1->setChecked(true);
    EditRange(0, [value](CLoggerDriver::reportRange &r) { r.manual = true; r.low = value; });
}

void CSettings::on_m_spinBoxPdfRangeMaxY2_valueChanged(int value)
{
    if (m_updatingControls)
        return;
    ui->m_checkBoxManualRange2->setChecked(true);
    EditRange(1, [value](CLoggerDriver::reportRange &r) { r.manual = true; r.high = value; });
}

void CSettings::on_m_spinBoxPdfRangeMinY2_valueChanged(int value)
{
    if (m_updatingControls)
        return;
    ui->m_checkBoxManualRange2->setChecked(true);
    EditRange(1, [value](CLoggerDriver::reportRange &r) { r.manual = true; r.low = value; });
}

// Both channels take the screen graph's one view: its value axis and the
// records at its left and right edges.
void CSettings::RangeFromGraph(int channel)
{
    // The view is filled as left record, lowest value, right record, highest value. It is asked
    // for only when the logger, the driver and the main window all exist, which also keeps the
    // dereference of the logger valid. If there is no view, the range stays unchanged.
    loggerStruct *logger = Logger();
    CLoggerDriver *driver = RangeDriver(channel);
    int view[4] = {0, 0, 0, 0};
    if (logger && driver && m_mainWindow && m_mainWindow->GetCurrentViewCoordinate(*logger, view)) {
        CLoggerDriver::reportRange range = driver->ReportRange(channel);
        // A range copied from the graph has to be marked manual, like one typed in.
        range.manual = true;
        range.low = view[1];
        range.high = view[3];
        // Record numbers become times by counting sampling intervals in seconds: with a start at
        // 08:00 and an interval of 300, record 12 lies 3600 seconds later, at 09:00. The product
        // is formed in 64 bits, as 3,000,000 records of 900 seconds would exceed a 32 bit int.
        range.start = logger->startTime.addSecs(qint64(view[0]) * logger->samplingInterval);
        range.end = logger->startTime.addSecs(qint64(view[2]) * logger->samplingInterval);
        driver->SetReportRange(channel, range);
    }
    // Runs whether or not a view was found, so the page is refreshed from the driver's range in
    // both cases.
    UpdateControls();
}

void CSettings::on_m_pushButtonPdfRangeGetFromGraph1_clicked() { RangeFromGraph(0); }
void CSettings::on_m_pushButtonPdfRangeGetFromGraph2_clicked() { RangeFromGraph(1); }

// --- Calibration page ---

void CSettings::on_m_pushButtonCalHomePath_clicked()
{
    ChooseDirectory(&m_settings->CalHomePath, tr("%1 Calibration Path"));
}

// Follows the rule of the home path: a refused folder does not replace the stored calibration
// path.
void CSettings::on_m_lineEditSettingsCalHomePath_editingFinished()
{
    const QString folder = ui->m_lineEditSettingsCalHomePath->text();
    if (OutputFolderAllowed(folder))
        m_settings->CalHomePath = folder;
}

// The calibration options are plain flags of the record. They are written without a guard, since
// clicked is not emitted when code sets the tick.
void CSettings::on_m_checkBoxRawData_clicked(bool checked) { m_settings->flagRawData = checked; }
void CSettings::on_m_checkBoxExtBrute_clicked(bool checked) { m_settings->flagExtBrute = checked; }
void CSettings::on_m_checkBoxForceLcdOn_clicked(bool checked) { m_settings->flagForceLcdOn = checked; }
void CSettings::on_m_checkBoxCalAsFound_clicked(bool checked) { m_settings->flagCalAsFound = checked; }
void CSettings::on_m_checkBoxCalValidDisable_clicked(bool checked) { m_settings->flagCalValidDisable = checked; }

// --- User / Admin page: read by the user administration at the next start ---

void CSettings::on_m_radioButtonUALocal_clicked()
{
    if (m_updatingControls)
        return;
    // 0 selects the local files and 1 the remote path. The path itself is kept when switching to
    // local, so it is still there on switching back.
    m_settings->modeRemoteFilePathUA = 0;
    UpdateControls();
}

void CSettings::on_m_radioButtonUARemote_clicked()
{
    if (m_updatingControls)
        return;
    m_settings->modeRemoteFilePathUA = 1;
    UpdateControls();
}

void CSettings::on_m_pushButtonUAPath_clicked()
{
    // The last argument marks this as a folder not meant for output, so it is checked in the same
    // way as the path typed into the editor.
    ChooseDirectory(&m_settings->filePathUA, tr("%1 User / Admin Path"), false);
}

void CSettings::on_m_pushButtonUAPathDefault_clicked()
{
    m_settings->filePathUA = QString::fromLatin1(DefaultUAFolder);
    UpdateControls();
}

void CSettings::on_m_lineEditUARemotePath_editingFinished()
{
    if (m_updatingControls)
        return;
    const QString folder = ui->m_lineEditUARemotePath->text();
    if (OutputFolderAllowed(folder, true))
        m_settings->filePathUA = folder;
    // Called after a refusal as well, so that the controls follow the stored path and not the text
    // that was turned down.
    UpdateControls();
}

// --- Admin page ---

void CSettings::on_m_lineEditSettingsAdminCalCertServerAddress_editingFinished()
{
    // editingFinished comes on Return or when the editor loses the focus, so the record takes the
    // finished text and not every keystroke. The user and password editors below work the same
    // way.
    m_settings->calCertServerAddress = ui->m_lineEditSettingsAdminCalCertServerAddress->text();
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpUser_editingFinished()
{
    m_settings->calCertFtpUser = ui->m_lineEditSettingsAdminCalCertFtpUser->text();
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpPass_editingFinished()
{
    m_settings->calCertFtpPass = ui->m_lineEditSettingsAdminCalCertFtpPass->text();
}
