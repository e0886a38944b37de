// File services: the text and CSV export of the data table.
#include "app/cfile.h"

#include "app/exportcell.h"
#include "platform/clock.h"
#include "platform/systemreason.h"
#include "shared/apphelpers.h"
#include "shared/tablerows.h"

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <iterator>

namespace {

// How the first line of every export begins; it is not translated.
constexpr char kCreatedAt[] = "File Created at:\t";
// The logger details rows written above the table of one logger: device name,
// serial number and the fifth row (the description, or the trip number where
// the family has no description).
constexpr int kHeadRows[] = {0, 1, 4};
constexpr int kSerialRow = 1;
// A head line longer than this is none the writer made.
constexpr qint64 kHeadLineLength = 4096;

struct Layout {
    QChar separator = QLatin1Char('\t');
    bool csv = false;
    bool text = false;          // extra empty columns for an editor
    bool decimalComma = false;
};

Layout LayoutFor(const QString &path, int csvSepIndex, int csvDecIndex)
{
    Layout layout;
    layout.csv = path.contains(QLatin1String(".csv"), Qt::CaseInsensitive);
    layout.text = path.contains(QLatin1String(".txt"), Qt::CaseInsensitive);
    if (layout.csv) {
        layout.separator = ExportCell::Separator(csvSepIndex);
        layout.decimalComma = csvDecIndex == 1;
    }
    return layout;
}

// One cell as written: a text a spreadsheet would run made plain text, decimal
// comma applied, then quoted the RFC 4180 way when it would otherwise split or
// join cells. The fixed labels and titles never begin like a formula.
QString Cell(const Layout &layout, const QString &text)
{
    QString value = ExportCell::Neutralized(text);
    if (layout.decimalComma)
        value.replace(QLatin1Char('.'), QLatin1Char(','));
    return ExportCell::Quoted(value, layout.separator, layout.csv);
}

// Cells joined by the separator; with trailing, every cell (the last one too)
// is followed by it. Lines end with CR LF.
QString Line(const Layout &layout, const QStringList &cells, bool trailing)
{
    QString line;
    for (int i = 0; i < cells.size(); ++i) {
        line += Cell(layout, cells.at(i));
        if (trailing || i + 1 < cells.size())
            line += layout.separator;
    }
    return line + QLatin1String("\r\n");
}

QString Elapsed(const QDateTime &elapsed)
{
    return AppHelpers::ElapsedText(elapsed);
}

// Only the readings' texts of a data line can hold letters: its other cells
// are numbers, dates and times.
bool RowsAreLatin1(const QList<tableListMultiStruct> *rows)
{
    if (!rows)
        return true;
    for (const tableListMultiStruct &row : *rows)
        for (const QStringList *cells : {&row.cellText, &row.cellText2, &row.cellText3})
            for (const QString &cell : *cells)
                if (!AppHelpers::IsLatin1(cell))
                    return false;
    return true;
}

// The one rule of the value columns, for the title line and every data line: each
// logger has as many value cells as the table builder gave it titles (none for a
// logger without readings), its first, second and third channel in that order.
// Rows built without that count give each logger its first cell and, where the
// row has one, its second.
QList<int> ValueColumnsPerLogger(const tableListMultiStruct &first)
{
    if (!first.valueColumns.isEmpty())
        return first.valueColumns;
    QList<int> counts;
    for (int i = 0; i < first.cellText.size(); ++i)
        counts << (i < first.cellText2.size() ? 2 : 1);
    return counts;
}

// The head as the writer encoded it: UTF-8 when the file is, else Latin-1.
QString HeadText(const QByteArray &head)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(head);
    return utf8.hasError() ? QString::fromLatin1(head) : text;
}

// Whether the head row at *at is a label and the value cell, written with any
// separator and decimal mark the export may have had (the label is
// translated, and the settings may have changed since); then *at moves past
// it. The label is one line; the value, quoted, may hold line breaks; the row
// is no longer than a head line the writer makes.
bool HeadRowHolds(const QString &path, const QString &head, qsizetype *at, const QString &value)
{
    for (int separator = 0; separator < 4; ++separator) {
        for (int decimal = 0; decimal < 2; ++decimal) {
            const Layout layout = LayoutFor(path, separator, decimal);
            const QString tail = layout.separator + Cell(layout, value) + QLatin1String("\r\n");
            const qsizetype end = head.indexOf(tail, *at);
            if (end < 0)
                continue;
            const QStringView label = QStringView(head).mid(*at, end - *at);
            if (label.contains(QLatin1Char('\r')) || label.contains(QLatin1Char('\n'))
                || end + tail.size() - *at > kHeadLineLength)
                continue;
            *at = end + tail.size();
            return true;
        }
    }
    return false;
}

}  // namespace

bool CFile::ExportIsOf(const QString &path, const QList<specStruct> &specs)
{
    if (specs.value(kSerialRow).values.value(0).isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The creation line and the head rows, no further: whole lines of a
    // bounded head.
    QByteArray head = file.read(kHeadLineLength * qint64(1 + std::size(kHeadRows)));
    if (!head.startsWith(kCreatedAt))
        return false;
    head.truncate(head.lastIndexOf('\n') + 1);
    const QString text = HeadText(head);
    qsizetype at = text.indexOf(QLatin1String("\r\n"));
    if (at < 0 || at + 2 > kHeadLineLength)
        return false;
    at += 2;
    for (int index : kHeadRows) {
        if (index >= specs.size())
            break;
        if (!HeadRowHolds(path, text, &at, specs.at(index).values.value(0)))
            return false;
    }
    return true;
}

bool CFile::SaveLoggerTxtFile(const QString &path, QList<int> *selectedLoggers,
                              QList<tableListMultiStruct> *rows, QList<specStruct> *specs, int csvSepIndex,
                              int csvDecIndex)
{
    return WriteFileAtomicWith(path, [&](QIODevice *out) {
        return WriteLoggerTxt(out, path, selectedLoggers, rows, specs, csvSepIndex, csvDecIndex);
    });
}

bool CFile::WriteLoggerTxt(QIODevice *out, const QString &path, QList<int> *selectedLoggers,
                           QList<tableListMultiStruct> *rows, QList<specStruct> *specs, int csvSepIndex,
                           int csvDecIndex)
{
    const Layout layout = LayoutFor(path, csvSepIndex, csvDecIndex);
    const int selected = selectedLoggers ? int(selectedLoggers->size()) : 0;
    const bool wide = layout.text && selected >= 2;
    const int rowCount = rows ? int(rows->size()) : 0;
    const QList<int> counts = rowCount > 0 ? ValueColumnsPerLogger(rows->first()) : QList<int>();
    // The creation line keeps its tab whatever the separator is.
    QString header = QLatin1String(kCreatedAt) + Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"))
                     + QLatin1String("\r\n");
    if (selected == 1 && specs) {
        for (int index : kHeadRows) {
            if (index < specs->size()) {
                const specStruct &spec = specs->at(index);
                header += Line(layout, {spec.label, spec.values.value(0)}, false);
            }
        }
    }
    if (rowCount == 0) {
        header += QLatin1String("No data...\r\n");
    } else {
        QStringList titles;
        const QStringList columnTitles = rows->first().columnTitles;
        for (int i = 0; i < columnTitles.size(); ++i) {
            const QString &title = columnTitles.at(i);
            if (title == TableTimeTitle()) {
                titles << tr("Date");
                if (layout.text)
                    titles << QString();
            }
            titles << title;
            if (layout.text && (i == 1 || i == 2))
                titles << QString();
            if (layout.text && i == 1)
                titles << QString();
        }
        header += Line(layout, titles, true);
    }
    if (layout.decimalComma)
        header.replace(QLatin1Char('.'), QLatin1Char(','));
    // Latin-1 as long as nothing is lost; a text outside it (a Chinese
    // description, say) makes the whole file UTF-8, without a byte-order mark,
    // as the several-logger export writes.
    const bool utf8 = !AppHelpers::IsLatin1(header) || !RowsAreLatin1(rows);
    const auto write = [&](const QString &text) {
        if (WriteAll(out, utf8 ? text.toUtf8() : text.toLatin1()))
            return true;
        m_lastError = tr("Cannot write %1: %2").arg(path, SystemReason::Of(out->errorString()));
        return false;
    };
    if (!write(header))
        return false;

    for (int n = 0; n < rowCount; ++n) {
        const tableListMultiStruct &row = rows->at(n);
        QStringList cells{QString::number(n + 1), Elapsed(row.elapsed),
                          row.dateTime.toString(QStringLiteral("dd/MM/yyyy")),
                          row.dateTime.toString(QStringLiteral("hh:mm:ss"))};
        // Each logger's cells as its titles: a second or third channel only where
        // the logger has one, so that no reading moves under another title.
        for (int i = 0; i < counts.size(); ++i) {
            const QStringList *channels[] = {&row.cellText, &row.cellText2, &row.cellText3};
            for (int c = 0; c < qMin(counts.at(i), 3); ++c) {
                if (c > 0 && layout.text)
                    cells << QString() << QString();
                cells << channels[c]->value(i);
                if (wide)
                    cells << QString();
            }
        }
        if (!write(Line(layout, cells, true)))
            return false;
    }
    return true;
}
