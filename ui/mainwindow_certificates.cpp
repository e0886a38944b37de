// The certificate buttons of the debug page: statements of accuracy for the
// current logger, a numbered batch, every open logger or one lot, and the
// quality and heat-treatment reports of every open logger. Files go into the
// data folder; a file that cannot be written is named in the status bar, with
// the reason the disk gave.
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "loggers/common/recordedtimebase.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "service/production/cproduction.h"
#include "shared/apphelpers.h"
#include "shared/loggerstruct.h"

#include <functional>

namespace {

constexpr int kMessageSeconds = 10;

const QString kStatementPrefix = QStringLiteral("VexloStatementOfAccuracy_");

// The data folder's file of the name: the text given as a name part cannot
// lead out of the folder. A logger's own certificate goes into that logger's
// sub-folder, whichever logger is current; the others into the current one's.
QString CertificateFile(CMainApp *app, const QString &prefix, const QString &namePart, const loggerStruct *owner)
{
    const QString home = owner ? app->HomePathOf(owner) : app->GetHomePath();
    return home + QLatin1Char('/') + prefix + AppHelpers::SafeFolderName(namePart) + QStringLiteral(".pdf");
}

}  // namespace

QString MainWindow::CertificatePath(const QString &prefix, const QString &namePart) const
{
    return CertificateFile(m_mainApp, prefix, namePart, nullptr);
}

// Writes one document with a generator of its own, audited with its outcome;
// a failure is named.
bool MainWindow::WriteCertificate(const QString &path, const std::function<bool(CPdf *)> &write)
{
    if (!MayWriteTo(path, std::nullopt, true))
        return false;
    CPdf pdf(m_mainApp);
    const bool written = write(&pdf);
    m_mainApp->AuditFileWrite(path, written);
    if (written)
        return true;
    // The reason the disk or the generator gave, where there is one.
    ShowMessage(pdf.m_reportError.isEmpty() ? tr("%1 was not written.").arg(path)
                                            : tr("%1 was not written: %2").arg(path, pdf.m_reportError),
                kMessageSeconds);
    return false;
}

const loggerStruct *MainWindow::CurrentCertificateLogger() const
{
    const int current = m_mainApp->m_currentLogger;
    if (current < 0 || current >= m_mainApp->m_loggers.size())
        return nullptr;
    return &m_mainApp->m_loggers.at(current);
}

QString MainWindow::StatementDateText() const
{
    return ui->m_dateEditDebugStatementBatchDate->date().toString(QStringLiteral("dd/MM/yyyy"));
}

void MainWindow::on_m_pushButtonDebugCreateStatement_clicked()
{
    const loggerStruct *logger = CurrentCertificateLogger();
    if (!logger)
        return;
    const QString path = m_mainApp->GetHomePath() + QStringLiteral("/Statement.pdf");
    const QString date = ::Clock::Now().date().toString(QStringLiteral("dd/MM/yyyy"));
    WriteCertificate(path, [&](CPdf *pdf) {
        return pdf->CreateStatement(logger->modelName, logger->serialNumber, date, path, logger->firmwareVersion);
    });
}

void MainWindow::on_m_pushButtonDebugCreateStatementBatch_clicked()
{
    const loggerStruct *logger = CurrentCertificateLogger();
    if (!logger)
        return;
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString date = StatementDateText();
    const QString serial = ui->m_lineEditDebugStatementBatchSerial->text();
    bool ok = false;
    const int count = ui->m_lineEditDebugStatementBatchNumber->text().toInt(&ok);
    if (!ok || count < 1)
        return;
    // The last four characters number the batch, the first four are its prefix.
    const int first = serial.right(4).toInt();
    const QString prefix = serial.left(4);
    for (int i = 0; i < count; ++i) {
        const QString number = prefix + QString::asprintf("%04d", first + i);
        const QString path = CertificatePath(kStatementPrefix, number);
        WriteCertificate(path, [&](CPdf *pdf) {
            return pdf->CreateStatement(name, number, date, path, logger->firmwareVersion);
        });
    }
}

void MainWindow::on_m_pushButtonDebugCreateStatementFromVxl_clicked()
{
    if (!CurrentCertificateLogger())
        return;
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString date = StatementDateText();
    for (const loggerStruct &logger : std::as_const(m_mainApp->m_loggers)) {
        const QString path = CertificateFile(m_mainApp, kStatementPrefix, logger.serialNumber, &logger);
        WriteCertificate(path, [&](CPdf *pdf) {
            return pdf->CreateStatement(name, logger.serialNumber, date, path, logger.firmwareVersion);
        });
    }
}

void MainWindow::on_m_pushButtonDebugCreateStatementForLot_clicked()
{
    if (!CurrentCertificateLogger())
        return;
    QString serials;
    // The lot is stated no finer than its oldest firmware allows.
    quint16 firmware = 0xFFFF;
    for (const loggerStruct &logger : std::as_const(m_mainApp->m_loggers)) {
        serials += logger.serialNumber + QLatin1Char(',');
        firmware = qMin(firmware, logger.firmwareVersion);
    }
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString date = StatementDateText();
    const QString path = CertificatePath(kStatementPrefix, ui->m_lineEditDebugStatementBatchSerial->text());
    WriteCertificate(path, [&](CPdf *pdf) { return pdf->CreateStatementLot(name, serials, date, path, firmware); });
}

void MainWindow::WriteEveryLoggerCertificate(
    const QString &prefix, bool (CPdf::*report)(loggerStruct *, const QString &, const QString &))
{
    if (!CurrentCertificateLogger())
        return;
    for (int i = 0; i < m_mainApp->m_loggers.size(); ++i) {
        loggerStruct *logger = &m_mainApp->m_loggers[i];
        const QString line = m_mainApp->m_production ? m_mainApp->m_production->GetLastHistoryLine(logger->serialNumber)
                                                     : QString();
        const QString path = CertificateFile(m_mainApp, prefix, logger->serialNumber, logger);
        // Beside the graph of the readings, the interval they were taken at,
        // whatever the configuration tab holds for the next recording.
        WriteCertificate(path, [&](CPdf *pdf) {
            const RecordedTimeBase::Scope recorded(logger->m_driver.get());
            return (pdf->*report)(logger, line, path);
        });
    }
}

void MainWindow::on_m_pushButtonDebugCreateQualityReport_clicked()
{
    WriteEveryLoggerCertificate(QStringLiteral("QualityReport_"), &CPdf::CreateQualityReport);
}

void MainWindow::on_m_pushButtonDebugCreateHeatReport_clicked()
{
    WriteEveryLoggerCertificate(QStringLiteral("VexloVirusHeatTreatProtocolReport_"), &CPdf::CreateHeatReport);
}
