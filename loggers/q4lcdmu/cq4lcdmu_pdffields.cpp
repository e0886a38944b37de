// q4LcdMu driver: the field tables of the logger-side PDF and the range of its
// graph. The logger fills in its own report by overwriting fixed-width
// placeholders of the template; two tables of the header (page 1, and page 2
// of a humidity logger) tell it, per field, the byte position in the PDF and the
// length.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/pdffieldtable.h"
#include "shared/apphost.h"

#include <iterator>
#include <limits>

namespace {

using namespace q4LcdMuHeader;
using PdfFieldTable::sourceSlot;

constexpr int kPlotHeight = 312;   // temperature page
constexpr int kPlotHeight2 = 310;  // humidity page
constexpr int kHumidityGyMarks = 11;  // GY0 to GYA
// Header offsets of page 1's entries that page 2's searches start from or copy.
constexpr int kMemoryUsedPos = 362, kMemoryUsedLen = 495;
constexpr int kAlarmLabelsFrom = 342;  // the "EL:" field: page 2's four alarm labels start there

// Page 1's labels in search order with their pdf entries. With the Chinese
// interface the last one is the summary title.
const sourceSlot kPage1[] = {
    {QT_TRANSLATE_NOOP("CPdf", "Battery:"), 330, 479},
    {QT_TRANSLATE_NOOP("CPdf", "Total Records:"), 328, 478},
    {QT_TRANSLATE_NOOP("CPdf", "EH:"), 336, 482},
    {QT_TRANSLATE_NOOP("CPdf", "H:"), 338, 483},
    {QT_TRANSLATE_NOOP("CPdf", "L:"), 340, 484},
    {QT_TRANSLATE_NOOP("CPdf", "EL:"), 342, 485},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Number:"), 470, 509},
    {QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:"), 472, 510},
    {QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"), 344, 486},
    {QT_TRANSLATE_NOOP("CPdf", "Status:"), 466, 507},
    {QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"), 346, 487},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), 354, 491},
    {QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"), 348, 488},
    {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), 356, 492},
    {QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"), 350, 489},
    {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), 358, 493},
    {QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), 352, 490},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), 360, 494},
    {QT_TRANSLATE_NOOP("CPdf", "Started by:"), 332, 480},
    {QT_TRANSLATE_NOOP("CPdf", "Memory Used:"), kMemoryUsedPos, kMemoryUsedLen},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), 334, 481},
    {QT_TRANSLATE_NOOP("CPdf", "File Created at:"), createdAtPos, createdAtLen},
};

// Page 2's labels in search order, with the pdf entries of the same fields:
// page 2's entries lie pdfPageStep further, and each search starts where the
// page 1 entry points ("Memory Used:" is not searched, the MKT has no field).
const sourceSlot kPage2[] = {
    {QT_TRANSLATE_NOOP("CPdf", "Total Records:"), 328, 478},
    {QT_TRANSLATE_NOOP("CPdf", "Battery:"), 330, 479},
    {QT_TRANSLATE_NOOP("CPdf", "EH:"), 336, 482, kAlarmLabelsFrom},
    {QT_TRANSLATE_NOOP("CPdf", "H:"), 338, 483, kAlarmLabelsFrom},
    {QT_TRANSLATE_NOOP("CPdf", "L:"), 340, 484, kAlarmLabelsFrom},
    {QT_TRANSLATE_NOOP("CPdf", "EL:"), 342, 485, kAlarmLabelsFrom},
    {QT_TRANSLATE_NOOP("CPdf", "Status:"), 466, 507},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Number:"), 470, 509},
    {QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:"), 472, 510},
    {QT_TRANSLATE_NOOP("CPdf", "Maximum Humidity:"), 344, 486},
    {QT_TRANSLATE_NOOP("CPdf", "Minimum Humidity:"), 346, 487},
    {QT_TRANSLATE_NOOP("CPdf", "Average Humidity:"), 348, 488},
    {QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), 352, 490},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), 354, 491},
    {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), 356, 492},
    {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), 358, 493},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), 360, 494},
    {QT_TRANSLATE_NOOP("CPdf", "Started by:"), 332, 480},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), 334, 481},
    {QT_TRANSLATE_NOOP("CPdf", "File Created at:"), createdAtPos, createdAtLen},
};

// The labels of one page's table as the template drew them.
template <size_t N>
QList<PdfFieldTable::labelSlot> Slots(const sourceSlot (&rows)[N], int step, bool limitedTrips, bool chinese)
{
    return PdfFieldTable::PageSlots(std::begin(rows), std::end(rows), step, limitedTrips, chinese);
}

// The entries of one page's table: page 1 from header byte 310, page 2 from 672.
PdfFieldTable::tableLayout Layout(int base)
{
    const int d = base - pdf;
    PdfFieldTable::tableLayout t;
    t.graphStartPos = d + 310;
    t.graphEndPos = d + 312;
    t.curveOriginX = d + 314;
    t.curveOriginY = d + 316;
    t.plotHeight = d + 318;
    t.alarmLinePos = d + 320;
    t.alarmLineLen = d + 474;
    t.gdPos = d + 364;
    t.gdLen = d + 496;
    t.gtPos = d + 390;
    t.gtLen = d + 497;
    t.gyPos = d + 416;
    t.gyLen = d + 498;
    t.histBarPos = d + 442;
    t.histBarMaxLength = d + 444;
    t.histBarLen = d + 499;
    t.hMaxPos = d + 446;
    t.hMaxLen = d + 500;
    t.hRangePos = d + 448;
    t.hRangeLen = d + 501;
    t.bookmarkPos = d + 450;
    t.bookmarkLen = d + 502;
    t.bookmarkSize = d + 503;
    t.colourPos = d + 452;
    t.colourLen = d + 504;
    t.alrPos = d + 462;
    t.alrLen = d + 505;
    t.colour6Pos = d + 464;
    t.colour6Len = d + 506;
    return t;
}

PdfFieldTable::textForm TextForm(bool chinese, const CAppHost *app)
{
    return PdfFieldTable::InterfaceForm(chinese, app);
}

}  // namespace

int Cq4LcdMu::SetTemplateSize(quint32 size)
{
    m_pdfSize = int(qMin<quint32>(size, quint32(std::numeric_limits<int>::max())));
    return m_pdfSize;
}

QString Cq4LcdMu::ReplaceCharInText(const QString &text, const QString &escape, const QString &character, int limit)
{
    return PdfFieldTable::ReplaceCharInText(text, escape, character, limit);
}

bool Cq4LcdMu::ExtractPdfField(QString *text, const QString &label, quint16 *position, quint8 *length,
                               quint16 from) const
{
    return PdfFieldTable::ExtractPdfField(text, label, position, length, from,
                                          TextForm(Settings()->language == 0, App()));
}

bool Cq4LcdMu::LocateTemplateFields(const QByteArray &bytes)
{
    const quint32 flags = U32(status);
    const bool humidity = (flags & StatusHumidity) != 0;
    const bool light = (flags & StatusLight) != 0;
    const bool limitedTrips = U16(maxTrip) != 0xFFFF;
    const bool chinese = Settings()->language == 0;
    const PdfFieldTable::tableLayout page1 = Layout(pdf);
    const PdfFieldTable::tableLayout page2 = Layout(pdf2);
    const QString secondPage = tr("page 2");

    PdfFieldTable::fieldSearch search(Vexlo, TextForm(chinese, App()));
    auto failed = [this, &search] { return Fail(search.Error()); };
    if (!search.Take(bytes) || !search.Labels(Slots(kPage1, 0, limitedTrips, chinese)) || !search.Marks(page1))
        return failed();
    if (humidity) {
        search.SetPage(secondPage);
        if (!search.Labels(Slots(kPage2, pdfPageStep, limitedTrips, chinese))
            || !search.Marks(page2, kHumidityGyMarks, &page1))
            return failed();
        // Both pages show the same memory use; the logger fills in one field.
        search.Put16(kMemoryUsedPos + pdfPageStep, search.Entry16(kMemoryUsedPos));
        search.Put8(kMemoryUsedLen + pdfPageStep, quint8(search.Table().at(kMemoryUsedLen)));
    }

    // Curves. A light logger without humidity draws its light curve before the
    // sample curve on its one page, and page 2's curve entries describe it. With
    // humidity page 2's entries hold the humidity curve, found after page 1's
    // sample curve: page 1's light curve, drawn before that and possibly
    // starting with the same segment, is in neither table.
    qsizetype curve1 = -1;
    qsizetype curve2 = -1;
    if (light && !humidity) {
        search.SetPage(QString());
        if (!search.Curve(m_curveSnippet2, 0, kPlotHeight2, page2, &curve2)
            || !search.Curve(m_curveSnippet, curve2 + 4, kPlotHeight, page1, &curve1))
            return failed();
    } else {
        search.SetPage(QString());
        if (!search.Curve(m_curveSnippet, 0, kPlotHeight, page1, &curve1))
            return failed();
        search.SetPage(secondPage);
        if (humidity && !search.Curve(m_curveSnippet2, curve1 + 4, kPlotHeight2, page2, &curve2))
            return failed();
    }

    qsizetype bar1 = -1;
    qsizetype mark1 = -1;
    search.SetPage(QString());
    if (!search.HistogramBar(m_histBarSnippet, 0, page1, &bar1) || !search.Bookmark(m_bookmarkSnippet, 0, page1, &mark1)
        || !search.AlarmLinesBefore(m_curveSnippet, 0, curve1, page1))
        return failed();
    if (humidity) {
        // Page 2's drawings follow page 1's; its bookmark square is looked for
        // past page 1's, which may read the same.
        search.SetPage(secondPage);
        if (!search.HistogramBar(m_histBarSnippet2, bar1 + 7, page2)
            || !search.Bookmark(m_bookmarkSnippet2, mark1 + 1, page2)
            || !search.AlarmLinesBefore(m_curveSnippet2, curve1, curve2, page2))
            return failed();
    }

    Vexlo = search.Table();
    return true;
}

bool Cq4LcdMu::LcdPdfRange(lcdPdfRange *range) const
{
    range->full = (U32(status) & StatusPdfRangeFull) != 0;
    range->set = (U32(status2) & modePdfRangeSet) != 0;
    range->max = S16(pdfGraphMax);
    range->min = S16(pdfGraphMin);
    range->rangeHigh = S16(intTemp + rangeHigh);
    range->rangeLow = S16(intTemp + rangeLow);
    return true;
}

void Cq4LcdMu::SetLcdPdfRange(const lcdPdfRange &range)
{
    const quint32 flags = U32(status);
    SetU32(status, range.full ? flags | StatusPdfRangeFull : flags & ~StatusPdfRangeFull);
    const quint32 mode = U32(status2);
    SetU32(status2, range.set ? mode | modePdfRangeSet : mode & ~modePdfRangeSet);
    SetS16(pdfGraphMax, range.max);
    SetS16(pdfGraphMin, range.min);
}
