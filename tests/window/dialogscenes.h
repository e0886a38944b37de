// The program's dialogs, each built as the window opens it, for the tests and
// pictures that look at every dialog in turn.
#pragma once

#include "windowfixture.h"

#include "admin/cuseradminnewpass.h"
#include "admin/cuseradminpass.h"
#include "documents/clcdmenu.h"
#include "documents/cpass.h"
#include "documents/cpassask.h"
#include "service/firmware/cfirmware.h"
#include "settings/cabout.h"
#include "settings/csettings.h"
#include "ui/citaliantimezone.h"
#include "ui/ctemplatebutton.h"

#include <QDialog>
#include <QStringList>
#include <QTabWidget>
#include <memory>

namespace DialogScenes {

// Shows page index of tabs, with the pages of outer tab widgets that hold it.
inline void ShowTabPage(QTabWidget *tabs, int index)
{
    tabs->setCurrentIndex(index);
    for (QWidget *up = tabs->parentWidget(); up; up = up->parentWidget()) {
        auto *outer = qobject_cast<QTabWidget *>(up);
        for (int i = 0; outer && i < outer->count(); ++i) {
            if (outer->widget(i)->isAncestorOf(tabs))
                outer->setCurrentIndex(i);
        }
    }
}

inline QStringList Names()
{
    return {QStringLiteral("preferences"),        QStringLiteral("about"),
            QStringLiteral("firmware"),           QStringLiteral("template button"),
            QStringLiteral("time zone reminder"), QStringLiteral("login"),
            QStringLiteral("new password"),       QStringLiteral("display menu"),
            QStringLiteral("logger password"),    QStringLiteral("password question")};
}

// One dialog with the records it edits, which live as long as it.
struct Scene {
    templateButtonStruct button;
    loggerStruct logger;
    std::unique_ptr<QDialog> dialog;
};

// The named dialog of the window (display settings of a q4Lcd record for the
// display menu); no dialog for an unknown name.
inline std::unique_ptr<Scene> Make(const QString &name, MainWindow *window)
{
    auto scene = std::make_unique<Scene>();
    CMainApp *app = window->m_mainApp;
    if (name == QLatin1String("preferences")) {
        scene->dialog = std::make_unique<CSettings>(window, &app->m_settings, nullptr);
    } else if (name == QLatin1String("about")) {
        scene->dialog = std::make_unique<CAbout>(window);
    } else if (name == QLatin1String("firmware")) {
        scene->dialog = std::make_unique<CFirmware>(app, 0, QString());
    } else if (name == QLatin1String("template button")) {
        scene->dialog = std::make_unique<CTemplateButton>(window, 0, &scene->button, &app->m_settings);
    } else if (name == QLatin1String("time zone reminder")) {
        scene->dialog = std::make_unique<CItalianTimeZone>(window);
    } else if (name == QLatin1String("login")) {
        scene->dialog = std::make_unique<CUserAdminPass>();
    } else if (name == QLatin1String("new password")) {
        scene->dialog = std::make_unique<CUserAdminNewPass>(nullptr, QStringLiteral("maria"),
                                                            [](const QString &) { return true; });
    } else if (name == QLatin1String("display menu")) {
        scene->logger = WindowFixture::Q4Lcd(nullptr, QStringLiteral("XQ8A0001"), 0x21000042);
        // Display word 0x23FF: every screen of the logger's menu on.
        scene->logger.m_driver->Vexlo[148] = char(0xFF);
        scene->logger.m_driver->Vexlo[149] = char(0x23);
        scene->dialog = std::make_unique<CLcdMenu>(nullptr, &scene->logger);
    } else if (name == QLatin1String("logger password")) {
        scene->dialog = std::make_unique<CPass>(nullptr, QString(), false);
    } else if (name == QLatin1String("password question")) {
        scene->dialog = std::make_unique<CPassAsk>(nullptr, QStringLiteral("1234"), false);
    }
    if (!scene->dialog)
        return nullptr;
    return scene;
}

}  // namespace DialogScenes
