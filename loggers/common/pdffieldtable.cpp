// Field table of a logger-side PDF: placeholder search and graph geometry.
#include "loggers/common/pdffieldtable.h"

#include "loggers/common/templatelabels.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The logger's positions are 16-bit: a template this large cannot be described.
constexpr qint64 kLargestTemplate = 0xFFFF;
constexpr int kPlotHeight = 312;
constexpr int kHistBarMaxLength = 60;

// Escapes of translated label letters and the letters they stand for.
const struct {
    const char *escape;
    char16_t letter;
} kEscapes[] = {
    {"\\350", u'è'}, {"\\351", u'é'}, {"\\352", u'ê'}, {"\\340", u'à'}, {"\\361", u'ñ'},
    {"\\370", u'ø'}, {"\\345", u'å'}, {"\\346", u'æ'}, {"\\363", u'ó'}, {"\\372", u'ú'},
    {"\\374", u'ü'}, {"\\341", u'á'}, {"\\344", u'ä'}, {"\\366", u'ö'}, {"\\355", u'í'},
};

QString Tr(const char *text)
{
    return QCoreApplication::translate("PdfFieldTable", text);
}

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

quint32 PdfFieldTable::FileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? quint32(qMin<qint64>(info.size(), 0xFFFFFFFF)) : 0;
}

QString PdfFieldTable::ReplaceCharInText(const QString &text, const QString &from, const QString &to, int limit)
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

bool PdfFieldTable::ExtractPdfField(QString *text, const QString &key, quint16 *position, quint8 *length)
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

bool PdfFieldTable::Locate(const QString &path, const tableLayout &layout, const snippets &graph, QByteArray *header,
                           QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Tr("Cannot open the logger template %1.").arg(path);
        return false;
    }
    if (file.size() > kLargestTemplate) {
        *error = Tr("The logger template is too large for the logger's field table.");
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    // One character per byte: every position in the working text is the byte
    // offset in the file, whatever the file holds before a field.
    QString text = QString::fromLatin1(bytes);
    if (layout.backslashAsDegree)
        text.replace(QLatin1String("\\134"), QLatin1String("\\260"));
    const int limit = int(text.indexOf(QLatin1String("/Type /XObject")));
    for (const auto &pair : kEscapes)
        text = ReplaceCharInText(text, QLatin1String(pair.escape), QString(QChar(pair.letter)), limit);

    // The table is built on a copy: a template the logger could not fill in
    // leaves the header as it was.
    QByteArray table = *header;
    auto put16 = [&table](int offset, int value) {
        if (offset >= 0 && offset + 1 < table.size()) {
            table[offset] = char(value & 0xFF);
            table[offset + 1] = char((value >> 8) & 0xFF);
        }
    };
    auto put8 = [&table](int offset, int value) {
        if (offset >= 0 && offset < table.size())
            table[offset] = char(value & 0xFF);
    };
    auto missing = [error](const QString &what) {
        *error = Tr("The logger template lacks the field %1.").arg(what);
        return false;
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

    for (const labelSlot &slot : layout.labels)
        if (!extract(slot.label, slot.position, slot.length))
            return missing(slot.label);
    if (!extract(QStringLiteral("HMax"), layout.hMaxPos, layout.hMaxLen))
        return missing(QStringLiteral("HMax"));
    if (!extract(QStringLiteral("HRange"), layout.hRangePos, layout.hRangeLen))
        return missing(QStringLiteral("HRange"));
    const struct {
        const char *prefix;
        int position;
        int length;
    } axes[] = {{"GD", layout.gdPos, layout.gdLen}, {"GT", layout.gtPos, layout.gtLen},
                {"GY", layout.gyPos, layout.gyLen}};
    for (const auto &axis : axes) {
        for (int k = 0; k <= 0xC; ++k) {
            const QString key = QLatin1String(axis.prefix) + QString::number(k, 16).toUpper();
            if (!extract(key, axis.position + 2 * k, axis.length))
                return missing(key);
        }
    }
    for (int k = 1; k <= 6; ++k) {
        const QString key = QStringLiteral("0.99 0.99 0.99%1 rg").arg(k);
        if (!extract(key, k <= 5 ? layout.colourPos + 2 * (k - 1) : layout.colour6Pos,
                     k <= 5 ? layout.colourLen : layout.colour6Len))
            return missing(key);
    }
    if (!extract(QStringLiteral("ALR"), layout.alrPos, layout.alrLen))
        return missing(QStringLiteral("ALR"));

    // Graph geometry from the snippets the template drew.
    int x = 0, y = 0, barWidth = 0, markSize = 0;
    const QString curveName = Tr("sample curve");
    if (graph.curve.isEmpty() || !Number(Word(graph.curve, 1), &x) || !Number(Word(graph.curve, 2), &y))
        return missing(curveName);
    const qsizetype curve = text.indexOf(graph.curve);
    if (curve < 0)
        return missing(curveName);
    qsizetype graphStart = curve;
    qsizetype graphEnd = -1;
    if (layout.secondCurveEnds) {
        graphEnd = text.indexOf(graph.curve, curve + 1);
        if (graphEnd < 0)
            return missing(Tr("second sample curve"));
    } else {
        graphStart = curve + 4;
        const qsizetype stroke = text.indexOf(QLatin1Char('S'), graphStart);
        if (stroke < 0)
            return missing(curveName);
        graphEnd = stroke - 4;
    }
    put16(layout.graphStartPos, int(graphStart));
    put16(layout.graphEndPos, int(graphEnd));
    put16(layout.curveOriginX, x);
    put16(layout.curveOriginY, y - kPlotHeight);
    put16(layout.plotHeight, kPlotHeight);
    put16(layout.histBarMaxLength, kHistBarMaxLength);

    const qsizetype bar = graph.histBar.isEmpty() ? -1 : text.indexOf(graph.histBar);
    if (bar < 0 || !Number(Word(graph.histBar, 3), &barWidth))
        return missing(Tr("histogram"));
    put16(layout.histBarPos, int(bar + 7));
    put8(layout.histBarLen, int(Word(graph.histBar, 3).size()));

    const qsizetype mark = graph.bookmark.isEmpty() ? -1 : text.indexOf(graph.bookmark);
    if (mark < 0 || !Number(Word(graph.bookmark, 3), &markSize))
        return missing(Tr("bookmark"));
    put16(layout.bookmarkPos, int(mark));
    put8(layout.bookmarkLen, int(graph.bookmark.size()));
    put8(layout.bookmarkSize, markSize);

    for (int k = 1; k <= 4; ++k) {
        const qsizetype line = text.indexOf(QString::asprintf("%3d %3d m", x, y - k));
        if (line < 0)
            return missing(Tr("alarm line %1").arg(k));
        const qsizetype value = line + 4;
        const qsizetype end = text.indexOf(QLatin1Char(' '), value);
        if (end < 0)
            return missing(Tr("alarm line %1").arg(k));
        put16(layout.alarmLinePos + 2 * (k - 1), int(value));
        put8(layout.alarmLineLen + (k - 1), int(end - value));
    }

    *header = table;
    return true;
}

QList<PdfFieldTable::labelSlot> PdfFieldTable::SearchSlots(const sourceSlot *first, const sourceSlot *last,
                                                           const char *skip)
{
    QList<labelSlot> found;
    for (const sourceSlot *slot = first; slot != last; ++slot) {
        if (skip && qstrcmp(slot->source, skip) == 0)
            continue;
        // The template drew each label with this same function.
        found.append({TemplateLabels::SearchLabel(slot->source), slot->position, slot->length});
    }
    return found;
}
