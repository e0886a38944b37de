// q4Lcd driver: the field table of the logger-side PDF. The logger fills in its own
// report by overwriting fixed-width placeholders of the template; the header tells
// it, per field, the byte position of the placeholder in the PDF and its length.
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/pdffieldtable.h"

#include <iterator>
#include <limits>

namespace {

using namespace q4LcdHeader;

// Labels in search order with their table entries.
const PdfFieldTable::sourceSlot kLabels[] = {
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
    {QT_TRANSLATE_NOOP("CPdf", "File Created at:"), createdAtPos, createdAtLen},
};
// This must stay the same text as the label's entry in kLabels, or the entry to leave out is not
// found.
const char kTripsRemaining[] = "Trips Remaining:";

// The searched labels; a logger with unlimited trips has no "Trips Remaining:".
QList<PdfFieldTable::labelSlot> Slots(bool limitedTrips)
{
    // The null pointer means that no label is left out.
    return PdfFieldTable::SearchSlots(std::begin(kLabels), std::end(kLabels),
                                      limitedTrips ? nullptr : kTripsRemaining);
}

// Header bytes 310 to 510 hold the table.
PdfFieldTable::tableLayout Layout()
{
    // Positions take two bytes each and lengths one, so the two kinds sit in separate runs: "Total
    // Records:" has its position at 328 and its length at 478. Changing an offset here or in
    // kLabels must not make entries overlap.
    PdfFieldTable::tableLayout t;
    t.graphStartPos = 310;
    t.graphEndPos = 312;
    t.curveOriginX = 314;
    t.curveOriginY = 316;
    t.plotHeight = plotHeight;
    // The space up to the next entry bounds a group: 320 to 327 holds four two-byte positions, and
    // 474 to 477 their four lengths.
    t.alarmLinePos = 320;
    t.alarmLineLen = 474;
    // From 364 to the next group at 390 there are 26 bytes, room for 13 positions, while one
    // length byte at 496 serves the whole group.
    t.gdPos = 364;
    t.gdLen = 496;
    t.gtPos = 390;
    t.gtLen = 497;
    t.gyPos = 416;
    t.gyLen = 498;
    t.histBarPos = 442;
    t.histBarMaxLength = histBarMaxLength;
    t.histBarLen = 499;
    t.hMaxPos = 446;
    t.hMaxLen = 500;
    t.hRangePos = 448;
    t.hRangeLen = 501;
    t.bookmarkPos = 450;
    t.bookmarkLen = 502;
    t.bookmarkSize = 503;
    t.colourPos = 452;
    t.colourLen = 504;
    t.alrPos = 462;
    t.alrLen = 505;
    t.colour6Pos = 464;
    t.colour6Len = 506;
    t.backslashAsDegree = true;
    return t;
}

}  // namespace

int Cq4Lcd::SetTemplateSize(quint32 size)
{
    // The full size is kept for PrepareLogger, which writes it into the header. Only the returned
    // value is capped, because int cannot hold every quint32: 3000000000 is stored as it is but
    // returned as 2147483647.
    m_pdfSize = size;
    return int(qMin<quint32>(m_pdfSize, quint32(std::numeric_limits<int>::max())));
}

QString Cq4Lcd::ReplaceCharInText(const QString &text, const QString &from, const QString &to, int limit)
{
    return PdfFieldTable::ReplaceCharInText(text, from, to, limit);
}

bool Cq4Lcd::ExtractPdfField(QString *text, const QString &key, quint16 *position, quint8 *length)
{
    return PdfFieldTable::ExtractPdfField(text, key, position, length);
}

QStringList Cq4Lcd::PdfFieldLabels() const
{
    QStringList labels;
    // A maximum of 0xFFFF trips stands for unlimited. The same test is used in
    // LocateTemplateFields, and both must agree so that the labels reported here are the ones
    // searched there.
    for (const PdfFieldTable::labelSlot &slot : Slots(U16(maxTrip) != 0xFFFF))
        labels << slot.label;
    return labels;
}

bool Cq4Lcd::LocateTemplateFields(const QByteArray &pdf)
{
    PdfFieldTable::tableLayout layout = Layout();
    // Layout() leaves the labels empty because they depend on the trip limit in the current
    // header. The limit must therefore be set before this call; a later change to or from 0xFFFF
    // would not update the table.
    layout.labels = Slots(U16(maxTrip) != 0xFFFF);
    QString error;
    // The table entries go straight into the working header, so this has to run before that header
    // is written to the logger. When the search fails, its reason is passed on through Fail.
    if (!PdfFieldTable::Locate(pdf, layout, {m_curveSnippet, m_histBarSnippet, m_bookmarkSnippet}, &Vexlo, &error))
        return Fail(error);
    return true;
}
