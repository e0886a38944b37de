// The user administration's files as a program start and a restore read them:
// the users file ".ua.bin" loaded by a new user administration (its users then
// looked up as the login and the tab do, saved and read again), and a backup
// folder checked and restored, after which the restored users file is loaded
// as at the next start.
// The input is the users file, then the backup's files, each after the line
// "\n@@" and a byte naming it (see BackupNames).
// fuzz options: -max_len=16384
#include "kit/fuzzkit.h"

#include "admin/cuseradmin.h"
#include "admin/passwordhash.h"
#include "app/cmainapp.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <memory>

namespace {

const QByteArray Separator("\n@@");
const char *const BackupNames[] = {"ua.bin", "check.txt", "VexloManagerAudit-250616.txt",
                                   "VexloManagerAudit-250615.txt"};

void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// What the login and the users tab ask of a loaded users file.
void LookUp(CUserAdmin *admin)
{
    QComboBox combo;
    for (int i = 0; i < admin->m_users.size(); ++i) {
        const userStruct &user = admin->m_users.at(i);
        admin->SearchForUserName(user.userName);
        admin->SearchForEmployeeNumber(CUserAdmin::EmployeeNumber(user.employeeNumber));
        admin->IsPasswordExpired(i);
        admin->IsPasswordMissing(i);
        admin->CheckForCurrentUserIntegrity(i);
        admin->FillEmployeeComboBox(i, &combo);
    }
}

std::unique_ptr<CUserAdmin> Start()
{
    return std::make_unique<CUserAdmin>(&FuzzKit::App());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    static const bool prepared = [] {
        PasswordHash::SetIterations(1000);
        CMainApp &app = FuzzKit::App();
        app.m_settings.modeRemoteFilePathUA = 1;
        app.m_settings.modeUAEnable = 1;
        return true;
    }();
    Q_UNUSED(prepared);

    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> parts;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = input.indexOf(Separator, from);
        parts << input.mid(from, at < 0 ? -1 : at - from);
        if (at < 0)
            break;
        from = at + Separator.size();
    }

    const QString root = QFileInfo(FuzzKit::WriteInput(QStringLiteral("input.bin"), data, 0)).absolutePath();
    const QString folder = root + QStringLiteral("/ua");
    FuzzKit::App().m_settings.filePathUA = folder;
    Write(folder + QStringLiteral("/.ua.bin"), parts.first());

    std::unique_ptr<CUserAdmin> admin = Start();
    if (admin->IsUsersFileUsable()) {
        LookUp(admin.get());
        // What the program writes it must read again.
        const QString copy = root + QStringLiteral("/copy/.ua.bin");
        QDir().mkpath(QFileInfo(copy).absolutePath());
        if (admin->SaveUA(copy)) {
            const QList<userStruct> users = admin->m_users;
            if (!admin->LoadUA(copy) || admin->m_users.size() != users.size())
                std::abort();
        }
    }
    if (parts.size() < 2)
        return 0;

    const QString backup = root + QStringLiteral("/backup");
    QDir().mkpath(backup);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray &part = parts.at(i);
        if (part.isEmpty())
            continue;
        const int name = quint8(part.at(0)) % int(std::size(BackupNames));
        Write(backup + QLatin1Char('/') + QLatin1String(BackupNames[name]), part.mid(1));
    }
    if (!admin->CheckRestoreIntegrity(backup))
        return 0;
    if (!admin->Restore(backup))
        return 0;
    admin.reset();
    admin = Start();
    if (admin->IsUsersFileUsable())
        LookUp(admin.get());
    return 0;
}
