#include "app/startup.h"
#include "ui/cwebpage.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    CWebPage::AllowEngineAsRoot();
    // The embedded web views share the application's OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setStyle(QStringLiteral("Fusion"));

    auto *app = new QApplication(argc, argv);
    // The program's folder is known once the application exists; the platform
    // plugin beside the program is found without it (Qt searches there).
    AddProgramLibraryPaths();
    // The toolkit's catalogue first: the program's own, installed last, is
    // asked first.
    const int language = LoadLanguageSetting();
    auto *toolkitTranslator = new QTranslator;
    if (LoadToolkitTranslation(toolkitTranslator, language))
        app->installTranslator(toolkitTranslator);
    auto *translator = new QTranslator;
    if (LoadTranslation(translator, language))
        app->installTranslator(translator);

    auto *window = new MainWindow;
    window->show();

    // argv, not arguments(): the text is taken as UTF-8 whatever the locale.
    QStringList arguments;
    for (int i = 0; i < argc && i < 2; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const QString file = StartupArgument(arguments);
    if (!file.isNull())
        window->SetArg(file);

    const int rc = app->exec();
    delete window;
    delete translator;
    delete toolkitTranslator;
    delete app;
    return rc;
}
