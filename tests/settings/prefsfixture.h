// Helpers of the preferences tests: a main window that counts the graph and
// table refreshes and offers a fixed graph view, q4Lcd and uTote loggers built
// from the byte layout, and the dialog's widgets by object name.
#pragma once

#include "loggers/q4lcdimage.h"
#include "loggers/utoteimage.h"
#include "window/windowfixture.h"

#include "settings/csettings.h"

#include <QWidget>

namespace PrefsFixture {

class CountingWindow : public MainWindow
{
public:
    int plots = 0;
    int tables = 0;
    bool hasGraph = false;
    int view[4] = {0, 0, 0, 0};

    void RefreshCurrentPlot() override { ++plots; }
    void RefreshTable(int, bool) override { ++tables; }
    bool GetCurrentViewCoordinate(const loggerStruct &, int out[4]) override
    {
        if (!hasGraph)
            return false;
        for (int i = 0; i < 4; ++i)
            out[i] = view[i];
        return true;
    }
};

inline std::unique_ptr<CountingWindow> MakeWindow()
{
    WindowFixture::UseLocalHomePage();
    auto window = std::make_unique<CountingWindow>();
    WindowFixture::HoldTimers(window.get());
    return window;
}

// A decoded q4Lcd logger (interval 60 s, started 5 March 2024 10:00) whose
// header extremes are minHundredths and maxHundredths, appended and current.
inline loggerStruct *AddQ4Lcd(MainWindow *window, qint16 minHundredths, qint16 maxHundredths,
                              const QList<quint16> &records = {0x0100, 0x0200, 0x0300})
{
    CMainApp *app = window->m_mainApp;
    auto driver = std::make_shared<Cq4Lcd>(app);
    Bytes image = Q4LcdImage::Header(records);
    image.I16LE(q4LcdHeader::minValue, minHundredths).I16LE(q4LcdHeader::maxValue, maxHundredths);
    Q4LcdImage::Load(driver.get(), image);
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyQ4Lcd2Log(&logger);
    logger.loggerType = LoggerType::q4Lcd;
    driver->FillData(&logger, false);
    WindowFixture::Append(window, logger);
    return &app->m_loggers[app->m_currentLogger];
}

// A decoded uTote logger (interval 60 s, started 5 March 2024 10:00, three
// records) whose block extremes are the given hundredths, internal sensor then
// external probe, appended and current.
inline loggerStruct *AddUTote(MainWindow *window, qint16 minHundredths, qint16 maxHundredths, qint16 externalMin,
                              qint16 externalMax)
{
    CMainApp *app = window->m_mainApp;
    auto driver = std::make_shared<CuTote>(app);
    Bytes image = UToteImage::Memory(UToteImage::Internal({2000, 2100, 2200}));
    image.I16LE(68 + 10, minHundredths).I16LE(68 + 14, maxHundredths);
    image.I16LE(248 + 10, externalMin).I16LE(248 + 14, externalMax);
    UToteImage::Load(driver.get(), image);
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyUTote2Log(&logger);
    driver->FillData(&logger, false);
    WindowFixture::Append(window, logger);
    return &app->m_loggers[app->m_currentLogger];
}

template <typename T>
T *Widget(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

}  // namespace PrefsFixture
