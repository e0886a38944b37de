// Calibration inputs: a calibration file opened from disk (ordinary or high
// temperature), a calibration file and a certificate record as the maker's
// service returns them to the window for the current logger, and the two
// merges of the calibration tab (data files, reference texts). The first input
// byte chooses (0-1 file, 2-3 service file for an ordinary or a
// high-temperature logger, 4 certificate record, 5 data-file merge, 6 text
// merge); for the merges two more bytes give the length of the temperature
// file, the humidity file follows it.
// fuzz options: -max_len=70000
#include "kit/fuzzkit.h"

#include "window/windowfixture.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "ui/mainwindow.h"


#include <QDir>
#include <QFile>

namespace {

MainWindow *g_window = nullptr;

MainWindow &Window()
{
    if (!g_window) {
        // The window reads its home page from the working folder when it is
        // made; the runner's relative paths need the folder back afterwards.
        const QString folder = QDir::currentPath();
        WindowFixture::UseLocalHomePage();
        g_window = new MainWindow;
        WindowFixture::HoldTimers(g_window);
        QDir::setCurrent(folder);
    }
    return *g_window;
}

// The window's application with one plugged logger, current, of the model given.
CMainApp &Prepared(const QString &model)
{
    static settingStruct initial;
    static bool saved = false;
    CMainApp &app = *Window().m_mainApp;
    if (!saved) {
        initial = app.m_settings;
        saved = true;
    }
    app.m_settings = initial;
    app.m_serverRequests = 0;
    app.m_loggers.clear();
    loggerStruct logger = WindowFixture::Q4Lcd(&app, QStringLiteral("AB123456"), 0x01000000);
    logger.modelName = model;
    app.m_currentLogger = app.AddRecord(logger);
    app.m_selectedLoggers = {app.m_currentLogger};
    return app;
}

void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    if (size < 1)
        return 0;
    const int choice = data[0] % 7;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    CMainApp &app = Prepared(choice == 3 ? QStringLiteral("q4LcdHT") : QStringLiteral("d4UveRo"));
    const QString scratch = FuzzKit::Scratch();
    QDir(scratch).removeRecursively();
    switch (choice) {
    case 0:
    case 1: {
        const QString path = scratch + QStringLiteral("/cal/XJ9A1234.ini");
        Write(path, rest);
        if (choice == 0)
            app.m_file->LoadCal(path, &app.m_settings);
        else
            app.m_file->LoadCalHT(path, &app.m_settings);
        break;
    }
    case 2:
    case 3: {
        const QString text = QString::fromUtf8(rest);
        app.m_replyCalId = CMainApp::CalIniSensorId(text);
        Window().SetCalibrationIniFile(text);
        break;
    }
    case 4:
        for (const QString &part : QString::fromUtf8(rest).split(QStringLiteral(" %&% ")))
            Window().SetCalibrationDates(part);
        break;
    default: {
        if (rest.size() < 2)
            return 0;
        const qsizetype split = qMin<qsizetype>((quint8(rest.at(0)) << 8) | quint8(rest.at(1)), rest.size() - 2);
        const QByteArray temp = rest.mid(2, split);
        const QByteArray hum = rest.mid(2 + split);
        const bool text = choice == 6;
        const QString tempPath = scratch + (text ? QStringLiteral("/temp/ref.txt") : QStringLiteral("/temp/4S1_a.vxl"));
        const QString humPath = scratch + (text ? QStringLiteral("/hum/refh.txt") : QStringLiteral("/hum/4S1_b.vxl"));
        Write(tempPath, temp);
        Write(humPath, hum);
        QDir().mkpath(scratch + QStringLiteral("/final"));
        if (text)
            app.MergeLoggerRefFile(tempPath, humPath, scratch + QStringLiteral("/final"));
        else
            app.MergeLoggerFile(tempPath, humPath, scratch + QStringLiteral("/final"));
        break;
    }
    }
    return 0;
}
