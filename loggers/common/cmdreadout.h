// The live readout a logger answers in its command file: the temperature (degrees
// Celsius whatever unit the logger shows), for some models the relative humidity,
// and the logger's clock ("dd/MM/yy hh:mm:ss"), separated by the unit text and
// tabs. The families write the unit differently; Dialect holds their differences.
#pragma once

#include <QDateTime>
#include <QString>

namespace CmdReadout {

struct Dialect {
    // The degree mark before the unit letter: the PDF octal escape "\260" as plain
    // text, or the degree sign followed by "260".
    QString unitMark;
    // Our own command still waiting for the logger (".310E..."), whose "0C" would
    // pass for a unit, is no answer.
    bool pendingCommandIsNoAnswer = true;
    // Only "C  " or "C\t" (not any "C") marks an answer without the degree mark.
    bool unitNeedsSeparator = false;
    // Runs of two tabs count as one.
    bool mergeTabs = false;
    // "+-" is read as "-".
    bool fixSign = false;
    // A humidity part ("45.10%") follows the temperature.
    bool humidity = false;
    // Blanks around the clock part are ignored.
    bool trimClock = true;
};

struct Result {
    bool answered = false;       // the text is a readout at all
    bool hasTemperature = false;
    double temperature = 0;
    bool hasHumidity = false;
    double humidity = 0;
    bool hasClockPart = false;   // a clock part was there (it may not parse)
    // The logger's clock as a local wall-clock time, its fields as the logger
    // shows them (LoggerClock::StampClock); invalid when unreadable.
    QDateTime clock;
};

Result Parse(const QString &answer, const Dialect &dialect);

// "+21.50°C" / "-3.25°F": two decimals and the display unit.
QString TemperatureText(double celsius, bool inCelsius);
// "45.10%".
QString HumidityText(double percent);

}  // namespace CmdReadout
