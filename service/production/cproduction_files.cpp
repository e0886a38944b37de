// The production steps that save what the tested logger holds into the
// production folder: data file, text and CSV exports, the logger's own PDF, the
// PDF report and the graph picture.
#include "service/production/cproduction.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/datafilecommit.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"
#include "shared/mainwindowlink.h"
#include "shared/settingstruct.h"
#include "views/tablebuilder.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <utility>

namespace {

// A unit of the bench's stress test gets a fresh clock reading, start time and
// serial before its data file is written.
bool StressTestUnit(const loggerStruct &logger, bool bySerialAlone)
{
    const bool serial = logger.reportSerialNumber.endsWith(QLatin1String("0000"));
    return bySerialAlone ? serial : serial && logger.description.startsWith(QLatin1String("Stress"));
}

}  // namespace

QString CProduction::Folder() const
{
    return m_step != 0 && m_step != 1010 ? m_run.folder : m_settings->prodPath;
}

bool CProduction::ProductionFolderExists() const
{
    const QString folder = Folder();
    return !folder.isEmpty() && QDir(folder).exists();
}

QString CProduction::FolderGone() const
{
    const bool sameRun = m_step != 0 && m_step != 1010;
    return FolderGone(Folder(), sameRun && m_run.folderSeen, m_run.folderDevice, m_run.folderInode);
}

QString CProduction::FolderGone(const QString &folder, bool seen, quint64 device, quint64 inode)
{
    if (folder.isEmpty())
        return QString();
    struct stat now {};
    if (::stat(QFile::encodeName(folder).constData(), &now) != 0 || !S_ISDIR(now.st_mode))
        return tr("The production folder %1 cannot be found.").arg(QDir::toNativeSeparators(folder));
    if (seen && (quint64(now.st_dev) != device || quint64(now.st_ino) != inode))
        return tr("The production folder %1 is no longer the folder this run began with, as happens when the network "
                  "folder it lies on is no longer mounted.")
            .arg(QDir::toNativeSeparators(folder));
    return QString();
}

void CProduction::FailFolderGone(const QString &reason)
{
    Fail(reason);
    if (m_run.folderGoneSaid)
        return;
    m_run.folderGoneSaid = true;
    Warn(reason);
}

bool CProduction::BeginSave(int next, const QString &status)
{
    m_step = next;
    // A file asked for that its folder cannot take fails the run: it is not
    // there to say "Done...".
    if (const QString gone = FolderGone(); !gone.isEmpty()) {
        FailFolderGone(gone);
        return false;
    }
    if (!ProductionFolderExists())
        return false;
    // A production folder set in the users folder (or linked there) gets no file.
    if (Refused(Folder() + QLatin1Char('/')))
        return false;
    if (!status.isEmpty())
        ShowInfo(status);
    // A file asked for that the logger cannot give fails the run.
    if (!Matches(productionUse::Model)) {
        NotOfTheModel();
        return false;
    }
    return true;
}

QString CProduction::SaveName(const QString &middle, const QString &afterStamp, const QString &extension) const
{
    // The serial comes from a scanner or the logger: never a path of its own.
    return Folder() + QLatin1Char('/') + AppHelpers::SafeFolderName(m_settings->prodSerial) + middle +
           QLatin1Char('_') + Clock::NameStamp(Clock::Now()) + afterStamp + extension;
}

void CProduction::SaveDataFile()
{
    if (!BeginSave(300, tr("Save VXL"))) {
        if (ProductionFolderExists())
            qDebug() << "ERROR FILE NOT SAVED: " << (Logger() ? Logger()->loggerType : 0)
                     << " Name: " << m_settings->prodDeviceName;
        return;
    }
    loggerStruct *logger = Logger();
    CLoggerDriver *driver = Driver();
    const loggerProductionRow *row = LoggerProduction(logger->loggerType);
    QString position;
    if (row->calibrationRack && Option(ProdStatus::CalibrationPosition) && Window()) {
        int rowNumber = 0, column = 0, level = 0;
        Window()->GetProdCalPos(&rowNumber, &column, &level);
        position = QStringLiteral("_10x24_(%1,%2,%3)").arg(column).arg(rowNumber).arg(level);
    }
    const QString name = SaveName(QString(), position, QStringLiteral(".vxl"));
    if (Refused(name))
        return;
    if (Window())
        Window()->PopulateLogFromControls(m_recordId);
    logger = Logger();
    if (!logger)
        return;
    if (StressTestUnit(*logger, row->stressBySerial)) {
        if (!SerialToGive())
            return;
        driver->ReadLoggerCMD(driver->m_memoryPath);
        if (driver->LastReadTime().isValid())
            logger->readTime = driver->LastReadTime();
        logger->readTime = driver->CreateStartTimeFromVirginLogger(logger);
        driver->SetIdentityText(CLoggerDriver::IdentityField::Serial, m_settings->prodSerial);
    }
    if (row->dataFileNeedsRecords && driver->RecordCountField() == 0)
        return;
    // The run takes its next step once the file's outcome is known.
    m_writeHeld = true;
    DataFileCommit::Commit(m_mainApp->m_runBeside, logger->m_driver, name,
                           [this, name](bool saved, const QString &reason) {
                               m_writeHeld = false;
                               Saved(name, saved, reason);
                               if (std::exchange(m_writeEndsStep, false))
                                   EndStep();
                           });
}

void CProduction::SaveTextExport()
{
    SaveExport(400, QStringLiteral(".txt"));
}

void CProduction::SaveCsvExport()
{
    SaveExport(500, QStringLiteral(".csv"));
}

void CProduction::SaveExport(int next, const QString &extension)
{
    if (!BeginSave(next, tr("Save TXT")))
        return;
    // The logger produced alone, whatever is selected or shown meanwhile.
    QList<int> selection{m_mainApp->IndexOfRecord(m_recordId)};
    const QString name = SaveName(QString(), QString(), extension);
    if (Refused(name))
        return;
    const bool saved = CTableBuilder(m_mainApp).WriteTextExport(name, &selection);
    Saved(name, saved, saved || !m_mainApp->m_file ? QString() : m_mainApp->m_file->LastError());
}

void CProduction::CopyLoggerPdf()
{
    if (!BeginSave(550, QString()))
        return;
    CLoggerDriver *driver = Driver();
    const QString name = SaveName(QStringLiteral("_logger"), QString(), QStringLiteral(".pdf"));
    if (Refused(name))
        return;
    const bool saved = driver->CopyPdfLogger2PC(driver->m_memoryPath, name);
    Saved(name, saved, saved ? QString() : driver->ErrorText());
}

void CProduction::SavePdfReport()
{
    if (!BeginSave(600, tr("Save PDF")))
        return;
    // The report is of the logger produced alone, as the configuration tab
    // shows it, whatever else is selected; the tab shows no other logger's.
    if (Window() && !RunsOnCurrent()) {
        NotCurrent();
        Warn(tr("The PDF report was not written.") + QLatin1Char(' ') + tr("Logger not the window's current one"));
        return;
    }
    QString error;
    if (!Window() || !Window()->SaveRecordReport(m_recordId, Folder(), &error)) {
        qDebug() << "Production report not written:" << error;
        Fail();
        Warn(error.isEmpty() ? tr("The PDF report was not written.") : error);
    }
}

void CProduction::SavePicture()
{
    if (!BeginSave(700, tr("Save JPG")))
        return;
    const QString name = SaveName(QString(), QString(), QStringLiteral(".jpg"));
    if (Refused(name))
        return;
    // The graph of the logger produced, drawn apart from the one on screen.
    const int index = m_mainApp->IndexOfRecord(m_recordId);
    QString reason;
    Saved(name, Window() && index >= 0 && Window()->SaveLoggerPlotJpg(index, name, &reason), reason);
}

bool CProduction::Refused(const QString &path)
{
    const QString refused = NamedFileRefusal(path);
    if (refused.isEmpty())
        return false;
    Fail();
    Warn(refused);
    return true;
}

// Every file of the run is audited with its outcome. A file the operator asked
// for and did not get fails the run: its line must not say "Done...".
void CProduction::Saved(const QString &path, bool saved, const QString &reason)
{
    m_mainApp->AuditFileWrite(path, saved);
    if (saved)
        return;
    qDebug() << "Production file not written:" << path << reason;
    Fail();
    Warn(reason.isEmpty() ? tr("%1 was not written.").arg(path) : tr("%1 was not written: %2").arg(path, reason));
}
