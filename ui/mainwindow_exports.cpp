// Main window: text and CSV exports, PDF reports and Export Batch, written
// beside the window on a copy of the records and settings taken when they start.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/writeguard.h"
#include "documents/documentnames.h"
#include "documents/documentreports.h"
#include "documents/savedrecording.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "platform/besidework.h"
#include "platform/clock.h"
#include "platform/prompter.h"
#include "platform/volumes.h"
#include "reports/engine/cpdf.h"
#include "shared/apphelpers.h"
#include "shared/tablerows.h"
#include "views/tablebuilder.h"

#include <QFileInfo>

#include <memory>

using WindowRules::Right;

namespace {

// What a file written beside the window came to.
struct writtenFile {
    bool saved = false;
    QString reason;
};

}  // namespace

std::shared_ptr<CMainApp> MainWindow::BesideCopy() const
{
    return std::make_shared<CMainApp>(*m_mainApp, CMainApp::detachedCopy{});
}

bool MainWindow::WriteReport(CMainApp *app, quint64 recordId, const QString &path, QString *reason)
{
    tableListStruct rows;
    const bool found = CTableBuilder(app).ReportRowsFor(recordId, &rows);
    const int index = found ? app->IndexOfRecord(recordId) : -1;
    if (index < 0) {
        *reason = tr("The report table holds no rows of this logger.");
        return false;
    }
    CPdf pdf(app);
    return DocumentReports::WriteFullReport(&pdf, &app->m_loggers[index], rows, path, reason);
}

void MainWindow::WriteTextBeside(const QString &title, const QString &path, const QList<int> &selection)
{
    const std::shared_ptr<CMainApp> copy = BesideCopy();
    auto outcome = std::make_shared<writtenFile>();
    m_beside->Run(
        title,
        [copy, path, selection, outcome](BesideWork::Reporter &) {
            QList<int> rows = selection;
            outcome->saved = CTableBuilder(copy.get()).WriteTextExport(path, &rows, &outcome->reason);
        },
        [this, path, outcome]() { ReportSaveOutcome(outcome->saved, path, outcome->reason); }, copy.get());
}

void MainWindow::WriteReportBeside(const QString &title, quint64 recordId, const QString &path, bool openAfter)
{
    const std::shared_ptr<CMainApp> copy = BesideCopy();
    auto outcome = std::make_shared<writtenFile>();
    m_beside->Run(
        title,
        [copy, recordId, path, outcome](BesideWork::Reporter &) {
            outcome->saved = WriteReport(copy.get(), recordId, path, &outcome->reason);
        },
        [this, path, outcome, openAfter]() {
            ReportSaveOutcome(outcome->saved, path, outcome->reason);
            if (outcome->saved && openAfter)
                CPdf::OpenPdf(path);
        },
        copy.get());
}

void MainWindow::SaveTextExport(const QString &extension, const QAction *action)
{
    if (RefusedWhileBeside())
        return;
    CMainApp *app = m_mainApp;
    const int index = app->m_currentLogger;
    if (index < 0 || index >= app->m_loggers.size())
        return;
    const loggerStruct &logger = app->m_loggers.at(index);
    if (!DocumentReports::IsExportFamily(logger.loggerType) || !logger.m_driver)
        return;
    const QString path = DocumentNames::ExportName(app->m_settings, app->GetHomePath(),
                                                   logger.m_driver->SerialNumber(), logger.description,
                                                   DocumentNames::Stamp(Clock::Now()), extension);
    if (MayWriteTo(path, Right::Export, true))
        WriteTextBeside(BesideTitle(action), path, app->m_selectedLoggers);
}

void MainWindow::on_m_actionSaveTextFile_triggered()
{
    if (CheckRight(Right::Export))
        SaveTextExport(QStringLiteral(".txt"), ui->m_actionSaveTextFile);
}

void MainWindow::on_m_actionSaveExcelFile_triggered()
{
    if (CheckRight(Right::Export))
        SaveTextExport(QStringLiteral(".csv"), ui->m_actionSaveExcelFile);
}

void MainWindow::on_m_actionSavePdfFile_triggered()
{
    if (CheckRight(Right::Export))
        SavePdf(QString());
}

void MainWindow::SavePdf(const QString &path)
{
    SaveReport(path, 0, false, Right::Export, nullptr);
}

bool MainWindow::SavePdf(quint64 recordId, const QString &path, QString *error)
{
    return SaveReport(path, recordId, false, std::nullopt, error);
}

bool MainWindow::SaveRecordReport(quint64 recordId, const QString &path, QString *error)
{
    // The production run asked its rights when it started. Its report is of
    // the logger it produced, whatever the operator selects beside it.
    return SaveReport(path, recordId, true, std::nullopt, error);
}

bool MainWindow::SaveReport(const QString &path, quint64 onlyRecord, bool alone, std::optional<Right> right,
                            QString *error)
{
    CMainApp *app = m_mainApp;
    const int index = app->m_currentLogger;
    // Nothing to report: said only to a caller that asked why.
    const auto nothing = [this, error]() {
        if (error)
            *error = tr("The report table holds no rows of this logger.");
        return false;
    };
    // The report reads the drivers the work under way reads.
    if (const QString busy = app->LoggerBusyRefusal(); !app->m_besideWork.isEmpty()) {
        if (error)
            *error = busy;
        else
            ShowFailure(busy);
        return false;
    }
    if (index < 0 || index >= app->m_loggers.size())
        return nothing();
    const loggerStruct &current = app->m_loggers.at(index);
    if (!DocumentReports::IsExportFamily(current.loggerType) || !current.m_driver ||
        (onlyRecord != 0 && current.recordId != onlyRecord))
        return nothing();
    const quint64 recordId = current.recordId;
    const QString stamp = DocumentNames::Stamp(Clock::Now());
    const settingStruct &settings = app->m_settings;
    const loggerFamilyRow *family = FindLoggerFamily(current.loggerType);
    const bool multiLogger = family && family->window.multiLoggerReport;
    const bool openAfter = settings.pdfstatus & PdfStatus::OpenAfter;
    const QString title = BesideTitle(ui->m_actionSavePdfFile);
    // The loggers the report covers.
    const QList<int> selection = alone ? QList<int>{index} : app->m_selectedLoggers;

    if (multiLogger && selection.size() > 1) {
        bool split = false;
        QString file;
        if (path.isEmpty())
            file = DocumentNames::MultiReportName(settings, app->GetHomePath(), current.modelName,
                                                  current.description, stamp, &split);
        else if (path.endsWith(QLatin1String(".pdf")))
            file = path;
        else
            file = path + QLatin1Char('/') + stamp + QStringLiteral(".pdf");
        if (!MayWriteTo(file, right, !error, error))
            return false;
        // The report stays whatever becomes of its twin; a twin not written is
        // said in place of the report's "Saved:".
        const QString twin = DocumentNames::MultiReportTwin(file);
        QString twinRefusal;
        const bool twinAllowed = MayWriteTo(twin, right, false, &twinRefusal);
        const std::shared_ptr<CMainApp> copy = BesideCopy();
        auto report = std::make_shared<writtenFile>();
        auto twinWritten = std::make_shared<writtenFile>();
        const auto work = [copy, file, twin, split, twinAllowed, report, twinWritten](BesideWork::Reporter &) {
            CPdf pdf(copy.get());
            const int csvSep = copy->m_settings.csvSepIndex;
            const int csvDec = copy->m_settings.csvDecIndex;
            report->saved = DocumentReports::Create_q4LcdMuFullMultiPdf(&pdf, &copy->m_selectedLoggers,
                                                                         &copy->m_loggers, file, split, &report->reason);
            if (report->saved && twinAllowed)
                twinWritten->saved = DocumentReports::SaveLoggerTxtFileMulti(
                    &pdf, &copy->m_selectedLoggers, &copy->m_loggers, twin, csvSep, csvDec, split,
                    &twinWritten->reason);
        };
        // What the synchronous caller is told, and the window says, once the
        // files are stored.
        const auto said = [this, file, twin, openAfter, twinAllowed, twinRefusal, report, twinWritten](
                              QString *failure) {
            ReportSaveOutcome(report->saved, file, report->reason, failure);
            if (!report->saved)
                return;
            if (openAfter)
                CPdf::OpenPdf(file);
            if (!twinAllowed) {
                ShowMessage(twinRefusal, 10);
                return;
            }
            m_mainApp->AuditFileWrite(twin, twinWritten->saved);
            if (!twinWritten->saved)
                ShowMessage(tr("%1 was not written: %2").arg(twin, twinWritten->reason), 10);
        };
        if (error) {
            // The production run goes on from the report's outcome.
            BesideWork::Reporter::RunHere(work);
            said(error);
            return report->saved;
        }
        m_beside->Run(
            title, work,
            [said]() { said(nullptr); },
            copy.get());
        return true;
    }
    if (multiLogger && selection.isEmpty())
        return nothing();

    if (const QString refused = ReadTabInto(&app->m_loggers[index]); !refused.isEmpty()) {
        if (error)
            *error = refused;
        else
            ShowFailure(refused);
        return false;
    }
    const loggerStruct &logger = app->m_loggers.at(index);
    const QString serial = AppHelpers::SafeFolderName(logger.m_driver->SerialNumber());
    QString file;
    if (path.isEmpty())
        file = DocumentNames::ExportName(settings, app->GetHomePath(), logger.m_driver->SerialNumber(),
                                         logger.description, stamp, QStringLiteral(".pdf"));
    else if (multiLogger && path.endsWith(QLatin1String(".pdf")))
        file = path;
    else
        file = path + QLatin1Char('/') + serial + stamp + QStringLiteral(".pdf");
    // An empty selection has no rows of its own logger: no report.
    if (selection.isEmpty())
        return nothing();
    if (!MayWriteTo(file, right, !error, error))
        return false;
    if (!error) {
        WriteReportBeside(title, recordId, file, openAfter);
        return true;
    }
    // The production run goes on from the report's outcome.
    QString reason;
    const bool saved = WriteReport(app, recordId, file, &reason);
    ReportSaveOutcome(saved, file, reason, error);
    if (saved && openAfter)
        CPdf::OpenPdf(file);
    return saved;
}

// --- batch export ---

void MainWindow::ExportBatch(int kind, const QAction *action)
{
    CMainApp *app = m_mainApp;
    if (app->m_currentLogger < 0 || RefusedWhileBeside())
        return;
    const auto batchKind = DocumentNames::BatchKind(kind);
    // Where each document goes, decided here: the guard asks the rights of the
    // user at the window. A document not to be written carries its line.
    struct item {
        quint64 recordId = 0;
        QString output;
        bool shared = false;
        QString refused;
    };
    QList<item> items;
    for (int index : app->m_selectedLoggers) {
        if (index < 0 || index >= app->m_loggers.size())
            continue;
        const loggerStruct &logger = app->m_loggers.at(index);
        if (!DocumentReports::IsExportFamily(logger.loggerType))
            continue;
        item next;
        next.recordId = logger.recordId;
        // Never onto a logger volume: the files of a logger read from its volume
        // go to the home folder, also after the reassessment switch has cleared
        // its connected flag (its source is still the memory file), into that
        // logger's own sub-folder.
        const bool fromVolume = logger.connected || Volumes::IsOnVolume(logger.loggerPath);
        const QString folder = fromVolume ? app->HomePathOf(&logger) : QString();
        next.output = DocumentNames::BatchOutputPath(logger.loggerPath, batchKind, folder);
        if (next.output.isEmpty()) {
            next.refused = tr("%1 was not written.").arg(logger.serialNumber);
        } else if (!MayWriteTo(next.output, Right::Export, false, &next.refused)) {
        } else {
            // A logger's memory file is named alike on many loggers, and a copy
            // of one may be opened from the home folder: a file of that name
            // there is replaced only when it is found to be this recording's
            // export. Beside a document elsewhere, the outputs are named after
            // the user's file. The home folder is known however the document's
            // path reaches it.
            next.shared =
                fromVolume || WriteGuard::LiesIn(QFileInfo(next.output).absolutePath(), app->GetHomePath());
        }
        items << next;
    }
    const bool pdf = batchKind == DocumentNames::BatchKind::Pdf;
    const std::shared_ptr<CMainApp> copy = BesideCopy();
    // Every file of the batch is audited with its outcome, in the batch's
    // order, as it is stored; those not written are said together at the end,
    // one line each.
    auto failures = std::make_shared<QStringList>();
    const auto work = [this, copy, items, pdf, failures](BesideWork::Reporter &reporter) {
        std::unique_ptr<CPdf> writer = pdf ? std::make_unique<CPdf>(copy.get()) : nullptr;
        // The file each export of this batch went to, and whose recording it
        // holds: two documents named alike but for the case of ".vxl" name the
        // same export, and the first one written is kept.
        QHash<QString, quint64> written;
        for (int n = 0; n < items.size(); ++n) {
            const item &it = items.at(n);
            reporter.Step(n, int(items.size()));
            if (!it.refused.isEmpty()) {
                reporter.Post([failures, line = it.refused]() { *failures << line; });
                continue;
            }
            const int at = copy->IndexOfRecord(it.recordId);
            if (at < 0)
                continue;
            copy->m_selectedLoggers = QList<int>{at};
            const loggerStruct &exported = copy->m_loggers.at(at);
            const CTableBuilder builder(copy.get());
            // The recording written, held while the write may process events.
            const std::shared_ptr<CLoggerDriver> recording = exported.m_driver;
            const SavedRecording::Kept kept =
                it.shared && recording
                    ? SavedRecording::RunRefusal(QString(), {it.output}, *recording, builder.SpecRows({&exported}),
                                                 copy->RunWrittenFor(it.recordId))
                    : SavedRecording::Kept();
            const QString where = QFileInfo(it.output).absoluteFilePath();
            bool saved = false;
            QString reason;
            if (!kept.path.isEmpty()) {
                reason = kept.reason;
            } else if (written.value(where, it.recordId) != it.recordId) {
                reason = SavedRecording::AnotherRecordingKept();
            } else if (writer) {
                tableListStruct rows;
                if (builder.ReportRowsFor(it.recordId, &rows))
                    saved = DocumentReports::WriteFullReport(writer.get(), &copy->m_loggers[at], rows, it.output,
                                                             &reason);
                else
                    reason = tr("The report table holds no rows of this logger.");
            } else {
                saved = builder.WriteTextExport(it.output, &copy->m_selectedLoggers, &reason);
            }
            if (saved)
                written.insert(where, it.recordId);
            QByteArray fingerprint;
            const bool noted = saved && it.shared && recording;
            if (noted) {
                fingerprint = SavedRecording::Fingerprint(it.output, *recording);
                copy->NoteRunWritten(it.output, it.recordId, fingerprint);
            }
            reporter.Post([this, failures, it, saved, reason, noted, fingerprint]() {
                if (noted)
                    m_mainApp->NoteRunWritten(it.output, it.recordId, fingerprint);
                QString failure;
                ReportSaveOutcome(saved, it.output, reason, &failure);
                // Beside each document, not in the home folder: the line says
                // why the file was not written, with the outcome's note on the
                // audit trail.
                if (!saved)
                    *failures << (reason.isEmpty() ? tr("%1 was not written.").arg(it.output)
                                                   : tr("%1 was not written: %2").arg(it.output, reason))
                                     + (failure.endsWith(NotAuditedNote()) ? NotAuditedNote() : QString());
            });
        }
        reporter.Step(int(items.size()), int(items.size()));
    };
    m_beside->Run(
        BesideTitle(action), work,
        [this, failures]() {
            if (!failures->isEmpty()) {
                ShowFailure(failures->constFirst());
                Prompter::Warning(this, failures->join(QLatin1Char('\n')));
            }
        },
        copy.get());
}

void MainWindow::on_m_actionExportBatchText_triggered()
{
    if (CheckRight(Right::Export))
        ExportBatch(int(DocumentNames::BatchKind::Text), ui->m_actionExportBatchText);
}

void MainWindow::on_m_actionExportBatchExcel_triggered()
{
    if (CheckRight(Right::Export))
        ExportBatch(int(DocumentNames::BatchKind::Excel), ui->m_actionExportBatchExcel);
}

void MainWindow::on_m_actionExportBatchPdf_triggered()
{
    if (CheckRight(Right::Export))
        ExportBatch(int(DocumentNames::BatchKind::Pdf), ui->m_actionExportBatchPdf);
}
