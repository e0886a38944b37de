// Automatic saving of a newly read logger: data file, text and CSV exports,
// full report and graph picture, each as the settings ask.
#include "app/cmainapp.h"

#include "app/datafilecommit.h"
#include "app/unfinishedwrite.h"
#include "documents/documentnames.h"
#include "documents/documentreports.h"
#include "documents/savedrecording.h"
#include "loggers/common/cloggerdriver.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "shared/mainwindowlink.h"
#include "shared/tablerows.h"
#include "views/tablebuilder.h"

#include <QDebug>
#include <QDir>
#include <QScopeGuard>

#include <functional>
#include <memory>

void CMainApp::NoteRunWritten(const QString &path, quint64 recordId, const CLoggerDriver &recording)
{
    NoteRunWritten(path, recordId, SavedRecording::Fingerprint(path, recording));
}

void CMainApp::NoteRunWritten(const QString &path, quint64 recordId, const QByteArray &fingerprint)
{
    m_runWritten.insert(path, {recordId, fingerprint});
}

QHash<QString, QByteArray> CMainApp::RunWrittenFor(quint64 recordId) const
{
    QHash<QString, QByteArray> written;
    for (auto it = m_runWritten.cbegin(); it != m_runWritten.cend(); ++it)
        if (it->first == recordId)
            written.insert(it.key(), it->second);
    return written;
}

void CMainApp::SaveFileAutomation()
{
    SaveFileAutomation(m_currentLogger);
}

void CMainApp::SaveFileAutomation(int index, bool wait, std::function<void()> finished)
{
    // Said ended however the run ends.
    auto end = std::make_shared<QScopeGuard<std::function<void()>>>(
        std::function<void()>([finished]() {
            if (finished)
                finished();
        }));
    if (index < 0 || index >= m_loggers.size())
        return;
    if (!DocumentReports::IsExportFamily(m_loggers.at(index).loggerType) || !m_loggers.at(index).m_driver)
        return;
    const quint64 recordId = m_loggers.at(index).recordId;
    const quint16 bits = m_settings.automtion;
    CMainWindowLink *window = Window();
    // What the steps after the data file need, which follow once it is
    // written.
    struct runState {
        QString home;
        QString stamp;
        QString beside;
        QStringList failures;
        bool homeMissing = false;
    };
    const auto run = std::make_shared<runState>();
    // Every step finds the record again: a step's event processing may change
    // the list, and a record that is gone gets no more files. Every file comes
    // from that record, whichever logger is current or shown meanwhile.
    const auto record = [this, recordId]() -> loggerStruct * {
        const int at = IndexOfRecord(recordId);
        return at < 0 ? nullptr : &m_loggers[at];
    };
    // The files of one run share one folder and one name, those of the
    // moment it began: a clock that passes a second or midnight while a
    // large file is written splits no download across names or day folders,
    // and the check below speaks for the very names written.
    run->home = HomePathOf(record());
    run->stamp = DocumentNames::Stamp(Clock::Now());
    // The name the run's files take instead of their usual one, when files of
    // another recording hold that name (path without its extension):
    // run->beside.
    const auto pathFor = [this, record, run](const QString &extension) {
        const loggerStruct *logger = record();
        if (!logger)
            return QString();
        if (!run->beside.isEmpty())
            return run->beside + extension;
        return DocumentNames::AutomationName(m_settings, run->home, logger->m_driver->SerialNumber(),
                                             logger->m_driver->TripNumber(), logger->description, run->stamp,
                                             extension);
    };
    // Every file is audited with its outcome; the files not written are said
    // together at the end, so that a full disk does not lose a downloaded
    // recording unnoticed. Nobody need be there: nothing here waits for an
    // answer, and the next logger plugged is saved meanwhile.
    // Without a trail each file not written goes into the list of them, which
    // outlasts the message and the program; so it does while the trail
    // refuses its lines, where the list tells at once what the trail takes
    // only later. It is listed as it fails: a program killed while the run's
    // next files are written keeps the line.
    const QString serial = m_loggers.at(index).serialNumber;
    const auto fail = [this, run, serial](const QString &failure) {
        run->failures << failure;
        qWarning().noquote() << "Automatic saving:" << failure;
        if (!UserLoggedIn() || !m_owedAuditLines.isEmpty())
            m_notSaved.Add({Clock::Now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")) + serial
                            + QStringLiteral(": ") + QString(failure).replace(QLatin1Char('\n'), QLatin1Char(' '))});
    };
    // A home folder that is missing and cannot be made takes every file.
    run->homeMissing = !QDir(run->home).exists();
    if (run->homeMissing)
        fail(tr("This home path doesn't exist: %1").arg(run->home));
    // A file written is noted for the recording the record holds. Its trail
    // line is stored on this computer before the file is written (lineRecord),
    // so that a program killed in between leaves it to the next start.
    const auto outcome = [this, fail, record, recordId](const QString &path, bool written, const QString &reason,
                                                          const std::shared_ptr<UnfinishedWrite> &lineRecord) {
        UnattendedAuditLine(FileOutcomeLine(path, written), lineRecord);
        if (const loggerStruct *logger = written ? record() : nullptr; logger && logger->m_driver)
            NoteRunWritten(path, recordId, *logger->m_driver);
        if (!written)
            fail(reason.isEmpty() ? tr("%1 was not written.").arg(path) : tr("%1 was not written: %2").arg(path, reason));
        return written;
    };
    // A file whose path leads into the users folder (a home folder set there, a
    // linked sub-folder), or that a link stands in the place of, is not
    // written, and said with the others.
    const auto refused = [this, fail](const QString &path) {
        const QString text = NamedWriteRefusal(path);
        if (!text.isEmpty())
            fail(text);
        return !text.isEmpty();
    };
    // The text, CSV and report rows come from the row builder: no window is
    // needed, and the data tab keeps what it shows.
    // The files of a run share one name, which another logger or trip may have
    // had (a description label that several loggers carry, the same logger
    // and trip read again with other readings). Unless the files of that name
    // are found to be this recording's, they stay as they are, and the run
    // writes its files beside them under a name of their own: every logger
    // plugged is kept.
    if (const loggerStruct *logger = record()) {
        const struct {
            quint16 bit;
            const char *extension;
        } steps[] = {{Automation::SaveText, ".txt"}, {Automation::SaveCsv, ".csv"},
                     {Automation::SavePdf, ".pdf"}, {Automation::SavePicture, ".jpg"}};
        // A path the write guard refuses is said by the guard; without a
        // window there is no picture.
        QStringList exports;
        for (const auto &step : steps)
            if (const QString path = pathFor(QLatin1String(step.extension));
                (bits & step.bit) && (window || step.bit != Automation::SavePicture)
                && NamedWriteRefusal(path).isEmpty())
                exports << path;
        // The data file of the name vouches for the run's files even when it
        // is not written; a run that writes nothing keeps nothing.
        const QString data = pathFor(QStringLiteral(".vxl"));
        const bool writes =
            !exports.isEmpty() || ((bits & Automation::SaveData) && NamedWriteRefusal(data).isEmpty());
        const SavedRecording::Kept kept = writes ? SavedRecording::RunRefusal(data, exports, *logger->m_driver,
                                                                              CTableBuilder(this).SpecRows({logger}),
                                                                              RunWrittenFor(recordId))
                                                 : SavedRecording::Kept();
        if (!kept.path.isEmpty()) {
            qInfo().noquote() << "Automatic saving:" << kept.path << "kept:" << kept.reason;
            run->beside = DocumentNames::FreeBeside(data.left(data.size() - 4), run->stamp);
        }
    }
    const auto writeText = [this, pathFor, outcome, refused, run, recordId](const QString &extension) {
        const QString path = pathFor(extension);
        QList<int> selection{IndexOfRecord(recordId)};
        QString reason;
        if (!path.isEmpty() && !refused(path)) {
            const std::shared_ptr<UnfinishedWrite> line = FileLineRecord(path);
            outcome(path, !run->homeMissing && CTableBuilder(this).WriteTextExport(path, &selection, &reason), reason,
                    line);
        }
    };
    // The files after the data file, once it is said.
    const auto rest = [this, bits, window, recordId, run, pathFor, outcome, refused, writeText, record, end]() {
        if (bits & Automation::SaveText)
            writeText(QStringLiteral(".txt"));
        if (bits & Automation::SaveCsv)
            writeText(QStringLiteral(".csv"));
        if (bits & Automation::SavePdf) {
            const QString path = pathFor(QStringLiteral(".pdf"));
            tableListStruct rows;
            if (!path.isEmpty() && !refused(path) && CTableBuilder(this).ReportRowsFor(recordId, &rows)) {
                CPdf pdf(this);
                loggerStruct *logger = record();
                QString reason;
                const std::shared_ptr<UnfinishedWrite> line = logger ? FileLineRecord(path) : nullptr;
                const bool saved =
                    logger && !run->homeMissing && DocumentReports::WriteFullReport(&pdf, logger, rows, path, &reason);
                if (logger && outcome(path, saved, reason, line) && (bits & Automation::OpenPdf))
                    CPdf::OpenPdf(path);
            }
        }
        if (bits & Automation::SavePicture) {
            const QString path = pathFor(QStringLiteral(".jpg"));
            const int at = IndexOfRecord(recordId);
            QString reason;
            if (!path.isEmpty() && window && at >= 0 && !refused(path)) {
                const std::shared_ptr<UnfinishedWrite> line = FileLineRecord(path);
                outcome(path, !run->homeMissing && window->SaveLoggerPlotJpg(at, path, &reason), reason, line);
            }
        }
        if (!run->failures.isEmpty())
            SayUnattended(run->failures.join(QLatin1Char('\n')), true);
    };

    if (bits & Automation::SaveData) {
        const QString path = pathFor(QStringLiteral(".vxl"));
        loggerStruct *logger = record();
        if (logger && !refused(path)) {
            const std::shared_ptr<CLoggerDriver> driver = logger->m_driver;
            const std::shared_ptr<UnfinishedWrite> line = FileLineRecord(path);
            const auto done = [this, path, line, outcome, rest](bool saved, const QString &reason) {
                if (saved) {
                    // Said before the audit line, whose loss then stays in view.
                    SayUnattended(tr("Files have successfully been saved:") + path, false);
                }
                outcome(path, saved, reason, line);
                rest();
            };
            if (run->homeMissing)
                done(false, QString());
            else
                DataFileCommit::Commit(wait ? DataFileCommit::RunBeside() : m_runBeside, driver, path, done);
            return;
        }
    }
    rest();
}
