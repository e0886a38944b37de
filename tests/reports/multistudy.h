// A mapping study for the tests of the report over several q4LcdMu loggers:
// loggers decoded from headers built byte by byte, then given their own serial,
// description, start and readings, as several loggers of one study would be.
#pragma once

#include "app/cmainapp.h"
#include "loggers/q4lcdmuimage.h"
#include "reports/multi/multilogger.h"
#include "reports/reportfixture.h"
#include "shared/loggerstruct.h"

#include <memory>

namespace MultiStudy {

// First record of every logger unless a test moves it: 9 March 2025 13:00:00.
inline QDateTime Start() { return Q4LcdMuImage::Start(); }

enum class sensors { Temperature, Humidity, Light };

struct Study {
    QObject window;
    CMainApp app{&window};
    QList<loggerStruct> loggers;
    QList<std::shared_ptr<Cq4LcdMu>> drivers;
    QList<int> selected;

    explicit Study(bool celsius = true) { ReportFixture::Prepare(&app, celsius); }

    // A selected logger with samples records 60 s apart from Start() plus
    // offsetMinutes: temperature 20.00 + i/100 °C; humidity 45.00 + (i mod 100)
    // /100 %RH, or light readings of i mod 200 lux. Its index in loggers.
    int Add(const QString &serial, sensors kind, int samples, int offsetMinutes = 0)
    {
        QList<quint16> words;
        for (int i = 0; i < samples; ++i) {
            words << quint16(2000 + i);
            if (kind == sensors::Humidity)
                words << quint16(4500 + i % 100);
            if (kind == sensors::Light)
                words << quint16(i % 200);
        }
        Bytes image = kind == sensors::Humidity ? Q4LcdMuImage::HumidityHeader(words)
                      : kind == sensors::Light  ? Q4LcdMuImage::Header(words, QStringLiteral("q4LcdMuL"), 0x29000040)
                                                : Q4LcdMuImage::Header(words);
        auto driver = std::make_shared<Cq4LcdMu>(&app);
        loggers.append(loggerStruct());
        loggerStruct &logger = loggers.last();
        CLoggerDriver::Attach(&logger, driver);
        Q4LcdMuImage::Load(driver.get(), image);
        driver->CopyQ4Lcd2Log(&logger);
        driver->FillData(&logger, false);
        logger.serialNumber = serial;
        logger.startTime = logger.startTime.addSecs(60 * qint64(offsetMinutes));
        drivers << driver;
        selected << int(loggers.size() - 1);
        return int(loggers.size() - 1);
    }

    QList<const loggerStruct *> Participants() const { return MultiLogger::Participants(&selected, &loggers); }
};

}  // namespace MultiStudy
