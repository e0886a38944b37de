// uTote driver: the field table of the logger-side PDF in block bytes 596-793.
// The logger fills in its own report, both channels' curves included, at the
// positions the table gives.
#include "loggers/utote/cutote.h"

#include "loggers/common/pdffieldtable.h"

#include <iterator>
#include <limits>

namespace {

// Labels in search order with their table entries.
const PdfFieldTable::sourceSlot kLabels[] = {
    {QT_TRANSLATE_NOOP("CPdf", "Total Records:"), 614, 762},
    {QT_TRANSLATE_NOOP("CPdf", "Battery:"), 616, 763},
    {QT_TRANSLATE_NOOP("CPdf", "EH:"), 622, 766},
    {QT_TRANSLATE_NOOP("CPdf", "H:"), 624, 767},
    {QT_TRANSLATE_NOOP("CPdf", "L:"), 626, 768},
    {QT_TRANSLATE_NOOP("CPdf", "EL:"), 628, 769},
    {QT_TRANSLATE_NOOP("CPdf", "Status:"), 752, 791},
    {QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"), 630, 770},
    {QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"), 632, 771},
    {QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"), 634, 772},
    {QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"), 636, 773},
    {QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), 638, 774},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), 640, 775},
    {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), 642, 776},
    {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), 644, 777},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), 646, 778},
    {QT_TRANSLATE_NOOP("CPdf", "Started by:"), 618, 764},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), 620, 765},
    {QT_TRANSLATE_NOOP("CPdf", "Memory Used:"), 648, 779},
    {QT_TRANSLATE_NOOP("CPdf", "File Created at:"), 754, 792},
    {QT_TRANSLATE_NOOP("CPdf", "Sensor Serial:"), 756, 793},
};

// Every value is a byte offset into the block. Positions and the two template sizes take two bytes
// each from 596 to 757, lengths one byte each from 758 to 793. The entries in kLabels lie between
// these, so a changed offset must not run into either set.
PdfFieldTable::tableLayout Layout()
{
    PdfFieldTable::tableLayout t;
    t.labels = PdfFieldTable::SearchSlots(std::begin(kLabels), std::end(kLabels));
    t.graphStartPos = 596;
    t.graphEndPos = 598;
    t.curveOriginX = 600;
    t.curveOriginY = 602;
    t.plotHeight = 604;
    // The first position in kLabels is 614, which leaves eight bytes here, room for four two-byte
    // positions; bytes 758 to 761 hold one length for each.
    t.alarmLinePos = 606;
    t.alarmLineLen = 758;
    // The gd, gt and gy positions span 26 bytes each (650 + 26 = 676), room for 13 two-byte
    // values, while each group has a single length byte.
    t.gdPos = 650;
    t.gdLen = 780;
    t.gtPos = 676;
    t.gtLen = 781;
    t.gyPos = 702;
    t.gyLen = 782;
    t.histBarPos = 728;
    t.histBarMaxLength = 730;
    t.histBarLen = 783;
    t.hMaxPos = 732;
    t.hMaxLen = 784;
    t.hRangePos = 734;
    t.hRangeLen = 785;
    t.bookmarkPos = 736;
    t.bookmarkLen = 786;
    t.bookmarkSize = 787;
    t.colourPos = 738;
    t.colourLen = 788;
    t.alrPos = 748;
    t.alrLen = 789;
    t.colour6Pos = 750;
    t.colour6Len = 790;
    t.secondCurveEnds = true;
    return t;
}

}  // namespace

// PrepareLogger copies m_pdfSize into the block, so the size has to be set before it runs. Only
// the returned value is capped: 3000000000 is kept as it is but comes back as 2147483647.
int CuTote::SetTemplateSize(quint32 size)
{
    m_pdfSize = size;
    return int(qMin<quint32>(m_pdfSize, quint32(std::numeric_limits<int>::max())));
}

QString CuTote::ReplaceCharInText(const QString &text, const QString &from, const QString &to, int limit)
{
    return PdfFieldTable::ReplaceCharInText(text, from, to, limit);
}

bool CuTote::ExtractPdfField(QString *text, const QString &key, quint16 *position, quint8 *length)
{
    return PdfFieldTable::ExtractPdfField(text, key, position, length);
}

// The offsets from Layout() tell the search where in Vexlo its results belong; PlotHeight and
// HistBarMaxLength read two of them back for the report.
bool CuTote::LocateTemplateFields(const QByteArray &pdf)
{
    QString error;
    if (!PdfFieldTable::Locate(pdf, Layout(), {m_curveSnippet, m_histBarSnippet, m_bookmarkSnippet}, &Vexlo, &error))
        return Fail(error);
    return true;
}
