// The report over several q4LcdMu loggers of a mapping study, its legend and
// statistics, combined graph, aligned data pages and text/CSV twin: who takes
// part, how each logger is named and coloured, which readings count, and what
// the report's pages hand each other.
#pragma once

#include "reports/engine/cpdf.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct loggerStruct;

// One hot or cold spot of a channel page.
struct spotStruct {
    QString serial;     // serial number of the logger holding the reading
    QString label;      // its description tag when loggers are named by it, else empty
    double value = 0;   // as the series holds it (display unit, %RH)
    QDateTime time;     // start time + index x sampling interval
};

// The statistics row of one logger with records.
struct multiStatStruct {
    QString serial;
    double minTemp = 1e9;
    double maxTemp = -1e9;
    double avgTemp = 0;
    double mktTemp = 0;
    double minHum = 1e9;
    double maxHum = -1e9;
    double avgHum = 0;
    qint32 sampleCount = 0;
    qint32 isHotTemp = 0;
    qint32 isColdTemp = 0;
    qint32 isHighHum = 0;
    qint32 isLowHum = 0;
};

// The columns of one logger on the aligned data pages.
struct dataColumnStruct {
    const loggerStruct *logger = nullptr;
    bool showTemp = false;
    bool showHum = false;
    int loggerIndex = 0;  // position among the participants
};

struct multiLoggerColor {
    float red;
    float green;
    float blue;
};

// The colour of the logger at position i is entry i mod 32, in the legend and
// in the graph alike.
extern const multiLoggerColor multiLoggerPalette[32];

// What the report's pages share while one report is written.
struct multiReportRun {
    // The loggers that take part, in selection order: their positions number
    // the legend, pick the colours and order the columns.
    QList<const loggerStruct *> participants;
    bool labelByDescription = false;
    // The channels of the leading participant (Leading, -1): they decide the
    // pages and the columns.
    bool temperature = false;
    bool humidity = false;
    AlignedTimeline timeline;
    // The time window of the graph of the page being drawn: the cycle from the
    // earliest first record to the latest last record.
    QDateTime windowStart;
    QDateTime windowEnd;
    QList<spotStruct> hotTemp, coldTemp, highHum, lowHum;
};

namespace MultiLogger {

// The selected indices that lie inside the list and name a q4LcdMu logger with
// its driver, in selection order.
QList<const loggerStruct *> Participants(const QList<int> *selected, const QList<loggerStruct> *loggers);

// The description split at every "|": with two parts or more the second, cut
// to its last 6 characters; otherwise empty.
QString DescriptionTag(const QString &description);
// The tag when loggers are named by their description, else the serial number.
QString Name(const loggerStruct &logger, bool labelByDescription);

// The logger's own header says it records humidity (status bit 26): only then
// is its second series humidity (a light logger's is light).
bool HumidityFitted(const loggerStruct &logger);
// The logger shows its temperature (first series) or its humidity (second series).
bool ShowsTemperature(const loggerStruct &logger);
bool ShowsHumidity(const loggerStruct &logger);
// The logger holds readings: its first series is not empty.
bool HasReadings(const loggerStruct &logger);
// The participant whose header speaks for a channel page (0 temperature, 1
// humidity; -1 the report as a whole): the first with readings that shows the
// channel, else the first with readings, else the first. A logger without
// readings never decides what the others show.
const loggerStruct *Leading(const QList<const loggerStruct *> &participants, int channel);

// A reading that takes part in extremes, spots, averages, MKT, envelopes and
// curves: a number, and on the temperature channel (0) above its logger's
// sensor-fault mark (FaultMark). celsius: the display unit of the series.
bool Usable(double value, int channel, bool celsius, double faultMark);
// A logger's sensor-fault mark in degrees Celsius, by its own model: -50 for
// models that mark missing readings there, else -300.
double FaultMark(const loggerStruct &logger);
// Equal for spots and marks: |a - b| x 10^12 no larger than the smaller
// magnitude, or exactly equal.
bool SameValue(double a, double b);

// "[FILL%.2f,%.2f,%.2f]" of the colour of position.
QString Swatch(int position);

// --- the report's channel pages and file names (cpdf_multireport.cpp) ---
// The extremes of a channel page (0 temperature, 1 humidity) over the usable
// readings of the loggers that show the channel, and its spots in logger and
// sample order: a list keeps its first 9 spots (the most a spots box shows)
// and one spot of every further serial that holds the extreme. False when no
// reading takes part.
bool FindSpots(const multiReportRun &run, int channel, bool celsius, double *gmin, double *gmax,
               QList<spotStruct> *hot, QList<spotStruct> *cold);
// The envelope records of a channel page: copies of the page's leading
// participant and of the next one with readings that shows the channel (the
// leading one when there is none) whose only readings are the
// lowest and the highest usable reading of the loggers that show the channel
// at each axis point (NaN where none has one), timed at the axis points.
void EnvelopeRecords(const multiReportRun &run, int channel, bool celsius, loggerStruct *lower,
                     loggerStruct *upper);
// The report's CSV twin beside it: a final ".pdf" becomes ".csv", any other
// path gets ".csv" added.
QString TwinPath(const QString &reportPath);
// The twin's name as the report calls its data set: TwinPath, then only the
// text after the last "/" and after the last "\" (one at position 0 stays).
QString DatasetName(const QString &reportPath);
// --- aligned data pages and text/CSV twin ---
// The reading of series (0 temperature, 1 humidity) at a record index of the
// aligned timeline: false for no record (-1), a series or index the logger
// lacks, or a reading that is not a number; those cells show the missing mark.
bool ReadingAt(const loggerStruct &logger, int series, qint32 index, double *value);
// The cell text of that reading: two decimals with a point; "-----", as the data
// table shows it, for a temperature at the logger's sensor-fault mark, which is
// no reading (Usable); missing where ReadingAt finds none. celsius: the display
// unit of the series.
QString ReadingText(const loggerStruct &logger, int series, qint32 index, bool celsius, const QString &missing);
// An axis point's day as "dd-MMM-yyyy", month words in English whatever the
// interface language.
QString AxisDay(const QDateTime &point);
// A time of day as "hh:mm:ss". Composed digit by digit, as ElapsedDays: the
// pages and the twin write one a row.
QString AxisTime(const QTime &time);
// Seconds from the first point (0 or more) as "ddd hh:mm:ss": whole days, at
// least three digits, and the time of day.
QString ElapsedDays(qint64 seconds);

}  // namespace MultiLogger
