// q4LcdMu driver: the trips of the HRL mode (series, MKT and statistics per trip,
// selecting one trip or the whole recording).
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/headerfields.h"
#include "loggers/common/headerswap.h"
#include "loggers/common/hundredthsfield.h"
#include "loggers/common/seriesstats.h"
#include "shared/cmkt.h"

#include <QDebug>

#include <cmath>
#include <limits>
#include <new>

using namespace q4LcdMuHeader;

void Cq4LcdMu::ManageTripHRL()
{
    const qsizetype n = qMin(m_seriesTime.size(), m_seriesTemp.size());
    if (m_seriesTime.size() != m_seriesTemp.size())
        qWarning().noquote() << "ManageTripHRL: dataX/dataY size mismatch" << m_seriesTime.size() << "vs"
                             << m_seriesTemp.size();
    const double energy = Settings()->mktActivationEvergy;
    const double faultMark = FaultMarkCelsius();
    for (int j = 0; j < m_trips.size(); ++j) {
        tripStruct &trip = m_trips[j];
        trip.times.clear();
        trip.temperatures.clear();
        trip.humidities.clear();
        trip.mkt = 0;
        if (trip.firstIndex > n && n > 0)
            continue;
        const qsizetype from = qMax(0, trip.firstIndex);
        const qsizetype to = qMin<qsizetype>(n, trip.lastIndex);
        if (from >= to)
            continue;
        try {
            CMkt mkt(energy);
            for (qsizetype i = from; i < to; ++i) {
                trip.times.append(m_seriesTime.at(i));
                trip.temperatures.append(m_seriesTemp.at(i));
                const double celsius = Settings()->modeCelsius ? m_seriesTemp.at(i)
                                                               : (m_seriesTemp.at(i) - 32.0) * 5.0 / 9.0;
                if (celsius > faultMark)
                    mkt.AddTempIntoMkt(celsius);
                if (i < m_seriesHum.size())
                    trip.humidities.append(m_seriesHum.at(i));
            }
            trip.mkt = mkt.CalculateMkt();
        } catch (const std::bad_alloc &e) {
            trip.times.clear();
            trip.temperatures.clear();
            trip.humidities.clear();
            trip.mkt = 0;
            qWarning().noquote() << "ManageTripHRL: MKT calc failed for trip" << j << ":" << e.what();
        }
    }
}

bool Cq4LcdMu::HrlTripsRecorded() const
{
    return U32(q4LcdMuHeader::status2) & q4LcdMuHeader::modeHRL;
}

QList<QPair<double, double>> Cq4LcdMu::HrlTripSpans() const
{
    QList<QPair<double, double>> spans;
    for (const tripStruct &trip : m_trips)
        spans.append({trip.startSecs, trip.stopSecs});
    return spans;
}

void Cq4LcdMu::SelectTripHRL(loggerStruct *logger, int, int index)
{
    if (index >= m_trips.size() || index < -1)
        index = -1;
    // What is shown already, cut to the graph's range, stays cut: drawing it
    // again or decoding it in another unit keeps the range the user chose.
    if (index == m_shownTrip && m_rangeApplied && logger->rangeToData)
        return;
    // The trip or the whole recording is shown whole: a graph range cut from
    // what was shown before ends, and the copy kept is the whole recording's,
    // with every edit made on what was shown.
    if (m_tripsWholeHeader.size() == Size) {
        m_tripsWholeHeader = WholeHeaderWithEdits();
        m_headerCopy = m_tripsWholeHeader;
        Vexlo = m_tripsWholeHeader;
        if (m_rangeApplied) {
            m_rangeApplied = false;
            logger->rangeToData = 0;
        }
    }
    // The light readings go with the samples shown, as the temperatures do;
    // any other series beyond the first two stays as it is.
    QList<QList<double>> rest = logger->dataY.mid(qMin<qsizetype>(logger->dataY.size(), m_seriesHum.isEmpty() ? 1 : 2));
    if (!m_seriesLight.isEmpty() && !rest.isEmpty()) {
        rest.removeFirst();
        if (index == -1) {
            rest.prepend(m_seriesLight);
        } else {
            const tripStruct &trip = m_trips.at(index);
            rest.prepend(m_seriesLight.mid(qMax(0, trip.firstIndex), trip.times.size()));
        }
    }
    logger->dataX.clear();
    logger->dataY.clear();
    m_singleSample = false;
    m_shownTrip = index;
    m_tripStart = TripStart::Kept;

    if (index == -1) {
        if (m_headerCopy.size() == Size)
            Vexlo = m_headerCopy;
        CopyQ4Lcd2LogAfterRestoreHRL(logger);
        logger->dataX = {m_seriesTime};
        logger->dataY = {m_seriesTemp};
        if (!m_seriesHum.isEmpty())
            logger->dataY << m_seriesHum;
        logger->dataY << rest;
        logger->recordCount = U16(nbRecord);
    } else {
        tripStruct &trip = m_trips[index];
        logger->dataX = {trip.times};
        logger->dataY = {trip.temperatures};
        if (!trip.humidities.isEmpty() || !m_seriesHum.isEmpty())
            logger->dataY << trip.humidities;
        logger->dataY << rest;
        const int r = GetNbSensor() * int(trip.times.size());
        logger->recordCount = r;
        trip.recordCount = r;
        SetU16(nbRecord, quint16(r));
        // The stored range on the trip counts from the trip's first record,
        // kept within the trip, as the reassessment editors count it; a stop
        // of 0 stays none. Leaving the trip moves what changed back. The
        // trips of a recording decoded from its stored range count from the
        // range's first record, the stored range from the recording's.
        const int first = trip.firstIndex + m_decodedFirst;
        const int last = qMax(0, int(trip.times.size()) - 1);
        const int wholeStart = U16(reassessmentStart);
        SetU16(reassessmentStart, quint16(qBound(0, wholeStart - first, last)));
        const int wholeStop = U16(reassessmentEnd);
        if (wholeStop != 0)
            SetU16(reassessmentEnd, quint16(qBound(0, wholeStop - first, last)));
        // A range beside the trip, or sharing one reading with it, is none on
        // the trip, as the trip saved alone keeps it.
        int onTripStart = 0;
        int onTripStop = 0;
        if ((U32(status2) & flagReassessmentEnable)
            && !TripRange(wholeStart, wholeStop, first, last + 1, &onTripStart, &onTripStop)) {
            SetU16(reassessmentStart, 0);
            SetU16(reassessmentEnd, 0);
        }
        SetClock(startClock, DateTimeControl2Rtcc(trip.start));
        SetClock(stopClock, DateTimeControl2Rtcc(trip.stop));
        logger->startTime = trip.start;
        // A trip without one real temperature has no MKT: the "no value" mark.
        SetS16(intTemp + mktValue, HundredthsField::Mkt(trip.mkt));
    }

    AlarmManager(logger);
    AlarmHumManager(logger);
    CopyAlarmQ4Lcd2Log(logger);
    if (index >= 0) {
        // The bookmarks on the trip's own readings, counted from its first.
        CopyBookmarks(logger);
        m_trips[index].alarmFlags = U16(intTemp + alarmFlags);
        RecalculateMinMaxHRL(logger, index);
        m_tripHeader = Vexlo;
        return;
    }
    // The whole recording's own figures, as decoded.
    logger->startTime = RecordedFirst();
    logger->maxValue1 = m_whole.max1;
    logger->minValue1 = m_whole.min1;
    logger->avgValue1 = m_whole.avg1;
    logger->mktValue1 = std::numeric_limits<double>::quiet_NaN();
    logger->maxValue2 = m_whole.max2;
    logger->minValue2 = m_whole.min2;
    logger->avgValue2 = m_whole.avg2;
    logger->maxSampleIndex1 = m_whole.maxIndex1;
    logger->minSampleIndex1 = m_whole.minIndex1;
    logger->maxSampleIndex2 = m_whole.maxIndex2;
    logger->minSampleIndex2 = m_whole.minIndex2;
    if (m_headerCopy.size() == Size) {
        // The alarm pass of the decoding, MKT included, as the copy holds it.
        Vexlo = m_headerCopy;
        CopyAlarmQ4Lcd2Log(logger);
    }
}

// The whole recording's header with the edits made since it was last shown or
// left: on the trip shown (the bytes that differ from the trip's header as its
// selection left it) and on a graph range cut from what is shown.
QByteArray Cq4LcdMu::WholeHeaderWithEdits() const
{
    const QByteArray shown = m_rangeApplied && m_headerCopy.size() == Size
                                 ? HeaderSwap::WithEdits(m_headerCopy, m_cutHeader, Vexlo)
                                 : Vexlo;
    if (m_shownTrip < 0 || m_shownTrip >= m_trips.size() || m_tripHeader.size() != Size)
        return shown;
    QByteArray whole = HeaderSwap::WithEdits(m_tripsWholeHeader, m_tripHeader, shown);
    // A stored range set on the trip counts its records from the trip's first
    // one, the whole recording's from its own first; a stop of 0 is none. A
    // range turned on while the trip is shown was chosen on it whole, its
    // start too where it stays at the trip's first record.
    const int first = m_trips.at(m_shownTrip).firstIndex + m_decodedFirst;
    const bool turnedOn = (HeaderFields::U32(shown, status2) & 1u) && !(HeaderFields::U32(m_tripHeader, status2) & 1u);
    for (const int field : {reassessmentStart, reassessmentEnd}) {
        const quint16 set = HeaderFields::U16(shown, field);
        const bool chosen = field == reassessmentStart && m_tripStart == TripStart::Ticked;
        if ((!turnedOn && !chosen && set == HeaderFields::U16(m_tripHeader, field)) || (field == reassessmentEnd && set == 0))
            continue;
        HeaderFields::SetU16(&whole, field, quint16(qMin(0xFFFF, first + set)));
    }
    // A stop removed on the trip is none, whatever bytes the two numberings share.
    if (HeaderFields::U16(shown, reassessmentEnd) == 0 && HeaderFields::U16(m_tripHeader, reassessmentEnd) != 0)
        HeaderFields::SetU16(&whole, reassessmentEnd, 0);
    // The start unticked on the trip is none. A start ticked on the trip, or
    // kept from the whole recording where the trip showed it as none at its
    // first reading, keeps the range on when the trip's last box is unticked:
    // the stop alone went. A graph range cut from the trip after the start was
    // ticked shows that start as none too, before the cut's first reading.
    const quint32 flags = HeaderFields::U32(whole, status2);
    if (m_tripStart == TripStart::Unticked)
        HeaderFields::SetU16(&whole, reassessmentStart, 0);
    else if (m_tripStart == TripStart::Ticked ||
             ((HeaderFields::U32(m_tripHeader, status2) & 1u) && HeaderFields::U16(shown, reassessmentStart) == 0 &&
              HeaderFields::U16(whole, reassessmentStart) != 0))
        HeaderFields::SetU32(&whole, status2, flags | 1u);
    // A start moved on the trip past a stop lying before the trip, which the
    // trip shows as none, leaves the range without a stop.
    const quint16 stop = HeaderFields::U16(whole, reassessmentEnd);
    if (HeaderFields::U16(shown, reassessmentEnd) == 0 && stop != 0 && stop <= HeaderFields::U16(whole, reassessmentStart))
        HeaderFields::SetU16(&whole, reassessmentEnd, 0);
    // A stop set on the trip before a start lying after the trip, which the
    // trip shows as none, leaves the range without a start.
    const quint16 end = HeaderFields::U16(whole, reassessmentEnd);
    if (HeaderFields::U16(shown, reassessmentStart) == 0 && HeaderFields::U16(shown, reassessmentEnd) != 0 && end != 0 &&
        end <= HeaderFields::U16(whole, reassessmentStart))
        HeaderFields::SetU16(&whole, reassessmentStart, 0);
    return whole;
}

void Cq4LcdMu::RecalculateMinMaxHRL(loggerStruct *logger, int index)
{
    if (index < 0 || index >= m_trips.size())
        return;
    tripStruct &trip = m_trips[index];
    // A trip's figures start from the header's "no value" marks; without
    // samples the trip keeps them and the record keeps its own figures. A
    // trip of fault marks only has no average either.
    SeriesStats stats;
    stats.highest = -20000;
    stats.lowest = 20000;
    stats.average = std::numeric_limits<double>::quiet_NaN();
    stats.highIndex = trip.maxIndex;
    stats.lowIndex = trip.minIndex;
    const QList<double> empty;
    const QList<double> &series = logger->dataY.isEmpty() ? empty : logger->dataY.first();
    // Extremes in degrees Celsius, the average in the display unit, as for the
    // whole recording; the model's fault marks count in none of them.
    Series::Compute(&stats, series, series.size(), !Settings()->modeCelsius, FaultMarkCelsius());
    trip.maxValue = stats.highest;
    trip.minValue = stats.lowest;
    trip.avgValue = stats.average;
    trip.maxIndex = stats.highIndex;
    trip.minIndex = stats.lowIndex;
    if (series.isEmpty())
        return;
    Series::SetChannel(logger, 1, stats);
}
