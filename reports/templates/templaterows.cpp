// Rows shared by the q4Lcd and uTote logger-side templates.
#include "reports/templates/templaterows.h"

#include "loggers/common/loggerclock.h"
#include "loggers/common/templatelabels.h"
#include "reports/engine/cpdf.h"

#include <QList>

#include <algorithm>
#include <utility>
#include <limits>

using TemplateLabels::DrawnText;
using TemplateLabels::SearchLabel;

namespace TemplateRows {

namespace {
// Separates neighbouring cells of one line, while Row joins label and value with a wider separator
// of its own.
const QString kTab = QStringLiteral("\t|\t");
}

// A negative count becomes 0. The upper bound is 2000000000 days in seconds, and the qint64 cast
// comes before the multiplication because the product, 172800000000000, is far beyond a 32-bit
// int.
QDateTime Duration(qint64 seconds)
{
    return LoggerClock::Sec2TimeControl(std::clamp<qint64>(seconds, 0, qint64(2000000000) * 86400));
}

QString Row(const QString &label, const QString &value) { return label + QStringLiteral("\t\t|\t") + value; }

// The plus sign before the high end is fixed text, so high has to be zero or more, while low
// brings its own minus sign. The conversion cuts decimals towards zero: 1°C is 33.8°F and prints
// as 33.
QString RangeText(int low, int high, bool celsius)
{
    auto unit = [celsius](int c) { return celsius ? c : int(c * 9.0 / 5.0 + 32.0); };
    return QStringLiteral("%1 to +%2°%3")
        .arg(unit(low))
        .arg(unit(high))
        .arg(celsius ? QLatin1Char('C') : QLatin1Char('F'));
}

// The minor number is padded to two digits, so 4 and 3 give "4.03" while 4 and 30 give "4.30". A
// revision of 0, another control code below 0x20 or 0x7F adds nothing after the digits.
QString FirmwareText(quint8 major, quint8 minor, quint8 revision)
{
    return CPdf::CellText(QString::asprintf("%d.%02d", major, minor)
                          + (revision >= 0x20 && revision != 0x7F ? QString(QChar(revision)) : QString()));
}

// Model and serial pass through CPdf::CellText before they become cells, while the device type
// goes into its row as it is. The result has five rows, or four without a device type, so later
// rows have no fixed index.
QStringList IdentityRows(const Identity &identity)
{
    QStringList rows;
    rows << Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Device Name:")), CPdf::CellText(identity.model));
    if (!identity.deviceType.isEmpty())
        rows << Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Device Type:")), identity.deviceType);
    rows << Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Serial Number:")), CPdf::CellText(identity.serial));
    rows << Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Time Zone")),
                QStringLiteral("GMT:%1 ").arg(CPdf::ZoneText(identity.zone, DrawnText(QT_TRANSLATE_NOOP("CPdf", "DST")))));
    rows << Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Firmware Version:")),
                FirmwareText(identity.fwMajor, identity.fwMinor, identity.fwRevision));
    return rows;
}

// Returns four rows whatever the options say. With options 0x08 the start time is printed and the
// stop row reads "Parameter not set"; with 0x18 both times are printed. A time whose bit is clear
// is not looked at, so the caller may pass an invalid one.
QStringList TimingRows(const CPdf &pdf, qint64 intervalSeconds, qint64 startDelaySeconds, quint8 options,
                       const QDateTime &start, const QDateTime &stop, const QString &format)
{
    const bool startSet = options & 0x08;
    const bool stopSet = options & 0x10;
    const QString notSet = DrawnText(QT_TRANSLATE_NOOP("CPdf", "Parameter not set"));
    // Interval and delay travel as the date-time form Duration makes, because pdf formats them
    // with FormatDateTimeToString.
    return {Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Sampling Rate:")),
                pdf.FormatDateTimeToString(Duration(intervalSeconds))),
            Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Start Delay:")),
                pdf.FormatDateTimeToString(Duration(startDelaySeconds))),
            Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Start Time:")), startSet ? start.toString(format) : notSet),
            Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Stop Time:")), stopSet ? stop.toString(format) : notSet)};
}

// levels must point to four entries in the order EH, H, L, EL, since the index alone ties an entry
// to its label; the 4 in the parameter is not enforced by the language. The label function is used
// for the four row labels only, and the header is drawn with DrawnText in either case.
QStringList AlarmRows(const CPdf &pdf, const AlarmLevel levels[4], qint64 intervalSeconds, bool humidity,
                      LabelText label)
{
    if (!label)
        label = SearchLabel;
    QStringList lines;
    lines << QStringLiteral("[B]") + DrawnText(QT_TRANSLATE_NOOP("CPdf", "Type:")) + kTab
                 + (humidity ? DrawnText(QT_TRANSLATE_NOOP("CPdf", "Hum.")) : DrawnText(QT_TRANSLATE_NOOP("CPdf", "Temp.")))
                 + kTab
                 + DrawnText(QT_TRANSLATE_NOOP("CPdf", "Consecutive")) + kTab
                 + DrawnText(QT_TRANSLATE_NOOP("CPdf", "Total")) + kTab
                 + DrawnText(QT_TRANSLATE_NOOP("CPdf", "Out of Spec."));
    const char *labels[4] = {QT_TRANSLATE_NOOP("CPdf", "EH:"), QT_TRANSLATE_NOOP("CPdf", "H:"),
                             QT_TRANSLATE_NOOP("CPdf", "L:"), QT_TRANSLATE_NOOP("CPdf", "EL:")};
    for (int level = 0; level < 4; ++level) {
        const AlarmLevel &a = levels[level];
        QString limit = DrawnText(QT_TRANSLATE_NOOP("CPdf", "not set"));
        // A level that is not enabled leaves these two cells empty but keeps their separators, so
        // the placeholder stays in the fifth cell of the row.
        QString consecutive, total;
        if (a.enabled) {
            limit = humidity ? pdf.FormatHumToString(a.limit) + QLatin1Char('%')
                             : pdf.FormatTempToString(a.limit) + pdf.m_unit;
            // Samples times seconds per sample: a delay of 6 at an interval of 300 gives 1800
            // seconds. The factor is widened first because 65535 samples at 86400 seconds make
            // 5662224000, more than a 32-bit int holds.
            consecutive = pdf.FormatDurationFull(qint64(a.delay) * intervalSeconds);
            total = pdf.FormatDurationFull(qint64(a.total) * intervalSeconds);
        }
        lines << label(labels[level]) + kTab + limit + kTab + consecutive + kTab + total + kTab
                     + QStringLiteral("xx       012");
    }
    return lines;
}

QString Pair(const char *label, const char *placeholder, LabelText labelText)
{
    return (labelText ? labelText : SearchLabel)(label) + kTab + QLatin1String(placeholder);
}

// Builds the two columns separately and then joins them line by line into rows of four cells. The
// options change both columns in step: six entries each for temperature and five each for
// humidity, with or without bookmarks.
QStringList SummaryRows(bool humidity, LabelText label, bool bookmarks)
{
    using Cell = std::pair<const char *, const char *>;
    const Cell statistics[2][3] = {{{QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"), "xx0000000012"},
                                    {QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"), "xx0000000012"},
                                    {QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"), "xx0000000012"}},
                                   {{QT_TRANSLATE_NOOP("CPdf", "Maximum Humidity:"), "xx0000000012"},
                                    {QT_TRANSLATE_NOOP("CPdf", "Minimum Humidity:"), "xx0000000012"},
                                    {QT_TRANSLATE_NOOP("CPdf", "Average Humidity:"), "xx0000000012"}}};
    QList<Cell> left(statistics[humidity ? 1 : 0], statistics[humidity ? 1 : 0] + 3);
    // Humidity leaves out this entry on the left and "Memory Used:" on the right; dropping only
    // one of them would leave the columns unequal.
    if (!humidity)
        left << Cell{QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"), "xx0000000012"};
    if (bookmarks)
        left << Cell{QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), "xx3"};
    left << Cell{QT_TRANSLATE_NOOP("CPdf", "Started by:"), "xx           016"};
    // Takes the place of the bookmarks entry, so the column keeps its length, although "Started
    // by:" moves up one row.
    if (!bookmarks)
        left << Cell{QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), "xx           016"};
    QList<Cell> right = {{QT_TRANSLATE_NOOP("CPdf", "Status:"), "xx           0017"},
                         {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), "xx        013"},
                         {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), "xx        013"},
                         {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), "xx            017"},
                         {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), "xx            017"}};
    if (!humidity)
        right << Cell{QT_TRANSLATE_NOOP("CPdf", "Memory Used:"), "xx            017"};
    QStringList rows;
    // Stops at the shorter column, so an entry added to one side only would not be printed.
    for (int i = 0; i < left.size() && i < right.size(); ++i)
        rows << Pair(left.at(i).first, left.at(i).second, label) + kTab
                    + Pair(right.at(i).first, right.at(i).second, label);
    return rows;
}

// Filters and renames the list from Q4LcdSearchSources without reordering it, so the result keeps
// the sequence of the search.
QStringList SearchedLabels(bool humidity, bool tripsRemaining, bool bookmarks, LabelText label)
{
    // Pairs a temperature label with its humidity counterpart; nullptr drops the label. The left
    // texts must match the search sources letter for letter, because they are compared with
    // qstrcmp.
    const std::pair<const char *, const char *> humidityLabels[] = {
        {"Maximum Temperature:", QT_TRANSLATE_NOOP("CPdf", "Maximum Humidity:")},
        {"Minimum Temperature:", QT_TRANSLATE_NOOP("CPdf", "Minimum Humidity:")},
        {"Average Temperature:", QT_TRANSLATE_NOOP("CPdf", "Average Humidity:")},
        {"Mean Kinetic Temp:", nullptr},
        {"Memory Used:", nullptr}};
    QStringList labels;
    for (const char *source : TemplateLabels::Q4LcdSearchSources()) {
        if ((!tripsRemaining && qstrcmp(source, "Trips Remaining:") == 0)
            || (!bookmarks && qstrcmp(source, "Active Bookmarks:") == 0))
            continue;
        const char *text = source;
        // Compares with source, not with the text already swapped, so one replacement cannot
        // trigger another. On a humidity page "Maximum Temperature:" turns into "Maximum
        // Humidity:", and "Memory Used:" leaves text null and is skipped below.
        for (const auto &swap : humidityLabels)
            if (humidity && qstrcmp(source, swap.first) == 0)
                text = swap.second;
        if (text)
            labels << (label ? label : SearchLabel)(text);
    }
    return labels;
}

// label is called directly, so it must not be null here; the fallback to SearchLabel that Pair and
// AlarmRows have does not apply.
QString SummaryTitle(bool hex, LabelText label)
{
    // These must stay arrays: the room below is taken from their sizeof, which for a pointer would
    // be the size of the pointer.
    static const char summarySource[] = QT_TRANSLATE_NOOP("CPdf", "Summary / Statistics");
    static const char createdSource[] = QT_TRANSLATE_NOOP("CPdf", "File Created at:");
    constexpr int kBlanks = 9;
    const QString created = label(createdSource);
    const QString placeholder = QStringLiteral(" xx            017");
    if (hex)
        return label(summarySource) + QString(kBlanks, QLatin1Char(' ')) + created + placeholder;
    // Longer translations take their room from the blanks, down to one, so that
    // the placeholder, where the logger writes its time, stays inside the box.
    const QString summary = TemplateLabels::TextBeforePlaceholder(summarySource);
    // The English title sets the room: 20 + 9 + 16 = 45 characters, the - 1 leaving out each
    // terminating zero. Translations of 24 and 18 characters get 3 blanks, 30 and 20 would give -5
    // and get 1, and shorter ones get no more than 9.
    const int room = int(sizeof(summarySource) - 1) + kBlanks + int(sizeof(createdSource) - 1);
    const int blanks = qBound(1, room - int(summary.size()) - int(created.size()), kBlanks);
    return summary + QString(blanks, QLatin1Char(' ')) + created + placeholder;
}

}  // namespace TemplateRows
