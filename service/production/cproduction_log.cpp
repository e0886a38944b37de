// CProduction: the yearly production log, its history queries and the bench's
// warning box.
#include "service/production/cproduction.h"

#include "app/cmainapp.h"
#include "app/exportcell.h"
#include "app/unfinishedwrite.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/prompter.h"
#include "service/production/productionlogindex.h"
#include "shared/loggerstruct.h"
#include "shared/settingstruct.h"
#include "shared/version.h"
#include "views/tablelogger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <sys/stat.h>

#include <utility>

namespace {

// The name ending of the records of lines kept for the next start.
const QString kKeptLogLines = QStringLiteral("productionlog");

const char *const kLogColumns[] = {
    "Date",  "Name",         "Serial",      "Description", "Firmware", "Template",       "Turn OFF", "Clean Cal.",
    "Statement of Accuracy", "Double Check", "Logger Time", "Results",  "vBatt",          "ManagerVersion",
    "Success",
};

// The separator of the log at path: the one its column names are joined by;
// fallback when it has none yet (or cannot be read).
QChar LogSeparator(const QString &path, QChar fallback)
{
    QByteArray head;
    if (!DeviceFile::ReadCapped(path, ProductionLogIndex::kCap, DeviceFile::Links::Refuse, &head, nullptr, 64))
        return fallback;
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    if (head.size() > 9 && head.startsWith("Date") && head.mid(5, 4) == "Name")
        return QLatin1Char(head.at(4));
    return fallback;
}

QString TimeText(const QDateTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("hh:mm:ss dd/MM/yyyy")) : QString();
}

QString OptionText(quint32 status, quint32 bit)
{
    return (status & bit) ? QStringLiteral("Yes") : QStringLiteral("-");
}

}  // namespace

QString CProduction::LogPath() const
{
    return Folder() + QStringLiteral("/VexloManagerAdmin_") + Clock::Now().toString(QStringLiteral("yyyy"))
           + QStringLiteral(".csv");
}

QString CProduction::NamedFileRefusal(const QString &path) const
{
    return m_mainApp->NamedWriteRefusal(path);
}

bool CProduction::LogRefused()
{
    if (Folder().isEmpty())
        return false;
    // A folder that is gone takes no line: its logger is not written.
    if (const QString gone = FolderGone(); !gone.isEmpty()) {
        FailFolderGone(
            tr("The production log cannot take this run's line, so nothing is written to the logger: %1").arg(gone));
        return true;
    }
    QString refused = NamedFileRefusal(LogPath());
    // The log of a folder a group shares may be another account's that this
    // one cannot append to.
    if (const QString cannot = DeviceFile::AppendRefusal(LogPath()); refused.isEmpty() && !cannot.isEmpty())
        refused = tr("The production log cannot take this run's line, so nothing is written to the logger: %1")
                      .arg(cannot);
    if (refused.isEmpty())
        return false;
    Fail(refused);
    Warn(refused);
    return true;
}

bool CProduction::SaveLog(const loggerStruct &logger, const QString &result)
{
    const settingStruct &settings = *m_settings;
    return SaveRunLog(logger, result, settings.prodStatus, settings.prodTemplate, settings.prodDescription,
                      settings.prodDeviceName);
}

bool CProduction::SaveRunLog(const loggerStruct &logger, const QString &result, quint32 status,
                             const QString &templatePath, const QString &description, const QString &deviceName)
{
    m_logError.clear();
    CMainApp *app = ProductionApp();
    if (!app) {
        m_logError = tr("The production log has no application to write through.");
        return false;
    }
    settingStruct &settings = app->m_settings;
    const QDateTime now = Clock::Now();
    const QString path = LogPath();
    // A log begun keeps its separator, whatever the preferences or another
    // bench sharing it choose: each line keeps its columns for whoever reads
    // it, the serial look-up too.
    const QChar separator = LogSeparator(path, ExportCell::Separator(settings.csvSepIndex));
    if (const QString refused = NamedFileRefusal(path); !refused.isEmpty()) {
        m_logError = refused;
        return false;
    }

    // A text a spreadsheet would run as a formula is made plain text, as in every
    // export; fields holding the separator, a quote or a line break are quoted,
    // so that every line keeps its fifteen columns whatever the texts hold.
    const auto cell = [separator](const QString &field) {
        return ExportCell::Quoted(ExportCell::Neutralized(field), separator);
    };
    const auto joined = [&cell, separator](const QStringList &fields) {
        QStringList cells;
        for (const QString &field : fields)
            cells << cell(field);
        return cells.join(separator);
    };

    QStringList fields;
    fields << TimeText(now);
    // The header fields of a logger produced under another model word stay
    // empty: what sits at those offsets then means something else.
    settings.prodDeviceName = OwnProductionDeviceName(settings.prodDeviceName);
    const bool named = ProductionLogNamesLogger(logger.loggerType, OwnProductionDeviceName(deviceName)) && logger.m_driver;
    const CTableLogger header(&logger);
    if (named) {
        fields << logger.m_driver->ModelName() << logger.m_driver->SerialNumber()
               << logger.m_driver->DescriptionText() << header.FirmwareText();
    } else {
        fields << QString() << QString() << QString() << QString();
    }
    fields << ((status & 0x100) ? templatePath : QStringLiteral("Configuration not set"));
    fields << OptionText(status, 0x1000) << OptionText(status, 0x8000) << OptionText(status, 0x10000)
           << OptionText(status, 0x20000);
    fields << TimeText(logger.readTime);
    fields << QString(result).replace(QLatin1Char(','), QLatin1Char(' '));
    fields << (named && header.Has(header.layout.battery, 2)
                   ? QString::asprintf("%3.2f", header.U16(header.layout.battery) / 100.0)
                   : QString());
    fields << Version::AppVersion();
    QString line = joined(fields) + separator;
    // The line's "ERROR" marks a failure, as does the result's word for it in
    // the interface language.
    const bool failed = line.contains(QLatin1String("ERROR")) || ProductionOutcome(result) == productionOutcome::Failed;
    line += failed ? QStringLiteral("ERROR") : QStringLiteral("YES");
    if (status & 0x8000000)
        line += separator + cell(description);
    line += QStringLiteral("\r\n");

    // Header and line go out in one append: a log is never rewritten, and a
    // failed write takes back only what it added. The column names go first
    // when the log is empty as the append finds it, whichever bench begins it.
    QStringList names;
    for (const char *name : kLogColumns)
        names << QLatin1String(name);
    const owedLogLine entry{path, line, joined(names) + QStringLiteral("\r\n")};
    // The lines kept back earlier for this log go first: while another
    // program still holds it, this one waits behind them. A line of another
    // log (last year's, across New Year) holds back none of this one's.
    if (!WriteOwedLogLines(path)) {
        OweLogLine(entry);
        return true;
    }
    QString error;
    if (!app->AddStringInFile(path, line, &error, entry.head)) {
        // Held by another program, the log got nothing of the line.
        if (DeviceFile::HeldByAnother(path)) {
            OweLogLine(entry);
            return true;
        }
        m_logError = tr("The production log line was not written: %1").arg(error);
        return false;
    }
    return true;
}

void CProduction::OweLogLine(const owedLogLine &owed)
{
    // The folder that holds the log now is the one the line is kept for.
    owedLogLine kept = owed;
    struct stat seen {};
    const QString folder = owed.path.left(owed.path.lastIndexOf(QLatin1Char('/')));
    kept.folderSeen =
        ::stat(QFile::encodeName(folder).constData(), &seen) == 0 && S_ISDIR(seen.st_mode);
    kept.folderDevice = kept.folderSeen ? quint64(seen.st_dev) : 0;
    kept.folderInode = kept.folderSeen ? quint64(seen.st_ino) : 0;
    // Nothing of the line is in the log yet: found after where it ends now,
    // the line is one this program wrote.
    kept.logSize = QFileInfo(owed.path).size();
    m_owedLogLines.append(kept);
    const QString line = owed.line.trimmed();
    qWarning().noquote() << "Not written to the production log yet:" << line;
    m_mainApp->SayUnattended(
        tr("Not written to the production log yet, another program holds it: %1").arg(QDir::toNativeSeparators(owed.path)),
        true);
    // The line is kept on this computer at once, so that a program ended
    // before the close (killed, the power lost) leaves it for the next start.
    // The close tries again and names what it cannot keep.
    if (const QString error = KeepOwedLogLines(); !error.isEmpty()) {
        const QString said = tr("The production log line another program holds is not kept for the next start yet: %1").arg(error);
        qWarning().noquote() << said;
        m_mainApp->SayUnattended(said, true);
        m_owedLogUnkept = true;
        m_owedLogKeepWait = 1;
        m_owedLogKeepIn = 1;
    }
}

bool CProduction::WriteOwedLogLines(const QString &path, qint64 forMs)
{
    m_owedLogCut = false;
    QElapsedTimer spent;
    spent.start();
    CMainApp *app = ProductionApp();
    if (!app)
        return !HasOwedLogLine(path);
    // Each log's lines keep their order; a log another program still holds
    // keeps its lines, and the other logs' lines go on.
    QStringList held;
    const qsizetype owedBefore = m_owedLogLines.size();
    for (qsizetype at = 0; at < m_owedLogLines.size();) {
        const owedLogLine owed = m_owedLogLines.at(at);
        if (held.contains(owed.path)) {
            ++at;
            continue;
        }
        // The lines of a long hold go in over several ticks, each log's in
        // their order: the window waits for none of them.
        if (forMs >= 0 && spent.elapsed() >= forMs) {
            m_owedLogCut = true;
            break;
        }
        QString error;
        // A folder gone meanwhile takes no line, nor is anything made where
        // it was (the bare mount point a dropped network folder leaves).
        const QString gone = FolderGone(owed.path.left(owed.path.lastIndexOf(QLatin1Char('/'))), owed.folderSeen,
                                        owed.folderDevice, owed.folderInode);
        if (gone.isEmpty() && LogLineWritten(at)) {
            m_owedLogLines.removeAt(at);
            continue;
        }
        if (!gone.isEmpty() || !app->AddStringInFile(owed.path, owed.line, &error, owed.head)) {
            // Another failure than the hold is said once, as a line written
            // at the end of its run would be.
            if (gone.isEmpty() && DeviceFile::HeldByAnother(owed.path)) {
                held << owed.path;
                if (!owed.said) {
                    m_owedLogLines[at].said = true;
                    m_mainApp->SayUnattended(tr("Not written to the production log yet, another program holds it: %1")
                                                 .arg(QDir::toNativeSeparators(owed.path)),
                                             true);
                }
                ++at;
                continue;
            }
            const QString said = tr("The production log line was not written: %1").arg(gone.isEmpty() ? error : gone);
            qWarning().noquote() << said << owed.line.trimmed();
            m_mainApp->SayUnattended(said, true);
        }
        m_owedLogLines.removeAt(at);
    }
    // What was kept for this start no longer holds the lines written since.
    // A pass cut short leaves that to the pass that ends: a line written
    // meanwhile stands in its log after the size its record noted, and is
    // not written again.
    if (m_owedLogLines.size() != owedBefore && !m_owedRecords.empty() && !m_owedLogCut)
        if (const QString error = KeepOwedLogLines(); !error.isEmpty())
            qWarning().noquote() << error;
    return !HasOwedLogLine(path);
}

void CProduction::TakeKeptLogLines()
{
    m_owedRecords = OwedRecord::Take(kKeptLogLines);
    for (const std::unique_ptr<OwedRecord> &record : m_owedRecords) {
        const QJsonArray lines = record->Record().value(QStringLiteral("lines")).toArray();
        for (const QJsonValue &value : lines) {
            const QJsonObject kept = value.toObject();
            owedLogLine owed{kept.value(QStringLiteral("path")).toString(), kept.value(QStringLiteral("line")).toString(),
                             kept.value(QStringLiteral("head")).toString()};
            if (owed.path.isEmpty() || owed.line.isEmpty())
                continue;
            owed.folderSeen = kept.value(QStringLiteral("folderSeen")).toBool();
            owed.folderDevice = kept.value(QStringLiteral("folderDevice")).toString().toULongLong();
            owed.folderInode = kept.value(QStringLiteral("folderInode")).toString().toULongLong();
            owed.logSize = kept.value(QStringLiteral("logSize")).toInteger(-1);
            owed.mayBeWritten = owed.logSize >= 0;
            owed.said = false;
            m_owedLogLines.append(owed);
        }
    }
}

QString CProduction::KeepOwedLogLines()
{
    if (m_owedLogLines.isEmpty()) {
        for (const std::unique_ptr<OwedRecord> &record : m_owedRecords)
            record->Remove();
        m_owedRecords.clear();
        m_owedLogUnkept = false;
        return QString();
    }
    QJsonArray lines;
    for (const owedLogLine &owed : std::as_const(m_owedLogLines)) {
        QJsonObject kept{{QStringLiteral("path"), owed.path},
                         {QStringLiteral("line"), owed.line},
                         {QStringLiteral("head"), owed.head},
                         {QStringLiteral("folderSeen"), owed.folderSeen},
                         {QStringLiteral("folderDevice"), QString::number(owed.folderDevice)},
                         {QStringLiteral("folderInode"), QString::number(owed.folderInode)}};
        if (owed.logSize >= 0)
            kept.insert(QStringLiteral("logSize"), owed.logSize);
        lines.append(kept);
    }
    // All of them in the oldest record; the others go once it holds them.
    if (m_owedRecords.empty())
        m_owedRecords.push_back(OwedRecord::Make(kKeptLogLines));
    QString error;
    if (!m_owedRecords.front()->Store(QJsonObject{{QStringLiteral("lines"), lines}}, &error))
        return error;
    while (m_owedRecords.size() > 1) {
        m_owedRecords.back()->Remove();
        m_owedRecords.pop_back();
    }
    // Said where the refusal was said, once.
    if (std::exchange(m_owedLogUnkept, false))
        m_mainApp->SayUnattended(tr("The production log lines another program holds are kept for the next start now."),
                                 true);
    return QString();
}

bool CProduction::LogLineWritten(qsizetype at)
{
    owedLogLine &owed = m_owedLogLines[at];
    // A program that ended after a kept line's write and before its record
    // went left the line in the log: it is not written twice. A line names its
    // time and logger: found after the size noted before any write of it, it
    // is that write's. A log that cannot be read is written to.
    // Only what follows that size is read: the year's lines before it keep
    // the window waiting for nothing.
    // One look settles every line of the log kept so: it reads from the
    // earliest size they noted, rather than again for each line after the
    // ones this start wrote there.
    if (owed.found)
        return true;
    const QString path = owed.path;
    if (owed.mayBeWritten && owed.logSize >= 0) {
        qint64 from = owed.logSize;
        for (const owedLogLine &other : std::as_const(m_owedLogLines))
            if (other.path == path && other.mayBeWritten && other.logSize >= 0)
                from = qMin(from, other.logSize);
        QByteArray bytes;
        if (DeviceFile::ReadCappedFrom(path, from, ProductionLogIndex::kCap, DeviceFile::Links::Refuse, &bytes)) {
            for (owedLogLine &other : m_owedLogLines) {
                if (other.path != path || !other.mayBeWritten || other.logSize < 0)
                    continue;
                other.mayBeWritten = false;
                other.found = bytes.indexOf(other.line.toUtf8(), other.logSize - from) >= 0;
            }
            if (m_owedLogLines.at(at).found)
                return true;
        }
    }
    // A line kept without that note (by an earlier version) gets it before
    // its first write, with every other line of its log: kept once.
    if (m_owedLogLines.at(at).logSize < 0 && !m_owedRecords.empty()) {
        const qint64 size = QFileInfo(path).size();
        for (owedLogLine &other : m_owedLogLines)
            if (other.path == path && other.logSize < 0)
                other.logSize = size;
        if (const QString error = KeepOwedLogLines(); !error.isEmpty())
            qWarning().noquote() << error;
    }
    return false;
}

bool CProduction::HasOwedLogLine(const QString &path) const
{
    for (const owedLogLine &owed : m_owedLogLines)
        if (path.isNull() || owed.path == path)
            return true;
    return false;
}

bool CProduction::CheckHistoryFile(const QString &serial) const
{
    Q_UNUSED(serial);
    return false;
}

QString CProduction::GetLastHistoryLine(const QString &serial) const
{
    Q_UNUSED(serial);
    return QString();
}

namespace {

// The word of a status text in the interface language: its translation
// without the trailing dots ("FEHLER..." gives "FEHLER").
QString StatusWord(const char *source)
{
    QString word = QCoreApplication::translate("CProduction", source);
    while (word.endsWith(QLatin1Char('.')) || word.endsWith(QChar(0x2026)))
        word.chop(1);
    return word.trimmed();
}

bool HoldsWord(const QString &text, const char *english, const char *source)
{
    if (text.contains(QLatin1String(english)))
        return true;
    const QString word = StatusWord(source);
    return !word.isEmpty() && text.contains(word);
}

}  // namespace

productionOutcome ProductionOutcome(const QString &text)
{
    if (HoldsWord(text, "ERROR", QT_TRANSLATE_NOOP("CProduction", "ERROR...")))
        return productionOutcome::Failed;
    if (HoldsWord(text, "Done", QT_TRANSLATE_NOOP("CProduction", "Done...")))
        return productionOutcome::Passed;
    return productionOutcome::Neither;
}

void ProductionWarning(QObject *parent, const QString &title, const QString &text)
{
    Prompter::Instance().Message(parent, Prompter::WarningIcon, text, Prompter::Ok, Prompter::NoButton, title);
}
