// CPdf: the parts the full reports share: the texts taken from the status word
// and the counts, the alarm table and summary rows, the graph box with its
// envelopes, the histogram bars, the bookmark squares and the certificate line
// of the footer.
#include "reports/engine/cpdf.h"
#include "shared/apphelpers.h"

#include "app/cmainapp.h"
#include "platform/clock.h"
#include "reports/engine/pdfdocument.h"
#include "loggers/common/recordfigures.h"
#include "loggers/common/reportgraph.h"
#include "reports/full/fullreport.h"

#include <QColor>
#include <QLocale>
#include <QUrl>

#include <algorithm>

namespace {
// Status, start and stop bits of the word at 8.
constexpr quint32 kRecording = 0x01, kReady = 0x20, kStopped = 0x40, kStartDelay = 0x80, kStopButton = 0x10000,
                  kStopCount = 0x20000, kStopTimer = 0x40000, kStopMemory = 0x80000, kStopReset = 0x100000,
                  kStartButton = 0x200000, kStartTimer = 0x400000, kStartTemperature = 0x800000;
}  // namespace

// Days are carried in the year and the remaining seconds in the time of day: 90061 seconds are 1
// day and 01:01:01, so the result is 1 January 2001, 01:01:01.
QDateTime CPdf::DurationOf(qint64 seconds)
{
    // The duration form of the formatters: year 2000 + whole days, the rest as
    // the time of day. Counts times intervals reach far past 32 bits; the days
    // are kept within the years a date can hold (about 5.8 million years).
    qint64 days = seconds / 86400;
    qint64 rest = seconds % 86400;
    // C++ division rounds toward zero, so a negative count leaves a negative rest. Borrowing a day
    // brings it into 0 to 86399: -1 second becomes day -1 and 23:59:59, in the year 1999.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // The lower bound gives year 1, because QDate has no year 0. The upper bound keeps 2000 + days
    // within an int for the cast below.
    days = std::clamp<qint64>(days, -1999, 2000000000);
    return QDateTime(QDate(int(2000 + days), 1, 1), QTime(0, 0).addSecs(int(rest)));
}

namespace {
// Pairs a status bit with its untranslated source text; LastWordSet passes the text through Shown
// only when the bit is set.
struct Word {
    quint32 bit;
    const char *text;
};
}  // namespace

// The word of the last bit set in status, in the order given; empty when none is.
static QString LastWordSet(const CPdf &pdf, quint32 status, std::initializer_list<Word> words)
{
    // Later matches overwrite earlier ones, so the order of the list is the order of precedence,
    // lowest first. Moving an entry changes the text whenever several bits are set.
    QString text;
    for (const Word &word : words)
        if (status & word.bit)
            text = pdf.Shown(word.text);
    return text;
}

// The bits may be set together and the later state wins: 0x21, ready and recording, reads
// "Recording", and 0x61 reads "Stopped". No known bit gives an empty text.
QString CPdf::StatusText(quint32 status) const
{
    return LastWordSet(*this, status,
                       {{kReady, QT_TR_NOOP("Ready")},
                        {kStartDelay, QT_TR_NOOP("In start delay")},
                        {kRecording, QT_TR_NOOP("Recording")},
                        {kStopped, QT_TR_NOOP("Stopped")}});
}

// The same precedence as in StatusText: with both the button and the timer bit set, 0x600000, the
// row reads "Start timer".
QString CPdf::StartedByText(quint32 status) const
{
    return LastWordSet(*this, status,
                       {{kStartButton, QT_TR_NOOP("Manual")},
                        {kStartTimer, QT_TR_NOOP("Start timer")},
                        {kStartTemperature, QT_TR_NOOP("Temperature")}});
}

// Here the first match wins, the reverse of LastWordSet, because one cause is told by two bits
// together and has to be tested before either bit alone.
QString CPdf::StoppedByText(quint32 status) const
{
    // A logger still recording keeps the stop bits of an earlier trip.
    if (status & kRecording)
        return QString();
    // Button and count bits together, 0x30000, mean a low battery. Below the single-bit tests this
    // case would never be reached and would read "Manual".
    if ((status & kStopButton) && (status & kStopCount))
        return Shown(QT_TR_NOOP("Low batt."));
    if (status & kStopButton)
        return Shown(QT_TR_NOOP("Manual"));
    if (status & kStopMemory)
        return Shown(QT_TR_NOOP("Memory full"));
    if (status & kStopCount)
        return Shown(QT_TR_NOOP("#Records reached"));
    if (status & kStopReset)
        return Shown(QT_TR_NOOP("Reset"));
    if (status & kStopTimer)
        return Shown(QT_TR_NOOP("Stop  timer"));
    return QString();
}

// The percentage is rounded down by integer division: 1234 records of 16000 give "7% 1234/16000".
// A capacity of zero or less gives 0% instead of a division by zero.
QString CPdf::MemoryText(int records, int capacity)
{
    const unsigned percent = capacity <= 0 ? 0u : unsigned(records) * 100u / unsigned(capacity);
    return QString::asprintf("%u%% %d/%d", percent, records, capacity);
}

QString CPdf::DurationText(qint64 seconds)
{
    return AppHelpers::DurationText(seconds);
}

// Joins two translated labels and the creation time in one title, with a variable gap between the
// labels that absorbs differences in translation length.
QString CPdf::SummaryTitle(const QString &createdAt) const
{
    static const char summarySource[] = QT_TR_NOOP("Summary / Statistics");
    static const char createdSource[] = QT_TR_NOOP("File Created at:");
    constexpr int kBlanks = 9;
    const QString summary = Shown(summarySource);
    const QString created = Shown(createdSource);
    // Longer translations take their room from the blanks, down to one, so the
    // creation time stays inside the box.
    const int room = int(sizeof(summarySource) - 1) + kBlanks + int(sizeof(createdSource) - 1);
    // The English labels have 20 and 16 characters, so room is 45 and the gap 9. Translations of
    // 40 characters together leave 5 blanks, and from 44 on the gap stays at 1. Shorter ones do
    // not widen it beyond 9.
    const int blanks = qBound(1, room - int(summary.size()) - int(created.size()), kBlanks);
    return summary + QString(blanks, QLatin1Char(' ')) + created + QLatin1Char(' ') + createdAt;
}

// Builds a heading and four level rows. The four arrays and the low bits of alarmWord share one
// order: EH, H, L, EL. Delays, totals and counters are numbers of intervals, turned into durations
// here: 6 at an interval of 300 seconds is 1800 seconds.
QStringList CPdf::FullAlarmRows(quint16 alarmWord, const int limits[4], const qint64 delays[4],
                                const qint64 totals[4], const qint64 counters[4], qint64 interval,
                                bool humidity) const
{
    QStringList lines;
    lines << QStringLiteral("[B]") + Shown(QT_TR_NOOP("Type:")) + QStringLiteral("\t|\t")
                 + (humidity ? Shown(QT_TR_NOOP("Hum.")) : Shown(QT_TR_NOOP("Temp."))) + QStringLiteral("\t|\t")
                 + Shown(QT_TR_NOOP("Consecutive")) + QStringLiteral("\t\t|\t") + Shown(QT_TR_NOOP("Total"))
                 + QStringLiteral("\t\t\t|\t") + Shown(QT_TR_NOOP("Out of Spec."));
    const char *levelLabels[4] = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"), QT_TR_NOOP("EL:")};
    for (int level = 0; level < 4; ++level) {
        QString temperature = Shown(QT_TR_NOOP("not set"));
        QString consecutive, total, outOfSpec;
        // A level whose bit is clear keeps "not set" and three empty cells, whatever its arrays
        // hold. An alarmWord of 0x05 fills the EH and L rows.
        if (alarmWord & (1u << level)) {
            temperature = humidity ? FormatHumToString(short(limits[level])) + QLatin1Char('%')
                                   : FormatTempToString(short(limits[level])) + m_unit;
            consecutive = FormatDurationFull(delays[level] * interval);
            total = FormatDurationFull(totals[level] * interval);
            outOfSpec = FormatDurationFull(counters[level] * interval);
        }
        // One arg call takes all five texts, so the percent sign of a humidity limit cannot be
        // read as a place marker by a later replacement.
        lines << QStringLiteral("%1\t|\t%2\t|\t%3\t|\t%4\t|\t%5")
                     .arg(Shown(levelLabels[level]), temperature, consecutive, total, outOfSpec);
    }
    return lines;
}

// Each row pairs a statistic or count on the left with a fact of the trip on the right. Both forms
// have six rows. The temperature form has no "Stopped by:" entry, which FullStoppedByRow builds as
// a row of its own.
QStringList CPdf::FullSummaryRows(const FullReportSummary &s) const
{
    const QString tab = QStringLiteral("\t|\t");
    QStringList lines;
    lines << (s.humidity ? Shown(QT_TR_NOOP("Maximum Humidity:")) : Shown(QT_TR_NOOP("Maximum Temperature:"))) + tab
                 + s.maximum + tab + Shown(QT_TR_NOOP("Status:")) + QStringLiteral("\t\t\t\t\t|\t") + s.status;
    lines << (s.humidity ? Shown(QT_TR_NOOP("Minimum Humidity:")) : Shown(QT_TR_NOOP("Minimum Temperature:"))) + tab
                 + s.minimum + tab + Shown(QT_TR_NOOP("Trip Duration:")) + QStringLiteral("\t\t\t|\t") + s.tripDuration;
    lines << (s.humidity ? Shown(QT_TR_NOOP("Average Humidity:")) : Shown(QT_TR_NOOP("Average Temperature:"))) + tab
                 + s.average + tab + Shown(QT_TR_NOOP("Time within Spec:")) + QStringLiteral("\t\t|\t") + s.withinSpec;
    // The place freed by the mean kinetic row lets the stop cause fit into this block, so it is
    // worked out here from the status word rather than taken from a ready text.
    if (s.humidity) {
        // No mean kinetic value: the rows below move up one.
        lines << Shown(QT_TR_NOOP("Active Bookmarks:")) + tab + QString::number(s.bookmarks) + tab
                     + Shown(QT_TR_NOOP("Started Time:")) + QStringLiteral("\t\t\t|\t") + s.firstTime;
        lines << Shown(QT_TR_NOOP("Started by:")) + QStringLiteral("\t\t|\t") + s.startedBy + tab
                     + Shown(QT_TR_NOOP("Stopped Time:")) + QStringLiteral("\t\t\t|\t") + s.lastTime;
        lines << Shown(QT_TR_NOOP("Stopped by:")) + QStringLiteral("\t\t\t\t|\t") + StoppedByText(s.statusWord) + tab
                     + Shown(QT_TR_NOOP("Memory Used:")) + QStringLiteral("\t\t\t|\t") + s.memory;
        return lines;
    }
    lines << Shown(QT_TR_NOOP("Mean Kinetic Temp:")) + QStringLiteral("\t\t|\t") + s.meanKinetic + tab
                 + Shown(QT_TR_NOOP("Started Time:")) + QStringLiteral("\t\t\t|\t") + s.firstTime;
    lines << Shown(QT_TR_NOOP("Active Bookmarks:")) + QStringLiteral("\t\t|\t") + QString::number(s.bookmarks) + tab
                 + Shown(QT_TR_NOOP("Stopped Time:")) + QStringLiteral("\t\t\t|\t") + s.lastTime;
    lines << Shown(QT_TR_NOOP("Started by:")) + QStringLiteral("\t\t\t\t|\t") + s.startedBy + tab
                 + Shown(QT_TR_NOOP("Memory Used:")) + QStringLiteral("\t\t\t|\t") + s.memory;
    return lines;
}

// The minor number is padded to two digits, so 2, 5 and 'B' give "2.05B". A revision outside
// printable ASCII, such as 0 or 0xFF, is left out so that no stray character gets into the row.
QString CPdf::FullFirmwareRow(int major, int minor, char revision) const
{
    return Shown(QT_TR_NOOP("Firmware Version:")) + QStringLiteral("\t|\t") + QString::asprintf("%d.%02d", major, minor)
           + (revision >= 0x20 && revision < 0x7F ? QString(QLatin1Char(revision)) : QString());
}

// The limits come in whole degrees Celsius whatever the display unit, and the plus sign before the
// upper one is fixed text. In Fahrenheit, -30 and 70 give "-22 to +158°F".
QString CPdf::FullRangeRow(int rangeLow, int rangeHigh, bool celsius) const
{
    // The cast cuts the fraction off toward zero: 72 °C is 161.6 °F and prints as 161.
    auto unit = [celsius](int c) { return celsius ? c : int(c * 9.0 / 5.0 + 32.0); };
    return Shown(QT_TR_NOOP("Temp. Range:")) + QStringLiteral("\t\t|\t")
           + QStringLiteral("%1 to +%2°%3")
                 .arg(unit(rangeLow))
                 .arg(unit(rangeHigh))
                 .arg(celsius ? QLatin1Char('C') : QLatin1Char('F'));
}

// Gives two rows in either case. The flags alone decide whether a time or the "not set" text is
// shown; the validity of the dates is not tested.
QStringList CPdf::FullStartStopRows(bool startSet, const QDateTime &start, bool stopSet, const QDateTime &stop,
                                    const QString &format) const
{
    const QString notSet = Shown(QT_TR_NOOP("Parameter not set"));
    // Month words in English whatever the interface language.
    const QLocale c = QLocale::c();
    return {
        Shown(QT_TR_NOOP("Start Time:")) + QStringLiteral("\t\t\t|\t")
            + (startSet ? c.toString(start, format) : notSet),
        Shown(QT_TR_NOOP("Stop Time:")) + QStringLiteral("\t\t\t|\t") + (stopSet ? c.toString(stop, format) : notSet)};
}

// Returns no rows at all, rather than empty ones, when the setting is off or a date byte is 0xFF,
// so the caller must not count on two entries. The year byte is an offset from 2000: 24 stands for
// 2024.
QStringList CPdf::FullConfiguredRows(const QString &user, quint8 day, quint8 month, quint8 year) const
{
    if (m_mainApp->m_settings.modeUAEnable == 0 || day == 0xFF || month == 0xFF || year == 0xFF)
        return {};
    const QDate configured(2000 + qint8(year), qint8(month), qint8(day));
    return {Shown(QT_TR_NOOP("Configured by:")) + QStringLiteral("\t|\t") + CellText(user),
            Shown(QT_TR_NOOP("Configured on:")) + QStringLiteral("\t|\t") + DayMonthYear(configured)};
}

// A statement gets the stop cause alone. Other reports get the calibration date in the same row,
// written year first for Japanese.
QString CPdf::FullStoppedByRow(quint32 status, bool statement, const QDate &due) const
{
    QString row = Shown(QT_TR_NOOP("Stopped by:")) + QStringLiteral("\t\t\t\t|\t") + StoppedByText(status);
    if (statement)
        return row;
    const QString tab = QStringLiteral("\t|\t");
    const QString dueText = !due.isValid() ? QString()
                            : Language() == 9 ? due.toString(QStringLiteral("yyyy/MM/dd"))
                                              : DayMonthYear(due);
    // The comparison is strict, so a calibration due today already takes the marked form below. An
    // invalid date takes it too, with an empty date text.
    if (due.isValid() && due > Clock::Now().date())
        return row + tab + Shown(QT_TR_NOOP("Calibration due:")) + tab + dueText;
    return row + tab + QStringLiteral("[R][B]") + Shown(QT_TR_NOOP("Calibration due:")) + tab + QStringLiteral("[R][B]")
           + dueText;
}

// Fills the four time fields and leaves them as they were when there are no records. Readings mark
// the ends of intervals, so 100 records at 300 seconds span 99 intervals, or 29700 seconds.
void CPdf::FullSummaryTimes(FullReportSummary *summary, int records, qint64 interval, qint64 offSpec,
                            const QDateTime &first, const QDateTime &last) const
{
    if (records <= 0)
        return;
    // Trip and time within specification in the window's duration form.
    summary->tripDuration = DurationText(qint64(records - 1) * interval);
    // The same 99 intervals less 9 outside the limits leave 90, or 27000 seconds. When all
    // readings are outside, 10 of 10 for example, the difference is -1, hence the floor at zero
    // below.
    const qint64 inSpec = qint64(records) - 1 - offSpec;
    summary->withinSpec = DurationText(std::max<qint64>(inSpec, 0) * interval);
    summary->firstTime = first.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    summary->lastTime = last.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
}

// Equal values pass, as a recording with a single reading or a constant value has them.
bool CPdf::StatisticsCounted(qint64 records, int maximum, int minimum)
{
    // A recording emptied by a reassessment or a range keeps the alarm pass's
    // start values there, with the maximum below the minimum.
    return records > 0 && maximum >= minimum;
}

// The first two counters form one pair and the last two another. The larger of each pair is taken,
// not the sum, so that readings counted at both levels of a pair are not counted twice: 3, 10, 4,
// 0 gives 10 + 4 = 14.
qint64 CPdf::OffSpecRecords(const qint64 counters[4])
{
    return std::max(counters[0], counters[1]) + std::max(counters[2], counters[3]);
}

// The lowest 16-bit value is reserved as the mark for "no mean kinetic value"; any other value,
// negative ones included, counts as present.
bool CPdf::MeanKineticCounted(qint16 meanKinetic)
{
    constexpr qint16 kNoMeanKinetic = -32768;
    return meanKinetic != kNoMeanKinetic;
}

// The maximum, minimum and mean kinetic arguments only decide whether figures are shown; the
// printed ones are computed by RecordFigures. The humidity flag of the summary must be set before
// the call, since it selects the unit and whether a mean kinetic value is asked for.
void CPdf::FullSummaryStatistics(FullReportSummary *summary, int records, qint16 maximum, qint16 minimum,
                                 const loggerStruct &logger, int series, qint16 meanKinetic) const
{
    if (!StatisticsCounted(records, maximum, minimum))
        return;
    const ReadingFigures::Figures f =
        RecordFigures::Of(logger, series, Celsius(), m_mainApp->m_settings.mktActivationEvergy, !summary->humidity);
    // An empty figure text stays empty, so no unit is printed on its own.
    auto value = [this, summary](double figure) {
        const QString text = ReadingFigures::SignedText(figure);
        return text.isEmpty() ? text : text + (summary->humidity ? QStringLiteral("%") : m_unit);
    };
    summary->maximum = value(f.highest);
    summary->minimum = value(f.lowest);
    summary->average = value(f.average);
    if (!summary->humidity && MeanKineticCounted(meanKinetic))
        summary->meanKinetic = value(f.meanKinetic);
}

// Draws everything of the graph that does not depend on the curves. B is the bottom of the box and
// P the bottom of the plot 50 points above it; the plot runs from x + 100 to x + 700. The
// histogram, envelope and bookmark methods use the same offsets, so a change here must be made
// there as well.
void CPdf::DrawFullGraphFrame(int x, int y, int w, int h, const QString &title, int family, const FullReportGraph &g)
{
    const settingStruct &settings = m_mainApp->m_settings;
    const int B = y - h;
    const int P = B + 50;
    const int top = P + g.plotHeight;
    // A division count of zero or less is raised to 1, as the next line divides by it.
    const int divisions = std::max(g.divisions, 1);
    // The pitch is a whole number, so the top grid line may lie below the end of the axis: 312
    // points in 10 divisions give a pitch of 31 and a last line at 310.
    const int pitch = g.plotHeight / divisions;
    DrawGroupBox(x, y, w, h, title, {}, 0, 0, 0, 0, family);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontBold, m_sizeBold, 2 * x + 100, B + 10, Shown(QT_TR_NOOP("Time/Date (dd/mm/yy)")));
    ShowTextAt(m_fontBold, m_sizeBold, x + 43, B + 10, Shown(QT_TR_NOOP("#Readings")), true);
    ShowTextAt(m_fontBold, m_sizeBold, 2 * x + 250, B + 10, Shown(QT_TR_NOOP("Notes:")));

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 0.2f);
    // The notes field reaches from 2 * x + 240 to the right edge of the box: with x = 30 and w =
    // 730 it starts at 300 and is 460 wide. Because x counts twice, it moves two points for each
    // point the box moves, unlike the plot.
    HPDF_Page_Rectangle(m_page, HPDF_REAL(2 * x + 240), HPDF_REAL(B), HPDF_REAL(x + w - (2 * x + 240)), 25);
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetLineWidth(m_page, 1);
    ShowTextAt(m_fontRegular, m_sizeRegular, x + 43, B + 35, g.histMaxText, true);
    ShowTextAt(m_fontRegular, m_sizeRegular, x + 43, B + 35 - m_sizeRegular, g.histRangeText, true);

    // Value-axis title, a quarter turn counter-clockwise, centred on the plot height.
    {
        const QString axisTitle =
            g.axisTitle.isEmpty() ? Shown(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + m_unit : g.axisTitle;
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, m_fontBold, HPDF_REAL(m_sizeBold));
        // The title is split into font runs once, and the same runs are measured and drawn, so the
        // centring holds when a fallback font supplies some characters.
        const QList<TextRun> runs = FontRuns(m_fontBold, axisTitle);
        const double width = RunsWidth(m_page, runs, m_sizeBold);
        // After the quarter turn the text runs upward, so half its width is taken off the vertical
        // position: on a plot 312 high, a title 100 wide starts at P + 106 and ends at P + 206.
        HPDF_Page_SetTextMatrix(m_page, 3.1391647e-7f, 1, -1, 3.1391647e-7f, HPDF_REAL(x + 20 - m_sizeBold),
                                HPDF_REAL(P + g.plotHeight / 2 - width / 2));
        ShowRuns(m_page, runs, m_sizeBold);
        HPDF_Page_EndText(m_page);
    }

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(top));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(P));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 700), HPDF_REAL(P));
    // The right-hand axis continues the same path and exists only for a light scale.
    if (g.lightAxis)
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 700), HPDF_REAL(top));
    HPDF_Page_Stroke(m_page);

    // One tick more than there are divisions, as both ends of the axis get one. Ticks are drawn
    // even when the value labels are switched off.
    for (int i = 0; i <= divisions; ++i) {
        const int Y = P + pitch * i;
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(Y));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 95), HPDF_REAL(Y));
        HPDF_Page_Stroke(m_page);
        if (!g.valueLabels)
            continue;
        const int v = g.low + i * g.step;
        // The plus sign is limited to plusFrom to plusTo, both included: with 1 to 100, the value
        // 20 reads "+20" while 0 stays without a sign.
        const QString label =
            (v >= g.plusFrom && v <= g.plusTo) ? QStringLiteral("+%1").arg(v) : QString::asprintf("%2d", v);
        // A quarter of the font size is taken off because text is placed by its baseline; this
        // brings the digits level with the tick.
        ShowTextAt(m_fontRegular, m_sizeRegular, x + g.labelX, Y - m_sizeRegular / 4, label);
    }
    if (g.lightAxis) {
        // The light scale is fixed: 20 lux a division.
        for (int i = 0; i <= divisions; ++i) {
            const int Y = P + pitch * i;
            HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 700), HPDF_REAL(Y));
            HPDF_Page_LineTo(m_page, HPDF_REAL(x + 705), HPDF_REAL(Y));
            HPDF_Page_Stroke(m_page);
            ShowTextAt(m_fontRegular, m_sizeRegular, x + 708, Y - m_sizeRegular / 4, QString::number(20 * i));
        }
    }

    HPDF_Page_SetRGBStroke(m_page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    // Starts at 1, since the line at 0 would lie on the time axis. The grid lines are gathered in
    // one path and stroked once.
    for (int i = 1; i <= divisions; ++i) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(P + pitch * i));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 700), HPDF_REAL(P + pitch * i));
    }
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    const QString dateFormat = GraphDateFormat();
    // Thirteen ticks 50 points apart cover the 600 points of the plot, so times must hold 13
    // entries, the first and last being the ends of the axis.
    for (int j = 0; j <= 12; ++j) {
        const int X = x + 100 + 50 * j;
        HPDF_Page_MoveTo(m_page, HPDF_REAL(X), HPDF_REAL(P));
        HPDF_Page_LineTo(m_page, HPDF_REAL(X), HPDF_REAL(P - 5));
        HPDF_Page_Stroke(m_page);
        const QDateTime &t = g.times[j];
        // The tick mark is already drawn at this point; only its time and date are left out.
        if (!ReportGraph::TickLabelled(g.times[0], g.times[12], j))
            continue;
        ShowTextAt(m_fontRegular, m_sizeRegular, X, B + 35, t.toString(QStringLiteral("hh:mm:ss")), true);
        ShowTextAt(m_fontRegular, m_sizeRegular, X, B + 35 - m_sizeRegular, t.toString(dateFormat), true);
    }

    HPDF_Page_SetRGBStroke(m_page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    for (int j = 1; j <= 12; ++j) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100 + 50 * j), HPDF_REAL(P));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 100 + 50 * j), HPDF_REAL(top));
    }
    HPDF_Page_Stroke(m_page);

    // Alarm limit lines HH, H, L, LL where enabled and on the axis (whole
    // degrees of the display unit, or whole percent); a level of width 0 shows
    // nothing.
    const QColor colours[4] = {settings.logPdfAlarmColorHH, settings.logPdfAlarmColorH, settings.logPdfAlarmColorL,
                               settings.logPdfAlarmColorLL};
    const int widths[4] = {settings.logPdfAlarmWidthHH, settings.logPdfAlarmWidthH, settings.logPdfAlarmWidthL,
                           settings.logPdfAlarmWidthLL};
    for (int level = 0; level < 4; ++level) {
        // Limits are in hundredths of a degree Celsius or of a percent, while the axis is in
        // display units, so the conversion has to come before the range test: 800 is 8 °C, or 46.4
        // °F.
        double v = g.limits[level] / 100;
        if (g.limitsInDegrees && !settings.modeCelsius)
            v = v * 9.0 / 5.0 + 32.0;
        // The bits follow the order of the colour and width arrays above. A limit exactly on the
        // lowest or highest axis value is still drawn.
        if (!(g.alarmWord & (1u << level)) || v < g.low || v > g.high || widths[level] <= 0)
            continue;
        // The height comes ready from the caller; v only decides whether the line is shown.
        const int height = P + g.limitHeights[level];
        HPDF_Page_SetLineWidth(m_page, HPDF_REAL(widths[level]));
        HPDF_Page_SetRGBStroke(m_page, Col2F(colours[level].red()), Col2F(colours[level].green()),
                               Col2F(colours[level].blue()));
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(height));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 700), HPDF_REAL(height));
        HPDF_Page_Stroke(m_page);
    }
}

// The usual form: 24 bars on a plot 312 points high, which makes a pitch of 13 and bars 10 points
// thick.
void CPdf::DrawFullGraphHistogram(int x, int B, const int *bins)
{
    DrawFullGraphHistogram(x, B, bins, 24, 312);
}

// Bars grow to the left from their own axis at x + 75, hence the negative widths. The bins are bar
// lengths in points, already scaled, and must hold as many entries as bars are drawn.
void CPdf::DrawFullGraphHistogram(int x, int B, const int *bins, int bars, int plotHeight)
{
    const int P = B + 50;
    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 75), HPDF_REAL(P + plotHeight));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 75), HPDF_REAL(P));
    HPDF_Page_Stroke(m_page);
    HPDF_Page_SetRGBFill(m_page, 0.61f, 0.61f, 0.99f);
    // A bar's pitch need not be whole (310 points over 20 bars); each bar
    // starts 3 points above its band.
    bars = std::clamp(bars, 1, 24);
    // The pitch stays fractional and each position is rounded by itself, so errors do not add up.
    // For 310 points and 20 bars it is 15.5: the bars start at P + 3, P + 18 and P + 34, and are
    // 12 thick.
    const double pitch = double(plotHeight) / bars;
    for (int k = 0; k < bars; ++k)
        HPDF_Page_Rectangle(m_page, HPDF_REAL(x + 75), HPDF_REAL(int(P + 3 + k * pitch)), HPDF_REAL(-bins[k]),
                            HPDF_REAL(int(pitch - 3)));
    HPDF_Page_Fill(m_page);
}

// Draws the lowest and highest reading of each column as two lines and fills the band between
// them. Heights are points above P, one entry per column; the low list alone tells whether a
// column has readings, so both lists must mark the same columns empty.
void CPdf::DrawFullGraphEnvelope(int x, int P, const QList<int> &low, const QList<int> &high, const QColor &colour,
                                 int width, int gapBelow)
{
    // Only columns present in both lists are drawn, which keeps the indexing below within the
    // shorter one.
    const int columns = int(std::min(low.size(), high.size()));
    // Columns without readings are left out; a page whose columns all are
    // has no path to stroke.
    const bool any = std::any_of(low.cbegin(), low.cbegin() + columns, [](int h) { return h != ReportGraph::NoHeight; });
    if (!any)
        return;
    HPDF_Page_SetRGBStroke(m_page, Col2F(colour.red()), Col2F(colour.green()), Col2F(colour.blue()));
    HPDF_Page_SetLineWidth(m_page, HPDF_REAL(width));
    // Lower and upper envelope; a later column whose lowest reading lies below
    // gapBelow breaks both lines.
    for (const QList<int> *line : {&low, &high}) {
        // Each line begins as broken, so its first point is a move; a line needs a current point
        // to start from.
        bool broken = true;
        for (int c = 0; c < columns; ++c) {
            // The low height is tested for both lines, so they break at the same columns. Column 0
            // is exempt from the gap test and can start a line below gapBelow.
            if (low.at(c) == ReportGraph::NoHeight || (c > 0 && low.at(c) < gapBelow)) {
                broken = true;
                continue;
            }
            if (broken)
                HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100 + c), HPDF_REAL(P + line->at(c)));
            else
                HPDF_Page_LineTo(m_page, HPDF_REAL(x + 100 + c), HPDF_REAL(P + line->at(c)));
            broken = false;
        }
    }
    HPDF_Page_Stroke(m_page);
    HPDF_Page_SetLineWidth(m_page, 1);
    // One vertical stroke per column, one point wide like the columns themselves, joins the two
    // lines into a solid band. Columns under gapBelow are not skipped here and still show their
    // range.
    for (int c = 0; c < columns; ++c) {
        if (low.at(c) == ReportGraph::NoHeight)
            continue;
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100 + c), HPDF_REAL(P + low.at(c)));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 100 + c), HPDF_REAL(P + high.at(c)));
    }
    HPDF_Page_Stroke(m_page);
}

// Draws a single line through one height per column, lifting the pen over columns without
// readings. An empty array counts as all empty and returns before any path is begun.
void CPdf::StrokeColumnCurve(int left, int plotBottom, const int *heights, int count, float red, float green,
                             float blue, int width)
{
    if (std::all_of(heights, heights + count, [](int y) { return y == ReportGraph::NoHeight; }))
        return;
    HPDF_Page_SetRGBStroke(m_page, red, green, blue);
    HPDF_Page_SetLineWidth(m_page, HPDF_REAL(width));
    bool broken = true;
    for (int c = 0; c < count; ++c) {
        if (heights[c] == ReportGraph::NoHeight) {
            broken = true;
            continue;
        }
        const HPDF_REAL px = HPDF_REAL(left + c);
        const HPDF_REAL py = HPDF_REAL(plotBottom + heights[c]);
        if (broken)
            HPDF_Page_MoveTo(m_page, px, py);
        else
            HPDF_Page_LineTo(m_page, px, py);
        broken = false;
    }
    HPDF_Page_Stroke(m_page);
}

// Limits drawing to the plot area until EndPlotClip. The two calls must come in pairs on the same
// page; colours and line widths set in between are lost at the end, as the whole graphics state is
// restored.
void CPdf::BeginPlotClip(int x, int plotBottom, int plotHeight)
{
    HPDF_Page_GSave(m_page);
    HPDF_Page_Rectangle(m_page, HPDF_REAL(x + 100), HPDF_REAL(plotBottom), 600, HPDF_REAL(plotHeight));
    HPDF_Page_Clip(m_page);
    // The clip takes effect when the path ends; ending it without painting keeps the rectangle
    // itself invisible.
    HPDF_Page_EndPath(m_page);
}

// A clip area can only be narrowed, so restoring the state saved by BeginPlotClip is the way back
// to the full page.
void CPdf::EndPlotClip() { HPDF_Page_GRestore(m_page); }

// Marks readings with small squares on the curve. The height function receives the value in
// hundredths and returns points above the plot bottom. Only the first eight indices are looked at,
// and one that is skipped still uses up its place.
void CPdf::DrawFullGraphBookmarks(int B, const QList<double> &values, const FullReportBookmarks &marks,
                                  const std::function<int(int)> &height)
{
    // A recording with fewer readings than channels has no place for a mark.
    const int perChannel = marks.channelCount > 0 ? marks.recordCount / marks.channelCount : 0;
    // Nor does a report range without readings.
    if (perChannel <= 0 || (marks.ranged && marks.span <= 0))
        return;
    // The readings the 600 columns show, and half a reading's width when a
    // reading covers several columns.
    const qint64 first = marks.ranged ? marks.first : 0;
    // The window is the report range when there is one, otherwise all readings of a channel. It is
    // at least 1, as it divides below.
    const qint64 shown = marks.ranged ? std::max<qint64>(marks.span, 1) : perChannel;
    // With 100 readings each covers 6 columns, so half is 3 and the mark sits in the middle of its
    // reading. From 600 readings on there is no width to halve.
    const int half = shown <= 599 ? int(600 / shown) / 2 : 0;
    const int side = marks.side;
    for (int b = 0; b < std::min<int>(int(marks.indices.size()), 8); ++b) {
        const int n = marks.indices.at(b);
        // An index must lie within the values, the channel and the window shown; testing it here
        // also protects the access to values below.
        if (n < 0 || n >= values.size() || n >= perChannel || n < first || n >= first + shown)
            continue;
        // The product is formed in 64 bits because first is a qint64. Reading 50 of 100 lands at
        // column 300, and half moves it to 303.
        const int px = int((n - first) * 600 / shown);
        // Half the side is taken off in both directions, so the square is centred on the point and
        // not hung from its corner.
        const int X = px + half + marks.curveX - side / 2;
        const int Y = B + 50 + height(int(values.at(n) * 100)) - side / 2;
        HPDF_Page_SetRGBFill(m_page, 0.6f, 0.1f, 0.6f);
        HPDF_Page_Rectangle(m_page, HPDF_REAL(X), HPDF_REAL(Y), HPDF_REAL(side), HPDF_REAL(side));
        HPDF_Page_Fill(m_page);
    }
}

// Encoding keeps a slash in a serial from opening another path level: "A/1" becomes "A%2F1".
QString CPdf::CalCertPath(const QString &serial)
{
    // The serial goes into the address as one percent-encoded path segment.
    return QStringLiteral("/Vexlo/calCert/CalCert_") + QString::fromLatin1(QUrl::toPercentEncoding(serial))
           + QStringLiteral("_Latest.pdf");
}

// Writes the accuracy line and, one regular font size lower, the traceability line with its
// certificate link: at size 7 their baselines are 33 and 26.
void CPdf::DrawFullFooter(const QString &accuracy, const QString &serial, const QString &target)
{
    const QString traceability = FooterShown(QT_TR_NOOP(
        "The reference equipment used is traceable to National Institute of Standards and Technology. Device:"));
    // Latin reports write the footer in Times-Italic. A CJK report keeps its CJK
    // font for a translated line, and a line left in Latin-1 stays in
    // Times-Italic, which the wide CJK glyphs would push past the page edge.
    const bool cjk = PdfDocument::IsCjkLanguage(Language());
    // This changes the member, not a local copy, so whatever is drawn later with the regular font
    // comes out in italic until the fonts are set again.
    if (!cjk)
        m_fontRegular = m_fontItalic;
    // One character above U+00FF sends the whole line to the CJK font; signs such as "°" or "±"
    // are within Latin-1 and do not. For other languages the result is the italic font.
    auto fontFor = [this, cjk](const QString &text) {
        if (cjk)
            for (const QChar c : text)
                if (c.unicode() > 0xFF)
                    return m_fontRegular;
        return m_fontItalic;
    };
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(fontFor(accuracy), 7, 39, 40 - m_sizeRegular, accuracy);
    DrawCertificateLine(fontFor(traceability), 40 - 2 * m_sizeRegular, traceability, serial, target);
}
