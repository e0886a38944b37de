// q4Lcd driver: the field table of the logger-side PDF. The logger fills in its own
// report by overwriting fixed-width placeholders of the template; the header tells
// it, per field, the byte position of the placeholder in the PDF and its length.
#include "loggers/q4lcd/cq4lcd.h"

#include "reports/templates/templatelabels.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

using namespace q4LcdHeader;

// The logger's positions are 16-bit: a template this large cannot be described.
constexpr qint64 kLargestTemplate = 0xFFFF;
constexpr int kPlotHeight = 312;
constexpr int kHistBarMaxLength = 60;

struct LabelSlot {
    const char *label;
    int position;
    int length;
};

// Labels in search order with their table entries.
const LabelSlot kLabels[] = {
    {QT_TRANSLATE_NOOP("CPdf", "Total Records:"), 328, 478},
    {QT_TRANSLATE_NOOP("CPdf", "Battery:"), 330, 479},
    {QT_TRANSLATE_NOOP("CPdf", "EH:"), 336, 482},
    {QT_TRANSLATE_NOOP("CPdf", "H:"), 338, 483},
    {QT_TRANSLATE_NOOP("CPdf", "L:"), 340, 484},
    {QT_TRANSLATE_NOOP("CPdf", "EL:"), 342, 485},
    {QT_TRANSLATE_NOOP("CPdf", "Status:"), 466, 507},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Number:"), 470, 509},
    {QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:"), 472, 510},
    {QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"), 344, 486},
    {QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"), 346, 487},
    {QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"), 348, 488},
    {QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"), 350, 489},
    {QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), 352, 490},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), 354, 491},
    {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), 356, 492},
    {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), 358, 493},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), 360, 494},
    {QT_TRANSLATE_NOOP("CPdf", "Started by:"), 332, 480},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), 334, 481},
    {QT_TRANSLATE_NOOP("CPdf", "Memory Used:"), 362, 495},
    {QT_TRANSLATE_NOOP("CPdf", "File Created at:"), 468, 508},
};
const char kTripsRemaining[] = "Trips Remaining:";

// Escapes of translated label letters and the letters they stand for.
const struct {
    const char *escape;
    char16_t letter;
} kEscapes[] = {
    {"\\350", u'è'}, {"\\351", u'é'}, {"\\352", u'ê'}, {"\\340", u'à'}, {"\\361", u'ñ'},
    {"\\370", u'ø'}, {"\\345", u'å'}, {"\\346", u'æ'}, {"\\363", u'ó'}, {"\\372", u'ú'},
    {"\\374", u'ü'}, {"\\341", u'á'}, {"\\344", u'ä'}, {"\\366", u'ö'}, {"\\355", u'í'},
};

bool StartsWithAny(const QString &key, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes)
        if (key.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

// Word n (1-based) of a snippet split at single spaces, empty words kept.
QString Word(const QString &snippet, int n)
{
    const QStringList words = snippet.split(QLatin1Char(' '));
    return n - 1 < words.size() ? words.at(n - 1) : QString();
}

bool Number(const QString &word, int *value)
{
    bool ok = false;
    *value = word.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

int Cq4Lcd::SetPdfFileNameAndSize(const QString &path)
{
    const QFileInfo info(path);
    m_pdfPath = path;
    m_pdfSize = info.isFile() ? quint32(qMin<qint64>(info.size(), 0xFFFFFFFF)) : 0;
    return int(qMin<quint32>(m_pdfSize, quint32(std::numeric_limits<int>::max())));
}

QString Cq4Lcd::ReplaceCharInText(const QString &text, const QString &from, const QString &to, int limit)
{
    QString result = text;
    if (from.isEmpty())
        return result;
    if (limit == -1) {
        result.replace(from, to);
    } else {
        qsizetype p = result.indexOf(from);
        while (p >= 0 && p < limit) {
            result.replace(p, from.size(), to);
            p = result.indexOf(from);
        }
    }
    // The closing parenthesis of each string that held an escape moves back to
    // where it was: every position after that string stays the file's offset.
    const qsizetype shrink = from.size() - to.size();
    if (shrink <= 0 || to.isEmpty())
        return result;
    const QString pad(shrink, QLatin1Char(' '));
    qsizetype at = result.indexOf(to);
    // Beyond the first image the text is binary data: a byte that happens to read
    // as the letter is no replaced escape, and padding there would move every
    // later field.
    while (at >= 0 && (limit == -1 || at < limit)) {
        const qsizetype close = result.indexOf(QLatin1Char(')'), at);
        if (close < 0)
            break;
        result.insert(close, pad);
        at = result.indexOf(to, at + 1);
    }
    return result;
}

bool Cq4Lcd::ExtractPdfField(QString *text, const QString &key, quint16 *position, quint8 *length)
{
    const qsizetype p = text->indexOf(key);
    if (p < 0)
        return false;
    const qsizetype x = text->indexOf(QLatin1String("xx"), p);
    const bool special = StartsWithAny(key, {"GY", "HMax", "HRange", "ALR", "0.99"});
    if (x < 0 && !special)
        return false;
    const qsizetype start = special ? p : x + 2;
    const qsizetype close = text->indexOf(QLatin1Char(')'), start);
    if (close < 0)
        return false;

    int size = 0;
    if (StartsWithAny(key, {"GY", "0.99"})) {
        size = int(key.size());
    } else if (StartsWithAny(key, {"HMax", "HRange", "ALR"})) {
        const QString mark = text->mid(p, close - p);
        Number(mark.size() < 3 ? mark : mark.right(2), &size);
    } else {
        Number(text->mid(start, close - start), &size);
    }
    const qsizetype at = StartsWithAny(key, {"GD", "GT", "GY", "HMax", "HRange", "ALR", "0.99"}) ? p : start - 2;

    *length = quint8(size & 0xFF);
    *position = quint16(at & 0xFFFF);
    const qsizetype blank = qMin<qsizetype>(*length, text->size() - at);
    if (blank > 0)
        text->replace(at, blank, QString(blank, QLatin1Char(' ')));
    return true;
}

QStringList Cq4Lcd::PdfFieldLabels() const
{
    QStringList labels;
    const bool limitedTrips = U16(maxTrip) != 0xFFFF;
    for (const LabelSlot &slot : kLabels) {
        if (!limitedTrips && qstrcmp(slot.label, kTripsRemaining) == 0)
            continue;
        // The template drew each label with this same function.
        labels << TemplateLabels::SearchLabel(slot.label);
    }
    return labels;
}

bool Cq4Lcd::LocatePdfField(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(tr("Cannot open the logger template %1.").arg(path));
    if (file.size() > kLargestTemplate)
        return Fail(tr("The logger template is too large for the logger's field table."));
    const QByteArray bytes = file.readAll();
    file.close();

    // One character per byte: every position in the working text is the byte
    // offset in the file, whatever the file holds before a field.
    QString text = QString::fromLatin1(bytes);
    text.replace(QLatin1String("\\134"), QLatin1String("\\260"));
    const int limit = int(text.indexOf(QLatin1String("/Type /XObject")));
    for (const auto &pair : kEscapes)
        text = ReplaceCharInText(text, QLatin1String(pair.escape), QString(QChar(pair.letter)), limit);

    // The table is built on a copy: a template the logger could not fill in
    // leaves the header as it was.
    QByteArray table = Vexlo;
    auto put16 = [&table](int offset, int value) {
        table[offset] = char(value & 0xFF);
        table[offset + 1] = char((value >> 8) & 0xFF);
    };
    auto put8 = [&table](int offset, int value) { table[offset] = char(value & 0xFF); };
    auto missing = [this](const QString &what) {
        return Fail(tr("The logger template lacks the field %1.").arg(what));
    };
    auto extract = [&](const QString &key, int positionOffset, int lengthOffset) {
        quint16 position = 0;
        quint8 length = 0;
        if (!ExtractPdfField(&text, key, &position, &length) || length == 0)
            return false;
        put16(positionOffset, position);
        put8(lengthOffset, length);
        return true;
    };

    const bool limitedTrips = U16(maxTrip) != 0xFFFF;
    for (const LabelSlot &slot : kLabels) {
        if (!limitedTrips && qstrcmp(slot.label, kTripsRemaining) == 0)
            continue;
        const QString label = TemplateLabels::SearchLabel(slot.label);
        if (!extract(label, slot.position, slot.length))
            return missing(label);
    }
    if (!extract(QStringLiteral("HMax"), 446, 500))
        return missing(QStringLiteral("HMax"));
    if (!extract(QStringLiteral("HRange"), 448, 501))
        return missing(QStringLiteral("HRange"));
    const struct {
        const char *prefix;
        int position;
        int length;
    } axes[] = {{"GD", 364, 496}, {"GT", 390, 497}, {"GY", 416, 498}};
    for (const auto &axis : axes) {
        for (int k = 0; k <= 0xC; ++k) {
            const QString key = QLatin1String(axis.prefix) + QString::number(k, 16).toUpper();
            if (!extract(key, axis.position + 2 * k, axis.length))
                return missing(key);
        }
    }
    for (int k = 1; k <= 6; ++k) {
        const QString key = QStringLiteral("0.99 0.99 0.99%1 rg").arg(k);
        if (!extract(key, k <= 5 ? 452 + 2 * (k - 1) : 464, k <= 5 ? 504 : 506))
            return missing(key);
    }
    if (!extract(QStringLiteral("ALR"), 462, 505))
        return missing(QStringLiteral("ALR"));

    // Graph geometry from the snippets the template drew.
    int x = 0, y = 0, barWidth = 0, markSize = 0;
    if (m_curveSnippet.isEmpty() || !Number(Word(m_curveSnippet, 1), &x) || !Number(Word(m_curveSnippet, 2), &y))
        return missing(tr("sample curve"));
    const qsizetype curve = text.indexOf(m_curveSnippet);
    if (curve < 0)
        return missing(tr("sample curve"));
    const qsizetype graphStart = curve + 4;
    const qsizetype stroke = text.indexOf(QLatin1Char('S'), graphStart);
    if (stroke < 0)
        return missing(tr("sample curve"));
    put16(310, int(graphStart));
    put16(312, int(stroke - 4));
    put16(314, x);
    put16(316, y - kPlotHeight);
    put16(plotHeight, kPlotHeight);
    put16(histBarMaxLength, kHistBarMaxLength);

    const qsizetype bar = m_histBarSnippet.isEmpty() ? -1 : text.indexOf(m_histBarSnippet);
    if (bar < 0 || !Number(Word(m_histBarSnippet, 3), &barWidth))
        return missing(tr("histogram"));
    put16(442, int(bar + 7));
    put8(499, int(Word(m_histBarSnippet, 3).size()));

    const qsizetype mark = m_bookmarkSnippet.isEmpty() ? -1 : text.indexOf(m_bookmarkSnippet);
    if (mark < 0 || !Number(Word(m_bookmarkSnippet, 3), &markSize))
        return missing(tr("bookmark"));
    put16(450, int(mark));
    put8(502, int(m_bookmarkSnippet.size()));
    put8(503, markSize);

    for (int k = 1; k <= 4; ++k) {
        const qsizetype line = text.indexOf(QString::asprintf("%3d %3d m", x, y - k));
        if (line < 0)
            return missing(tr("alarm line %1").arg(k));
        const qsizetype value = line + 4;
        const qsizetype end = text.indexOf(QLatin1Char(' '), value);
        if (end < 0)
            return missing(tr("alarm line %1").arg(k));
        put16(320 + 2 * (k - 1), int(value));
        put8(474 + (k - 1), int(end - value));
    }

    Vexlo = table;
    return true;
}
