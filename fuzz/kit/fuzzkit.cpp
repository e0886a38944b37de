// Shared set-up of the fuzz targets and the steps after a logger's memory read.
#include "kit/fuzzkit.h"

#include "app/cmainapp.h"
#include "kit/testmain.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "platform/clock.h"
#include "views/tablebuilder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <unistd.h>

// Leaks the leak checker reports inside system libraries, not in our code: the
// font configuration library keeps patterns of its first font lookups
// unreachable.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

namespace FuzzKit {

namespace {

QString g_root;

void Quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

void RemoveRoot()
{
    if (!g_root.isEmpty())
        QDir(g_root).removeRecursively();
}

}  // namespace

void Init()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // The test kit's home and every temporary file of the program below one
    // folder per process, in memory where the machine has /dev/shm.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                            : QDir::tempPath();
    g_root = base + QStringLiteral("/vexlo-fuzz-") + QString::number(getpid());
    QDir().mkpath(g_root + QStringLiteral("/tmp"));
    qputenv("TMPDIR", QFile::encodeName(g_root + QStringLiteral("/tmp")));
    std::atexit(RemoveRoot);
    qputenv("TZ", "Europe/Berlin");
    TestKit::PrepareEnvironment();
    if (qEnvironmentVariableIsEmpty("VEXLO_FUZZ_VERBOSE"))
        qInstallMessageHandler(Quiet);

    static int argc = 1;
    static char name[] = "vexlo-fuzz";
    static char *argv[] = {name, nullptr};
    // Never destroyed: a target that made the window's web views leaves an
    // OpenGL context whose teardown in the application's destructor faults.
    static QApplication *app = new QApplication(argc, argv);
    app->setAttribute(Qt::AA_Use96Dpi, true);
    TestKit::InstallSeams();
    TestKit::InstallWindowSeams();
    Clock::SetZone(QTimeZone("Europe/Berlin"));
    Clock::SetNow(QDateTime(QDate(2025, 6, 16), QTime(9, 30), Clock::Zone()));
}

CMainApp &App()
{
    Init();
    static QObject parent;
    static CMainApp *app = new CMainApp(&parent);
    return *app;
}

QString Scratch()
{
    Init();
    return g_root + QStringLiteral("/input");
}

QString WriteInput(const QString &name, const uint8_t *data, size_t size)
{
    App().m_loggers.clear();
    App().m_selectedLoggers.clear();
    App().m_currentLogger = -1;
    QDir(Scratch()).removeRecursively();
    const QString path = Scratch() + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size)) {
        qFatal("fuzz kit: cannot write %s", qPrintable(path));
    }
    return path;
}

QString WriteMemory(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = WriteInput(name, data, size);
    App().m_settings.modeCelsius = size % 2 == 0;
    return path;
}

loggerStruct *ReadMemory(const std::shared_ptr<CLoggerDriver> &driver, const QString &path)
{
    driver->m_memoryPath = path;
    if (!driver->LoadFromLogger(path))
        return nullptr;
    AfterRead(driver);
    return App().m_loggers.isEmpty() ? nullptr : &App().m_loggers.last();
}

void AfterRead(const std::shared_ptr<CLoggerDriver> &driver)
{
    CMainApp &app = App();
    const loggerFamilyRow *family = FindLoggerFamily(driver->FamilyCode());
    if (!family)
        return;
    loggerStruct record;
    app.FillRecord(driver, *family, &record);
    const int index = app.AddRecord(record);
    app.m_selectedLoggers = {index};
    app.m_currentLogger = index;

    const CTableBuilder builder(&app);
    builder.Build(&app.m_selectedLoggers);
    builder.GraphStatistics(&app.m_selectedLoggers);

    // The data file written and opened again, as Save and Open do.
    const QString copy = Scratch() + QStringLiteral("/saved/copy.vxl");
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (!driver->SaveLoggerFile(copy))
        return;
    std::shared_ptr<CLoggerDriver> again = CreateLoggerDriver(driver->FamilyCode(), &app);
    if (!again)
        return;
    loggerStruct reopened;
    if (family->window.imageInRecord) {
        again->LoadLogger(copy, &reopened);
        return;
    }
    if (!again->LoadLoggerFile(copy, false))
        return;
    CLoggerDriver::Attach(&reopened, again);
    again->CopyToLog(&reopened);
    again->FillData(&reopened, false);
}

}  // namespace FuzzKit
