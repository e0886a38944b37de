// q4LcdMu driver: the header fields the main window shows and sets (profile
// identifier, trip-mode option byte, humidity channel) and the report-graph
// ranges taken from the screen graph.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "shared/profileid.h"

#include <QtGlobal>

using namespace q4LcdMuHeader;

namespace {
// Profile identifier: bytes 920 to 927, UTF-8 text and a terminating zero.
constexpr int kProfileIdLength = ProfileIdBytes + 1;
}  // namespace

QString Cq4LcdMu::ProfileId() const
{
    const QByteArray field = Vexlo.mid(profileId, kProfileIdLength);
    const int end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
}

void Cq4LcdMu::SetProfileId(const QString &text)
{
    // At most 7 bytes of text and its zero byte; a longer identifier is cut
    // before the first character that does not fit whole.
    QByteArray id = FitProfileId(text).toUtf8();
    id.append(QByteArray(kProfileIdLength - id.size(), '\0'));
    if (Vexlo.size() >= profileId + kProfileIdLength)
        Vexlo.replace(profileId, kProfileIdLength, id);
}

quint8 Cq4LcdMu::TripModeOptions() const
{
    return Vexlo.size() > status2 ? quint8(Vexlo.at(status2)) : 0;
}

bool Cq4LcdMu::HumidityChannelPresent() const
{
    return (U32(status) & StatusHumidity) != 0;
}

void Cq4LcdMu::SetReportGraphRange(bool humidity, double low, double high, const QDateTime &start,
                                   const QDateTime &stop)
{
    const int block = humidity ? intHum : intTemp;
    const double rangeLowEnd = S16(block + rangeLow);
    const double rangeHighEnd = S16(block + rangeHigh);
    high = qMin(high, rangeHighEnd);
    low = qMax(low, rangeLowEnd);
    if (humidity) {
        m_pdfHumRangeSet = true;
        m_pdfHumMax = high;
        m_pdfHumMin = low;
        m_pdfHumStart = start;
        m_pdfHumStop = stop;
    } else {
        m_pdfTempRangeSet = true;
        m_pdfTempMax = high;
        m_pdfTempMin = low;
        m_pdfTempStart = start;
        m_pdfTempStop = stop;
    }
}
