// Export cells that a spreadsheet shows as text.
#include "app/exportcell.h"

#include <QRegularExpression>

namespace {

// A plain decimal number as the table builder writes one.
bool IsNumber(QStringView text)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("[+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE][+-]?[0-9]+)?")));
    return number.match(text).hasMatch();
}

// The data table's own marks: "-----" for a reading at the sensor's floor, and a
// bookmarked value between "--> " and " <--".
bool IsTableMark(QStringView text)
{
    if (text.startsWith(QLatin1String("--> ")) && text.endsWith(QLatin1String(" <--")))
        text = text.mid(4, text.size() - 8).trimmed();
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c != QLatin1Char('-'))
            return IsNumber(text);
    return true;
}

}  // namespace

QString ExportCell::Neutralized(const QString &text)
{
    if (text.isEmpty())
        return text;
    switch (text.at(0).unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return IsNumber(text) || IsTableMark(text) ? text : QLatin1Char('\'') + text;
    default:
        return text;
    }
}

QString ExportCell::Quoted(const QString &text, QChar separator, bool quotes)
{
    const bool breaks = text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    // A cell that opens with a double quote is read as a quoted cell by every
    // spreadsheet, in the text layout too: unquoted there, "=2+5" would come
    // back as the formula =2+5. It is quoted like any other, so it reads back
    // as written.
    const bool opensQuoted = text.startsWith(QLatin1Char('"'));
    if (!text.contains(separator) && !breaks && !opensQuoted && !(quotes && text.contains(QLatin1Char('"'))))
        return text;
    QString value = text;
    value.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QChar ExportCell::Separator(int csvSepIndex)
{
    static const char separators[] = {'\t', ';', ',', ' '};
    return QLatin1Char(csvSepIndex >= 0 && csvSepIndex <= 3 ? separators[csvSepIndex] : ';');
}
