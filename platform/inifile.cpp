// INI bytes read and written the way the toolkit's settings store does, so
// that a file either of them wrote reads the same in the other.
#include "platform/inifile.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace IniFile {

namespace {

// Line ends count as space here, which is how NextLine steps over the line end it stopped at last
// time, and over blank lines, before the next line begins.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The characters that end a run of plain text in a line.
bool IsSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// Takes an int so that a whole UTF-16 code can be tested as well as a byte; whatever is no hex
// digit gives -1, and callers use that as the test for where a code ends.
int HexValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int OctalValue(int c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// Only the low four bits count, so callers may pass a shifted code without masking it: 0x0416 >> 4
// is 0x41 and gives '1'.
char HexDigit(uint value)
{
    return "0123456789ABCDEF"[value & 0xF];
}

// One line of the file from *pos on: its start, its length and where its
// first "=" outside quotes lies (-1 for none). A line goes on across a line
// end inside quotes or after a backslash; a ";" starts a comment, which a line
// of its own skips whole. False when nothing is left.
struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    // A position in the whole data, not in the line; Read subtracts start before it cuts the key
    // from the value.
    qsizetype equals = -1;
};

// On return *pos rests on the character that ended the line, so calls must follow one another with
// the same pos. For "a=1\nb=2" the first call gives start 0, equals 1, length 3 and leaves *pos at
// 3; the second skips the line end and gives start 4, equals 5. A quote that is never closed takes
// everything up to the end of the data into one line.
bool NextLine(const QByteArray &data, qsizetype *pos, Line *line)
{
    const qsizetype size = data.size();
    bool quoted = false;
    line->equals = -1;
    qsizetype start = *pos;
    while (start < size && IsSpace(data.at(start)))
        ++start;
    qsizetype i = start;
    while (i < size) {
        while (i < size && !IsSpecial(data.at(i)))
            ++i;
        if (i == size)
            break;
        const char c = data.at(i++);
        if (c == '=') {
            // Only the first one outside quotes parts key from value: in "a=b=c" the value is
            // "b=c".
            if (!quoted && line->equals < 0)
                line->equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                // Put back, so that the line end is not counted in the length; the next call skips
                // it as space.
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                // The character after a backslash is consumed unseen, so an escaped quote does not
                // switch quoted and an escaped line end does not end the line. Both characters of
                // a "\r\n" pair have to go together, or the second one would end the line after
                // all.
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (i == start + 1) {  // ';' opening the line: a comment
            while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                ++i;
            while (i < size && IsSpace(data.at(i)))
                ++i;
            // The line now begins after the comment and the scan goes on, so a comment is never
            // handed to the caller. A comment at the end of the data leaves a length of 0, and the
            // result is false.
            start = i;
        } else if (!quoted) {
            // A ";" after some text ends the line and is left for the next call, which then finds
            // it at its start and skips it as a comment. In "a=1;note\nb=2" the first line is
            // "a=1" and the second starts at 9.
            --i;
            break;
        }
    }
    *pos = i;
    line->start = start;
    line->length = i - start;
    return line->length > 0;
}

// A key or section name: "\" stands for "/", "%XX" and "%UXXXX" for the
// character of that code.
QString UnescapedKey(const QByteArray &key)
{
    const QString text = QString::fromUtf8(key);
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A "%" as the last character cannot begin a code and is copied; this also keeps the look
        // at the character after it within the text.
        if (c != QLatin1Char('%') || i == text.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (text.at(first) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // The length is checked first, so a code cut short by the end of the text counts as
        // malformed. "%20" gives a space and "%U0416" the character U+0416; a malformed code
        // leaves its "%" as plain text and reading resumes right after it.
        const ushort code = first + digits <= text.size() ? QStringView(text).mid(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// Characters before limit are kept even when they are spaces. UnescapedValue moves the limit past
// each escape it decodes, so a tab written as "\t" at the end of a value stays while bare spaces
// after it go.
void ChopTrailingSpaces(QString *text, qsizetype limit)
{
    qsizetype n = text->size();
    while (n > limit && (text->at(n - 1) == QLatin1Char(' ') || text->at(n - 1) == QLatin1Char('\t')))
        --n;
    text->truncate(n);
}

// The value after "=": quotes keep spaces and commas, backslashes escape, and
// commas outside quotes make a list. True for a list (in *list), else the
// text is in *text.
bool UnescapedValue(const QByteArray &value, QString *text, QStringList *list)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    const qsizetype size = value.size();
    bool isList = false;
    bool inQuotes = false;
    bool quotedItem = false;
    bool skipSpaces = true;
    qsizetype chopLimit = 0;
    qsizetype i = 0;
    // A character code by its digits after "\x" or "\": the digits run up
    // to the first character that is none.
    const auto coded = [&](int base) {
        // For octal the first digit has already been consumed as the escaped character, so it is
        // taken from i - 1; for hex i still stands on the first digit. "\101" goes 1, 8, 65 and
        // "\x41" goes 4, 65, both "A". The code keeps its low 16 bits however many digits follow.
        char16_t code = 0;
        const auto digit = [base](int c) { return base == 16 ? HexValue(c) : OctalValue(c); };
        if (base == 8)
            code = char16_t(OctalValue(value.at(i - 1)));
        while (i < size && digit(value.at(i)) >= 0)
            code = char16_t(code * base + digit(value.at(i++)));
        *text += QChar(code);
        // False means that the digits ran to the end of the value; the callers then leave the main
        // loop with the decoded character as the last one.
        return i < size;
    };
    for (;;) {
        // Runs at the start of the value, after a closing quote and after a separating comma. It
        // also sets the chop limit anew, which has to happen after a comma because the text was
        // emptied there.
        if (skipSpaces) {
            while (i < size && (value.at(i) == ' ' || value.at(i) == '\t'))
                ++i;
            skipSpaces = false;
            chopLimit = text->size();
        }
        if (i >= size) {
            // Spaces at the end of an item are dropped only when no part of it was quoted.
            if (!quotedItem)
                ChopTrailingSpaces(text, chopLimit);
            break;
        }
        const char c = value.at(i);
        if (c == '\\') {
            if (++i >= size)
                break;
            const char escaped = value.at(i++);
            bool known = false;
            for (const auto &escape : escapes) {
                if (escaped == escape[0]) {
                    *text += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            }
            if (known) {
                chopLimit = text->size();
                continue;
            }
            // "\x" with no hex digit after it yields nothing: both characters are dropped and
            // reading goes on behind them.
            if (escaped == 'x') {
                if (i >= size)
                    break;
                if (HexValue(value.at(i)) >= 0) {
                    if (!coded(16))
                        break;
                    chopLimit = text->size();
                    continue;
                }
            } else if (OctalValue(escaped) >= 0) {
                if (!coded(8))
                    break;
                chopLimit = text->size();
                continue;
            } else if (escaped == '\n' || escaped == '\r') {
                // A backslash before a line end joins the two lines; the second character of a
                // "\r\n" pair is swallowed with the first so that it does not land in the text.
                if (i < size && (value.at(i) == '\n' || value.at(i) == '\r') && value.at(i) != escaped)
                    ++i;
            }
            // Any other escaped character is dropped.
            chopLimit = text->size();
        } else if (c == '"') {
            ++i;
            quotedItem = true;
            inQuotes = !inQuotes;
            // Spaces right after an opening quote belong to the text, while those after a closing
            // quote are skipped. The quotes themselves add nothing, so quoted and plain pieces of
            // one item run together.
            skipSpaces = !inQuotes;
        } else if (c == ',' && !inQuotes) {
            if (!quotedItem)
                ChopTrailingSpaces(text, chopLimit);
            if (!isList) {
                isList = true;
                list->clear();
            }
            list->append(*text);
            text->clear();
            quotedItem = false;
            ++i;
            skipSpaces = true;
        } else {
            // The first character is taken without a look at what it is: a comma inside quotes
            // arrives here, and a scan starting at i would stop on it and never advance. The stops
            // are all ASCII, so a run never cuts a UTF-8 sequence in two before it is decoded.
            qsizetype j = i + 1;
            while (j < size && value.at(j) != '\\' && value.at(j) != '"' && value.at(j) != ',')
                ++j;
            *text += QString::fromUtf8(value.constData() + i, j - i);
            i = j;
        }
    }
    // The loop appends an item only at its comma, so the last one is added here. "a, b" gives two
    // items, and "a," gives "a" and an empty one.
    if (isList)
        list->append(*text);
    return isList;
}

// The words between "@Type(" and ")", split at spaces.
QStringList Arguments(const QString &text, qsizetype open)
{
    // An item is closed at every space and at the parenthesis, so two spaces in a row make an
    // empty item. The count then no longer fits, and TypedValue returns the text as it stands.
    QStringList result;
    QString item;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(')') || c == QLatin1Char(' ')) {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

QVariant FromStream(const QString &text, qsizetype offset, QDataStream::Version version)
{
    // Undoes the one character a byte form of ValueText. The closing parenthesis is still in the
    // bytes, but the stream reads a single value and stops before it. The version has to be the
    // one ValueText wrote with for the same prefix.
    QByteArray bytes = QStringView(text).mid(offset).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant result;
    stream >> result;
    return result;
}

// The inverse of ValueText for one item. Text that resembles a typed form but does not fit one,
// such as "@Size(1)", falls through and is returned as plain text. Numbers and truth values carry
// no mark and come back as texts.
QVariant TypedValue(const QString &text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(text).mid(11).chopped(1).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return QStringView(text).mid(8).chopped(1).toString();
        if (text.startsWith(QLatin1String("@Variant(")))
            return FromStream(text, 9, QDataStream::Qt_4_0);
        if (text.startsWith(QLatin1String("@DateTime(")))
            return FromStream(text, 10, QDataStream::Qt_5_6);
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = Arguments(text, 5);
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList a = Arguments(text, 5);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList a = Arguments(text, 6);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

// A list whose items hold a typed value is a list of values; "@@" stands
// for a text beginning with "@".
QVariant ListValue(const QStringList &items)
{
    QStringList texts = items;
    for (QString &text : texts) {
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        if (text.size() < 2 || text.at(1) != QLatin1Char('@')) {
            // Starts over from the untouched items, since texts may already have lost some of its
            // "@" marks and TypedValue removes them itself. The items "@@a" and "@Size(1 2)"
            // become the text "@a" and a QSize.
            QVariantList values;
            for (const QString &item : items)
                values.append(TypedValue(item));
            return values;
        }
        text.remove(0, 1);
    }
    return texts;
}

// The inverse of UnescapedKey: "a b/c" becomes "a%20b\c". A backslash in the key itself goes out
// as "%5C", so it cannot be taken for a "/". The loop goes by UTF-16 units, so a character outside
// the basic plane is written as two "%U" codes.
void EscapeKey(const QString &key, QByteArray *out)
{
    for (const QChar qc : key) {
        uint c = qc.unicode();
        if (c == '/') {
            *out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                   || c == '.') {
            *out += char(c);
        } else if (c <= 0xFF) {
            *out += '%';
            *out += HexDigit(c >> 4);
            *out += HexDigit(c);
        } else {
            *out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                *out += HexDigit(c >> shift);
        }
    }
}

// A value as the text of one item.
QString ValueText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QLatin1String("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + QLatin1Char(')');
    case QMetaType::QKeySequence:
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        const QString text = value.toString();
        // Text with a null character is wrapped whole, and the reader strips the wrapping. Other
        // text beginning with "@" gets a second one, so that "@home" is stored as "@@home" and is
        // not taken for a typed value.
        if (text.contains(QChar::Null))
            return QLatin1String("@String(") + text + QLatin1Char(')');
        return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default:
        break;
    }
    // Any other type as its stream bytes, one character a byte.
    const bool dateTime = value.userType() == QMetaType::QDateTime;
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The prefix is all that tells TypedValue which stream version to use, so prefix and
        // version must change together there and here.
        stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        stream << value;
    }
    return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QString::fromLatin1(bytes) + QLatin1Char(')');
}

// One item: control characters and, in the stream forms, every character
// past ASCII escaped; other text in UTF-8; quoted when it holds a separator or
// begins or ends with a space.
void EscapeText(const QString &text, QByteArray *out)
{
    // In these forms the characters are bytes, so UTF-8 would turn one byte past ASCII into two. A
    // user's own text that begins like one of them is not caught here, because ValueText has
    // already put a second "@" before it.
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant("))
                        || text.startsWith(QLatin1String("@DateTime(")));
    // out already holds the key or earlier items, so the quoting at the end looks only at what was
    // added from here on.
    const qsizetype start = out->size();
    bool quote = false;
    bool escapeNextHex = false;
    // One encoder serves the whole text because it keeps state: the first half of a surrogate pair
    // is held until the second arrives in the next round.
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar qc : text) {
        const uint c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            quote = true;
        // A digit right after "\x.." would be read as part of the code.
        if (escapeNextHex && HexValue(int(c)) >= 0) {
            *out += "\\x" + QByteArray::number(c, 16);
            // The flag stays set, because the digit itself was just written as a code and the next
            // digit would join that one. The character 1 followed by "b" becomes "\x1\x62";
            // written as "\x1b" it would read as a single character.
            continue;
        }
        escapeNextHex = false;
        switch (c) {
        case '\0':
            *out += "\\0";
            // The "\0" is read as an octal code that takes in further digits, so a digit after it
            // needs the same care.
            escapeNextHex = true;
            break;
        case '\a':
            *out += "\\a";
            break;
        case '\b':
            *out += "\\b";
            break;
        case '\f':
            *out += "\\f";
            break;
        case '\n':
            *out += "\\n";
            break;
        case '\r':
            *out += "\\r";
            break;
        case '\t':
            *out += "\\t";
            break;
        case '\v':
            *out += "\\v";
            break;
        case '"':
        case '\\':
            *out += '\\';
            *out += char(c);
            break;
        default:
            if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                *out += "\\x" + QByteArray::number(c, 16);
                escapeNextHex = true;
            } else if (utf8) {
                *out += QByteArray(toUtf8(QStringView(&qc, 1)));
            } else {
                *out += char(c);
            }
        }
    }
    // The size check covers an empty text, which adds nothing and has no first character to look
    // at. Tabs and line ends need no quotes, since they were written as escapes.
    if (quote || (start < out->size() && (out->at(start) == ' ' || out->back() == ' '))) {
        out->insert(start, '"');
        *out += '"';
    }
}

void EscapeValue(const QVariant &value, QByteArray *out)
{
    const int type = value.metaType().id();
    // A list of one value other than texts is written as that value.
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        // An empty list therefore reads back as an invalid value, not as a list.
        if (items.isEmpty()) {
            *out += "@Invalid()";
            return;
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i)
                *out += ", ";
            // Each item is escaped and quoted by itself, so a comma within an item is not taken
            // for a separator. A QStringList of one text has no comma and reads back as a plain
            // text.
            EscapeText(ValueText(items.at(i)), out);
        }
        return;
    }
    // A QVariantList of one item gets here as a list, which ValueText writes in its stream form,
    // so it reads back as a list of one.
    EscapeText(ValueText(value), out);
}

}  // namespace

// Adds to *values without clearing it first. A malformed line makes the result false but does not
// stop the reading, so the entries around it are still delivered. sectionsClosed may be null; it
// turns false only for a section header without its "]".
bool Read(const QByteArray &bytes, Values *values, bool *sectionsClosed)
{
    if (sectionsClosed)
        *sectionsClosed = true;
    // A UTF-8 byte order mark is dropped, or it would become part of the first section or key
    // name.
    const QByteArray data = bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes;
    bool ok = true;
    QString section;
    qsizetype pos = 0;
    Line line;
    while (NextLine(data, &pos, &line)) {
        const QByteArray text = data.mid(line.start, line.length);
        if (text.startsWith('[')) {
            qsizetype close = text.indexOf(']');
            if (close < 0) {
                ok = false;
                if (sectionsClosed)
                    *sectionsClosed = false;
                // Without a "]" the rest of the line is the name, and the keys that follow are
                // still filed under it.
                close = text.size();
            }
            const QByteArray name = text.mid(1, close - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else {
                // A plain "general" header stands for keys with no section. A section really
                // called General is stored with a "%" before it: under "[%General]" the line "a=1"
                // gets the key "General/a".
                section = name.compare("%general", Qt::CaseInsensitive) == 0 ? QString::fromLatin1(name.mid(1))
                                                                            : UnescapedKey(name);
                section += QLatin1Char('/');
            }
            continue;
        }
        if (line.equals < 0) {
            if (!text.startsWith(';'))
                ok = false;
            continue;
        }
        const qsizetype equals = line.equals - line.start;
        const QString key = section + UnescapedKey(text.left(equals).trimmed());
        QString value;
        QStringList list;
        values->insert(key, UnescapedValue(text.mid(equals + 1), &value, &list) ? ListValue(list) : TypedValue(value));
    }
    return ok;
}

QByteArray Write(const Values &values)
{
    // Grouped first, so that each section gets one header. Only the first "/" splits: "a/b/c" goes
    // to section "a" as "b/c", which EscapeKey writes as "b\c". Keys without a "/" go under the
    // empty name, which sorts first, so "[General]" leads the file.
    QMap<QString, Values> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (section != sections.cbegin())
            out += '\n';
        QByteArray name;
        EscapeKey(section.key(), &name);
        if (name.isEmpty())
            out += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]";
        else
            out += '[' + name + ']';
        out += '\n';
        for (auto it = section->cbegin(); it != section->cend(); ++it) {
            EscapeKey(it.key(), &out);
            out += '=';
            EscapeValue(it.value(), &out);
            out += '\n';
        }
    }
    return out;
}

}  // namespace IniFile
