// Who takes part in the report over several q4LcdMu loggers, and the rules
// every page of it applies alike.
#include "reports/multi/multilogger.h"

#include "loggers/common/modelrules.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "shared/loggerstruct.h"

#include <algorithm>
#include <cmath>

// Selects the participants, names and colours them, and settles which channels and readings count.
// Nothing here keeps state: Participants hands out pointers into the caller's list, and the other
// functions read through them, so that list must stay alive and unchanged while the pointers are
// in use. Leading relies on HasReadings and the two Shows functions, and ShowsHumidity on
// HumidityFitted; a value from FaultMark is what Usable compares a temperature with.
const multiLoggerColor multiLoggerPalette[32] = {
    {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f},  {0.0f, 0.6f, 0.0f}, {1.0f, 0.5f, 0.0f}, {0.6f, 0.0f, 0.6f},
    {0.0f, 0.6f, 0.6f}, {0.6f, 0.3f, 0.0f},  {1.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f},
    {0.0f, 0.3f, 0.0f}, {0.8f, 0.3f, 0.0f},  {0.3f, 0.0f, 0.3f}, {0.0f, 0.3f, 0.3f}, {0.3f, 0.15f, 0.0f},
    {0.5f, 0.0f, 0.5f}, {0.8f, 0.2f, 0.2f},  {0.2f, 0.2f, 0.8f}, {0.2f, 0.7f, 0.2f}, {1.0f, 0.7f, 0.0f},
    {0.5f, 0.0f, 1.0f}, {0.2f, 0.7f, 0.5f},  {0.7f, 0.4f, 0.2f}, {1.0f, 0.4f, 0.6f}, {0.7f, 0.2f, 0.0f},
    {0.0f, 0.5f, 1.0f}, {0.4f, 0.8f, 0.0f},  {1.0f, 0.2f, 0.5f}, {0.4f, 0.0f, 0.8f}, {0.0f, 0.8f, 0.8f},
    {0.6f, 0.6f, 0.0f}, {0.4f, 0.4f, 0.4f},
};

namespace MultiLogger {

namespace {
constexpr quint16 kQ4LcdMuFamily = 18;
}  // namespace

// Null arguments give an empty list. An index selected twice puts its logger in twice, and a
// logger without readings gets in as well, which is why Leading tests HasReadings itself.
QList<const loggerStruct *> Participants(const QList<int> *selected, const QList<loggerStruct> *loggers)
{
    QList<const loggerStruct *> participants;
    if (!selected || !loggers)
        return participants;
    for (int index : *selected) {
        if (index < 0 || index >= loggers->size())
            continue;
        const loggerStruct &logger = loggers->at(index);
        if (logger.loggerType == kQ4LcdMuFamily && logger.m_q4LcdMu)
            participants << &logger;
    }
    return participants;
}

QString DescriptionTag(const QString &description)
{
    const QStringList parts = description.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return QString();
    const QString &tag = parts.at(1);
    // "Lab|Shelf-0012" gives "f-0012"; a tag of six characters or fewer is returned whole.
    return tag.size() > 6 ? tag.right(6) : tag;
}

QString Name(const loggerStruct &logger, bool labelByDescription)
{
    return labelByDescription ? DescriptionTag(logger.description) : logger.serialNumber;
}

bool HumidityFitted(const loggerStruct &logger)
{
    return logger.m_q4LcdMu && (logger.m_q4LcdMu->U32(q4LcdMuHeader::status) & q4LcdMuHeader::StatusHumidity);
}

bool ShowsTemperature(const loggerStruct &logger)
{
    return logger.showChannel1 != 0 && !logger.dataY.isEmpty();
}

bool ShowsHumidity(const loggerStruct &logger)
{
    return logger.showChannel2 != 0 && HumidityFitted(logger) && logger.dataY.size() >= 2;
}

bool HasReadings(const loggerStruct &logger)
{
    return !logger.dataY.isEmpty() && !logger.dataY.first().isEmpty();
}

const loggerStruct *Leading(const QList<const loggerStruct *> &participants, int channel)
{
    const loggerStruct *withReadings = nullptr;
    for (const loggerStruct *logger : participants) {
        if (!logger || !HasReadings(*logger))
            continue;
        // Channel -1 accepts the first logger with readings, whatever it shows.
        if (channel == 0 ? ShowsTemperature(*logger) : channel == 1 ? ShowsHumidity(*logger) : true)
            return logger;
        if (!withReadings)
            withReadings = logger;
    }
    // value(0) gives null for an empty list, where first() would not be allowed.
    return withReadings ? withReadings : participants.value(0);
}

bool Usable(double value, int channel, bool celsius, double faultMark)
{
    if (!std::isfinite(value))
        return false;
    if (channel != 0)
        return true;
    // The mark is in Celsius: with a mark of -50, a reading of -58 °F converts to -50 and is
    // refused.
    const double c = celsius ? value : (value - 32.0) * 5.0 / 9.0;
    // The small margin keeps a reading at the mark refused when the conversion rounds slightly
    // upwards.
    return c > faultMark + 1e-9;
}

double FaultMark(const loggerStruct &logger)
{
    return ModelRules::FaultMarkCelsius(logger.modelName);
}

bool SameValue(double a, double b)
{
    // Against zero only exact equality holds, as the smaller magnitude is then 0.
    return a == b || std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

QString Swatch(int position)
{
    // The second remainder brings negative positions into range: -1 gives entry 31, and 33 gives
    // entry 1.
    const multiLoggerColor &c = multiLoggerPalette[((position % 32) + 32) % 32];
    return QString::asprintf("[FILL%.2f,%.2f,%.2f]", double(c.red), double(c.green), double(c.blue));
}

}  // namespace MultiLogger
