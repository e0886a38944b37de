// Main window: logger documents, configuration and automatic saving.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "admin/cuseradmin.h"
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

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScopeGuard>
#include <QStatusBar>

using WindowRules::Right;

// --- opening and closing ---

void MainWindow::TryOpenArg()
{
    if (!m_argPending)
        return;
    // With user administration on, the file waits for a user who may open files.
    const WindowRules::UserRights rights = CurrentRights();
    if (rights.enforced && !WindowRules::Allows(rights, Right::OpenClose))
        return;
    m_argPending = false;
    LoadFile(QStringList{m_arg});
}

QString MainWindow::NotOpened(const QString &path, const QString &reason) const
{
    // A reason that names the file already is shown alone.
    const QString name = QDir::toNativeSeparators(path);
    if (reason.contains(path) || reason.contains(name))
        return tr("File not opened: ") + reason;
    return tr("File not opened: ") + name + QStringLiteral(": ") + reason;
}

void MainWindow::LoadFile(const QStringList &paths)
{
    CMainApp *app = m_mainApp;
    const bool reassess = ui->m_actionReassessment->isChecked();
    // Several files given at once: each one not opened is named in the status
    // bar, not only the last.
    QStringList notOpened;
    const auto showNotOpened = qScopeGuard([this, &notOpened] {
        if (!notOpened.isEmpty())
            ShowFailure(notOpened.join(QStringLiteral("; ")));
    });
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        // Only data files open; another file given is named, not passed over.
        if (!DocumentNames::IsDataFileName(path)) {
            notOpened << NotOpened(path, tr("only a logger data file ending in .vxl is opened"));
            continue;
        }
        CFile sniff(app);
        const int code = sniff.CheckLoggerType(path);
        if (code == 0 && !sniff.LastError().isEmpty()) {
            notOpened << NotOpened(path, sniff.LastError());
            continue;
        }
        std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(quint16(code), app);
        if (!driver) {
            notOpened << NotOpened(path, tr("not a data file of a known logger"));
            continue;
        }
        const loggerFamilyRow *family = FindLoggerFamily(driver->FamilyCode());
        if (family && family->window.imageInRecord) {
            loggerStruct record;
            if (!driver->LoadLogger(path, &record)) {
                notOpened << NotOpened(path, driver->ErrorText());
                continue;
            }
            CLoggerDriver::Attach(&record, driver);
            record.loggerType = driver->FamilyCode();
            record.connected = 0;
            record.documentPath = path;
            int used = -1;
            for (int i = 0; i < app->m_loggers.size(); ++i) {
                const loggerStruct &other = app->m_loggers.at(i);
                if (other.m_driver && other.m_driver->FamilyCode() == driver->FamilyCode()
                    && other.documentPath == path)
                    used = i;
            }
            if (used < 0) {
                used = app->AddRecord(record);
                app->m_currentLogger = used;
            } else {
                // The file read again is the record: its document shows what
                // the file holds now, not the image read at its first opening.
                app->m_loggers[used].loggerInternal = record.loggerInternal;
            }
            loggerStruct &document = app->m_loggers[used];
            document.q5Loaded = 1;
            m_updatingControls = true;
            FillConfigurationTab(&document);
            m_updatingControls = false;
            UpdateControls();
            UpdateTree(app->m_currentLogger);
            continue;
        }
        if (!driver->LoadLoggerFile(path, reassess)) {
            const QString reason = driver->ErrorText();
            notOpened << NotOpened(path, reason.isEmpty() ? tr("the file is damaged") : reason);
            continue;
        }
        loggerStruct record;
        CLoggerDriver::Attach(&record, driver);
        driver->CopyToLog(&record);
        record.loggerPath = path;
        record.loggerType = driver->HeaderFamilyByte();
        record.connected = 0;
        record.loadedFromFile = 1;
        record.rangeToData = 0;
        const int index = app->AddRecord(record);
        app->m_currentLogger = index;
        m_refreshRequest = true;
        if (family && family->window.openWithdrawsPassword)
            WithdrawPasswordRequests();
        driver->FillData(&app->m_loggers[index], reassess);
        if (family && family->window.plotOnOpen)
            RefreshPlot(&app->m_selectedLoggers, true);
        RefreshTable(app->m_currentLogger, false);
        const settingStruct &settings = app->m_settings;
        if ((settings.automtion & Automation::SwitchTab) && !ui->m_checkBoxCalReportEnable->isChecked()
            && app->m_templateButtonIndex == -1 && !ui->m_checkBoxProdStressTestEnable->isChecked())
            ShowAutoTab(settings.autoSetTab);
    }
}

void MainWindow::on_m_actionOpen_triggered()
{
    if (!CheckRight(Right::OpenClose))
        return;
    const QStringList paths = Prompter::Instance().OpenFileNames(
        this, tr("%1 File Open").arg(QStringLiteral("VexloManager")), m_mainApp->GetHomePath(),
        QStringLiteral("*.vxl"));
    LoadFile(paths);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    settingStruct &settings = m_mainApp->m_settings;
    const auto over = [event](QWidget *field) {
        return field->isVisible()
               && field->rect().contains(field->mapFrom(field->window(), event->position().toPoint()));
    };
    QStringList paths;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        if (over(ui->m_lineEditCalReportRefFile)) {
            ui->m_lineEditCalReportRefFile->setText(path);
            settings.calRepRefFile = path;
            const int slash = path.lastIndexOf(QLatin1Char('/'));
            ui->m_lineEditCalReportLoggerPath->setText(slash < 0 ? path : path.left(slash));
            settings.calRepLoggerPath = ui->m_lineEditCalReportLoggerPath->text();
            m_mainApp->m_file->SaveSetting(&settings);
        } else if (over(ui->m_lineEditCalReportRefFileHum)) {
            ui->m_lineEditCalReportRefFileHum->setText(path);
            settings.calRepRefFileHum = path;
            m_mainApp->m_file->SaveSetting(&settings);
        } else {
            paths << path;
        }
    }
    // Files dropped while opening is refused are not passed over in silence.
    if (!paths.isEmpty() && ui->m_actionOpen->isEnabled())
        LoadFile(paths);
    else if (!paths.isEmpty())
        ShowFailure(WindowRules::RefusedText());
    event->acceptProposedAction();
}

void MainWindow::on_m_actionCloseCurrentFile_triggered()
{
    if (!CheckRight(Right::OpenClose))
        return;
    CMainApp *app = m_mainApp;
    const int index = app->m_currentLogger;
    if (index < 0 || index >= app->m_loggers.size() || RefusedWhileSaving({app->m_loggers.at(index).recordId}))
        return;
    app->RemoveRecord(index);
    UpdateControls();
    RefreshCurrentPlot();
    if (app->m_loggers.isEmpty())
        RefreshTable(-1, false);
    else
        ForceRefreshTable();
}

// --- new documents ---

void MainWindow::NewDocument(quint16 type, const QString &model, bool copyHeader, bool maximumDuration)
{
    CMainApp *app = m_mainApp;
    std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(type, app);
    if (!driver || !driver->PopulateNewLog(model))
        return;
    loggerStruct record;
    CLoggerDriver::Attach(&record, driver);
    if (copyHeader)
        driver->CopyToLog(&record);
    record.loggerPath.clear();
    record.loggerType = driver->HeaderFamilyByte();
    record.connected = 0;
    record.loadedFromFile = 0;
    record.rangeToData = 0;
    app->m_currentLogger = app->AddRecord(record);
    WithdrawPasswordRequests();
    m_refreshRequest = true;
    if (maximumDuration)
        m_confMaxRequest = true;
}

// The File > New actions: each names its family and model in the family table.
void MainWindow::NewDocumentOf(const QAction *action)
{
    quint16 type = 0;
    const loggerNewDocument *entry = FindNewDocument(action->objectName(), &type);
    if (entry)
        NewDocument(type, entry->model ? QString::fromLatin1(entry->model) : QString(), entry->copyHeader,
                    entry->maximumDuration);
}

void MainWindow::on_m_actionNew_q4Lcd_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4Lcd);
}

void MainWindow::on_m_actionNew_q4LcdMu_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4LcdMu);
}

void MainWindow::on_m_actionNew_q4LcdMuH_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4LcdMuH);
}

void MainWindow::on_m_actionNew_q4LcdMuE_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4LcdMuE);
}

void MainWindow::on_m_actionNew_q4LcdMuEL_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4LcdMuEL);
}

void MainWindow::on_m_actionNew_v4AduRiZ_triggered()
{
    NewDocumentOf(ui->m_actionNew_v4AduRiZ);
}

void MainWindow::on_m_actionNew_q4_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4);
}

void MainWindow::on_m_actionNew_q4Mu_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4Mu);
}

void MainWindow::on_m_actionNew_q4MuH_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4MuH);
}

void MainWindow::on_m_actionNew_q4MuV5_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4MuV5);
}

void MainWindow::on_m_actionNew_q4MuHV5_triggered()
{
    NewDocumentOf(ui->m_actionNew_q4MuHV5);
}

void MainWindow::on_m_actionNew_q5_triggered() {}

void MainWindow::on_m_actionNew_uTote_triggered()
{
    NewDocumentOf(ui->m_actionNew_uTote);
}

// --- saving and exporting ---

void MainWindow::ReportSaveOutcome(bool saved, const QString &path, const QString &reason, QString *error,
                                   const QString &note)
{
    const bool audited = m_mainApp->AuditFileWrite(path, saved);
    if (!saved) {
        // A missing folder is said as such; any other failure by its reason.
        QString text = !QFileInfo(path).absoluteDir().exists() ? tr("This home path doesn't exist: ") + path
                       : !reason.isEmpty()                      ? tr("%1 was not written: %2").arg(path, reason)
                                                                : tr("%1 was not written.").arg(path);
        if (!audited)
            text += NotAuditedNote();
        if (error) {
            *error = text;
            return;
        }
        // The warning box is a Qt one in every desktop.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        Prompter::Warning(this, text);
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        return;
    }
    ShowMessage(tr("Saved:") + path + note + (audited ? QString() : NotAuditedNote()), 10);
}

bool MainWindow::TabIntoSaved(loggerStruct *logger)
{
    const QString refused = ReadTabInto(logger);
    if (!refused.isEmpty())
        ShowFailure(refused);
    return refused.isEmpty();
}

void MainWindow::on_m_actionSave_triggered()
{
    // Save reads the tab into the driver the work under way reads.
    if (!CheckRight(Right::Save) || RefusedWhileBeside())
        return;
    SaveCurrentLogger();
}

// Save and "Save and Update Data": the current record's data file in the
// home folder, named by the name table.
void MainWindow::SaveCurrentLogger(std::function<void(bool)> then)
{
    const auto failed = [&then]() {
        if (then)
            then(false);
    };
    if (!CheckRight(Right::Save))
        return failed();
    CMainApp *app = m_mainApp;
    const int index = app->m_currentLogger;
    if (index < 0 || index >= app->m_loggers.size())
        return failed();
    loggerStruct &logger = app->m_loggers[index];
    if (!DocumentReports::IsExportFamily(logger.loggerType) || !logger.m_driver)
        return failed();
    const std::shared_ptr<CLoggerDriver> driver = logger.m_driver;
    const QString home = app->GetHomePath();
    const QString stamp = DocumentNames::Stamp(Clock::Now());
    const QString path = DocumentNames::SaveName(app->m_settings, home, driver->SerialNumber(),
                                                 driver->TripNumber(), logger.description, stamp,
                                                 QStringLiteral(".vxl"));
    if (!TabIntoSaved(&logger))
        return failed();
    WriteDataFileBeside(driver, path, false, std::move(then));
}

void MainWindow::on_m_actionSave_As_triggered()
{
    if (!CheckRight(Right::Save) || RefusedWhileBeside())
        return;
    CMainApp *app = m_mainApp;
    const int index = app->m_currentLogger;
    if (index < 0 || index >= app->m_loggers.size())
        return;
    const quint64 recordId = app->m_loggers.at(index).recordId;
    // The proposal is named by the tab's serial: the tab must show this record.
    if (const QString refused = TabRefusal(app->m_loggers.at(index)); !refused.isEmpty()) {
        ShowFailure(refused);
        return;
    }
    // What the text and CSV exports cover: the selection the user saved from.
    const QList<quint64> selection = SelectedRecordIds();
    const QString proposal = DocumentNames::ExportName(
        app->m_settings, app->GetHomePath(), ui->m_lineEditConfDeviceSerial->text(),
        app->m_loggers.at(index).description, DocumentNames::Stamp(Clock::Now()), QStringLiteral(".vxl"));
    const QString name = Prompter::Instance().SaveFileName(
        this, tr("%1 File Save As...").arg(QStringLiteral("VexloManager")), proposal,
        tr("%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)")
            .arg(QStringLiteral("VexloManager"), QStringLiteral(".vxl")));
    if (name.isEmpty())
        return;
    // The dialog's event loop may have changed the list.
    const int at = app->IndexOfRecord(recordId);
    if (at < 0)
        return;
    loggerStruct &logger = app->m_loggers[at];
    if (!DocumentReports::IsExportFamily(logger.loggerType) || !logger.m_driver)
        return;
    std::shared_ptr<CLoggerDriver> driver = logger.m_driver;
    if (!TabIntoSaved(&logger))
        return;
    // The extension picks the writer whatever its case: a name the dialog
    // gives back as typed, "RUN.VXL" or "Report.PDF", is written as well.
    const auto endsWith = [&name](QLatin1String extension) { return name.endsWith(extension, Qt::CaseInsensitive); };
    if (endsWith(QLatin1String(".vxl"))) {
        // The guarded write of Save: never over a logger's memory file. The
        // save dialog has asked before replacing a file of that name.
        WriteDataFileBeside(driver, name, true, [this, app, recordId, name](bool saved) {
            // A document now lives in the file it was saved to; a live logger
            // keeps its memory file.
            const int again = app->IndexOfRecord(recordId);
            if (saved && again >= 0 && !app->m_loggers.at(again).connected) {
                app->m_loggers[again].loggerPath = name;
                // Save needs the path the document now has.
                m_refreshRequest = true;
            }
        });
        return;
    }
    // Each format asks the right of the action that writes it alone.
    const bool text = endsWith(QLatin1String(".txt")) || endsWith(QLatin1String(".csv"));
    if (!text && !endsWith(QLatin1String(".pdf"))) {
        // No writer knows the name: nothing is tried, and the user learns
        // which endings are written.
        Prompter::Warning(this, tr("%1 was not written: only a name ending in .vxl, .txt, .csv or .pdf is saved.")
                                    .arg(name));
        return;
    }
    if (!MayWriteTo(name, Right::Export, true))
        return;
    QList<int> rows;
    for (quint64 id : selection)
        if (const int at = app->IndexOfRecord(id); at >= 0)
            rows << at;
    const QString title = ui->m_actionSave_As->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed();
    if (text)
        WriteTextBeside(title, name, rows);
    else
        WriteReportBeside(title, recordId, name, false);
}

// --- automatic saving ---

void MainWindow::SaveFileAutomation(int index, bool wait)
{
    if (index < 0 || index >= m_mainApp->m_loggers.size())
        return;
    // The record stays while its data file is written beside the window.
    const quint64 id = m_mainApp->m_loggers.at(index).recordId;
    // A save that waits comes after the one under way, whose files it then sees.
    if (wait && !m_savingBeside.isEmpty())
        m_saves->Finish();
    if (index >= m_mainApp->m_loggers.size() || m_mainApp->m_loggers.at(index).recordId != id)
        index = m_mainApp->IndexOfRecord(id);
    if (index < 0)
        return;
    m_savingBeside << id;
    m_mainApp->SaveFileAutomation(index, wait, [this, id]() { m_savingBeside.removeOne(id); });
}

