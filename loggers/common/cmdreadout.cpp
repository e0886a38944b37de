// Live readout of the command file.
#include "loggers/common/cmdreadout.h"

#include "loggers/common/recordingclock.h"

#include <QStringList>

#include <cmath>

namespace {

// Readings the logger's 16-bit hundredths can hold; nothing else ("nan", "inf",
// a damaged line's huge number) was measured.
constexpr double kLargestReading = 327.67;

// Writes *value only on success, so a rejected text leaves the caller's 0 in place beside a false
// flag.
bool ReadingOf(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // NaN compares false with any limit, so the magnitude test alone would let it through.
    if (!ok || !std::isfinite(v) || std::fabs(v) > kLargestReading)
        return false;
    *value = v;
    return true;
}

}  // namespace

CmdReadout::Result CmdReadout::Parse(const QString &answer, const Dialect &dialect)
{
    Result result;
    if (dialect.pendingCommandIsNoAnswer && answer.startsWith(QLatin1Char('.')))
        return result;
    const bool unit = dialect.unitNeedsSeparator
        ? answer.contains(QLatin1String("C  ")) || answer.contains(QLatin1String("C\t"))
        : answer.contains(QLatin1Char('C'));
    if (!answer.contains(dialect.unitMark) && !unit)
        return result;
    result.answered = true;

    QString text = answer;
    // The marked units must go before the bare "C" below; otherwise the mark would stay attached
    // to the number and the number would not parse.
    text.replace(dialect.unitMark + QLatin1Char('C'), QStringLiteral("\t"));
    text.replace(dialect.unitMark + QLatin1Char('F'), QStringLiteral("\t"));
    if (dialect.fixSign)
        text.replace(QLatin1String("+-"), QLatin1String("-"));
    text.replace(QLatin1Char('C'), QLatin1Char('\t'));
    // One pass without rescanning: two tabs become one, but four become two.
    if (dialect.mergeTabs)
        text.replace(QLatin1String("\t\t"), QLatin1String("\t"));
    if (dialect.humidity)
        text.remove(QLatin1Char('%'));
    // Trimming drops tabs at the ends, while empty parts in between are kept so that the humidity
    // stays at index 1. The split yields at least one part, so first() has something to return.
    const QStringList parts = text.trimmed().split(QLatin1Char('\t'), Qt::KeepEmptyParts);

    // An answer without a number shows nothing rather than a made-up 0.00.
    result.hasTemperature = ReadingOf(parts.first(), &result.temperature);
    if (parts.size() < 2)
        return result;
    if (dialect.humidity && !parts.at(1).isEmpty())
        result.hasHumidity = ReadingOf(parts.at(1), &result.humidity);
    QString stamp = dialect.trimClock ? parts.last().trimmed() : parts.last();
    const int slash = stamp.lastIndexOf(QLatin1Char('/'));
    // The year follows the last slash with two digits: "05/03/24 10:15:30" becomes "05/03/2024
    // 10:15:30".
    if (slash >= 0)
        stamp.insert(slash + 1, QLatin1String("20"));
    const int colon = stamp.lastIndexOf(QLatin1Char(':'));
    // Keeps the last colon and the two seconds digits after it, cutting off any trailing text.
    if (colon >= 0)
        stamp.truncate(colon + 3);
    result.hasClockPart = true;
    result.clock = LoggerClock::StampClock(stamp);
    return result;
}

QString CmdReadout::TemperatureText(double celsius, bool inCelsius)
{
    const double shown = inCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
    // The plus sign is fixed text, so -3.25 first prints as "+-3.25" and the next line reduces it
    // to "-3.25".
    QString text = QString::asprintf("+%3.2f", shown);
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    return text + (inCelsius ? QStringLiteral("°C") : QStringLiteral("°F"));
}

QString CmdReadout::HumidityText(double percent)
{
    return QString::asprintf("%3.2f%%", percent);
}
