// q4LcdMu driver: header into the logger record, record decoding by model,
// statistics, MKT and F0, the alarm passes and the reassessment and graph ranges.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/configuredzone.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/headerswap.h"
#include "loggers/common/headertext.h"
#include "loggers/common/hundredthsfield.h"
#include "loggers/common/modelrules.h"
#include "loggers/common/rangecut.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/seriesstats.h"
#include "platform/clock.h"
#include "shared/apphost.h"
#include "shared/cf0.h"
#include "shared/cmkt.h"

#include <cmath>
#include <limits>

using namespace q4LcdMuHeader;

namespace {

constexpr int kLevels = 4;  // HH, H, L, LL
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

qint16 ToHundredths(double value)
{
    // Half away from zero; values beyond the 16-bit field saturate.
    if (!std::isfinite(value))
        return 0;
    const double v = std::round(value * 100.0);
    return qint16(qBound(-32768.0, v, 32767.0));
}

double ToCelsius(double display, bool celsius)
{
    return celsius ? display : (display - 32.0) * 5.0 / 9.0;
}

quint16 SaturatingIncrement(quint16 v)
{
    return v == 0xFFFF ? v : quint16(v + 1);
}

struct ModelFlags {
    bool elOrEc = false;
    bool ec = false;
    bool eOrT1 = false;
    bool c = false;
    bool light = false;
    bool newFormat = false;
    bool statsToHeader = false;
};

}  // namespace

int Cq4LcdMu::WordsInImage() const
{
    const int base = RecordsBase();
    return m_image.size() <= base ? 0 : int((m_image.size() - base) / 2);
}

qint64 Cq4LcdMu::SamplePosition(int sample, int wordsPerSample, int first) const
{
    qint64 index = qint64(first) + sample;
    if (U32(status2) & flagLoop) {
        // A wrapped memory starts with the oldest sample, the one after the last
        // written.
        const qint64 samples = m_loopSamples;
        index += U16(recNbLoop) / qMax(1, wordsPerSample);
        if (samples > 0)
            index %= samples;
    }
    const qint64 at = RecordsBase() + 2 * index * wordsPerSample;
    if (at < 0 || at + 2 * qint64(wordsPerSample) > m_image.size())
        return -1;
    return at;
}

void Cq4LcdMu::CopyQ4Lcd2Log(loggerStruct *logger)
{
    logger->loggerPath = m_memoryPath;
    SetU8(marker, LoggerType::HeaderMarker);
    SetU8(familyCode, LoggerType::q4LcdMu);
    logger->headerMarker = LoggerType::HeaderMarker;
    logger->loggerType = LoggerType::q4LcdMu;
    logger->modelName = Text(strModel, strModelLength);
    logger->serialNumber = Text(strSerial, strSerialLength);
    logger->description = Text(strDeviceDescription, strDeviceDescriptionLength);
    logger->probeId = U32(probeId);

    // Without the application object (a tool, a test) the same decoding: a
    // protected logger never reads as unprotected.
    logger->password = HeaderText::Password(Vexlo, strPassword, strPasswordLength);

    CopyQ4Lcd2LogAfterRestoreHRL(logger);
    logger->probeId = U32(probeId);
    logger->connected = 1;
    logger->q5Loaded = 0;
    logger->samplingInterval = U32(interval);
    logger->showChannel1 = 1;
    logger->showChannel2 = (U32(status) & (StatusHumidity | StatusLight)) ? 1 : 0;
    logger->locked = 0;
    logger->loadedFromFile = 0;
    logger->maxSampleIndex1 = logger->minSampleIndex1 = -1;
    logger->maxSampleIndex2 = logger->minSampleIndex2 = -1;
    logger->rangeToData = 0;
}

void Cq4LcdMu::CopyQ4Lcd2LogAfterRestoreHRL(loggerStruct *logger)
{
    SetU8(marker, LoggerType::HeaderMarker);
    SetU8(familyCode, LoggerType::q4LcdMu);
    logger->headerMarker = LoggerType::HeaderMarker;
    logger->loggerType = LoggerType::q4LcdMu;
    logger->modelName = Text(strModel, strModelLength);
    logger->serialNumber = Text(strSerial, strSerialLength);
    logger->description = Text(strDeviceDescription, strDeviceDescriptionLength);

    int low = 0;
    int high = 0;
    GetProductRange(&low, &high);
    logger->rangeLow1 = low;
    logger->rangeHigh1 = high;
    logger->channel[0].rangeLow = qint16(low);
    logger->channel[0].rangeHigh = qint16(high);
    logger->rangeLow2 = S16(intHum + rangeLow);
    logger->rangeHigh2 = S16(intHum + rangeHigh);
    logger->channel[2].rangeLow = S16(intHum + rangeLow);
    logger->channel[2].rangeHigh = S16(intHum + rangeHigh);

    logger->recordCount = U16(nbRecord);
    logger->channelCount = GetNbSensor();
    logger->statusFlags = U32(status);
    logger->firmwareVersion = quint16(HeaderVersion());

    // Bookmarks that point past the recording would mark rows that do not exist.
    CopyBookmarks(logger);
    CopyAlarmQ4Lcd2Log(logger);
}

// Values of every channel the whole recording holds: a trip shown narrows
// the header's count to its own records.
quint32 Cq4LcdMu::WholeRecordCount() const
{
    if (m_fileLoaded)
        return m_fileRecordCount;
    if (m_shownTrip >= 0 && m_tripsWholeHeader.size() == Size)
        return HeaderFields::U16(m_tripsWholeHeader, nbRecord);
    return U16(nbRecord);
}

void Cq4LcdMu::CopyBookmarks(loggerStruct *logger)
{
    // The bookmarks count samples of the whole recording, the count every
    // word of a sample.
    RecordCopy::Bookmarks(logger, Vexlo, bookmarkCount, bookmarkRecord,
                          WholeRecordCount() / quint32(qMax(1, GetNbSensor())), ShownSamples());
}

void Cq4LcdMu::CopyAlarmQ4Lcd2Log(loggerStruct *logger)
{
    auto copy = [this](channelAlarmStruct &ch, int block) {
        ch.alarmFlags = U16(block + alarmFlags);
        for (int k = 0; k < kLevels; ++k) {
            ch.alarmLimit[k] = S16(block + alarmLimit + 2 * k) / 100.0;
            ch.alarmCounter[k] = S16(block + alarmCounter + 2 * k);
        }
    };
    copy(logger->channel[0], intTemp);
    if (U32(status) & StatusHumidity)
        copy(logger->channel[2], intHum);
}

void Cq4LcdMu::ManageDescriptionName(loggerStruct *logger, const QString &name)
{
    QString text = logger->description;
    const int bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        text.truncate(bar);
    text += QLatin1Char('|') + name;
    // The record shows what the field holds: the text as far as its bytes fit.
    logger->description = SetIdentityText(IdentityField::Description, text);
}

quint32 Cq4LcdMu::LoopShift(int channels) const
{
    if (!(U32(status2) & flagLoop) || channels <= 0)
        return 0;
    return (quint32(U16(nbLoop)) * U16(nbRecordMax) + U16(recNbLoop)) * U32(interval) / quint32(channels);
}

QDateTime Cq4LcdMu::RecordedFirst() const
{
    const qint64 samples = U16(nbRecord) / qMax(1, GetNbSensor());
    const qint64 step = U32(interval);
    if (m_loopShifted || !(U32(status2) & flagLoop))
        return LoggerClock::RecordingStart(Clock(startClock), Clock(stopClock), samples, step);
    // A wrapped memory whose start clock still holds its first sample ever.
    if (samples <= 0)
        return QDateTime();
    const qint64 shift = LoopShift(GetNbSensor());
    const QDateTime firstEver =
        LoggerClock::StartBefore(Clock(startClock), Clock(stopClock), shift + (samples - 1) * step);
    return firstEver.isValid() ? firstEver.addSecs(shift) : firstEver;
}

QDateTime Cq4LcdMu::RecordedLast() const
{
    const qint64 samples = U16(nbRecord) / qMax(1, GetNbSensor());
    return LoggerClock::RecordingStop(Clock(startClock), Clock(stopClock), samples, U32(interval));
}

bool Cq4LcdMu::DecodeReadings(loggerStruct *logger, bool reassessMode)
{
    // A trip shown narrows the header to its own samples and clocks, and a
    // graph range may have cut it further; the readings are always those of
    // the whole recording, the edits made on the trip stay, and the trip
    // stays the one shown.
    const int shownTrip = m_shownTrip;
    if (shownTrip >= 0 && m_tripsWholeHeader.size() == Size)
        Vexlo = WholeHeaderWithEdits();
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;
    const quint32 flags = U32(status);
    const quint32 mode = U32(status2);
    const quint32 step = U32(interval);
    const quint16 records = U16(nbRecord);
    Q_UNUSED(reassessMode)
    const int first = m_storedRangeShown ? m_shownFirst : 0;

    QDateTime startTime = RecordedFirst();
    if ((mode & flagLoop) && !m_loopShifted && startTime.isValid()) {
        // The start clock is that of the first sample ever written; the memory
        // has since been overwritten from its start. Moved once per image.
        m_loopStartClock = Clock(startClock);
        m_loopShiftSecs = LoopShift(GetNbSensor());
        startTime = LoggerClock::WrittenInstant(startTime);
        SetClock(startClock, DateTimeControl2Rtcc(startTime));
        m_loopShifted = true;
    }
    logger->startTime = startTime;
    const double startSecs = startTime.isValid() ? double(startTime.toSecsSinceEpoch()) : 0.0;

    CMkt mkt(settings.mktActivationEvergy);
    CF0 f0(logger->samplingInterval, 121, 10);
    Series::ResetExtremes(logger);
    logger->dataTrip.clear();
    m_trips.clear();
    m_shownTrip = -1;
    m_decodedFirst = first;
    m_loopSamples = 0;

    const QString &model = logger->modelName;
    auto ends = [&model](const char *tail) { return model.endsWith(QLatin1String(tail)); };
    ModelFlags mf;
    mf.elOrEc = ends("EL") || ends("EC");
    mf.ec = ends("EC");
    mf.eOrT1 = ends("E") || ends("T1");
    mf.c = ends("C") || ends("TB") || ends("-D");
    mf.light = (ends("L") && !ends("EL")) || (flags & StatusLight);
    const bool probeLayout = (flags & StatusIntTemp) || (U16(intTemp + sensorKind) & SensorExtProbe);
    if (ends("E") && model != QLatin1String("tarvi TE")) {
        mf.newFormat = HeaderVersion() >= 288;
    } else if (ends("T1") || ends("TE")) {
        mf.statsToHeader = true;
        if (probeLayout) {
            // The probe firmware that writes 15-bit values marks some sample with bit 14.
            const int words = qMin<int>(records, (m_image.size() - RecordsStart) / 2);
            for (int i = 0; i < words && !mf.newFormat; ++i)
                mf.newFormat = quint8(m_image.at(RecordsStart + 2 * i)) & 0x40;
        }
    }

    const bool rawData = U16(intTemp + alarmFlags) & AlarmRawData;
    const double faultMark = FaultMarkCelsius();
    const bool hrl = mode & modeHRL;
    // The logger marks every word of a trip sample with bit 15, also when the
    // program hides trips (the header as read says whether it recorded trips).
    const bool stripMark = hrl || ImageMarksTrips();

    QList<double> times;
    QList<double> values;
    QList<double> humidities;
    QList<double> lights;
    QList<double> tripNumbers;
    double sum1 = 0;
    int summed1 = 0;
    double sum2 = 0;
    int summed2 = 0;
    bool warm = false;
    bool tripOpen = false;

    auto tripMark = [&](quint16 *word, int x) {
        const bool marked = stripMark && (*word & 0x8000);
        if (marked)
            *word &= 0x7FFF;
        if (!hrl)
            return marked;
        if (marked) {
            if (!tripOpen) {
                tripStruct trip;
                trip.firstIndex = x;
                trip.startSecs = startSecs + double(step) * x;
                trip.start = startTime.addSecs(qint64(step) * x);
                m_trips.append(trip);
                tripOpen = true;
            }
            tripNumbers.append(m_trips.size());
        } else {
            if (tripOpen) {
                tripStruct &trip = m_trips.last();
                trip.lastIndex = x;
                trip.stopSecs = startSecs + double(step) * x;
                // The trip's last reading is the one before this.
                trip.stop = startTime.addSecs(qint64(step) * (x - 1));
                tripOpen = false;
            }
            tripNumbers.append(0);
        }
        return marked;
    };
    const uchar *image = reinterpret_cast<const uchar *>(m_image.constData());
    auto wordAt = [image](qint64 at) { return quint16(image[at] << 8 | image[at + 1]); };
    auto display = [celsius](double c) { return celsius ? c : c * 9.0 / 5.0 + 32.0; };
    SeriesStats extremes1 = Series::Channel(*logger, 1);
    SeriesStats extremes2 = Series::Channel(*logger, 2);

    QList<int> kinds;
    int samples = 0;
    if (probeLayout) {
        kinds << (mf.c ? 3 : mf.eOrT1 ? 2 : 1);
        if (mf.light)
            kinds << 6;
        const int wordsPerSample = mf.light ? 2 : 1;
        samples = records / wordsPerSample;
        m_loopSamples = WholeSamples(wordsPerSample);
        // Sized once and written in place, cut back when the image ends early.
        times.resize(samples);
        values.resize(samples);
        lights.resize(mf.light ? samples : 0);
        if (hrl)
            tripNumbers.reserve(samples);
        f0.Reserve(samples);
        double *secs = times.data();
        double *v1 = values.data();
        double *v3 = lights.data();
        for (int s = 0; s < samples; ++s) {
            const qint64 at = SamplePosition(s, wordsPerSample, first);
            if (at < 0) {
                samples = s;
                break;
            }
            quint16 w = wordAt(at);
            const bool marked = tripMark(&w, s);
            int v;
            if (rawData) {
                v = w;
            } else if (mf.ec) {
                v = ((w & 0x2000) || w >= 5384) ? int(w) - 16384 : int(w);
            } else if (mf.c) {
                v = qint16(w);
            } else if (mf.elOrEc) {
                v = ((w & 0x2000) || w >= 7168) ? int(w) - 16384 : int(w);
            } else if (mf.eOrT1 && !mf.newFormat) {
                const int d = (w & 0x2000) ? int(w) - 16384 : int(w);
                if (d == -5000) {
                    v = -5000;
                } else {
                    if (d <= -4101)
                        v = w;
                    else if (d <= -3201)
                        v = warm ? int(w) : d;
                    else
                        v = d;
                    warm = v >= 26;
                }
            } else if (mf.eOrT1) {
                const int d = (w & 0x4000) ? int(w) - 32768 : int(w);
                v = d < -4100 ? int(w) : d;
            } else {
                const int d = (w >= 7168 || (w & 0x2000)) ? int(w) - 16384 : int(w);
                v = d < -4100 ? int(w) : d;
            }
            const double value = rawData ? double(v) : v / 100.0;
            if (value > faultMark) {
                mkt.AddTempIntoMkt(value);
                f0.AddTempIntoF0(value);
                Series::TakeExtremes(&extremes1, value, s);
                sum1 += display(value);
                ++summed1;
            }
            v1[s] = display(value);
            secs[s] = startSecs + double(step) * s;
            if (mf.light) {
                quint16 light = wordAt(at + 2);
                if (marked)
                    light &= 0x7FFF;
                v3[s] = light;
            }
        }
        times.resize(samples);
        values.resize(samples);
        lights.resize(mf.light ? samples : 0);
    } else if (flags & StatusHumidity) {
        kinds << 4 << 5;
        const bool light = flags & StatusLight;
        const int wordsPerSample = light ? 3 : 2;
        samples = logger->channelCount > 0 ? records / wordsPerSample : 0;
        m_loopSamples = WholeSamples(wordsPerSample);
        // Sized once and written in place, cut back when the image ends early.
        times.resize(samples);
        values.resize(samples);
        humidities.resize(samples);
        lights.resize(light ? samples : 0);
        if (hrl)
            tripNumbers.reserve(samples);
        f0.Reserve(samples);
        double *secs = times.data();
        double *v1 = values.data();
        double *v2 = humidities.data();
        double *v3 = lights.data();
        for (int k = 0; k < samples; ++k) {
            const qint64 at = SamplePosition(k, wordsPerSample, first);
            if (at < 0) {
                samples = k;
                break;
            }
            quint16 w = wordAt(at);
            quint16 h = wordAt(at + 2);
            const bool marked = tripMark(&w, k);
            if (marked)
                h &= 0x7FFF;
            const int t = (w >= 12184 && (w & 0x2000)) ? int(w) - 16384 : int(w);
            const double value = rawData ? double(t) : t / 100.0;
            mkt.AddTempIntoMkt(value);
            f0.AddTempIntoF0(value);
            Series::TakeExtremes(&extremes1, value, k);
            v1[k] = display(value);
            sum1 += display(value);
            ++summed1;
            double humidity = rawData ? double(h) : h / 100.0;
            if (!rawData && humidity > 100.0)
                humidity = 0;
            v2[k] = humidity;
            Series::TakeExtremes(&extremes2, humidity, k);
            sum2 += humidity;
            ++summed2;
            if (light)
                v3[k] = wordAt(at + 4) & (marked ? 0x7FFF : 0xFFFF);
            secs[k] = startSecs + double(step) * k;
        }
        times.resize(samples);
        values.resize(samples);
        humidities.resize(samples);
        lights.resize(light ? samples : 0);
    }
    if (tripOpen) {
        // A trip still running at the end keeps its last sample.
        tripStruct &trip = m_trips.last();
        trip.lastIndex = samples;
        trip.stopSecs = startSecs + double(step) * (samples - 1);
        trip.stop = startTime.addSecs(qint64(step) * (samples - 1));
    }

    Series::SetChannel(logger, 1, extremes1);
    Series::SetChannel(logger, 2, extremes2);
    logger->channelKind = kinds;
    logger->dataX = {times};
    logger->dataY = {values};
    if (flags & StatusHumidity)
        logger->dataY << humidities;
    if (flags & StatusLight)
        logger->dataY << lights;
    m_seriesTime = times;
    m_seriesTemp = values;
    m_seriesHum = (flags & StatusHumidity) ? humidities : QList<double>();
    m_seriesLight = (flags & StatusLight) ? lights : QList<double>();
    m_singleSample = false;

    // A recording without samples has no averages and no MKT.
    logger->avgValue1 = summed1 ? sum1 / summed1 : kNoValue;
    logger->avgValue2 = summed2 ? sum2 / summed2 : kNoValue;
    const double kinetic = summed1 ? mkt.CalculateMkt() : kNoValue;
    SetS16(intTemp + mktValue, HundredthsField::Mkt(kinetic, true));
    m_f0Value = f0.CalculateF0();

    PatchValMinAvgMax(logger);
    if (flags & StatusHumidity)
        PatchValMinAvgMaxHum(logger);
    const bool trips = hrl && !tripNumbers.isEmpty();
    if (!trips && mf.statsToHeader && summed1) {
        SetS16(intTemp + maxValue, ToHundredths(logger->maxValue1));
        SetS16(intTemp + minValue, ToHundredths(logger->minValue1));
        SetS16(intTemp + avgValue, ToHundredths(logger->avgValue1));
    }
    AlarmManager(logger);
    AlarmHumManager(logger);
    // A data file's stored reached bits and counters are those of its last
    // save: the record takes the ones just evaluated, as the alarm table does.
    if (m_dataFile)
        CopyAlarmQ4Lcd2Log(logger);

    if (trips) {
        logger->dataTrip = tripNumbers;
        // The whole recording as decoded and evaluated: selecting it again
        // brings back these statistics, alarms and MKT.
        m_rangeApplied = false;
        Save_Vexlo();
        m_tripsWholeHeader = Vexlo;
        m_whole = WholeStats{logger->maxValue1,       logger->minValue1,       logger->avgValue1,
                             logger->maxValue2,       logger->minValue2,       logger->avgValue2,
                             logger->maxSampleIndex1, logger->minSampleIndex1, logger->maxSampleIndex2,
                             logger->minSampleIndex2, logger->recordCount};
        ManageTripHRL();
        for (int j = 0; j < m_trips.size(); ++j)
            SelectTripHRL(logger, 0, j);
        SelectTripHRL(logger, 0, -1);
    }

    // One sample is drawn as a short line; the second point is no sample.
    if (logger->dataX.first().size() == 1) {
        logger->dataX.first().append(startSecs + double(step));
        logger->dataY.first().append(logger->dataY.first().first());
        if ((flags & StatusHumidity) && logger->dataY.size() > 1 && logger->dataY.at(1).size() == 1)
            logger->dataY[1].append(logger->dataY.at(1).first());
        m_singleSample = true;
    }
    if (shownTrip >= 0 && shownTrip < m_trips.size())
        SelectTripHRL(logger, 0, shownTrip);
    return true;
}

void Cq4LcdMu::WriteHeaderStats(int block, const QList<double> &series, bool rangeTest)
{
    const qsizetype count = EvaluatedSamples(series);
    if (count == 0)
        return;
    const int floor = S16(block + rangeLow) * 100;
    qint16 highest = S16(block + maxValue);
    qint16 lowest = S16(block + minValue);
    qint16 last = 0;
    qint32 sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qint16 f = ToHundredths(series.at(i));
        if (f > highest)
            highest = f;
        if (f < lowest && (!rangeTest || f > floor))
            lowest = f;
        sum += f;
        last = f;
    }
    SetS16(block + maxValue, highest);
    SetS16(block + minValue, lowest);
    SetS16(block + lastValue, last);
    SetS16(block + avgValue, qint16(std::lround(double(sum) / double(count))));
}

void Cq4LcdMu::PatchValMinAvgMax(loggerStruct *logger)
{
    SetS16(intTemp + minValue, 20000);
    SetS16(intTemp + avgValue, -20000);
    SetS16(intTemp + maxValue, -20000);
    for (int k = 0; k < kLevels; ++k)
        SetU16(intTemp + alarmCounter + 2 * k, 0);
    SetU16(intTemp + alarmFlags, U16(intTemp + alarmFlags) & ~AlarmReachedMask);
    if (logger->dataY.isEmpty())
        return;
    WriteHeaderStats(intTemp, logger->dataY.first(), true);
}

void Cq4LcdMu::PatchValMinAvgMaxHum(loggerStruct *logger)
{
    if (logger->dataY.size() < 2 || logger->dataY.at(1).isEmpty())
        return;
    SetS16(intHum + minValue, 10000);
    SetS16(intHum + avgValue, 0);
    SetS16(intHum + maxValue, 0);
    WriteHeaderStats(intHum, logger->dataY.at(1), false);
}

qsizetype Cq4LcdMu::EvaluatedSamples(const QList<double> &series) const
{
    if (m_singleSample && series.size() == 2)
        return 1;
    return series.size();
}

double Cq4LcdMu::FaultMarkCelsius() const
{
    if (U16(intTemp + alarmFlags) & AlarmRawData)
        return -std::numeric_limits<double>::infinity();
    return ModelRules::FaultMarkCelsius(ModelName());
}

void Cq4LcdMu::EvaluateChannel(int block, const QList<double> &series, bool firstChannel)
{
    SetS16(block + minValue, firstChannel ? 20000 : 10000);
    SetS16(block + avgValue, firstChannel ? -20000 : 0);
    SetS16(block + maxValue, firstChannel ? -20000 : 0);
    for (int k = 0; k < kLevels; ++k)
        SetU16(block + alarmCounter + 2 * k, 0);
    quint16 flags = U16(block + alarmFlags) & ~AlarmReachedMask;
    SetU16(block + alarmFlags, flags);
    const qsizetype count = EvaluatedSamples(series);
    if (count == 0)
        return;

    qint16 limit[kLevels];
    // Unsigned sample counts: an erased 0xFFFF is a long wait, never "at once".
    quint16 delay[kLevels];
    quint16 total[kLevels];
    quint16 consecutive[kLevels] = {};
    quint16 beyondTotal[kLevels] = {};
    quint16 counter[kLevels] = {};
    for (int k = 0; k < kLevels; ++k) {
        limit[k] = S16(block + alarmLimit + 2 * k);
        delay[k] = U16(block + alarmDelay + 2 * k);
        total[k] = U16(block + alarmTotal + 2 * k);
    }
    const bool celsius = Settings()->modeCelsius;
    qint16 highest = S16(block + maxValue);
    qint16 lowest = S16(block + minValue);
    qint16 last = 0;
    qint32 sum = 0;
    qsizetype summed = 0;
    bool fits = true;
    const double faultMark = firstChannel ? FaultMarkCelsius() : -std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < count; ++i) {
        const double x = firstChannel ? ToCelsius(series.at(i), celsius) : series.at(i);
        const qint16 t = ToHundredths(x);
        // One rule for every statistic: a reading counts in the maximum, the
        // minimum and the average alike, also one at or below the header's
        // range end; only the model's fault mark counts in none.
        if (x > faultMark) {
            fits = fits && HundredthsField::Fits(x);
            if (t > highest)
                highest = t;
            if (t < lowest)
                lowest = t;
            sum += t;
            ++summed;
        }
        last = t;
        for (int k = 0; k < kLevels; ++k) {
            if (!(flags & (1u << k)))
                continue;
            const bool beyond = k < 2 ? limit[k] < t : limit[k] > t;
            const quint16 reached = quint16(1u << (8 + k));
            int r = 0;
            if (delay[k] != 0) {
                consecutive[k] = beyond ? SaturatingIncrement(consecutive[k]) : 0;
                if (consecutive[k] >= delay[k]) {
                    flags |= reached;
                    if (beyond)
                        r = 2;
                }
            }
            if (total[k] != 0) {
                if (beyond)
                    beyondTotal[k] = SaturatingIncrement(beyondTotal[k]);
                if (beyondTotal[k] >= total[k]) {
                    flags |= reached;
                    if (beyond)
                        r = 18;
                }
            }
            if (r & 2)
                counter[k] = quint16(counter[k] + 1);
        }
    }
    // Figures beyond the field keep the "no value" marks set above.
    if (fits) {
        SetS16(block + maxValue, highest);
        SetS16(block + minValue, lowest);
        if (summed)
            SetS16(block + avgValue, qint16(std::lround(double(sum) / double(summed))));
    }
    SetS16(block + lastValue, last);
    for (int k = 0; k < kLevels; ++k)
        SetU16(block + alarmCounter + 2 * k, counter[k]);
    SetU16(block + alarmFlags, flags);
}

void Cq4LcdMu::AlarmManager(loggerStruct *logger)
{
    EvaluateChannel(intTemp, logger->dataY.isEmpty() ? QList<double>() : logger->dataY.first(), true);
}

void Cq4LcdMu::AlarmHumManager(loggerStruct *logger)
{
    // The second series is humidity only on a temperature-humidity logger; a
    // light logger's second series is no humidity.
    const bool humidity = (U32(status) & StatusHumidity) && logger->dataY.size() >= 2;
    EvaluateChannel(intHum, humidity ? logger->dataY.at(1) : QList<double>(), false);
}

void Cq4LcdMu::ReassessAlarmAndStats(loggerStruct *logger)
{
    AlarmManager(logger);
    AlarmHumManager(logger);
}

void Cq4LcdMu::SetReassessment()
{
    if (!(U32(status2) & flagReassessmentEnable))
        return;
    const quint16 s = U16(reassessmentStart);
    const quint16 e = U16(reassessmentEnd);
    if (e < s)
        return;
    // Saving keeps the whole recording together with its range; a header read
    // from a logger is remembered whole before it narrows.
    if (!m_fileLoaded)
        RememberWholeRecording();
    // Always from the whole recording: narrowing again gives the same header.
    SetU16(nbRecord, quint16(GetNbSensor() * (e - s + 1)));
    m_storedRangeShown = true;
    m_shownFirst = s;
    m_shownLast = e;
    const QDateTime start = m_fileStartTime;
    if (!start.isValid())
        return;
    const qint64 step = U32(interval);
    // A wrapped memory's start clock, once moved to its oldest sample, stays moved.
    const QDateTime newStart = start.addSecs(qint64(s) * step + (m_loopShifted ? m_loopShiftSecs : 0));
    SetClock(startClock, DateTimeControl2Rtcc(newStart));
    SetClock(stopClock, DateTimeControl2Rtcc(newStart.addSecs(qint64(e - s) * step)));
}

// A trip shown shows its own samples of the whole recording: its first
// sample counts from the first one decoded.
RecordCopy::ShownSamples Cq4LcdMu::ShownSamples() const
{
    if (m_shownTrip >= 0 && m_shownTrip < m_trips.size()) {
        const tripStruct &trip = m_trips.at(m_shownTrip);
        const int first = trip.firstIndex + m_decodedFirst;
        return {true, first, first + int(trip.times.size()) - 1};
    }
    return {m_storedRangeShown, m_shownFirst, m_shownLast};
}

QDateTime Cq4LcdMu::WholeStartTime(const loggerStruct &logger) const
{
    if (!m_fileLoaded || !m_fileStartTime.isValid())
        return logger.startTime;
    return m_fileStartTime.addSecs(m_loopShifted ? m_loopShiftSecs : 0);
}

int Cq4LcdMu::WholeSamples(int wordsPerSample) const
{
    const int words = m_fileLoaded ? int(m_fileRecordCount) : U16(nbRecord);
    return words / qMax(1, wordsPerSample);
}

void Cq4LcdMu::RememberWholeRecording()
{
    m_fileRecordCount = U16(nbRecord);
    // A wrapped memory's clock as the logger wrote it, before it was moved.
    m_fileStartClock = m_loopShifted ? m_loopStartClock : Clock(startClock);
    m_fileStopClock = Clock(stopClock);
    // The whole recording's first reading (before a wrapped memory's move) and last.
    m_fileStartTime = RecordedFirst();
    if (m_fileStartTime.isValid())
        m_fileStartTime = m_fileStartTime.addSecs(-qint64(m_loopShifted ? m_loopShiftSecs : LoopShift(GetNbSensor())));
    m_fileStopTime = RecordedLast();
    m_fileLoaded = true;
}

void Cq4LcdMu::RecalculateMinMax(loggerStruct *logger)
{
    Series::ResetExtremes(logger);
    if (logger->dataY.isEmpty() || logger->dataY.first().isEmpty())
        return;
    // Extremes in degrees Celsius and the average in the display unit, as the
    // decoder leaves them; a channel without samples keeps its average.
    const QList<double> &series = logger->dataY.first();
    Series::Compute(logger, 1, series, EvaluatedSamples(series), !Settings()->modeCelsius, FaultMarkCelsius());
    if (!(U32(status) & StatusHumidity) || logger->dataY.size() < 2)
        return;
    const QList<double> &hum = logger->dataY.at(1);
    Series::Compute(logger, 2, hum, EvaluatedSamples(hum), false);
}

bool Cq4LcdMu::SetRangeStartStop(loggerStruct *logger, const QDateTime &start, const QDateTime &stop)
{
    const qint64 step = U32(interval);
    if (step == 0)
        return Fail(tr("The recording has no sampling interval."));
    const qint64 skip = std::llround(double(logger->startTime.secsTo(start)) / double(step));
    const qint64 available = logger->dataX.isEmpty() ? 0 : EvaluatedSamples(logger->dataX.first());
    // The same count as every family: whole intervals between the two times,
    // never more samples than remain after the skipped ones.
    qint64 n = qMax<qint64>(0, start.secsTo(stop) / step);
    n = qMin(n, qMax<qint64>(0, available - qMax<qint64>(0, skip)));
    n = qMin<qint64>(n, 0xFFFF);

    // A header read from a logger is remembered whole before it narrows: the
    // stored range keeps counting from the whole recording's first sample.
    if (!m_rangeApplied && !m_fileLoaded && m_shownTrip < 0)
        RememberWholeRecording();
    // A cut of a cut: the edits made on the first one stay.
    if (m_rangeApplied && m_headerCopy.size() == Size)
        m_headerCopy = HeaderSwap::WithEdits(m_headerCopy, m_cutHeader, Vexlo);
    SetClock(startClock, DateTimeControl2Rtcc(start));
    SetClock(stopClock, DateTimeControl2Rtcc(RangeCut::LastKept(start, n, step)));
    SetU16(nbRecord, quint16(GetNbSensor() * n));
    logger->startTime = LoggerClock::WrittenInstant(start);
    logger->recordCount = U16(nbRecord);
    m_rangeApplied = true;

    RangeCut::Series(logger, skip, n);
    m_singleSample = false;
    RecalculateMinMax(logger);
    AlarmManager(logger);
    AlarmHumManager(logger);
    m_cutHeader = Vexlo;
    return true;
}

QDateTime Cq4LcdMu::CreateStartTimeFromVirginLogger(loggerStruct *logger)
{
    const qint64 span = SampledSeconds(*logger);
    // The logger's clock now: the preferences' zone's wall clock.
    const QDateTime start = ConfiguredZone::WallNow(Settings()->timeZone).addSecs(-span);
    SetClock(startClock, DateTimeControl2Rtcc(start));
    logger->startTime = LoggerClock::WrittenInstant(start);
    m_cmdClock = logger->startTime;
    return logger->startTime.addSecs(span);
}
