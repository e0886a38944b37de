// Main window: configuration tab, identity, password, trip counters and options.
// Every edit goes into the record the tab shows (TabLogger) and, through its
// driver, the header; none while another record is current and not yet shown.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "documents/clcdmenu.h"
#include "documents/cpass.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/textfieldvalidator.h"
#include "loggers/loggerforms.h"
#include "platform/prompter.h"

#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// Without a logger: the description and password fields every family with a
// logger has (32 and 16 UTF-8 bytes, each with its closing zero).
constexpr int kDescriptionField = 33;
constexpr int kPasswordField = 17;
constexpr quint32 kCalibrationRequest = 0x200;

// Characters a description may not hold: it names folders and files.
QString CleanDescription(const QString &text)
{
    static const QRegularExpression forbidden(QStringLiteral("[<>:\"/\\\\?*\\x00-\\x1F\\x7F]"));
    QString clean = text;
    clean.remove(forbidden);
    while (clean.endsWith(QLatin1Char('.')))
        clean.chop(1);
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    return clean;
}

// A decimal 32-bit number; 0 for anything else.
qint32 TripNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

CTextFieldValidator *Limit(QLineEdit *edit)
{
    return qobject_cast<CTextFieldValidator *>(const_cast<QValidator *>(edit->validator()));
}

// The edit set to what its field holds of its text; true when it had to be cut
// (text set from outside the keyboard: the validator refuses typing and pasting).
bool Fit(QLineEdit *edit)
{
    const CTextFieldValidator *limit = Limit(edit);
    const QString text = edit->text();
    if (!limit || limit->Fitted(text).size() == text.size())
        return false;
    edit->setText(limit->Fitted(text));
    return true;
}

}  // namespace

void MainWindow::InstallTextLimits()
{
    ui->m_lineEditConfDeviceDescription->setValidator(new CTextFieldValidator(this, kDescriptionField));
    ui->m_lineEditConfDeviceName->setValidator(new CTextFieldValidator(this));
    ui->m_lineEditConfDeviceSerial->setValidator(new CTextFieldValidator(this));
    ui->m_lineEditConfPassword->setValidator(new CTextFieldValidator(this, kPasswordField));
}

void MainWindow::LimitIdentityEdits()
{
    const loggerStruct *logger = CurrentLogger();
    const CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    auto field = [driver](CLoggerDriver::IdentityField which, int fallback) {
        return driver ? driver->IdentityTextField(which) : CLoggerDriver::textField{-1, fallback, false};
    };
    const std::pair<QLineEdit *, CLoggerDriver::textField> edits[] = {
        {ui->m_lineEditConfDeviceDescription, field(CLoggerDriver::IdentityField::Description, kDescriptionField)},
        {ui->m_lineEditConfDeviceName, field(CLoggerDriver::IdentityField::Model, 0)},
        {ui->m_lineEditConfDeviceSerial, field(CLoggerDriver::IdentityField::Serial, 0)},
    };
    for (const auto &[edit, where] : edits) {
        if (CTextFieldValidator *limit = Limit(edit)) {
            // A family without the field keeps the description rule of the others.
            const int length = where.length > 0 ? where.length : (edit == ui->m_lineEditConfDeviceDescription
                                                                      ? kDescriptionField : 0);
            limit->SetField(length, where.latin1);
        }
    }
}

QList<QPair<int, QString>> MainWindow::AskedIdentityTexts() const
{
    QList<QPair<int, QString>> asked;
    asked.append({int(CLoggerDriver::IdentityField::Description), ui->m_lineEditConfDeviceDescription->text()});
    // An empty model or serial asks for none: the logger keeps its own.
    if (!ui->m_lineEditConfDeviceName->text().isEmpty())
        asked.append({int(CLoggerDriver::IdentityField::Model), ui->m_lineEditConfDeviceName->text()});
    if (!ui->m_lineEditConfDeviceSerial->text().isEmpty())
        asked.append({int(CLoggerDriver::IdentityField::Serial), ui->m_lineEditConfDeviceSerial->text()});
    return asked;
}

void MainWindow::on_m_lineEditConfDeviceDescription_textChanged(const QString &text)
{
    if (m_updatingControls)
        return;
    const QString clean = CleanDescription(text);
    if (clean != text) {
        const QSignalBlocker block(ui->m_lineEditConfDeviceDescription);
        ui->m_lineEditConfDeviceDescription->setText(clean);
    }
    loggerStruct *logger = TabLogger();
    if (!logger || !logger->m_driver || !logger->m_driver->CanConfigure())
        return;
    // Text set from outside the keyboard is cut to what the field holds; this
    // handler then runs again on the shortened text.
    if (Fit(ui->m_lineEditConfDeviceDescription))
        return;
    logger->description = logger->m_driver->SetIdentityText(CLoggerDriver::IdentityField::Description,
                                                            ui->m_lineEditConfDeviceDescription->text());
}

void MainWindow::on_m_lineEditConfDeviceDescription_editingFinished()
{
    Fit(ui->m_lineEditConfDeviceDescription);
}

void MainWindow::on_m_lineEditConfDeviceName_editingFinished()
{
    // A field left after another logger became current (the tick's tab
    // switch, its password prompt) holds the shown logger's text, not that one's.
    loggerStruct *logger = TabLogger();
    if (m_updatingControls || !logger || !logger->m_driver || !logger->m_driver->CanConfigure())
        return;
    Fit(ui->m_lineEditConfDeviceName);
    logger->modelName = logger->m_driver->SetIdentityText(CLoggerDriver::IdentityField::Model,
                                                          ui->m_lineEditConfDeviceName->text());
}

void MainWindow::on_m_lineEditConfDeviceSerial_editingFinished()
{
    // A field left after another logger became current (the tick's tab
    // switch, its password prompt) holds the shown logger's text, not that one's.
    loggerStruct *logger = TabLogger();
    if (m_updatingControls || !logger || !logger->m_driver || !logger->m_driver->CanConfigure())
        return;
    CLoggerDriver *driver = logger->m_driver.get();
    Fit(ui->m_lineEditConfDeviceSerial);
    logger->serialNumber = driver->SetIdentityText(CLoggerDriver::IdentityField::Serial,
                                                   ui->m_lineEditConfDeviceSerial->text());
    // The audit lines and the ready bar of the runs that follow name the logger
    // by the serial it is given, whichever family.
    logger->reportSerialNumber = logger->serialNumber;
    LoggerForm::UpdateQualityReportLink(driver, ui, logger);
    LoggerForm::UpdateCalCertLink(driver, ui, logger);
}

void MainWindow::on_m_pushButtonConfPassword_clicked()
{
    // The field shows the password of the logger the tab shows: while another
    // is current and not yet on the tab, there is nothing to edit.
    if (CurrentLogger() && !TabLogger())
        return;
    const quint64 identity = TabLogger() ? TabLogger()->recordId : 0;
    CPass dialog(this, ui->m_lineEditConfPassword->text(), false);
    Prompter::Instance().Exec(&dialog);
    // Only OK on a complete choice counts: Escape and Cancel leave the password as it was.
    if (!dialog.m_passwordValid)
        return;
    const QString password = dialog.m_password;
    if (!identity) {
        ui->m_lineEditConfPassword->setText(password);
        return;
    }
    // The password is the one of the record the dialog was opened for, also
    // when another became current meanwhile; the field shows the current one's.
    const int index = m_mainApp->IndexOfRecord(identity);
    if (index < 0)
        return;
    loggerStruct *logger = &m_mainApp->m_loggers[index];
    if (logger->m_driver && logger->m_driver->CanConfigure() && !logger->m_driver->SetPasswordField(password)) {
        ShowMessage(logger->m_driver->ErrorText(), 10);
        return;
    }
    logger->password = password;
    logger->givenPassword = password;
    UpdateControls();
}

void MainWindow::on_m_lineEditConfPassword_textChanged(const QString &text)
{
    if (Fit(ui->m_lineEditConfPassword))
        return;
    loggerStruct *logger = TabLogger();
    if (m_updatingControls || !logger)
        return;
    // What the user types gives the current record's password, no other's.
    logger->givenPassword = text;
    UpdateControls();
}

void MainWindow::on_m_lineEditConfCurrentTrip_textChanged(const QString &)
{
    loggerStruct *logger = TabLogger();
    if (m_updatingControls || !logger)
        return;
    const qint32 value = TripNumber(ui->m_lineEditConfCurrentTrip->text());
    logger->currentTrip = value;
    if (logger->m_driver)
        logger->m_driver->SetTripCounters(false, quint16(value));
    UpdateControls();
}

void MainWindow::on_m_lineEditConfMaxTrip_textChanged(const QString &text)
{
    loggerStruct *logger = TabLogger();
    if (m_updatingControls || !logger)
        return;
    bool ok = false;
    const qint64 wide = text.toLongLong(&ok);
    if (ok && wide >= 65536 && wide <= 2147483647) {
        ui->m_lineEditConfMaxTrip->setText(QStringLiteral("65535"));
        return;
    }
    const qint32 value = TripNumber(ui->m_lineEditConfMaxTrip->text());
    logger->maxTrip = value;
    if (logger->m_driver)
        logger->m_driver->SetTripCounters(true, quint16(value));
    UpdateControls();
}

void MainWindow::on_m_checkBoxConfManualRestartEnable_clicked() { UpdateLogger(); }
void MainWindow::on_m_checkBoxConfStopButtonEnable_clicked() { UpdateLogger(); }
void MainWindow::on_m_checkBoxConfLcdAlwaysOn_clicked() { UpdateLogger(); }
void MainWindow::on_m_checkBoxConfManualResetAlarms_clicked() { UpdateLogger(); }

void MainWindow::on_m_checkBoxConfHRLEnable_clicked()
{
    const bool on = ui->m_checkBoxConfHRLEnable->isChecked();
    ui->m_labelHRL->setVisible(on);
    if (on)
        ui->m_checkBoxConfManualRestartEnable->setChecked(false);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(!on);
    UpdateLogger();
}

void MainWindow::on_m_checkBoxConfStatementOfAccuracy_clicked(bool checked)
{
    if (checked)
        return;
    // The box speaks for the logger the tab shows; another one made current
    // meanwhile keeps its statement and is asked for no calibration.
    if (CurrentLogger() && !TabLogger())
        return;
    loggerStruct *logger = TabLogger();
    if (logger && logger->m_driver)
        logger->m_driver->ClearStatementOfAccuracy();
    m_mainApp->m_serverRequests |= kCalibrationRequest;
    CalGet();
}

void MainWindow::on_m_pushButtonSensor_clicked() {}

void MainWindow::on_m_pushButtonConfLcdMenu_clicked()
{
    loggerStruct *logger = TabLogger();
    if (!logger)
        return;
    const quint64 identity = logger->recordId;
    CLcdMenu dialog(this, logger);
    if (Prompter::Instance().Exec(&dialog) != QDialog::Accepted)
        return;
    const int index = m_mainApp->IndexOfRecord(identity);
    if (index >= 0 && m_mainApp->m_loggers[index].m_driver)
        dialog.WriteBack(m_mainApp->m_loggers[index].m_driver.get());
}
