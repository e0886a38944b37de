// The report generator. Besides the PDF reports it offers the value and
// duration formatters that the on-screen tables share with the reports, and the
// common time axis of several loggers.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

class CMainApp;
struct loggerStruct;

// Common time axis of several loggers, filled by CPdf::BuildAlignedTimeline and
// read only when the build returned true.
struct AlignedTimeline {
    QList<QDateTime> times;                 // start + k x stepSec, ascending
    QDateTime start;                        // earliest first-record time
    quint32 stepSec = 0;                    // sampling interval of the first logger
    QList<QList<qint32>> indexByLogger;     // per logger, per axis point: record index or -1
};

class CPdf : public QObject
{
    Q_OBJECT

public:
    // The parent is the application object: its settings choose the display unit.
    explicit CPdf(QObject *parent);
    ~CPdf() override;

    // --- value and duration formatters ---
    // Hundredths of a degree Celsius, printed in the display unit: "+25.00", "-5.50".
    QString FormatTempToString(short value) const;
    // Hundredths of a percent, never converted: "+45.50".
    QString FormatHumToString(short value) const;
    // Degrees Celsius in the display unit with four decimals, no blanks: "+5.0000".
    QString FormatDoubleTempToString(double value) const;
    // The reading as an unsigned 16-bit number, right-aligned in five characters.
    QString FormatLightToString(short value) const;
    // Duration date-time (2000-01-01 plus days, time of day = rest): "45 sec",
    // "01:00:00", "05d 03:00:00" (days modulo 100).
    QString FormatDateTimeToString(const QDateTime &duration) const;
    // Duration date-time aligned for tables: "    00:00:45", "05d 03:00:00", "100d 00:00:00".
    QString FormatDateTimeToStringFull(const QDateTime &duration) const;
    // count x secondsPerCount as "hh:mm:ss" or, from one day on, "dd'd' hh:mm:ss".
    QString FormatDelay(int count, int secondsPerCount) const;
    // Degrees Celsius in the display unit.
    double C2F(double value) const;

    // --- common time axis of several loggers ---
    // Fills *timeline with one axis point per sampling interval of the first
    // logger, from the earliest first record to the latest last record, and for
    // every logger the index of its record nearest to each point (-1 when none lies
    // within half an interval). False, with *timeline unread, for no output, no
    // loggers, a first logger with interval 0, or an axis of more than 65,535
    // points and more than four points per record of the loggers.
    static bool BuildAlignedTimeline(const QList<const loggerStruct *> &loggers, AlignedTimeline *timeline);
    // Value of the first (temperature) or second (humidity) series at the record
    // nearest to time, or a quiet NaN when no record lies within half an interval.
    static double GetClosestTemperature(const loggerStruct &logger, const QDateTime &time);
    static double GetClosestHumidity(const loggerStruct &logger, const QDateTime &time);

    CMainApp *m_mainApp = nullptr;
    QString m_unit;  // "°C" or "°F", as set at construction

private:
    bool Celsius() const;
};
