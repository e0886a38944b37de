// Saves pictures of the main window for a person to look at, at the window's
// opening size of 1000 x 800:
//  - every page, and every inner page of the alarm and calibration tabs, with
//    the logger dock shown and hidden ("<n>-<page>.png", "<n>-<page>-nodock.png");
//  - the configuration page after New q4Mu (humidity) and after New q4LcdMu
//    ("m_actionNew_q4MuH.png", "m_actionNew_q4LcdMu.png").
//
//   screenshots <folder>
//
// It runs as the window tests do (tests/kit): in a home folder of its own, so
// the user's settings are never read or written, offscreen unless
// QT_QPA_PLATFORM names a platform, without logger volumes or the maker's server,
// and with every message box answered unseen (their texts are printed).
#include "kit/testmain.h"
#include "window/windowfixture.h"

#include "ui/cwebpage.h"
#include "ui_mainwindow.h"

#include <QAction>

#include <cstdio>

namespace {

// A window whose timers wait, after the requests its construction made.
std::unique_ptr<MainWindow> ShownWindow()
{
    std::unique_ptr<MainWindow> window = WindowFixture::MakeWindow();
    window->resize(1000, 800);
    window->show();
    QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
    return window;
}

bool Save(MainWindow *window, const QString &path)
{
    QCoreApplication::processEvents();
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "NOT SAVED", qPrintable(path));
    return saved;
}

bool Pages(const QString &folder)
{
    bool ok = true;
    for (bool dock : {true, false}) {
        std::unique_ptr<MainWindow> window = ShownWindow();
        window->ui->m_dockWidgetFile->setVisible(dock);
        const QString suffix = dock ? QString() : QStringLiteral("-nodock");
        QTabWidget *tabs = window->ui->m_tabWidget;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            const QString page = QStringLiteral("%1-%2").arg(i).arg(tabs->widget(i)->objectName());
            ok = Save(window.get(), QStringLiteral("%1/%2%3.png").arg(folder, page, suffix)) && ok;
            for (QTabWidget *inner : {window->ui->m_tabWidgetAlarm, window->ui->m_tabWidgetCalibration}) {
                if (!tabs->widget(i)->isAncestorOf(inner))
                    continue;
                const int current = inner->currentIndex();
                for (int k = 0; k < inner->count(); ++k) {
                    if (k == current)
                        continue;
                    inner->setCurrentIndex(k);
                    const QString name = page + QLatin1Char('-') + inner->widget(k)->objectName();
                    ok = Save(window.get(), QStringLiteral("%1/%2%3.png").arg(folder, name, suffix)) && ok;
                }
                inner->setCurrentIndex(current);
            }
        }
    }
    return ok;
}

bool NewDocuments(const QString &folder)
{
    bool ok = true;
    std::unique_ptr<MainWindow> window = ShownWindow();
    for (const char *name : {"m_actionNew_q4MuH", "m_actionNew_q4LcdMu"}) {
        auto *action = window->findChild<QAction *>(QString::fromLatin1(name));
        if (!action) {
            std::fprintf(stderr, "no action %s\n", name);
            ok = false;
            continue;
        }
        action->trigger();
        QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_configure);
        ok = Save(window.get(), folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    TestKit::PrepareEnvironment();
    CWebPage::AllowEngineAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    TestKit::InstallSeams();
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    const bool pages = Pages(folder);
    const bool documents = NewDocuments(folder);
    for (const TestPrompter::Call &call : TestKit::Prompts().calls)
        std::fprintf(stderr, "%s: %s\n", qPrintable(call.kind), qPrintable(call.text));
    return pages && documents ? 0 : 1;
}
