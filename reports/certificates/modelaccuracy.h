// The measuring range and temperature accuracy a model is certified for: one
// rule for every certificate that states them (the statements of accuracy of
// one logger and of a lot, and the footer and range row of the quality and
// heat-treatment reports).
#pragma once

#include <QString>
#include <QtGlobal>

namespace ModelAccuracy {

struct temperature {
    int low = -40;             // measuring range, whole °C
    int high = 80;
    int operatingLow = -40;    // the condition the accuracy is stated under
    int operatingHigh = 80;
    int tenths = 3;            // accuracy, tenths of a degree Celsius
    bool withoutProbe = false; // the accuracy holds without the probe
};

// The rule for a model name (case-sensitive) and firmware version (major
// number in the high byte; 0 when not known); the first rule that applies:
// "...MuC" and v4AduRiZ, "...TC", "...TB", tarvi T1 and TE, tarvi T, TH and
// q4LcdMu, "...HT" and Kalder, firmware 6.00 and above, q4MuH, any other.
temperature Temperature(const QString &model, quint16 firmwareVersion);

// The statement table's row of it: "-40°C to +80°C\t|\t-40°C to +80°C\t|\t±0.3°C".
QString StatementRow(const temperature &t);

// "+80", "-40", "0": a whole degree with its sign.
QString Signed(int degrees);

}  // namespace ModelAccuracy
