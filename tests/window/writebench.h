// What the window tests of logger writes share: a main window with users,
// a plugged logger and a data folder; the trail's write lines; the user carl
// with the View and Configure rights. The test includes "ui_mainwindow.h",
// "configurebench.h" and "uawindowfixture.h" before this file.
#pragma once

#include "platform/clock.h"

#include <QTemporaryDir>

#include <memory>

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

}  // namespace WriteBench
