// CPdf: the full report of a uTote logger. Page 1 prints every logger value
// from the driver's copy of the 796-byte configuration block: configuration,
// alarms, alarm status, summary, the graph of the internal and external sensor
// and the certificate footer; data pages of both sensors follow when the
// settings ask for them.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/headertext.h"
#include "loggers/common/recordingclock.h"
#include "loggers/fullreports.h"
#include "loggers/utote/cutote.h"
#include "platform/clock.h"
#include "reports/full/fullreport.h"
#include "shared/tablerows.h"

#include <algorithm>

using namespace uToteBlock;

namespace {

// Option bits of the status word, and block fields the driver names nowhere else.
constexpr quint32 kStartSet = 0x08, kStopSet = 0x10;
// These are byte offsets into the block, and the width of each field is fixed only where it is
// read: U8 for the calibration bytes, U16 for battery, capacity and trips, U32 for interval and
// start delay, Clock() for the two times.
constexpr int kBattery = 568;
constexpr int kCalibrationFlag = 120;  // day, month, year follow
constexpr int kIntervalField = 12;
constexpr int kStartDelay = 16;
constexpr int kStartTime = 24;
constexpr int kStopTime = 32;
constexpr int kCapacity = 66;
constexpr int kTrip = 4;
constexpr int kTrips = 6;

}  // namespace

// Fills page 1 box by box at fixed places measured from the page's width and height, adds the data
// pages if asked, then returns to page 1 for the logo and writes the file. False means no uTote
// logger, a frame that did not open, or a file that was not saved.
bool CPdf::Create_uTotePdfFull(loggerStruct *logger, const QList<tableStruct> &internalRows,
                               const QList<tableStruct> &externalRows, const QString &path)
{
    if (!logger || !logger->m_uTote)
        return false;
    if (!OpenFrame(10, 8)) {
        DiscardFrame();
        return false;
    }
    CuTote *d = logger->m_uTote;
    const settingStruct &settings = m_mainApp->m_settings;
    const bool celsius = settings.modeCelsius;
    const int W = m_width;
    const int H = m_height;
    // Page 1 carries no page number; the data pages number on from 2.

    const quint32 status = d->U32(uToteBlock::status);
    const quint16 alarmWord = d->U16(intTemp + channel::alarmFlags);
    // Held in 64 bits so that a product with the record count cannot wrap: 65535 records at an
    // interval of 86400 make 5662224000, more than 32 bits hold.
    const qint64 interval = d->U32(kIntervalField);
    const int records = d->U16(nbRecord);
    const QString serial = d->Text(strSerial, strSerialLength);
    const QString dateTimeSeconds = QStringLiteral("dd/MM/yy hh:mm:ss");

    // --- configuration box ---
    QStringList lines;
    // Rows built here are label, tabs, bar, tab, value, with three tabs after the shortest labels
    // and two after longer ones. A new row needs the same pattern to line up.
    lines << Shown(QT_TR_NOOP("Device Name:")) + QStringLiteral("\t\t|\t")
                 + CellText(d->Text(strModel, strModelLength));
    lines << Shown(QT_TR_NOOP("Device Type:")) + QStringLiteral("\t\t|\t")
                 + Shown(QT_TR_NOOP("Multi-use Smart Logger"));
    lines << Shown(QT_TR_NOOP("Serial Number:")) + QStringLiteral("\t\t|\t") + CellText(serial);
    lines << Shown(QT_TR_NOOP("Time Zone")) + QStringLiteral("\t\t\t|\t")
                 + QStringLiteral("GMT:%1 ").arg(ZoneText(d->U8(zoneCode), Shown(QT_TR_NOOP("DST"))));
    lines << FullFirmwareRow(d->U8(2), d->U8(3), char(d->U8(fwRevision)));
    lines << Shown(QT_TR_NOOP("Trip Number:")) + QStringLiteral("\t\t|\t") + QString::number(d->U16(kTrip));
    // 0xFFFF in this field is a marker and not a count, so it is tested before the remaining trips
    // are worked out from the two trip fields.
    lines << Shown(QT_TR_NOOP("Trips Remaining:")) + QStringLiteral("\t\t|\t")
                 + (d->U16(kTrips) == 0xFFFF ? Shown(QT_TR_NOOP("Multiple"))
                                             : HeaderText::TripsRemaining(d->U16(kTrips), d->U16(kTrip)));
    lines << Shown(QT_TR_NOOP("Temp. Unit:")) + QStringLiteral("\t\t\t|\t")
                 + (celsius ? Shown(QT_TR_NOOP("Celsius")) : Shown(QT_TR_NOOP("Fahrenheit")));
    // The range ends are read as signed: -4000 read as unsigned would come out as 61536.
    lines << FullRangeRow(d->S16(intTemp + channel::rangeLow), d->S16(intTemp + channel::rangeHigh), celsius);
    lines << Shown(QT_TR_NOOP("Battery:")) + QStringLiteral("\t\t\t|\t")
             + HeaderText::BatteryText(d->U16(kBattery), d->TableLayout().batteryRule);
    lines << Shown(QT_TR_NOOP("Total Records:")) + QStringLiteral("\t\t|\t") + QString::number(records);
    lines << Shown(QT_TR_NOOP("Sampling Rate:")) + QStringLiteral("\t\t|\t")
                 + FormatDateTimeToString(DurationOf(interval));
    lines << Shown(QT_TR_NOOP("Start Delay:")) + QStringLiteral("\t\t|\t")
                 + FormatDateTimeToString(DurationOf(d->U32(kStartDelay)));
    // The masks give 0x08 and 0x10, not 1, so each counts only as zero or non-zero. A status of
    // 0x18 has both options set.
    lines << FullStartStopRows(status & kStartSet, LoggerClock::Rtcc2DateTimeControl(d->Clock(kStartTime)),
                               status & kStopSet, LoggerClock::Rtcc2DateTimeControl(d->Clock(kStopTime)));
    DrawGroupBox(170, H - 40, 200, 142, Shown(QT_TR_NOOP("Specification & Configuration")), lines, 90, 0, 0, 0, 33);

    // --- alarm table: delays, totals and counters are unsigned counts of records ---
    const FullReportAlarms alarms =
        FullAlarmFields(d, intTemp + channel::alarmLimit, intTemp + channel::alarmDelay,
                        intTemp + channel::alarmTotal, intTemp + channel::alarmCounter);
    // The four arrays share one index order, HH, H, L, LL, which is also the order of enable bits
    // 0 to 3 in the alarm word. Index 2, the L level, is thus read from alarmLimit + 4.
    lines = FullAlarmRows(alarmWord, alarms.limits, alarms.delays, alarms.totals, alarms.counters, interval);
    DrawGroupBox(W - 310, H - 40, 275, 55, Shown(QT_TR_NOOP("Alarm Status/Statistics")), lines, 30, 45, 65, 65, 33);

    // --- summary box ---
    FullReportSummary summary;
    summary.status = StatusText(status);
    // Start and stop are both derived from the same two clocks, record count and interval; change
    // the arguments of one call together with the other's, or the printed times may disagree.
    FullSummaryTimes(&summary, records, interval, OffSpecRecords(alarms.counters),
                     LoggerClock::RecordingStart(d->Clock(startClock), d->Clock(stopClock), records, interval),
                     LoggerClock::RecordingStop(d->Clock(startClock), d->Clock(stopClock), records, interval));
    summary.startedBy = StartedByText(status);
    summary.memory = MemoryText(records, d->U16(kCapacity));
    // Maximum, minimum and mean kinetic value come from the internal sensor's fields, and series 0
    // is that sensor's too; the external sensor has no figures in this box.
    FullSummaryStatistics(&summary, records, d->S16(intTemp + channel::maxValue),
                          d->S16(intTemp + channel::minValue), *logger, 0, d->S16(intTemp + channel::mktValue));
    summary.bookmarks = d->U8(bookmarkCount);
    lines = FullSummaryRows(summary);
    // One row carries two label and value pairs. The sensor serial is two 32-bit halves, each
    // padded to eight digits so that leading zeros survive: 0x1A and 0x2B print as
    // 0000001A0000002B.
    lines << Shown(QT_TR_NOOP("Stopped by:")) + QStringLiteral("\t\t\t\t|\t") + StoppedByText(status)
                 + QStringLiteral("\t|\t") + Shown(QT_TR_NOOP("Sensor Serial:")) + QStringLiteral("\t\t\t|\t")
                 + QString::asprintf("%08X%08X", d->U32(intTemp + channel::sensorId),
                                     d->U32(intTemp + channel::sensorId + 4));
    lines << QStringLiteral("VexloManager:\t\t\t\t\t\t|\t") + QStringLiteral(VEXLO_VERSION);
    // A zero flag leaves the whole row out. Otherwise the first pair of cells stays blank and the
    // date fills the second, so day 5, month 3, year 24 prints as 05/03/24.
    if (d->U8(kCalibrationFlag) != 0)
        lines << QStringLiteral(" \t\t\t\t\t|\t|") + Shown(QT_TR_NOOP("Calibration Date:"))
                     + QStringLiteral("\t\t\t|\t")
                     + QString::asprintf("%02d/%02d/%02d", d->U8(kCalibrationFlag + 1), d->U8(kCalibrationFlag + 2),
                                         d->U8(kCalibrationFlag + 3));
    const QString summaryTitle = SummaryTitle(Clock::Now().toString(dateTimeSeconds));
    DrawGroupBox(375, H - 104, 382, 78, summaryTitle, lines, 110, 85, 95, 92, 33);

    // --- graph and alarm status ---
    int columns[600];
    // The array must hold at least as many entries as the count passed, since the graph writes one
    // per column and limits the count only to 1024. It is scratch space: the external sensor's
    // curve overwrites the internal one's, and nothing is read from it afterwards.
    DrawGraphBox_uToteFull(
        logger, 35, H - 190, W - 70, 380,
        Shown(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + d->Text(strDescription, strDescriptionLength), columns,
        600, 0, 0);
    // Bits 8 to 11 are four flags apart from enable bits 0 to 3, which the graph uses for its
    // alarm lines. A word of 0x0203 enables HH and H and sets only the second flag here.
    DrawAlarmBoxFull(W - 430, H - 40, 125, 55, alarmWord & 0x100, alarmWord & 0x200, alarmWord & 0x400,
                     alarmWord & 0x800);

    // --- footer: accuracy sentence and the certificate link ---
    DrawFullFooter(FooterShown(QT_TR_NOOP(
                       "This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C "
                       "(+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has "
                       "been calibrated for temperature in Orvand Recorders Calibration Chamber.")),
                   serial, CalCertPath(serial));

    // Runs after all page 1 text, because the data pages switch to their own fonts.
    if (settings.pdfstatus & PdfStatus::DataPages)
        AddDataTable_uTote(logger, internalRows, externalRows);

    // Data pages may have moved the current page on, and the logo belongs on page 1.
    m_page = m_page1;
    DrawLogo_uTote(35, H - 40, 0, 0, false);
    // The file exists under its path only after a successful close, so the reformatting waits for
    // that. Its outcome does not change the returned value.
    const bool saved = CloseFrame(path);
    if (saved)
        ReformatPdfForEmbeddedJpg(path);
    return saved;
}

// Appends the external reading as a last cell to the row built for the internal sensor. value(0)
// gives an empty text when the external row has none, so the cell stays blank.
QString CPdf::GetDataTable_uTote(loggerStruct *logger, const tableStruct &internalRow,
                                 const tableStruct &externalRow, int index) const
{
    return GetDataTable(logger, internalRow, index) + QStringLiteral("\t|\t") + externalRow.valueText.value(0);
}

void CPdf::AddDataTable_uTote(loggerStruct *logger, const QList<tableStruct> &internalRows,
                              const QList<tableStruct> &externalRows)
{
    if (!m_document || !logger || !logger->m_uTote)
        return;
    const CuTote *driver = logger->m_uTote;
    UseDataPageFonts();
    const QString title = DataPageTitle(QStringLiteral("     iT°C  eT°C"));
    // The creation time is taken anew here, so it can be slightly later than the one in page 1's
    // summary title.
    const QString identification =
        driver->Text(strModel, strModelLength) + QLatin1Char('#') + driver->Text(strSerial, strSerialLength)
        + QLatin1Char(' ') + Shown(QT_TR_NOOP("Sensor Serial:"))
        + QString::asprintf("#%08X%08X ", driver->U32(intTemp + channel::sensorId),
                            driver->U32(intTemp + channel::sensorId + 4))
        + Shown(QT_TR_NOOP("Description:")) + driver->Text(strDescription, strDescriptionLength)
        + QStringLiteral("\t\t") + Shown(QT_TR_NOOP("File Created at:"))
        + Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    // The block's count, but never past the rows either sensor's table holds.
    const int n = int(std::min({qsizetype(driver->U16(nbRecord)), internalRows.size(), externalRows.size()}));
    const QList<int> widths{25, 50, 75, 30, 30};
    // The row count bounds i for both lists, which at() relies on: 500 records with only 480
    // external rows give 480 lines. Both lambdas capture locals by reference and must not be kept
    // beyond this call.
    AddDataPages(
        identification, 35, 252, n, 3,
        [&](int i) { return GetDataTable_uTote(logger, internalRows.at(i), externalRows.at(i), i); },
        [&](int x, const QStringList &lines) {
            // The 5 matches the number of entries in widths; change them together.
            DrawGroupBoxMultiCol(x, m_height - 30, 562, title, lines, widths, 5, 33);
        });
}

// On failure the reason is copied from the report object's own error text. Without a report object
// the result is false and the reason is left untouched.
bool WriteUToteFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                          QString *reason)
{
    if (!pdf)
        return false;
    const bool saved = pdf->Create_uTotePdfFull(logger, rows.intTempRows, rows.extTempRows, path);
    if (!saved && reason)
        *reason = pdf->m_reportError;
    return saved;
}
