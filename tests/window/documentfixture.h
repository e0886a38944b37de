// Helpers of the document tests: a fixed clock without a server, a window whose
// home folder is "out" under the test home with nothing automatic, and q4Lcd
// data files built byte by byte.
#pragma once

#include "kit/dropfile.h"
#include "kit/testmain.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "window/windowfixture.h"

#include "platform/clock.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace DocumentFixture {

inline QString PathOf(const QString &name)
{
    return TestKit::Home() + QLatin1Char('/') + name;
}

// A file dragged onto the window and dropped there.
inline void Drop(QObject *window, const QString &path)
{
    TestKit::DropFile(window, path);
}

// The file given to the window a way a user gives one: "File > Open" (chosen
// in its dialog), "drop" or "command line".
inline void OpenBy(MainWindow *window, const QString &way, const QString &path)
{
    if (way == QLatin1String("File > Open")) {
        TestKit::Prompts().AnswerFile(path);
        window->findChild<QAction *>(QStringLiteral("m_actionOpen"))->trigger();
    } else if (way == QLatin1String("drop")) {
        Drop(window, path);
    } else {
        window->SetArg(path);
    }
}

// 1 June 2024 12:00:00 on the clock (the stamps read _20240601_120000), and a
// server address that answers nothing.
inline void FixClock()
{
    qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    Clock::SetNow(QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)));
}

// A window after its first request tick, home folder "out", no sub-folder, no
// automatic saving, reports with data pages; no prompt or opened file recorded.
inline std::unique_ptr<MainWindow> MakeWindow()
{
    TestKit::Prompts().Clear();
    TestKit::OpenedUrls().clear();
    std::unique_ptr<MainWindow> window = WindowFixture::MakeWindow();
    settingStruct &settings = window->m_mainApp->m_settings;
    settings.HomePath = PathOf(QStringLiteral("out"));
    QDir().mkpath(settings.HomePath);
    settings.subFolder = 0;
    settings.automtion = 0;
    settings.pdfstatus = 0x01;
    QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
    return window;
}

// Closes the window and empties its home folder for the next test.
inline void CloseWindow(std::unique_ptr<MainWindow> &window)
{
    window.reset();
    QDir(PathOf(QStringLiteral("out"))).removeRecursively();
}

// Readings 20.00, 20.05, 20.10 ... as the logger stores them.
inline QList<quint16> Readings(int count)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << quint16(2000 + i * 5);
    return words;
}

// A q4Lcd data file of the given readings, serial "AB123456", trip 1, first
// reading 5 March 2024 10:00:00, one a minute.
inline QString WriteQ4LcdFile(const QString &name, int readings = 30)
{
    Cq4Lcd driver(nullptr);
    Q4LcdImage::Load(&driver, Q4LcdImage::Header(Readings(readings)));
    const QString path = PathOf(name);
    QDir().mkpath(QFileInfo(path).path());
    if (!driver.SaveLoggerFile(path))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// A temperature-humidity q4LcdMu data file of the serial, its first reading
// minutesLater after the others', 20 readings a minute apart.
inline QString WriteQ4LcdMuFile(const QString &name, const QString &serial, int minutesLater)
{
    QList<quint16> words;
    for (int i = 0; i < 20; ++i)
        words << quint16(2000 + 10 * i + minutesLater) << quint16(4000 + 25 * i);
    Bytes image = Q4LcdMuImage::HumidityHeader(words);
    image.Text(181, serial.toLatin1(), 10);
    image.Raw(48, Q4LcdMuImage::ClockBytes(Q4LcdMuImage::Start().addSecs(60 * minutesLater)));
    Cq4LcdMu driver(nullptr);
    Q4LcdMuImage::Load(&driver, image);
    const QString path = PathOf(name);
    QDir().mkpath(QFileInfo(path).path());
    if (!driver.SaveLoggerFile(path))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

}  // namespace DocumentFixture
