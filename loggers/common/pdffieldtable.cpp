// Field table of a logger-side PDF: placeholder search and graph geometry.
#include "loggers/common/pdffieldtable.h"

#include "loggers/common/templatelabels.h"
#include "platform/devicefile.h"
#include "shared/apphelpers.h"
#include "shared/apphost.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The logger's positions are 16-bit: a template this large cannot be described.
constexpr qint64 kLargestTemplate = 0xFFFF;
// Locate() uses this height for both kinds of curve. PutCurve() subtracts it from the height of
// the curve's first point, so 700 gives an origin of 388.
constexpr int kPlotHeight = 312;
// Written into the header as it stands: unlike the bar's own width, it is not read from the
// template.
constexpr int kHistBarMaxLength = 60;

// Escapes of translated label letters and the letters they stand for.
const struct {
    // In the file an escape takes four characters, a backslash and three octal digits, and its
    // letter one. ReplaceCharInText() makes up the three lost characters.
    const char *escape;
    char16_t letter;
} kEscapes[] = {
    {"\\350", u'è'}, {"\\351", u'é'}, {"\\352", u'ê'}, {"\\340", u'à'}, {"\\361", u'ñ'},
    {"\\370", u'ø'}, {"\\345", u'å'}, {"\\346", u'æ'}, {"\\363", u'ó'}, {"\\372", u'ú'},
    {"\\374", u'ü'}, {"\\341", u'á'}, {"\\344", u'ä'}, {"\\366", u'ö'}, {"\\355", u'í'},
};

// The field search speaks for the logger drivers, in their translation context.
struct DriverText {
    Q_DECLARE_TR_FUNCTIONS(CLoggerDriver)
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
    // Two spaces in a row give an empty word between them, which Number() then refuses, as it does
    // the empty result for a word past the end. n must be at least 1.
    const QStringList words = snippet.split(QLatin1Char(' '));
    return n - 1 < words.size() ? words.at(n - 1) : QString();
}

bool Number(const QString &word, int *value)
{
    // On failure toInt() leaves 0 in *value. ExtractPdfField() ignores the result and relies on
    // that 0, which Field() then refuses as a field without width.
    bool ok = false;
    *value = word.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

quint32 PdfFieldTable::FileSize(const QString &path)
{
    const QFileInfo info(path);
    // A larger file is reported as 0xFFFFFFFF; without the clamp the cast would keep only the low
    // 32 bits.
    return info.isFile() ? quint32(qMin<qint64>(info.size(), 0xFFFFFFFF)) : 0;
}

QString PdfFieldTable::ReplaceCharInText(const QString &text, const QString &from, const QString &to, int limit)
{
    QString result = text;
    // An empty search text matches at every position, so there is nothing sensible to replace.
    if (from.isEmpty())
        return result;
    if (limit == -1) {
        result.replace(from, to);
    } else {
        // Each round searches from the start again, so the loop ends only because the letter put
        // in does not itself contain the escape.
        qsizetype p = result.indexOf(from);
        while (p >= 0 && p < limit) {
            result.replace(p, from.size(), to);
            p = result.indexOf(from);
        }
    }
    // The closing parenthesis of each string that held an escape moves back to
    // where it was: every position after that string stays the file's offset.
    const qsizetype shrink = from.size() - to.size();
    // A replacement of the same length or longer leaves no gap to fill.
    if (shrink <= 0 || to.isEmpty())
        return result;
    const QString pad(shrink, QLatin1Char(' '));
    qsizetype at = result.indexOf(to);
    // Beyond the first image the text is binary data: a byte that happens to read
    // as the letter is no replaced escape, and padding there would move every
    // later field.
    while (at >= 0 && (limit == -1 || at < limit)) {
        // In "(Caf\351)" the parenthesis stands at 8. The letter pulls it to 5, and three blanks
        // put in before it bring it back to 8. Each letter adds its own three, so a string with
        // two escapes gets six.
        const qsizetype close = result.indexOf(QLatin1Char(')'), at);
        if (close < 0)
            break;
        result.insert(close, pad);
        at = result.indexOf(to, at + 1);
    }
    return result;
}

bool PdfFieldTable::ExtractPdfField(QString *text, const QString &key, quint16 *position, quint8 *length, int from,
                                   const textForm &form)
{
    // Three kinds of key share this search. A fixed mark is itself the field, as wide as its own
    // text: "GY0" gives 3. A sized mark carries its width in its last two characters: "HMax12"
    // gives 12. Any other key is followed by "xx" and its width: "xx17" gives 17.
    const bool fixedMark = StartsWithAny(key, {"GY", "0.99"});
    const bool sizedMark = StartsWithAny(key, {"HMax", "HRange", "ALR"});
    const bool mark = fixedMark || sizedMark;
    const bool hex = form.hexadecimal;

    qsizetype p = -1;
    if (hex) {
        // The order matters: the table's codes are tried before the key's own bytes. The ">NoStr<"
        // of a label without codes is no hexadecimal text, so the search simply moves on to the
        // next needle.
        const QString needles[] = {form.labelCodes ? form.labelCodes(key) : QString(), AppHelpers::Convert2AsciiCode(key),
                                   key};
        for (const QString &needle : needles) {
            if (!needle.isEmpty())
                p = text->indexOf(needle, from);
            if (p >= 0)
                break;
        }
    } else {
        p = text->indexOf(key, from);
    }
    if (p < 0)
        return false;
    // The placeholder's "xx", in a hexadecimal string the digits of its bytes.
    const QString xx = hex ? QStringLiteral("7878") : QStringLiteral("xx");
    // The placeholder may stand in a later string than its label: the search runs on past the
    // label's closing character to the next "xx".
    const qsizetype x = text->indexOf(xx, p);
    if (x < 0 && !mark)
        return false;
    const qsizetype start = mark ? p : x + xx.size();
    const qsizetype close = text->indexOf(hex ? QLatin1Char('>') : QLatin1Char(')'), start);
    if (close < 0)
        return false;
    // In a hexadecimal template the width is itself written as codes, so "3137" must become "17"
    // before it can be read as a number.
    auto digits = [text, hex](qsizetype first, qsizetype end) {
        const QString part = text->mid(first, end - first);
        return hex ? AppHelpers::ConvertCode2Ascii(part) : part;
    };

    int size = 0;
    if (fixedMark) {
        size = int(key.size());
    } else if (sizedMark) {
        // The last two characters are taken, so a one-digit width needs a leading zero or blank:
        // "HMax05" gives 5, while "ALR5" would try to read "R5" and give 0.
        const QString sized = digits(p, close);
        Number(sized.size() < 3 ? sized : sized.right(2), &size);
    } else {
        Number(digits(start, close), &size);
    }
    // The logger overwrites GD and GT fields from the key itself, other labelled fields from their
    // "xx" on, so that the label stays.
    const qsizetype at = mark || StartsWithAny(key, {"GD", "GT"}) ? p : x;

    *length = quint8(size & 0xFF);
    *position = quint16(at & 0xFFFF);
    // A hexadecimal field holds two digits a byte; the colour marks are operators,
    // not strings, and stand as they are.
    const bool hexField = hex && !key.startsWith(QLatin1String("0.99"));
    // The length counts bytes: a length of 17 blanks 17 characters of a plain string, but 34
    // digits of a hexadecimal one.
    const QString blanks = hexField ? QStringLiteral("20").repeated(*length) : QString(*length, QLatin1Char(' '));
    // Blanks replace exactly as many characters as they cover, so no later position moves. The
    // limit keeps a field near the end from lengthening the text. A blanked "xx" or mark is not
    // found again, which lets the next search reach the next one.
    const qsizetype blank = qMin<qsizetype>(blanks.size(), text->size() - at);
    if (blank > 0)
        text->replace(at, blank, blanks.left(blank));
    return true;
}

PdfFieldTable::fieldSearch::fieldSearch(const QByteArray &header, const textForm &form)
    : m_table(header), m_form(form)
{
}

bool PdfFieldTable::ReadTemplate(const QString &path, QByteArray *pdf, QString *error)
{
    QString reason;
    if (DeviceFile::ReadCapped(path, kLargestTemplate, DeviceFile::Links::Follow, pdf, &reason))
        return true;
    // The file is looked at again only after a failed read, to choose the clearest message;
    // whatever is neither missing nor too large keeps the reader's own reason. error must not be
    // null, as it is written without a test.
    const QFileInfo info(path);
    if (!info.exists())
        *error = DriverText::tr("Cannot open the logger template %1.").arg(path);
    else if (info.isFile() && info.size() > kLargestTemplate)
        *error = DriverText::tr("The logger template is too large for the logger's field table.");
    else
        *error = reason;
    return false;
}

bool PdfFieldTable::fieldSearch::Read(const QString &path, bool backslashAsDegree)
{
    QByteArray bytes;
    return ReadTemplate(path, &bytes, &m_error) && Take(bytes, backslashAsDegree);
}

bool PdfFieldTable::fieldSearch::Take(const QByteArray &bytes, bool backslashAsDegree)
{
    // Checked here as well because Locate() hands over bytes that did not come through
    // ReadTemplate(). A template of 65535 bytes passes, one of 65536 is refused.
    if (bytes.size() > kLargestTemplate) {
        m_error = DriverText::tr("The logger template is too large for the logger's field table.");
        return false;
    }
    // One character per byte: every position in the working text is the byte
    // offset in the file, whatever the file holds before a field.
    m_text = QString::fromLatin1(bytes);
    // Both escapes have four characters, so this replacement moves no position.
    if (backslashAsDegree)
        m_text.replace(QLatin1String("\\134"), QLatin1String("\\260"));
    // Without an image the search gives -1, which ReplaceCharInText() takes as no limit, so the
    // whole text is treated.
    const int limit = int(m_text.indexOf(QLatin1String("/Type /XObject")));
    // Only the working text changes, not the template. Without this step a key holding "é" would
    // not match the "\351" in the file.
    for (const auto &pair : kEscapes)
        m_text = ReplaceCharInText(m_text, QLatin1String(pair.escape), QString(QChar(pair.letter)), limit);
    return true;
}

int PdfFieldTable::fieldSearch::Entry16(int offset) const
{
    // An entry outside the table reads as 0, which as a search start means the beginning of the
    // file.
    if (offset < 0 || offset + 1 >= m_table.size())
        return 0;
    // The low byte comes first: 0x34 followed by 0x12 reads as 0x1234. Put16() writes the same
    // order.
    return quint8(m_table.at(offset)) | (quint8(m_table.at(offset + 1)) << 8);
}

void PdfFieldTable::fieldSearch::Put16(int offset, int value)
{
    // An offset outside the table writes nothing and reports nothing, so a wrong layout offset
    // does not show up as an error.
    if (offset >= 0 && offset + 1 < m_table.size()) {
        m_table[offset] = char(value & 0xFF);
        m_table[offset + 1] = char((value >> 8) & 0xFF);
    }
}

void PdfFieldTable::fieldSearch::Put8(int offset, int value)
{
    if (offset >= 0 && offset < m_table.size())
        m_table[offset] = char(value & 0xFF);
}

bool PdfFieldTable::fieldSearch::Missing(const QString &what)
{
    // The result is always false, so that a step can record its reason and fail in one return
    // statement.
    m_error = m_page.isEmpty() ? DriverText::tr("The logger template lacks the field %1.").arg(what)
                               : DriverText::tr("The logger template lacks the field %1 on %2.").arg(what, m_page);
    return false;
}

bool PdfFieldTable::fieldSearch::Field(const QString &key, int positionOffset, int lengthOffset, int from)
{
    quint16 position = 0;
    quint8 length = 0;
    // A field that is found is blanked in the working text even if it is refused below for its
    // width; the table is written only after both checks.
    if (!ExtractPdfField(&m_text, key, &position, &length, from, m_form))
        return Missing(key);
    // The logger would write nothing there.
    if (length == 0) {
        m_error = DriverText::tr("The field %1 of the logger template has no width.").arg(key);
        return false;
    }
    Put16(positionOffset, position);
    Put8(lengthOffset, length);
    return true;
}

bool PdfFieldTable::fieldSearch::Labels(const QList<labelSlot> &labels)
{
    // The start of a search is read from the table as filled so far. The slot that after refers to
    // must therefore come earlier in the list, or have been written by an earlier step of the same
    // search.
    for (const labelSlot &slot : labels)
        if (!Field(slot.label, slot.position, slot.length, slot.after < 0 ? 0 : Entry16(slot.after)))
            return false;
    return true;
}

bool PdfFieldTable::fieldSearch::Marks(const tableLayout &layout, int gyMarks, const tableLayout *after)
{
    // Picks the same mark's entry in the other layout; positions are 16 bits wide, hence two bytes
    // per index. That layout must already have been filled by this search, or the start is
    // whatever the header held there.
    auto from = [after, this](int tableLayout::*entry, int index) {
        return after ? Entry16(after->*entry + 2 * index) : 0;
    };
    if (!Field(QStringLiteral("HMax"), layout.hMaxPos, layout.hMaxLen, from(&tableLayout::hMaxPos, 0))
        || !Field(QStringLiteral("HRange"), layout.hRangePos, layout.hRangeLen, from(&tableLayout::hRangePos, 0)))
        return false;
    const struct {
        const char *prefix;
        int tableLayout::*position;
        int tableLayout::*length;
        int count;
    } axes[] = {{"GD", &tableLayout::gdPos, &tableLayout::gdLen, 13},
                {"GT", &tableLayout::gtPos, &tableLayout::gtLen, 13},
                {"GY", &tableLayout::gyPos, &tableLayout::gyLen, gyMarks}};
    for (const auto &axis : axes) {
        for (int k = 0; k < axis.count; ++k) {
            // The index is one upper-case hexadecimal digit: 9 gives "GD9", 10 gives "GDA" and 12
            // gives "GDC".
            const QString key = QLatin1String(axis.prefix) + QString::number(k, 16).toUpper();
            // Positions advance by two bytes, but all marks of an axis write the same length
            // entry, so the length of the last one stands.
            if (!Field(key, layout.*axis.position + 2 * k, layout.*axis.length, from(axis.position, k)))
                return false;
        }
    }
    // The digit added to the third component tells the marks apart: k = 1 searches for "0.99 0.99
    // 0.991 rg". The sixth has entries of its own, apart from the run of the first five.
    for (int k = 1; k <= 6; ++k) {
        const QString key = QStringLiteral("0.99 0.99 0.99%1 rg").arg(k);
        const bool sixth = k == 6;
        if (!Field(key, sixth ? layout.colour6Pos : layout.colourPos + 2 * (k - 1),
                   sixth ? layout.colour6Len : layout.colourLen,
                   sixth ? from(&tableLayout::colour6Pos, 0) : from(&tableLayout::colourPos, k - 1)))
            return false;
    }
    return Field(QStringLiteral("ALR"), layout.alrPos, layout.alrLen, from(&tableLayout::alrPos, 0));
}

void PdfFieldTable::fieldSearch::PutCurve(const tableLayout &layout, qsizetype start, qsizetype end, int x, int y,
                                          int plotHeight)
{
    Put16(layout.graphStartPos, int(start));
    Put16(layout.graphEndPos, int(end));
    Put16(layout.curveOriginX, x);
    // A first point lower than the plot height gives a negative origin, which Put16() stores in
    // two's complement: 300 - 312 = -12 becomes 0xFFF4.
    Put16(layout.curveOriginY, y - plotHeight);
    Put16(layout.plotHeight, plotHeight);
}

bool PdfFieldTable::fieldSearch::Curve(const QString &snippet, qsizetype from, int plotHeight,
                                       const tableLayout &layout, qsizetype *found)
{
    const QString curveName = DriverText::tr("sample curve");
    int x = 0, y = 0;
    // Everything is checked before PutCurve() runs, so a curve that fails leaves its entries
    // untouched.
    if (snippet.isEmpty() || !Number(Word(snippet, 1), &x) || !Number(Word(snippet, 2), &y))
        return Missing(curveName);
    const qsizetype curve = m_text.indexOf(snippet, from);
    if (curve < 0)
        return Missing(curveName);
    // The 4 counts from the snippet's first character, not from its end. With the snippet at 1000
    // and the next capital "S" at 1500, the entries become 1004 and 1496.
    const qsizetype start = curve + 4;
    const qsizetype stroke = m_text.indexOf(QLatin1Char('S'), start);
    if (stroke < 0)
        return Missing(curveName);
    PutCurve(layout, start, stroke - 4, x, y, plotHeight);
    if (found)
        *found = curve;
    return true;
}

bool PdfFieldTable::fieldSearch::CurveToSecond(const QString &snippet, const tableLayout &layout)
{
    int x = 0, y = 0;
    const qsizetype curve = snippet.isEmpty() ? -1 : m_text.indexOf(snippet);
    if (curve < 0 || !Number(Word(snippet, 1), &x) || !Number(Word(snippet, 2), &y))
        return Missing(DriverText::tr("sample curve"));
    // Searching from one character further on finds the second channel's copy of the snippet. With
    // copies at 2000 and 2600 the entries are 2000 and 2600, without the offsets of 4 that Curve()
    // applies.
    const qsizetype end = m_text.indexOf(snippet, curve + 1);
    if (end < 0)
        return Missing(DriverText::tr("second sample curve"));
    PutCurve(layout, curve, end, x, y, kPlotHeight);
    return true;
}

qsizetype PdfFieldTable::fieldSearch::FindSnippet(const QString &snippet, qsizetype from, int *third) const
{
    // The test for an empty snippet is needed because indexOf() finds an empty text right at the
    // start position.
    const qsizetype at = snippet.isEmpty() ? -1 : m_text.indexOf(snippet, from);
    return at >= 0 && Number(Word(snippet, 3), third) ? at : -1;
}

bool PdfFieldTable::fieldSearch::HistogramBar(const QString &snippet, qsizetype from, const tableLayout &layout,
                                              qsizetype *found)
{
    int width = 0;
    const qsizetype bar = FindSnippet(snippet, from, &width);
    if (bar < 0)
        return Missing(DriverText::tr("histogram"));
    Put16(layout.histBarMaxLength, kHistBarMaxLength);
    // Seven characters lead to the width when the two items before it have five digits together:
    // in "60 100 12 5 re" the "12" starts at 7.
    Put16(layout.histBarPos, int(bar + 7));
    Put8(layout.histBarLen, int(Word(snippet, 3).size()));
    if (found)
        *found = bar;
    return true;
}

bool PdfFieldTable::fieldSearch::Bookmark(const QString &snippet, qsizetype from, const tableLayout &layout,
                                          qsizetype *found)
{
    int size = 0;
    const qsizetype mark = FindSnippet(snippet, from, &size);
    if (mark < 0)
        return Missing(DriverText::tr("bookmark"));
    Put16(layout.bookmarkPos, int(mark));
    // The whole snippet is the field here, not just one item: "60 90 8 8" gives a length of 9 and
    // a size of 8.
    Put8(layout.bookmarkLen, int(snippet.size()));
    Put8(layout.bookmarkSize, size);
    if (found)
        *found = mark;
    return true;
}

bool PdfFieldTable::fieldSearch::PutAlarmLine(int k, qsizetype line, const tableLayout &layout)
{
    // The height follows the three-character first number and a blank: in "100 699 m" it starts at
    // 4 and ends at 7, length 3. A height below 100 is padded with a blank at that place and is
    // refused. A line not found stays -1 and fails the same test.
    const qsizetype value = line < 0 ? -1 : line + 4;
    const qsizetype end = value < 0 ? -1 : m_text.indexOf(QLatin1Char(' '), value);
    // A line without a number there gives the logger nothing to write.
    if (end <= value)
        return Missing(DriverText::tr("alarm line %1").arg(k));
    Put16(layout.alarmLinePos + 2 * (k - 1), int(value));
    Put8(layout.alarmLineLen + (k - 1), int(end - value));
    return true;
}

QString PdfFieldTable::fieldSearch::AlarmLineMove(const QString &curveSnippet, int k)
{
    int x = 0, y = 0;
    if (!Number(Word(curveSnippet, 1), &x) || !Number(Word(curveSnippet, 2), &y))
        return QString();
    return QString::asprintf("%3d %3d m", x, y - k);
}

bool PdfFieldTable::fieldSearch::AlarmLines(const QString &curveSnippet, const tableLayout &layout)
{
    for (int k = 1; k <= 4; ++k) {
        const QString move = AlarmLineMove(curveSnippet, k);
        // Each level is searched from the start of the file, independently of where the others
        // were found.
        if (!PutAlarmLine(k, move.isEmpty() ? -1 : m_text.indexOf(move), layout))
            return false;
    }
    return true;
}

bool PdfFieldTable::fieldSearch::AlarmLinesBefore(const QString &curveSnippet, qsizetype lowest, qsizetype curve,
                                                  const tableLayout &layout)
{
    // LL is drawn last: the nearest LL before the curve, then each level above it
    // before the one below. A move of another drawing between them (a light
    // curve starting at the height of one of the levels) is passed over.
    qsizetype before = curve;
    for (int k = 4; k >= 1; --k) {
        const QString move = AlarmLineMove(curveSnippet, k);
        // The search starts just before the line found last. At 0 that would be -1, which
        // lastIndexOf() takes as the end of the text, so the case is caught first.
        qsizetype line = move.isEmpty() || before <= 0 ? -1 : m_text.lastIndexOf(move, before - 1);
        // A match before lowest lies outside the searched part and counts as missing.
        if (line < lowest)
            line = -1;
        if (!PutAlarmLine(k, line, layout))
            return false;
        before = line;
    }
    return true;
}

bool PdfFieldTable::fieldSearch::AlarmLinesFrom(const QString &curveSnippet, qsizetype from, const tableLayout &layout)
{
    // A negative start would make indexOf() count from the end of the text.
    qsizetype after = qMax<qsizetype>(0, from);
    for (int k = 1; k <= 4; ++k) {
        const QString move = AlarmLineMove(curveSnippet, k);
        const qsizetype line = move.isEmpty() ? -1 : m_text.indexOf(move, after);
        if (!PutAlarmLine(k, line, layout))
            return false;
        // PutAlarmLine() has already refused a line of -1, so this start lies past the beginning
        // of a real match.
        after = line + 4;
    }
    return true;
}

bool PdfFieldTable::Locate(const QByteArray &pdf, const tableLayout &layout, const snippets &graph, QByteArray *header,
                           QString *error)
{
    // The search works on its own copy of the header and with the default text form, so it reads
    // parenthesised strings only.
    fieldSearch search(*header);
    auto failed = [&search, error] {
        *error = search.Error();
        return false;
    };
    // The steps run from left to right and stop at the first failure, so the working text is there
    // before the first search and *error holds the reason of the step that failed.
    if (!search.Take(pdf, layout.backslashAsDegree) || !search.Labels(layout.labels) || !search.Marks(layout))
        return failed();

    // The layout decides whether the curve ends at its stroke operator or where the second
    // channel's curve begins.
    const bool curve = layout.secondCurveEnds ? search.CurveToSecond(graph.curve, layout)
                                              : search.Curve(graph.curve, 0, kPlotHeight, layout);
    if (!curve || !search.HistogramBar(graph.histBar, 0, layout) || !search.Bookmark(graph.bookmark, 0, layout)
        || !search.AlarmLines(graph.curve, layout))
        return failed();

    *header = search.Table();
    return true;
}

QList<PdfFieldTable::labelSlot> PdfFieldTable::SearchSlots(const sourceSlot *first, const sourceSlot *last,
                                                           const char *skip, bool codeTable)
{
    QList<labelSlot> found;
    for (const sourceSlot *slot = first; slot != last; ++slot) {
        // Sources are compared by their text, not their address, so skip may be any equal string.
        // The list returned is then shorter than the range.
        if (skip && qstrcmp(slot->source, skip) == 0)
            continue;
        // The template drew each label with these same functions.
        const QString label =
            codeTable ? TemplateLabels::CodeTableLabel(slot->source) : TemplateLabels::SearchLabel(slot->source);
        found.append({label, slot->position, slot->length, slot->after});
    }
    return found;
}

QList<PdfFieldTable::labelSlot> PdfFieldTable::PageSlots(const sourceSlot *first, const sourceSlot *last, int step,
                                                         bool limitedTrips, bool codeTable)
{
    static const char kTripsRemaining[] = "Trips Remaining:";
    static const char kFileCreated[] = "File Created at:";
    static const char kSummary[] = QT_TRANSLATE_NOOP("CPdf", "Summary / Statistics");
    QList<sourceSlot> chosen;
    for (const sourceSlot *row = first; row != last; ++row) {
        if (!limitedTrips && qstrcmp(row->source, kTripsRemaining) == 0)
            continue;
        // Works on a copy, so the caller's table of the first page stays as it is for the next
        // page.
        sourceSlot slot = *row;
        if (codeTable && qstrcmp(row->source, kFileCreated) == 0)
            slot.source = kSummary;
        // Must point at the first page's entry, before the step is added: with a step of 100, a
        // row at 40 gets position 140 and after 40. The first page's labels therefore have to be
        // found first, in the same search.
        if (step != 0 && slot.after < 0)
            slot.after = row->position;
        slot.position += step;
        slot.length += step;
        chosen << slot;
    }
    // The result holds its own label strings and offsets, so it does not depend on the local list.
    return SearchSlots(chosen.constData(), chosen.constData() + chosen.size(), nullptr, codeTable);
}

PdfFieldTable::textForm PdfFieldTable::InterfaceForm(bool chinese, const CAppHost *app)
{
    textForm form;
    form.hexadecimal = chinese;
    // Keeps only the pointer, so the application object must outlive the form. The function is set
    // for other languages too, but ExtractPdfField() calls it only for hexadecimal templates.
    form.labelCodes = [app](const QString &label) {
        return app ? app->GetChineseStringCodes(label) : QStringLiteral(">NoStr<");
    };
    return form;
}
