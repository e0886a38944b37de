// User administration: the daily audit-trail files.
#include "admin/cuseradmin.h"

#include "admin/audittext.h"

#include "platform/clock.h"
#include "platform/devicefile.h"
#include "shared/apphost.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {
const QString auditName = QStringLiteral(".VexloManagerAudit");

// Why no trail line is appended in the users folder now: the users file this
// run read or wrote there (usable) is gone from it, and the folder is most
// likely the bare mount point a network share left when it dropped. A line
// appended there would lie hidden under the share once it is back. Empty
// while the folder holds the users file's name.
QString FolderLeft(const QString &folder, const QString &usersFile, bool usable)
{
    // A users file the program never had in this folder (damaged, deleted
    // before the start) says nothing of it.
    if (!usable)
        return QString();
    struct stat seen {};
    if (::lstat(QFile::encodeName(usersFile).constData(), &seen) == 0 || errno != ENOENT || !QFileInfo(folder).isDir())
        return QString();
    return CUserAdmin::tr("The audit trail cannot be written: the users file %1 is not in its folder, as happens when "
                          "the network folder it lies on is no longer mounted.")
        .arg(QDir::toNativeSeparators(usersFile));
}
}  // namespace

QString EscapeAuditText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t code : text.toUcs4()) {
        const QChar::Category category = QChar::category(code);
        if (code == U'\n')
            out += QStringLiteral("\\n");
        else if (code == U'\r')
            out += QStringLiteral("\\r");
        else if (code == U'\t')
            out += QStringLiteral("\\t");
        else if (category == QChar::Other_Control || category == QChar::Other_Format || code == 0x2028
                 || code == 0x2029)
            out += QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
        else
            out += QString::fromUcs4(&code, 1);
    }
    return out;
}

QString CUserAdmin::AuditFilePath(const QDate &date) const
{
    // Not translated: writer and reader must agree on the name in every language.
    return QStringLiteral("%1/%2-%3.txt").arg(m_folder, auditName, date.toString(QStringLiteral("yyMMdd")));
}

bool CUserAdmin::HasAuditFiles() const
{
    return HasAuditFilesIn(m_folder);
}

bool CUserAdmin::HasAuditFilesIn(const QString &folder)
{
    const QStringList pattern{auditName + QStringLiteral("-*.txt")};
    return !QDir(folder).entryList(pattern, QDir::Files | QDir::Hidden).isEmpty();
}

QString CUserAdmin::TrailRefusal() const
{
    if (!m_folderUnknown.isEmpty())
        return m_folderUnknown;
    if (const QString left = FolderLeft(m_folder, m_usersFile, IsUsersFileUsable()); !left.isEmpty())
        return tr("The audit trail cannot take this run's line, so nothing is written to the logger: %1").arg(left);
    const QString refusal = DeviceFile::AppendRefusal(AuditFilePath(Clock::Now().date()));
    if (refusal.isEmpty())
        return QString();
    return tr("The audit trail cannot take this run's line, so nothing is written to the logger: %1").arg(refusal);
}

bool CUserAdmin::AddMessageInAuditTrail(const QString &message)
{
    return AddMessageInAuditTrail(message, LoggedAuditUser());
}

bool CUserAdmin::AddMessageInAuditTrail(const QString &message, const auditUserStruct &user)
{
    // One reading of the clock for both the file and the header, so an entry
    // made at midnight lands in the file of the day its header names.
    const QDateTime now = Clock::Now();
    // Not translated: every entry of the trail reads alike whatever the
    // interface language of the computer that wrote it.
    const QString header = QStringLiteral("%1 %2 - User: %3\n")
                               .arg(now.toString(QStringLiteral("dd/MM/yy hh:mm:ss")), now.timeZoneAbbreviation(),
                                    EscapeAuditText(user.fullName));
    const QString text = header + EscapeAuditText(message) + QStringLiteral("\n\n");
    m_trailHeld = false;
    if (!HasFiles())
        return Fail(tr("The audit trail cannot be written: no file services."));
    if (!m_folderUnknown.isEmpty())
        return Fail(m_folderUnknown);
    if (const QString left = FolderLeft(m_folder, m_usersFile, IsUsersFileUsable()); !left.isEmpty())
        return Fail(left);
    QString error;
    if (!m_mainApp->AddStringInFile(AuditFilePath(now.date()), text, &error)) {
        m_trailHeld = DeviceFile::HeldByAnother(AuditFilePath(now.date()));
        return Fail(error);
    }
    m_lastAuditEntry = text;
    return true;
}

QString CUserAdmin::ReadAudit(const QDate &date, QString *error) const
{
    if (error)
        error->clear();
    const QString path = AuditFilePath(date);
    // A day without entries has no file; anything else in its place is said.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return QString();
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(path, kLargestAdminFile, DeviceFile::Links::Refuse, &bytes, error))
        return QString();
    return QString::fromUtf8(bytes);
}
