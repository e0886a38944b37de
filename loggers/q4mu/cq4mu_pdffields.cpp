// q4Mu driver: the field tables of the logger-side PDF, and the PDF's transfer
// to and from the volume. The logger fills in its own report by overwriting
// fixed-width placeholders of the template; two 202-byte tables of the header
// (page 1 at byte 352, page 2 at 554) tell it, per field, the byte position in
// the PDF and the length.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/loggerpdf.h"
#include "loggers/common/pdffieldtable.h"

#include <iterator>
#include <limits>

namespace {

using PdfFieldTable::sourceSlot;

constexpr int kPageStep = q4MuHeader::pdf2 - q4MuHeader::pdf;
constexpr int kPlotHeight = 312;          // temperature page
constexpr int kHumidityPlotHeight = 310;  // humidity page
constexpr int kHumidityGyMarks = 11;      // GY0 to GYA
// The square of page 2 is looked for this far past page 1's.
constexpr int kSecondSquareSkip = 300;
// Page 2's HH alarm line is looked for from this far before its curve.
constexpr int kSecondAlarmLinesBefore = 200;

// Page 1's entries that page 2's searches start from or copy.
constexpr int kAlarmEHPos = 378, kAlarmELPos = 384;
constexpr int kMaximumPos = 386, kMinimumPos = 388, kAveragePos = 390, kMktPos = 392, kBookmarksPos = 394;
constexpr int kMemoryUsedPos = 404, kMemoryUsedLen = 537;

// Page 1's labels in search order with their entries (position, length).
const sourceSlot kPage1[] = {
    {QT_TRANSLATE_NOOP("CPdf", "Total Records:"), 370, 520},
    {QT_TRANSLATE_NOOP("CPdf", "Battery:"), 372, 521},
    {QT_TRANSLATE_NOOP("CPdf", "EH:"), kAlarmEHPos, 524},
    {QT_TRANSLATE_NOOP("CPdf", "H:"), 380, 525},
    {QT_TRANSLATE_NOOP("CPdf", "L:"), 382, 526},
    {QT_TRANSLATE_NOOP("CPdf", "EL:"), kAlarmELPos, 527},
    {QT_TRANSLATE_NOOP("CPdf", "Status:"), 508, 549},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Number:"), 512, 551},
    {QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:"), 514, 552},
    {QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"), kMaximumPos, 528},
    {QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"), kMinimumPos, 529},
    {QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"), kAveragePos, 530},
    {QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"), kMktPos, 531},
    {QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), kBookmarksPos, 532},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), 396, 533},
    {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), 398, 534},
    {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), 400, 535},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), 402, 536},
    {QT_TRANSLATE_NOOP("CPdf", "Started by:"), 374, 522},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), 376, 523},
    {QT_TRANSLATE_NOOP("CPdf", "Memory Used:"), kMemoryUsedPos, kMemoryUsedLen},
    {QT_TRANSLATE_NOOP("CPdf", "File Created at:"), q4MuHeader::createdAtPos, q4MuHeader::createdAtLen},
};

// A humidity page's statistics, drawn where the temperature page has its own.
const struct {
    int position;
    const char *source;
} kHumidityLabels[] = {
    {kMaximumPos, QT_TRANSLATE_NOOP("CPdf", "Maximum Humidity:")},
    {kMinimumPos, QT_TRANSLATE_NOOP("CPdf", "Minimum Humidity:")},
    {kAveragePos, QT_TRANSLATE_NOOP("CPdf", "Average Humidity:")},
};

// Page 1's rows; the high-temperature template shows no bookmark count.
QList<sourceSlot> FirstPageRows(bool highTemperature)
{
    QList<sourceSlot> rows;
    for (const sourceSlot &row : kPage1)
        if (!(highTemperature && row.position == kBookmarksPos))
            rows << row;
    return rows;
}

// Page 2's rows, with page 1's entries: the four alarm rows searched from page
// 1's "EL:"; a humidity page has its own statistics labels, no MKT, and shows
// page 1's memory use (not searched).
QList<sourceSlot> SecondPageRows(bool humidity, bool highTemperature)
{
    QList<sourceSlot> rows;
    for (sourceSlot row : FirstPageRows(highTemperature)) {
        if (row.position >= kAlarmEHPos && row.position <= kAlarmELPos)
            row.after = kAlarmELPos;
        if (humidity) {
            if (row.position == kMktPos || row.position == kMemoryUsedPos)
                continue;
            for (const auto &label : kHumidityLabels)
                if (label.position == row.position)
                    row.source = label.source;
        }
        rows << row;
    }
    return rows;
}

// The graph and mark entries of the page block at base.
PdfFieldTable::tableLayout PageLayout(int base)
{
    PdfFieldTable::tableLayout t;
    t.graphStartPos = base + 0;
    t.graphEndPos = base + 2;
    t.curveOriginX = base + 4;
    t.curveOriginY = base + 6;
    t.plotHeight = base + 8;
    t.alarmLinePos = base + 10;
    t.alarmLineLen = base + 164;
    t.gdPos = base + 54;
    t.gdLen = base + 186;
    t.gtPos = base + 80;
    t.gtLen = base + 187;
    t.gyPos = base + 106;
    t.gyLen = base + 188;
    t.histBarPos = base + 132;
    t.histBarMaxLength = base + 134;
    t.histBarLen = base + 189;
    t.hMaxPos = base + 136;
    t.hMaxLen = base + 190;
    t.hRangePos = base + 138;
    t.hRangeLen = base + 191;
    t.bookmarkPos = base + 140;
    t.bookmarkLen = base + 192;
    t.bookmarkSize = base + 193;
    t.colourPos = base + 142;
    t.colourLen = base + 194;
    t.alrPos = base + 152;
    t.alrLen = base + 195;
    t.colour6Pos = base + 154;
    t.colour6Len = base + 196;
    return t;
}

}  // namespace

Cq4Mu::SecondPageKind Cq4Mu::SecondPage() const
{
    // An HT model shows its ambient sensor only when the probe is fitted; its
    // second page is a temperature page even when the humidity bit is set.
    if (IsHtModel(ModelName()) && (U8(Ch(1, q4MuChannel::sensorBits)) & 0x04))
        return SecondPageKind::Ambient;
    if (U32(q4MuHeader::status) & q4MuHeader::StatusHumidity)
        return SecondPageKind::Humidity;
    return SecondPageKind::None;
}

int Cq4Mu::SetTemplateSize(quint32 size)
{
    m_pdfSize = int(qMin<quint32>(size, quint32(std::numeric_limits<int>::max())));
    return m_pdfSize;
}

bool Cq4Mu::LocateTemplateFields(const QByteArray &pdf)
{
    const SecondPageKind second = SecondPage();
    const bool twoPages = second != SecondPageKind::None;
    const bool humidity = second == SecondPageKind::Humidity;
    const bool limitedTrips = U16(q4MuHeader::maxTrip) != 0xFFFF;
    const bool chinese = Settings()->language == 0;
    const PdfFieldTable::tableLayout page1 = PageLayout(q4MuHeader::pdf);
    const PdfFieldTable::tableLayout page2 = PageLayout(q4MuHeader::pdf2);
    const QString secondPage = tr("page 2");

    // The high-temperature template (an ambient second page) has no bookmark count.
    const bool highTemperature = second == SecondPageKind::Ambient;
    const QList<sourceSlot> firstRows = FirstPageRows(highTemperature);
    PdfFieldTable::fieldSearch search(Vexlo, PdfFieldTable::InterfaceForm(chinese, App()));
    auto failed = [this, &search] { return Fail(search.Error()); };
    if (!search.Take(pdf)
        || !search.Labels(PdfFieldTable::PageSlots(firstRows.constData(), firstRows.constData() + firstRows.size(), 0,
                                                   limitedTrips, chinese))
        || !search.Marks(page1))
        return failed();
    if (twoPages) {
        const QList<sourceSlot> rows = SecondPageRows(humidity, highTemperature);
        search.SetPage(secondPage);
        if (!search.Labels(PdfFieldTable::PageSlots(rows.constData(), rows.constData() + rows.size(), kPageStep,
                                                    limitedTrips, chinese))
            || !search.Marks(page2, humidity ? kHumidityGyMarks : 13, &page1))
            return failed();
        if (humidity) {
            // Both pages show the same memory use; the logger fills in one field.
            search.Put16(kMemoryUsedPos + kPageStep, search.Entry16(kMemoryUsedPos));
            search.Put8(kMemoryUsedLen + kPageStep, quint8(search.Table().at(kMemoryUsedLen)));
        }
    }

    // The graph keys: each page's curve, histogram bar, bookmark square and
    // alarm lines; page 2's searched past page 1's.
    search.SetPage(QString());
    if (!search.Curve(pdfGraphBegining, 0, kPlotHeight, page1) || !search.HistogramBar(pdfGraphBar, 0, page1)
        || !search.Bookmark(pdfGraphSquare, 0, page1) || !search.AlarmLines(pdfGraphBegining, page1))
        return failed();
    if (twoPages) {
        search.SetPage(secondPage);
        if (!search.Curve(pdfGraphBegining2, search.Entry16(page1.graphStartPos),
                          humidity ? kHumidityPlotHeight : kPlotHeight, page2)
            || !search.HistogramBar(pdfGraphBar2, search.Entry16(page1.histBarPos), page2)
            || !search.Bookmark(pdfGraphSquare2, search.Entry16(page1.bookmarkPos) + kSecondSquareSkip, page2)
            || !search.AlarmLinesFrom(pdfGraphBegining2, search.Entry16(page2.graphStartPos) - kSecondAlarmLinesBefore,
                                      page2))
            return failed();
    }

    Vexlo = search.Table();
    return true;
}

bool Cq4Mu::SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath)
{
    QString error;
    return LoggerPdf::WriteBeside(pdf, memoryPath, &error) || Fail(error);
}

bool Cq4Mu::CompareTemplate(const QString &memoryPath, const QByteArray &pdf)
{
    return LoggerPdf::Matches(LoggerPdf::PathOf(memoryPath), pdf, &m_volumeUnread)
           || Fail(m_volumeUnread.isEmpty() ? tr("The PDF on the logger differs from the template written to it.")
                                            : m_volumeUnread);
}

bool Cq4Mu::CopyPdfLogger2PC(const QString &memoryPath, const QString &destination)
{
    QString error;
    return LoggerPdf::CopyBeside(memoryPath, destination, &error) || Fail(error);
}
