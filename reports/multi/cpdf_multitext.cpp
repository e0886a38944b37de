// CPdf: the text/CSV twin of the report over several loggers.
#include "reports/engine/cpdf.h"

#include "app/cfile.h"
#include "app/exportcell.h"
#include "platform/clock.h"
#include "reports/multi/multilogger.h"
#include "shared/loggerstruct.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QLocale>

namespace {

// Lines gathered before they go to the file: a twin of several loggers over
// 65,535 points is some megabytes.
constexpr int kLinesPerWrite = 1024;

QChar Separator(int csvSepIndex)
{
    switch (csvSepIndex) {
    case 0: return QLatin1Char('\t');
    case 1: return QLatin1Char(';');
    case 2: return QLatin1Char(',');
    default: return QLatin1Char(' ');
    }
}

struct twinColumns {
    const loggerStruct *logger = nullptr;
    bool temperature = false;
    bool humidity = false;
};

}  // namespace

bool CPdf::SaveLoggerTxtFileMulti(const QList<int> *selectedRows, const QList<loggerStruct> *loggers,
                                  const QString &path, int csvSepIndex, int csvDecIndex, bool labelByDescription,
                                  QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    // Everything is decided before the file is touched: a twin that cannot be
    // written in full leaves the earlier one as it was.
    const QList<const loggerStruct *> participants = MultiLogger::Participants(selectedRows, loggers);
    if (participants.isEmpty())
        return fail(QCoreApplication::translate("CPdf", "No logger of the selection has readings."));
    AlignedTimeline axis;
    if (!BuildAlignedTimeline(participants, &axis)) {
        qWarning().noquote() << "SaveLoggerTxtFileMulti: no common time axis for" << path;
        return fail(QCoreApplication::translate("CPdf", "The loggers have no common time axis."));
    }
    QList<twinColumns> columns;
    for (const loggerStruct *logger : participants)
        columns << twinColumns{logger, MultiLogger::ShowsTemperature(*logger), MultiLogger::ShowsHumidity(*logger)};

    const QChar separator = Separator(csvSepIndex);
    const bool decimalComma = csvDecIndex == 1;
    // Quoted the way the data-table export quotes, so that a name or a value
    // holding the separator stays one cell.
    auto cell = [separator](const QString &text) {
        return ExportCell::Quoted(ExportCell::Neutralized(text), separator);
    };
    const bool celsius = Celsius();
    auto value = [&](const loggerStruct &logger, int series, qint32 index) {
        QString text = MultiLogger::ReadingText(logger, series, index, celsius, QStringLiteral(" - "));
        if (decimalComma)
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        return cell(text);
    };

    QString heading = cell(QStringLiteral("File Created at: ")
                           + QLocale::c().toString(Clock::Now(), QStringLiteral("dd-MMM-yy hh:mm:ss")))
                      + QLatin1Char('\n');
    heading += cell(QStringLiteral("#")) + separator + cell(QStringLiteral("Elapsed")) + separator
               + cell(QStringLiteral("Date")) + separator + cell(QStringLiteral("Time"));
    for (const twinColumns &column : columns) {
        const QString name = MultiLogger::Name(*column.logger, labelByDescription);
        if (column.temperature)
            heading += separator + cell(name + QStringLiteral(" T.") + m_unit);
        if (column.humidity)
            heading += separator + cell(name + QStringLiteral(" R.H.%"));
    }
    heading += QLatin1Char('\n');

    CFile file(nullptr);
    const bool written = file.WriteFileAtomicWith(path, [&](QIODevice *out) {
        QString lines = heading;
        // The day changes once in many points: its text is made once a day.
        QDate day;
        QString dayCell;
        for (int k = 0; k < axis.times.size(); ++k) {
            const QDateTime &point = axis.times.at(k);
            if (point.date() != day) {
                day = point.date();
                dayCell = cell(MultiLogger::AxisDay(point));
            }
            // Elapsed whole days and time of day since the first point.
            const qint64 elapsed = qint64(k) * axis.stepSec;
            lines += QString::number(k + 1) + separator + cell(MultiLogger::ElapsedDays(elapsed)) + separator + dayCell
                     + separator + MultiLogger::AxisTime(point.time());
            for (int i = 0; i < columns.size(); ++i) {
                const qint32 index = axis.indexByLogger.at(i).at(k);
                if (columns.at(i).temperature)
                    lines += separator + value(*columns.at(i).logger, 0, index);
                if (columns.at(i).humidity)
                    lines += separator + value(*columns.at(i).logger, 1, index);
            }
            lines += QLatin1Char('\n');
            if ((k + 1) % kLinesPerWrite == 0) {
                if (!CFile::WriteAll(out, lines.toUtf8()))
                    return false;
                lines.clear();
            }
        }
        return CFile::WriteAll(out, lines.toUtf8());
    });
    if (!written) {
        qWarning().noquote() << "SaveLoggerTxtFileMulti:" << file.LastError();
        return fail(file.LastError());
    }
    return true;
}
