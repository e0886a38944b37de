// What the window tests of logger writes share: a main window with users,
// a plugged logger and a data folder; the trail's write lines; the user carl
// with the View and Configure rights; the password prompt answered; a
// read-only volume. The test includes "ui_mainwindow.h", "configurebench.h"
// and "uawindowfixture.h" before this file.
#pragma once

#include "documents/cpassask.h"
#include "kit/readonlypath.h"
#include "platform/clock.h"

#include <QLineEdit>

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace WriteBench {

// Today's configure and firmware lines of the audit trail.
inline QStringList WriteLines(const CUserAdmin *admin)
{
    QStringList lines;
    for (const QString &line : UaWindow::AuditMessages(admin, ::Clock::Now().date()))
        if (line.startsWith(QLatin1String("Configure")) || line.startsWith(QLatin1String("Firmware")))
            lines << line;
    return lines;
}

// carl (password "Carl1pw"), who has the View and Configure rights, added to
// the users and saved.
inline bool AddCarl(CUserAdmin *admin)
{
    admin->m_users << UaWindow::User(QStringLiteral("carl"), QStringLiteral("Carl1pw"), QStringLiteral("5"),
                                     ::Clock::Now().date().addDays(30), 0x800A);
    return admin->SaveUA(admin->m_usersFile);
}

// Closes a test slot's logger, window and data folder, and gives the
// program's own template and clock back.
inline void Close(std::unique_ptr<ConfigureBench::Plug> &plug, std::unique_ptr<MainWindow> &window,
                  std::unique_ptr<QTemporaryDir> &data)
{
    plug.reset();
    window.reset();
    data.reset();
    SetLoggerTemplateBuilder({});
    ::Clock::Reset();
}

// The next password prompt of a logger's detection answered with typed.
inline void AnswerPassword(const QString &typed)
{
    TestKit::Prompts().AnswerDialog([typed](QDialog *dialog) {
        auto *ask = qobject_cast<CPassAsk *>(dialog);
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword")))
            edit->setText(typed);
        return ask && ask->Matched() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

// The volume's memory file, its command file and its folder made read-only
// into paths (lifted when paths is cleared); false when this system cannot.
inline bool MakeReadOnly(const FakeVolume &volume, const QString &memory,
                         std::vector<std::unique_ptr<ReadOnlyPath>> *paths)
{
    for (const QString &path : {volume.FilePath(memory), volume.FilePath(QStringLiteral("CMD.TXT")), volume.Path()}) {
        paths->push_back(std::make_unique<ReadOnlyPath>(path));
        if (!paths->back()->Holds())
            return false;
    }
    return true;
}

}  // namespace WriteBench
