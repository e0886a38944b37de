// Export cells that a spreadsheet shows as text.
#include "app/exportcell.h"

#include <QRegularExpression>

bool ExportCell::IsNumber(const QString &text)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("[+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE][+-]?[0-9]+)?")));
    return number.match(text).hasMatch();
}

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
        return IsNumber(text) ? text : QLatin1Char('\'') + text;
    default:
        return text;
    }
}
