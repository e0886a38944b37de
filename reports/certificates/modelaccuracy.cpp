// The range and accuracy each model is certified for.
#include "reports/certificates/modelaccuracy.h"

namespace ModelAccuracy {

namespace {

// Firmware from 6.00 on carries the finer accuracy.
constexpr quint16 kFinerFirmware = 0x0600;

}  // namespace

// Starts from the struct's defaults and changes only what the first matching rule names: firmware
// 0x05FF leaves an ordinary model at 3 tenths, 0x0600 gives it 2.
temperature Temperature(const QString &model, quint16 firmwareVersion)
{
    const auto endsWith = [&](const char *suffix) { return model.endsWith(QLatin1String(suffix)); };
    const auto is = [&](const char *name) { return model == QLatin1String(name); };
    temperature t;
    // The v4AduRiZ carries the cryogenic probe of the "MuC" models.
    if (endsWith("MuC") || is("v4AduRiZ")) {
        t = {-200, 130, -200, 130, 5, false};
    } else if (endsWith("TC")) {
        t = {-200, 200, -40, 80, 5, false};
    } else if (endsWith("TB")) {
        t = {-10, 130, -40, 80, 3, true};
    } else if (is("tarvi T1") || is("tarvi TE")) {
        // This equals the default, yet the branch is needed: it ends the chain before the firmware
        // test, which would otherwise give these models 2 tenths from 0x0600 on.
        t.tenths = 3;
    } else if (is("tarvi T") || is("tarvi TH") || is("q4LcdMu")) {
        t.tenths = 2;
    } else if (endsWith("HT") || is("Kalder")) {
        t = {-40, 125, -40, 125, 2, false};
    } else if (firmwareVersion >= kFinerFirmware || is("q4MuH")) {
        t.tenths = 2;
    }
    return t;
}

QString Signed(int degrees)
{
    return degrees > 0 ? QStringLiteral("+%1").arg(degrees) : QString::number(degrees);
}

QString StatementRow(const temperature &t)
{
    // The tenths are split with integer arithmetic, so 3 prints as "0.3". A "...TB" model gives
    // "-10°C to +130°C\t|\t-40°C to +80°C\t|\t±0.3°C *".
    return QStringLiteral("%1°C to %2°C\t|\t%3°C to %4°C\t|\t±%5.%6°C%7")
        .arg(Signed(t.low), Signed(t.high), Signed(t.operatingLow), Signed(t.operatingHigh))
        .arg(t.tenths / 10)
        .arg(t.tenths % 10)
        .arg(t.withoutProbe ? QStringLiteral(" *") : QString());
}

}  // namespace ModelAccuracy
