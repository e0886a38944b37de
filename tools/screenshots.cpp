// Saves pictures of the main window for a person to look at, at the window's
// opening size of 1000 x 800:
//  - every page, and every inner page of the alarm and calibration tabs, with
//    the logger dock shown and hidden ("<n>-<page>.png", "<n>-<page>-nodock.png");
//  - the configuration page after New q4Mu (humidity) and after New q4LcdMu
//    ("m_actionNew_q4MuH.png", "m_actionNew_q4LcdMu.png").
//
//   screenshots <folder>
//
// It runs in a home folder of its own, so the user's settings are never read or
// written; it sees no logger volume, reaches no server and shows no message box
// (each is printed and answered with its default button). Without a display it
// draws offscreen.
#include "platform/prompter.h"
#include "ui/cwebpage.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

class PrintingPrompter : public Prompter
{
public:
    QMessageBox::StandardButton Message(QWidget *, QMessageBox::Icon, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton, const QString &) override
    {
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        for (int bit = 0; bit < 32; ++bit) {
            const auto button = QMessageBox::StandardButton(1u << bit);
            if (buttons.testFlag(button))
                return button;
        }
        return QMessageBox::Ok;
    }
    bool MessageWithAction(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &,
                           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                           const QString &title) override
    {
        Message(parent, icon, text, buttons, defaultButton, title);
        return false;
    }
    QString Text(QWidget *, const QString &, const QString &label, QLineEdit::EchoMode, const QString &,
                 bool *ok) override
    {
        std::fprintf(stderr, "text prompt: %s\n", qPrintable(label));
        if (ok)
            *ok = false;
        return QString();
    }
    int Exec(QDialog *) override { return 0; }
};

// A private home before the application reads any setting.
void PrepareHome(const QTemporaryDir &home)
{
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("VEXLO_VOLUMES", path + "/no-volumes");
    // Port 9 of this machine answers nothing.
    qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A window whose timers wait: the pictures show the state the steps below make.
std::unique_ptr<MainWindow> MakeWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->m_timer->stop();
    window->m_timer1s->stop();
    window->m_mainApp->m_timer->stop();
    window->m_mainApp->m_timer1Sec->stop();
    window->resize(1000, 800);
    window->show();
    // The requests the construction made (refresh, control states).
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
        std::unique_ptr<MainWindow> window = MakeWindow();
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
    std::unique_ptr<MainWindow> window = MakeWindow();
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
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vexlo-screenshots-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary home folder\n");
        return 1;
    }
    PrepareHome(home);
    CWebPage::AllowEngineAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    // The home page comes from "url.txt" in the working folder: a blank page.
    QDir::setCurrent(home.path());
    QFile url(QStringLiteral("url.txt"));
    if (url.open(QIODevice::WriteOnly | QIODevice::Truncate))
        url.write("about:blank");
    url.close();

    PrintingPrompter prompter;
    Prompter::Install(&prompter);
    const bool pages = Pages(folder);
    const bool documents = NewDocuments(folder);
    Prompter::Install(nullptr);
    return pages && documents ? 0 : 1;
}
