// CPdf: the aligned data pages of the report over several loggers.
#include "reports/engine/cpdf.h"

#include "reports/multi/multilogger.h"
#include "shared/loggerstruct.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRowsPerBox = 67;
// A group is closed before its value columns would reach this many.
constexpr int kColumnLimit = 18;
constexpr int kNumberWidth = 25;
constexpr int kTimeWidth = 100;
constexpr int kValueWidth = 35;
constexpr int kMargin = 35;
constexpr int kBoxGap = 10;
constexpr int kBoxHeight = 550;

// Writes value (0 or more) in decimal, zero-padded to at least width digits, so
// that it ends just before end; returns where it starts.
char *PaddedBefore(char *end, qint64 value, int width)
{
    do {
        *--end = char('0' + value % 10);
        value /= 10;
        --width;
    } while (value > 0 || width > 0);
    return end;
}

// "hh:mm:ss" ending just before end; returns where it starts.
char *ClockBefore(char *end, qint64 hours, qint64 minutes, qint64 seconds)
{
    end = PaddedBefore(end, seconds, 2);
    *--end = ':';
    end = PaddedBefore(end, minutes, 2);
    *--end = ':';
    return PaddedBefore(end, hours, 2);
}

int ValueColumns(const dataColumnStruct &column) { return (column.showTemp ? 1 : 0) + (column.showHum ? 1 : 0); }

int ValueColumns(const QList<dataColumnStruct> &group)
{
    int count = 0;
    for (const dataColumnStruct &column : group)
        count += ValueColumns(column);
    return count;
}

// The participants' columns, cut in order into groups of fewer than 18 value
// columns; a logger showing no channel still joins a group.
QList<QList<dataColumnStruct>> ColumnGroups(const QList<dataColumnStruct> &columns)
{
    QList<QList<dataColumnStruct>> groups;
    QList<dataColumnStruct> group;
    int sum = 0;
    for (const dataColumnStruct &column : columns) {
        const int k = ValueColumns(column);
        if (!group.isEmpty() && sum + k >= kColumnLimit) {
            groups << group;
            group.clear();
            sum = 0;
        }
        group << column;
        sum += k;
    }
    if (!group.isEmpty())
        groups << group;
    return groups;
}

// One line, never split at its tabs. Loggers of the production family have
// serials beginning "XJ": the two letters are dropped from the whole heading
// after each name. Every third title is followed by a blank.
QString Heading(const QList<dataColumnStruct> &group, bool labelByDescription)
{
    QString heading = QStringLiteral("##\t   Date Time           ");
    int m = 0;
    auto title = [&](const QString &name) {
        heading += QLatin1Char('\t') + name;
        heading.remove(QLatin1String("XJ"));
        if (m < 2) {
            ++m;
        } else {
            m = 0;
            heading += QLatin1Char(' ');
        }
    };
    for (const dataColumnStruct &column : group) {
        const QString name = CPdf::CellText(MultiLogger::Name(*column.logger, labelByDescription));
        if (column.showTemp)
            title(name);
        if (column.showHum) {
            if (column.showTemp)
                heading += QLatin1String("\t R.H.%");
            else
                title(name);
        }
    }
    return heading;
}

QString Cell(const loggerStruct &logger, int series, qint32 index, bool celsius)
{
    return MultiLogger::ReadingText(logger, series, index, celsius, QStringLiteral("  -  "));
}

}  // namespace

bool MultiLogger::ReadingAt(const loggerStruct &logger, int series, qint32 index, double *value)
{
    if (index < 0 || series < 0 || series >= logger.dataY.size())
        return false;
    const QList<double> &values = logger.dataY.at(series);
    if (index >= values.size() || !std::isfinite(values.at(index)))
        return false;
    *value = values.at(index);
    return true;
}

QString MultiLogger::ReadingText(const loggerStruct &logger, int series, qint32 index, bool celsius,
                                 const QString &missing)
{
    double value = 0;
    if (!ReadingAt(logger, series, index, &value))
        return missing;
    if (!Usable(value, series, celsius, FaultMark(logger)))
        return QStringLiteral("-----");
    return QString::number(value, 'f', 2);
}

QString MultiLogger::AxisDay(const QDateTime &point)
{
    return QLocale::c().toString(point, QStringLiteral("dd-MMM-yyyy"));
}

QString MultiLogger::AxisTime(const QTime &time)
{
    char buffer[16];
    char *const end = buffer + sizeof buffer;
    const char *start = ClockBefore(end, time.hour(), time.minute(), time.second());
    return QString::fromLatin1(start, end - start);
}

QString MultiLogger::ElapsedDays(qint64 seconds)
{
    char buffer[40];
    char *const end = buffer + sizeof buffer;
    const qint64 rest = seconds % 86400;
    char *start = ClockBefore(end, rest / 3600, rest / 60 % 60, rest % 60);
    *--start = ' ';
    start = PaddedBefore(start, seconds / 86400, 3);
    return QString::fromLatin1(start, end - start);
}

bool CPdf::AddDataTableMulti_q4LcdMu(const multiReportRun &run)
{
    const AlignedTimeline &axis = run.timeline;
    const int points = int(axis.times.size());
    const bool celsius = Celsius();
    if (!m_document || run.participants.isEmpty() || points == 0
        || axis.indexByLogger.size() < run.participants.size())
        return false;

    QList<dataColumnStruct> columns;
    for (int i = 0; i < run.participants.size(); ++i) {
        const loggerStruct *logger = run.participants.at(i);
        if (!logger || axis.indexByLogger.at(i).size() < points)
            return false;
        dataColumnStruct column;
        column.logger = logger;
        // A logger without readings has no column: every cell of it would be
        // the missing mark, and its name would run into the next one's.
        const bool readings = MultiLogger::HasReadings(*logger);
        column.showTemp = readings && MultiLogger::ShowsTemperature(*logger);
        column.showHum = readings && MultiLogger::ShowsHumidity(*logger);
        column.loggerIndex = i;
        columns << column;
    }
    const QList<QList<dataColumnStruct>> groups = ColumnGroups(columns);
    QStringList headings;
    for (const QList<dataColumnStruct> &group : groups)
        headings << Heading(group, run.labelByDescription);

    QList<int> widths{kNumberWidth, kTimeWidth};
    while (widths.size() < 32)
        widths << kValueWidth;

    // Pages are added past the channel pages, which keep their logos' places.
    auto newPage = [this]() {
        if (!NewPage())
            return false;
        AddPage();
        return true;
    };
    if (!newPage())
        return false;
    const int rightLimit = m_width - kMargin;
    int x = kMargin;
    QDate day;
    QString dayText;
    for (int first = 0; first < points; first += kRowsPerBox) {
        const int last = std::min(points, first + kRowsPerBox);
        for (int g = 0; g < groups.size(); ++g) {
            const QList<dataColumnStruct> &group = groups.at(g);
            QStringList rows;
            rows.reserve(last - first);
            for (int k = first; k < last; ++k) {
                const QDateTime &point = axis.times.at(k);
                // The day changes once in many points: its text is made once a day.
                if (point.date() != day) {
                    day = point.date();
                    dayText = MultiLogger::AxisDay(point);
                }
                QString row = QString::number(k + 1) + QLatin1Char('|') + dayText + QLatin1Char(' ')
                              + MultiLogger::AxisTime(point.time());
                for (const dataColumnStruct &column : group) {
                    const qint32 index = axis.indexByLogger.at(column.loggerIndex).at(k);
                    if (column.showTemp)
                        row += QLatin1Char('|') + Cell(*column.logger, 0, index, celsius);
                    if (column.showHum)
                        row += QLatin1Char('|') + Cell(*column.logger, 1, index, celsius);
                }
                rows << row;
            }
            const int values = ValueColumns(group);
            const int boxWidth = kNumberWidth + kTimeWidth + kValueWidth * values;
            if (x + boxWidth > rightLimit) {
                if (!newPage())
                    return false;
                x = kMargin;
            }
            DrawGroupBoxMultiCol(x, m_height - 40, kBoxHeight, headings.at(g), rows, widths, values + 2, 18);
            x += boxWidth + kBoxGap;
        }
    }
    return true;
}
