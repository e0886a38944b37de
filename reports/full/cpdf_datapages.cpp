// CPdf: the data pages of the full reports: columns of up to 92 readings side
// by side (4 or 3 a page), an identification line at the bottom and the page
// number. Rows come from the data tables; each family's report gives its
// identification line and row texts.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "shared/apphelpers.h"
#include "shared/tablerows.h"

#include <QColor>

namespace {
constexpr int kRowsPerBlock = 92;
}

QString CPdf::ElapsedText(const QDateTime &elapsed)
{
    return AppHelpers::ElapsedText(elapsed);
}

QString CPdf::DataRowStart(const tableStruct &row, int index, bool monthWord)
{
    // Written field by field: a data page has tens of thousands of these rows.
    // Month words in English whatever the interface language.
    static const char *const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = row.dateTime.date();
    const QTime time = row.dateTime.time();
    QString stamp;
    if (row.dateTime.isValid() && monthWord)
        stamp = QString::asprintf("%02d-%s-%04d %02d:%02d:%02d", date.day(), kMonths[date.month() - 1], date.year(),
                                  time.hour(), time.minute(), time.second());
    else if (row.dateTime.isValid())
        stamp = QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d", date.day(), date.month(), date.year(), time.hour(),
                                  time.minute(), time.second());
    return QString::asprintf("%05d\t|\t", index + 1) + ElapsedText(row.elapsed) + QStringLiteral("\t|\t") + stamp;
}

QString CPdf::GetDataTable(loggerStruct *, const tableStruct &row, int index) const
{
    return DataRowStart(row, index, false) + QStringLiteral("\t|\t") + row.valueText.value(0);
}

QString CPdf::DataColourCode(const tableStruct &row)
{
    const QColor colour = row.valueColor.value(0, QColor(0, 0, 0));
    return QString::asprintf("%02X%02X%02X", colour.red(), colour.green(), colour.blue());
}

QString CPdf::GetDataTableColor(loggerStruct *logger, const tableStruct &row, int index) const
{
    return GetDataTable(logger, row, index) + QStringLiteral("\t|\t") + DataColourCode(row);
}

void CPdf::UseDataPageFonts()
{
    m_fontBold = m_document->Font("Courier-Bold", "WinAnsiEncoding");
    m_fontRegular = m_document->Font("Courier", "WinAnsiEncoding");
    m_sizeBold = 8;
    m_sizeRegular = 6;
}

void CPdf::AddDataPages(const QString &identification, int left, int pitch, int rows, int blocksPerPage,
                        const std::function<QString(int)> &rowText,
                        const std::function<void(int x, const QStringList &lines)> &drawBlock)
{
    UseDataPageFonts();
    // The line's fields are parted by tabs, which the page's fonts have no
    // glyph for: each becomes two blanks.
    QString line = identification;
    line.replace(QLatin1Char('\t'), QStringLiteral("  "));
    int block = 0;
    for (int K = 0; K < rows; K += kRowsPerBlock) {
        if (K % (blocksPerPage * kRowsPerBlock) == 0) {
            NewPage();
            HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
            ShowTextAt(m_fontRegular, 7, left, 20 - m_sizeRegular, line);
            AddPage();
            block = 0;
        }
        QStringList lines;
        for (int i = 0; i < kRowsPerBlock && K + i < rows; ++i)
            lines << rowText(K + i);
        drawBlock(left + pitch * block, lines);
        ++block;
    }
}

QString CPdf::DataPageTitle(const QString &columns, bool narrowInDutch, int headColumn) const
{
    QString title = narrowInDutch && Language() == 5
                        ? QStringLiteral(" #   ") + Shown(QT_TR_NOOP("Elapsed")) + QStringLiteral("       ")
                              + Shown(QT_TR_NOOP("Time"))
                        : QStringLiteral(" #    ") + Shown(QT_TR_NOOP("Elapsed")) + QStringLiteral("         ")
                              + Shown(QT_TR_NOOP("Time"));
    title = title.leftJustified(headColumn, QLatin1Char(' ')) + columns;
    if (!m_mainApp->m_settings.modeCelsius)
        title.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    return title;
}
