// Main window: the production tab's handlers and what the production sequence
// asks of the window (status line, version comparison, password, chamber place).
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "loggers/loggerfamilies.h"
#include "platform/prompter.h"
#include "service/production/cproduction.h"
#include "shared/version.h"

#include <QRegularExpression>

// --- what the production sequence asks of the window ---

void MainWindow::SetProdInfo(const QString &text)
{
    // The colour follows from the wording of the text alone, so a changed status message can
    // change its colour. It is set on the production label whichever tab is in front.
    const productionOutcome outcome = ProductionOutcome(text);
    if (outcome == productionOutcome::Failed)
        ui->m_labelProdInfo->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    else if (outcome == productionOutcome::Passed)
        ui->m_labelProdInfo->setStyleSheet(QStringLiteral("color: rgb(0, 160, 0);"));
    else
        ui->m_labelProdInfo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    // The text goes to the label of the tab in front, production or template. With another tab in
    // front neither label changes its text.
    QWidget *page = ui->m_tabWidget->currentWidget();
    if (page == ui->m_tabProduction)
        ui->m_labelProdInfo->setText(text);
    else if (page == ui->m_tabTemplate)
        ui->m_labelTemplateButtonInfo->setText(text);
}

// The two versions are compared as text, character by character: "1.5" and "1.50" differ, and two
// empty fields count as equal. The configuration tab must already show the logger in question,
// because its field is what is read.
bool MainWindow::CompareVersions()
{
    return ui->m_lineEditConfFirmwareVersion->text() == ui->m_lineEditProdVersion->text();
}

void MainWindow::SetPassword(quint64 recordId, const QString &text)
{
    // Given for the run's logger only, also while another one is current.
    const int index = m_mainApp->IndexOfRecord(recordId);
    // The record can be gone by the time the password arrives; it is then dropped rather than
    // given to another logger.
    if (index < 0)
        return;
    m_mainApp->m_loggers[index].givenPassword = text;
    // The controls show the current logger, so a password for another one needs no refresh.
    if (index == m_mainApp->m_currentLogger)
        UpdateControls();
}

// All three pointers are written without a check, so each must point to an int.
void MainWindow::GetProdCalPos(int *row, int *column, int *level)
{
    *row = ui->m_spinBoxProdCalRow->value();
    *column = ui->m_spinBoxProdCalCol->value();
    *level = ui->m_spinBoxProdCalLevel->value();
}

void MainWindow::IncreaseProdCalPos()
{
    // Row and column run from 1 to one below their box's maximum; the level is
    // the operator's.
    int column = ui->m_spinBoxProdCalCol->value();
    // The row moves first and the column follows only when the row wraps, as digits carry.
    int row = ui->m_spinBoxProdCalRow->value() + 1;
    // With a row maximum of 9, row 8 gives 9, which wraps to row 1 and moves column 2 to 3.
    if (row >= ui->m_spinBoxProdCalRow->maximum()) {
        row = 1;
        // When the column reaches its maximum too, the position starts again at row 1, column 1,
        // with the level unchanged.
        if (++column >= ui->m_spinBoxProdCalCol->maximum())
            column = 1;
    }
    // The earlier value is kept and put back, not simply set to false: a call made during a
    // running update must not lift that update's guard. While the flag is up, handlers that test
    // it ignore the signals setValue sends.
    const bool updating = m_updatingControls;
    m_updatingControls = true;
    ui->m_spinBoxProdCalCol->setValue(column);
    ui->m_spinBoxProdCalRow->setValue(row);
    m_updatingControls = updating;
}

// --- option boxes ---

void MainWindow::ProdOptionClicked(quint32 bit, bool checked, bool refresh)
{
    // While the controls are being filled from the settings, a box must not write its state back
    // into them.
    if (m_updatingControls)
        return;
    // This is a reference, so each step below changes the settings themselves and the save further
    // down includes the exclusions.
    quint32 &status = m_mainApp->m_settings.prodStatus;
    // The other bits stay as they are: with a status of 0x6, ticking 0x8 gives 0xE, and unticking
    // 0x4 gives 0x2.
    status = checked ? status | bit : status & ~bit;
    // Calibration from the server replaces a clean calibration and the
    // statement of accuracy, and either of those replaces it.
    if (checked && (bit == 0x8000 || bit == 0x10000))
        status &= ~quint32(0x40000);
    // From 0x18000, ticking 0x40000 first gives 0x58000 and then 0x40000. Unticking clears just
    // its own bit and does not bring back the options it had replaced.
    if (checked && bit == 0x40000)
        status &= ~quint32(0x8000 | 0x10000);
    SaveSettings();
    // An exclusion above clears bits whose boxes are still ticked on the screen. The handlers of
    // those three bits therefore pass true for refresh.
    if (refresh)
        UpdateControls();
}

void MainWindow::on_m_checkBoxProdStressTestEnable_clicked(bool checked)
{
    // Tested before the right, so that filling the controls can never raise a refusal.
    if (m_updatingControls)
        return;
    // Production writes to every logger plugged in next: it is armed with
    // the Configure right only.
    if (checked && !CheckRight(WindowRules::Right::Configure)) {
        // The click has already ticked the box, so a refusal must untick it. setChecked does not
        // send clicked, so this handler is not entered again. Disarming asks for no right.
        ui->m_checkBoxProdStressTestEnable->setChecked(false);
        return;
    }
    // Production is never stored as on: the bit is not saved here.
    settingStruct &settings = m_mainApp->m_settings;
    // Only the lowest bit changes, and only in memory; this is why ProdOptionClicked, which saves,
    // is not used.
    settings.prodStatus = checked ? settings.prodStatus | 0x1u : settings.prodStatus & ~0x1u;
    // An empty serial field is filled by the same path as the generate button, on arming and on
    // disarming alike.
    if (ui->m_lineEditProdSerial->text().isEmpty())
        on_m_pushButtonProdGenerateSerial_clicked();
}

// Each handler ties one box to one bit of prodStatus. The value is part of the saved settings, so
// a box must keep its bit: with another number, a status saved earlier would switch on the wrong
// option.
void MainWindow::on_m_checkBoxProdStopLogger_clicked(bool checked) { ProdOptionClicked(0x2, checked, false); }
void MainWindow::on_m_checkBoxProdSaveVxl_clicked(bool checked) { ProdOptionClicked(0x4, checked, false); }
void MainWindow::on_m_checkBoxProdSaveTxt_clicked(bool checked) { ProdOptionClicked(0x8, checked, false); }
void MainWindow::on_m_checkBoxProdSaveCsv_clicked(bool checked) { ProdOptionClicked(0x10, checked, false); }
void MainWindow::on_m_checkBoxProdSavePdf_clicked(bool checked) { ProdOptionClicked(0x20, checked, false); }
void MainWindow::on_m_checkBoxProdSaveLoggerPdf_clicked(bool checked) { ProdOptionClicked(0x40, checked, false); }
void MainWindow::on_m_checkBoxProdSaveJpg_clicked(bool checked) { ProdOptionClicked(0x80, checked, false); }
void MainWindow::on_m_checkBoxProdConfigure_clicked(bool checked) { ProdOptionClicked(0x100, checked, true); }
void MainWindow::on_m_checkBoxProdUpgradeFirmware_clicked(bool checked) { ProdOptionClicked(0x200, checked, true); }
void MainWindow::on_m_checkBoxProdSerialNumber_clicked(bool checked) { ProdOptionClicked(0x400, checked, true); }
void MainWindow::on_m_checkBoxProdReadSensor_clicked(bool checked) { ProdOptionClicked(0x800, checked, true); }
void MainWindow::on_m_checkBoxProdTurnOffLogger_clicked(bool checked) { ProdOptionClicked(0x1000, checked, false); }
void MainWindow::on_m_checkBoxProdCheckVersion_clicked(bool checked) { ProdOptionClicked(0x2000, checked, true); }
void MainWindow::on_m_checkBoxProdBarcodeReader_clicked(bool checked) { ProdOptionClicked(0x4000, checked, true); }
void MainWindow::on_m_checkBoxProdCleanCalibration_clicked(bool checked)
{
    ProdOptionClicked(0x8000, checked, true);
}
void MainWindow::on_m_checkBoxProdStatementOfAccuracy_clicked(bool checked)
{
    ProdOptionClicked(0x10000, checked, true);
}
void MainWindow::on_m_checkBoxProdDoubleCheck_clicked(bool checked) { ProdOptionClicked(0x20000, checked, true); }
// The refresh is needed here: ticking this box may clear the clean calibration and statement of
// accuracy bits, and their boxes have to follow.
void MainWindow::on_m_checkBoxProdGetCalibration_clicked(bool checked) { ProdOptionClicked(0x40000, checked, true); }
void MainWindow::on_m_checkBoxProdCreateStatementOfAccuracy_clicked(bool checked)
{
    ProdOptionClicked(0x80000, checked, true);
}
void MainWindow::on_m_checkBoxProdCheckTime_clicked(bool checked) { ProdOptionClicked(0x100000, checked, true); }
void MainWindow::on_m_checkBoxProdCheckHistory_clicked(bool checked) { ProdOptionClicked(0x200000, checked, true); }
void MainWindow::on_m_checkBoxProdIncDescriptionNumber_clicked(bool checked)
{
    ProdOptionClicked(0x400000, checked, true);
}
void MainWindow::on_m_checkBoxProdCheckNbRecMin_clicked(bool checked) { ProdOptionClicked(0x800000, checked, true); }
void MainWindow::on_m_checkBoxProdCheckNbReset_clicked(bool checked) { ProdOptionClicked(0x1000000, checked, true); }
void MainWindow::on_m_checkBoxProdCheckBattMin_clicked(bool checked) { ProdOptionClicked(0x2000000, checked, true); }
void MainWindow::on_m_checkBoxProdCalPos_clicked(bool checked) { ProdOptionClicked(0x4000000, checked, true); }
void MainWindow::on_m_checkBoxProdDescription_clicked(bool checked) { ProdOptionClicked(0x8000000, checked, true); }

// --- fields ---

void MainWindow::ProdFieldEdited(QString settingStruct::*field, const QString &text, bool refresh)
{
    // A combo box reports a changed index also when code fills it, so without this test a refresh
    // could overwrite the setting it is about to show.
    if (m_updatingControls)
        return;
    // The pointer to member picks the setting, which lets one function serve every QString field.
    m_mainApp->m_settings.*field = text;
    SaveSettings();
    if (refresh)
        UpdateControls();
}

void MainWindow::on_m_lineEditProdPath_editingFinished()
{
    // The guard comes first, so the folder is examined only for the operator's own input. A
    // refused folder leaves the stored path as it was.
    if (m_updatingControls || !OutputFolderAllowed(ui->m_lineEditProdPath->text()))
        return;
    ProdFieldEdited(&settingStruct::prodPath, ui->m_lineEditProdPath->text(), true);
}

void MainWindow::on_m_lineEditProdVersion_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodVersion, ui->m_lineEditProdVersion->text(), false);
}

// The limits are stored as the text typed, with no conversion or range check, so code that
// compares them must cope with an empty or non-numeric entry.
void MainWindow::on_m_lineEditProdNbRecMin_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodNbRecMin, ui->m_lineEditProdNbRecMin->text(), false);
}

void MainWindow::on_m_lineEditProdBatt_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodBattMin, ui->m_lineEditProdBatt->text(), false);
}

void MainWindow::on_m_lineEditNbResetMax_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodNbReset, ui->m_lineEditNbResetMax->text(), false);
}

void MainWindow::on_m_lineEditProdTempMin_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodTempMin, ui->m_lineEditProdTempMin->text(), false);
}

void MainWindow::on_m_lineEditProdTempMax_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodTempMax, ui->m_lineEditProdTempMax->text(), false);
}

void MainWindow::on_m_lineEditProdHumMin_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodHumMin, ui->m_lineEditProdHumMin->text(), false);
}

void MainWindow::on_m_lineEditProdHumMax_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodHumMax, ui->m_lineEditProdHumMax->text(), false);
}

// Callers stop on false, and the operator has been told by then. A button passes a null field,
// since it has no typed text to take back; current is then unused.
bool MainWindow::ProdFileChangeAllowed(QLineEdit *field, const QString &current)
{
    // The next armed run writes this template to every logger plugged in and
    // flashes this firmware: choosing them needs the right that arming needs.
    if (WindowRules::Allows(CurrentRights(), WindowRules::Right::Configure))
        return true;
    // The stored path returns before the message opens, so the field does not show a file that is
    // not in effect.
    if (field)
        field->setText(current);
    Prompter::Warning(this, WindowRules::RefusedText());
    return false;
}

void MainWindow::on_m_lineEditProdTemplate_editingFinished()
{
    const QString &current = m_mainApp->m_settings.prodTemplate;
    const QString typed = ui->m_lineEditProdTemplate->text();
    // Leaving the field with its text unchanged asks for no right, so a user without it can tab
    // through without a warning.
    if (m_updatingControls || (typed != current && !ProdFileChangeAllowed(ui->m_lineEditProdTemplate, current)))
        return;
    ProdFieldEdited(&settingStruct::prodTemplate, typed, false);
}

void MainWindow::on_m_lineEditProdFirmwareFile_editingFinished()
{
    const QString &current = m_mainApp->m_settings.prodFirmwarePath;
    const QString typed = ui->m_lineEditProdFirmwareFile->text();
    if (m_updatingControls || (typed != current && !ProdFileChangeAllowed(ui->m_lineEditProdFirmwareFile, current)))
        return;
    // The firmware path is not stored through ProdFieldEdited, because SetProductionFirmwareFile
    // has to take it.
    ProdFirmwareFileChosen(typed);
}

void MainWindow::ProdFirmwareFileChosen(const QString &path)
{
    // The same file again keeps the line it was fetched or chosen for.
    if (m_updatingControls || path == m_mainApp->m_settings.prodFirmwarePath)
        return;
    m_mainApp->SetProductionFirmwareFile(path, nullptr);
    SaveSettings();
}

void MainWindow::on_m_lineEditProdDescription_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodDescription, ui->m_lineEditProdDescription->text(), false);
}

void MainWindow::on_m_lineEditProdDescriptionNumber_editingFinished()
{
    ProdFieldEdited(&settingStruct::prodDescriptionNumber, ui->m_lineEditProdDescriptionNumber->text(), true);
}

void MainWindow::on_m_comboBoxProdDeviceType_currentIndexChanged(int index)
{
    // The name is stored, not its place in the list, so a saved choice survives a reordered list.
    Q_UNUSED(index);
    ProdFieldEdited(&settingStruct::prodDeviceName, ui->m_comboBoxProdDeviceType->currentText(), true);
}

void MainWindow::on_m_lineEditProdSerial_editingFinished()
{
    if (m_updatingControls)
        return;
    settingStruct &settings = m_mainApp->m_settings;
    // The serial is stored whatever its first characters are; the table below decides only whether
    // it is also remembered for a family.
    settings.prodSerial = ui->m_lineEditProdSerial->text();
    // The last serial typed for each family code is kept: generation continues
    // only a family with such a history.
    const struct {
        // Each code is paired with the setting that holds its latest serial. A new family needs a
        // row here and a member of its own.
        const char *code;
        QString settingStruct::*latest;
    } codes[] = {
        {"4S", &settingStruct::latestProdSerial4S}, {"4M", &settingStruct::latestProdSerial4M},
        {"XQ", &settingStruct::latestProdSerialXQ}, {"XJ", &settingStruct::latestProdSerialXJ},
        {"5L", &settingStruct::latestProdSerial5L},
    };
    // "4M0123" gives "4M" and is kept in latestProdSerial4M. The comparison heeds case, and a
    // serial shorter than two characters matches no row.
    const QString head = settings.prodSerial.left(2);
    for (const auto &code : codes)
        if (head == QLatin1String(code.code))
            settings.*code.latest = settings.prodSerial;
    SaveSettings();
}

// --- buttons ---

void MainWindow::ProdPathChosen(QString settingStruct::*field, const QString &chosen)
{
    // A cancelled dialog changes nothing and saves nothing.
    if (chosen.isEmpty())
        return;
    // Only the output folder is examined here. The right to choose a template has to be settled by
    // the caller before the dialog opens.
    if (field == &settingStruct::prodPath && !OutputFolderAllowed(chosen))
        return;
    m_mainApp->m_settings.*field = chosen;
    SaveSettings();
    UpdateControls();
}

void MainWindow::on_m_pushButtonProdPath_clicked()
{
    settingStruct &settings = m_mainApp->m_settings;
    ProdPathChosen(&settingStruct::prodPath, Prompter::Instance().ExistingDirectory(
                                                 this, tr("%1 Home Path").arg(Version::AppName()), settings.prodPath));
}

void MainWindow::on_m_pushButtonProdGenerateSerial_clicked()
{
    settingStruct &settings = m_mainApp->m_settings;
    // Without a production object the serial stays as it is, and the refresh below shows the
    // stored one again.
    if (m_mainApp->m_production)
        settings.prodSerial = m_mainApp->m_production->GenerateSerial(&settings);
    UpdateControls();
}

void MainWindow::on_m_pushButtonProdGetVersion_clicked()
{
    // The version is copied from the field that CompareVersions reads, so the two agree until
    // either one changes.
    m_mainApp->m_settings.prodVersion = ui->m_lineEditConfFirmwareVersion->text();
    UpdateControls();
}

void MainWindow::on_m_pushButtonProdGetLatest_clicked()
{
    // The image that arrives becomes the production's firmware file.
    if (m_updatingControls || !ProdFileChangeAllowed(nullptr, QString()))
        return;
    // The newest image is downloaded and handed to this tab by the 1 s timer.
    if (const loggerStruct *logger = CurrentLogger())
        m_mainApp->RequestFirmwareList(*logger, true);
}

void MainWindow::on_m_pushButtonProdGetNbRec_clicked()
{
    // "Memory Used: 45% 1234/16000": the records used, the number before "/".
    const QString label = ui->m_labelProgressBar->text();
    const int colon = label.indexOf(QLatin1Char(':'));
    // The search starts after the colon, so a slash earlier in the label is not taken for the
    // separator.
    const int slash = label.indexOf(QLatin1Char('/'), colon + 1);
    if (colon < 0 || slash < 0)
        return;
    // For the label above, the colon is at 11 and the slash at 21, so the nine characters " 45%
    // 1234" are split into "45%" and "1234". The last word is taken, which also works when no
    // percentage stands before it.
    const QStringList words = label.mid(colon + 1, slash - colon - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    m_mainApp->m_settings.prodNbRecMin = words.last();
    UpdateControls();
}

void MainWindow::on_m_pushButtonProdGetBatt_clicked()
{
    // The battery level is read from the button's caption. A caption without both signs carries
    // none, and the stored minimum stays.
    const QString caption = ui->m_pushButtonConfigureLogger->text();
    if (!caption.contains(QLatin1Char('=')) || !caption.contains(QLatin1Char('%')))
        return;
    // A caption containing "= 87%" yields "87". The digits must stand directly between "= " and
    // the percent sign, so "= 87 %" does not match.
    static const QRegularExpression battery(QStringLiteral("= (\\d+)%"));
    const QRegularExpressionMatch match = battery.match(caption);
    if (!match.hasMatch())
        return;
    m_mainApp->m_settings.prodBattMin = match.captured(1);
    UpdateControls();
}

void MainWindow::on_m_pushButtonProdTemplatePath_clicked()
{
    settingStruct &settings = m_mainApp->m_settings;
    // The right is asked for before the dialog opens, so nobody picks a file only to be refused;
    // ProdPathChosen does not ask for it.
    if (!ProdFileChangeAllowed(nullptr, QString()))
        return;
    ProdPathChosen(&settingStruct::prodTemplate,
                   Prompter::Instance().OpenFileName(this, tr("%1 Template File Open").arg(Version::AppName()),
                                                     settings.prodTemplate,
                                                     tr("%1 (*%2);;").arg(Version::AppName(), QStringLiteral(".vxl"))));
}

void MainWindow::on_m_pushButtonFirmwareFilePath_clicked()
{
    if (!ProdFileChangeAllowed(nullptr, QString()))
        return;
    const QString chosen = Prompter::Instance().OpenFileName(
        this, tr("%1 File Open").arg(Version::AppName()), m_mainApp->m_settings.prodFirmwarePath,
        tr("%1 (*.hex);;%2 (*.vxf)").arg(Version::AppName(), Version::AppName()));
    // A cancelled dialog changes nothing and saves nothing.
    if (chosen.isEmpty())
        return;
    ProdFirmwareFileChosen(chosen);
    // ProdFirmwareFileChosen does not refresh the controls, so the chosen path is shown from here.
    UpdateControls();
}

void MainWindow::on_m_pushButtonProdGetDescriptionName_clicked()
{
    if (m_updatingControls)
        return;
    const QString description = ui->m_lineEditConfDeviceDescription->text();
    const int bar = description.indexOf(QLatin1Char('|'));
    // A description without a bar has no number to offer, and the field keeps its text.
    if (bar < 0)
        return;
    // Everything from the first bar on is taken and all bars are removed: "Probe|7" gives "7", and
    // "Probe|7|2" gives "72".
    ui->m_lineEditProdDescriptionNumber->setText(description.mid(bar).remove(QLatin1Char('|')));
}
