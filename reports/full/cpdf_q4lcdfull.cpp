// CPdf: the full report of a q4Lcd logger. Page 1 prints every logger value
// from the driver's copy of the 512-byte header: configuration, alarms, alarm
// status, summary, graph and the certificate footer; data pages follow when the
// settings ask for them.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/headertext.h"
#include "loggers/common/recordingclock.h"
#include "loggers/fullreports.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "platform/clock.h"
#include "reports/engine/pdfdocument.h"
#include "reports/full/fullreport.h"
#include "shared/tablerows.h"

#include <QLocale>
#include <QUrl>

#include <algorithm>

using namespace q4LcdHeader;

namespace {

// Option bits of the header word at 8, and the statement-of-accuracy bit of the alarm word.
constexpr quint32 kStartSet = 0x08, kStopSet = 0x10;
constexpr quint16 kStatementOfAccuracy = 0x20;

}  // namespace

bool CPdf::Create_q4LcdFullPdf(loggerStruct *logger, const QList<tableStruct> &rows, const QString &path)
{
    if (!logger || !logger->m_q4Lcd)
        return false;
    if (!OpenFrame(10, 8)) {
        DiscardFrame();
        return false;
    }
    Cq4Lcd *d = logger->m_q4Lcd;
    const settingStruct &settings = m_mainApp->m_settings;
    const bool celsius = settings.modeCelsius;
    const int W = m_width;
    const int H = m_height;
    AddPage();

    // The header field has to be qualified: the local of the same name is already in scope in its
    // own initialiser and would hide it.
    const quint32 status = d->U32(q4LcdHeader::status);
    const quint16 alarmWord = d->U16(alarmFlags);
    const qint64 interval = d->U32(q4LcdHeader::interval);
    const int records = d->U16(nbRecord);
    const QString model = d->Text(strModel, strModelLength);
    const QString serial = d->Text(strSerial, strSerialLength);

    // --- configuration box ---
    QStringList lines;
    const bool userAdmin = settings.modeUAEnable != 0;
    lines << Shown(QT_TR_NOOP("Device Name:")) + QStringLiteral("\t\t|\t") + CellText(model);
    // The device type, and the range row further down, are left out when userAdmin is set.
    if (!userAdmin)
        lines << Shown(QT_TR_NOOP("Device Type:")) + QStringLiteral("\t\t|\t")
                     + Shown(QT_TR_NOOP("Single use Int.Temp."));
    lines << Shown(QT_TR_NOOP("Serial Number:")) + QStringLiteral("\t\t|\t") + CellText(serial);
    lines << Shown(QT_TR_NOOP("Time Zone")) + QStringLiteral("\t\t\t|\t")
                 + QStringLiteral("GMT:%1 ").arg(ZoneText(d->U8(zoneCode), Shown(QT_TR_NOOP("DST"))));
    // The revision byte is passed on as a character, so 0x42 is B.
    lines << FullFirmwareRow(d->U8(fwMajor), d->U8(fwMinor), char(d->U8(fwRevision)));
    lines << Shown(QT_TR_NOOP("Software Version:")) + QStringLiteral("\t|\t") + QStringLiteral(VEXLO_VERSION);
    lines << Shown(QT_TR_NOOP("Trip Number:")) + QStringLiteral("\t\t|\t") + QString::number(d->U16(currentTrip));
    // A maximum of 0xFFFF takes the other branch: there is no number of remaining trips to print,
    // so the configured trip duration stands in its place.
    if (d->U16(maxTrip) != 0xFFFF)
        lines << Shown(QT_TR_NOOP("Trips Remaining:")) + QStringLiteral("\t\t|\t")
                     + HeaderText::TripsRemaining(d->U16(maxTrip), d->U16(currentTrip));
    else
        lines << Shown(QT_TR_NOOP("Conf. Trip Dur.:")) + QStringLiteral("\t\t|\t")
                     + CellText(d->ConfiguredDurationText());
    lines << Shown(QT_TR_NOOP("Temp. Unit:")) + QStringLiteral("\t\t\t|\t")
                 + (celsius ? Shown(QT_TR_NOOP("Celsius")) : Shown(QT_TR_NOOP("Fahrenheit")));
    if (!userAdmin)
        lines << FullRangeRow(d->S16(rangeLow), d->S16(rangeHigh), celsius);
    lines << Shown(QT_TR_NOOP("Battery:")) + QStringLiteral("\t\t\t|\t")
             + HeaderText::BatteryText(d->U16(vBatt), d->TableLayout().batteryRule);
    lines << Shown(QT_TR_NOOP("Total Records:")) + QStringLiteral("\t\t|\t") + QString::number(records);
    lines << Shown(QT_TR_NOOP("Sampling Rate:")) + QStringLiteral("\t\t|\t")
                 + FormatDateTimeToString(DurationOf(interval));
    lines << Shown(QT_TR_NOOP("Start Delay:")) + QStringLiteral("\t\t|\t")
                 + FormatDateTimeToString(DurationOf(d->U32(q4LcdHeader::startDelay)));
    lines << FullStartStopRows(status & kStartSet, Cq4Lcd::Rtcc2DateTimeControl(d->Clock(startTime)),
                               status & kStopSet, Cq4Lcd::Rtcc2DateTimeControl(d->Clock(stopTime)));
    lines << FullConfiguredRows(d->Text(confUser, confUserLength), d->U8(confDate), d->U8(confDate + 1),
                                d->U8(confDate + 2));
    // The boxes fit together by fixed numbers: this one spans x 135 to 350 and ends at H - 182, as
    // the summary does (H - 104 - 78), which leaves 8 points above the graph at H - 190.
    DrawGroupBox(135, H - 40, 215, 142, Shown(QT_TR_NOOP("Specification & Configuration")), lines, 100, 0, 0, 0, 17);

    // --- alarm table: delays, totals and counters are unsigned counts of records ---
    const FullReportAlarms alarms = FullAlarmFields(d, alarmLimit, alarmDelay, alarmTotal, alarmCounter);
    lines = FullAlarmRows(alarmWord, alarms.limits, alarms.delays, alarms.totals, alarms.counters, interval);
    // The table ends at W - 35, the right edge it shares with the summary and the graph. The alarm
    // status box, drawn later at W - 435 with a width of 125, ends exactly where this one begins.
    DrawGroupBox(W - 310, H - 40, 275, 55, Shown(QT_TR_NOOP("Alarms (Time above / below Alarms)")), lines, 30, 45, 65,
                 65, 17);

    // --- summary box ---
    FullReportSummary summary;
    summary.status = StatusText(status);
    // The alarm counters read for the table above also give the off-spec count, so both boxes rest
    // on the same header values.
    FullSummaryTimes(&summary, records, interval, OffSpecRecords(alarms.counters),
                     LoggerClock::RecordingStart(d->Clock(startClock), d->Clock(stopClock), records, interval),
                     LoggerClock::RecordingStop(d->Clock(startClock), d->Clock(stopClock), records, interval));
    summary.startedBy = StartedByText(status);
    summary.memory = MemoryText(records, d->U16(nbRecordMax));
    FullSummaryStatistics(&summary, records, d->S16(maxValue), d->S16(minValue), *logger, 0, d->S16(mktValue));
    summary.bookmarks = d->U8(bookmarkCount);
    lines = FullSummaryRows(summary);
    // The three calDue bytes are day, month and years since 2000: 5, 3, 24 give 5 March 2024.
    lines << FullStoppedByRow(status, alarmWord & kStatementOfAccuracy,
                              QDate(2000 + d->U8(calDue + 2), d->U8(calDue + 1), d->U8(calDue)));
    const QString summaryTitle = SummaryTitle(Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")));
    DrawGroupBox(W - 435, H - 104, 400, 78, summaryTitle, lines, 110, 85, 110, 95, 17);

    // --- graph and alarm status ---
    DrawGraphBox_q4LcdFull(logger, 35, H - 190, W - 70, 380,
                           Shown(QT_TR_NOOP("Description:")) + QLatin1Char(' ')
                               + d->Text(strDeviceDescription, strDeviceDescriptionLength),
                           nullptr, 600, 0, 0);
    // Each flag is one bit of the alarm word, bits 8 to 11, in the order the box takes them.
    DrawAlarmBoxFull(W - 435, H - 40, 125, 55, alarmWord & 0x100, alarmWord & 0x200, alarmWord & 0x400,
                     alarmWord & 0x800);

    // --- footer: accuracy sentence and the certificate link ---
    QString accuracy =
        FooterShown(QT_TR_NOOP("This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                               "+176°F) and a resolution of 0.01°C (°F)."))
        + QLatin1Char(' ') + FooterShown(QT_TR_NOOP("File Created by:")) + QStringLiteral("VexloManager");
    // The model is put in after translation, so the sentence that is looked up stays the same for
    // every model.
    accuracy.replace(QStringLiteral("q4Lcd"), model);
    // The certificate link of this serial is the default. The statement bit replaces it with the
    // general statement, and a matching report serial replaces that in turn with a document of its
    // own.
    QString target = CalCertPath(serial);
    if (alarmWord & kStatementOfAccuracy) {
        target = QStringLiteral("/Vexlo/calCert/VexloStatementOfAccuracy_q4Lcd.pdf");
        const QString report = logger->reportSerialNumber;
        bool digits = false;
        // A text that is no number leaves digits false. A sign would still pass, as in "+9", which
        // is why both characters are also tested with isDigit below.
        const int pair = report.mid(2, 2).toInt(&digits);
        if ((logger->modelName == QLatin1String("q4Lcd") || logger->modelName == QLatin1String("d4UveRo"))
            && report.startsWith(QLatin1String("XQ")) && report.size() >= 4 && digits && report.at(2).isDigit()
            && report.at(3).isDigit() && pair >= 87) {
            // With a pair of at least 87 the first digit is 8 or 9, so the folder is 2018 or 2019;
            // XQ87 gives 2018. The serial is percent-encoded because it becomes part of a link.
            target = QStringLiteral("/Vexlo/%1/VexloStatementOfAccuracy_")
                         .arg(2010 + report.at(2).digitValue(), 4, 10, QLatin1Char('0'))
                     + QString::fromLatin1(QUrl::toPercentEncoding(report)) + QStringLiteral(".pdf");
        }
    }
    DrawFullFooter(accuracy, serial, target);

    if (settings.pdfstatus & PdfStatus::DataPages)
        AddDataTable(logger, rows);

    // DrawLogo paints on m_page, and the data pages may have moved that on, so page 1 is made
    // current again first.
    m_page = m_page1;
    DrawLogo(35, H - 40, 85, 60, false);
    const bool saved = CloseFrame(path);
    // This works on the written file, so it runs only after a successful close; the returned
    // result remains that of the close.
    if (saved)
        ReformatPdfForEmbeddedJpg(path);
    return saved;
}

// The hours are in the upper four bits, the minus sign in bit 2, quarter hours in bits 0 and 1,
// and daylight saving in bit 3. So 0x5A gives "+530" followed by the dst text, and 0x54 gives
// "-5".
QString CPdf::ZoneText(quint8 zone, const QString &dst)
{
    QString text = QString::asprintf(zone & 0x04 ? "-%d" : "+%d", zone >> 4);
    if (zone & 0x03)
        text += QString::asprintf("%02d", (zone & 0x03) * 15);
    if (zone & 0x08)
        text += QLatin1Char(' ') + dst;
    return text;
}

// The C locale keeps the month words English whatever the user's language, as in 05Mar2024; an
// invalid date gives an empty string.
QString CPdf::DayMonthYear(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return QLocale::c().toString(date, QStringLiteral("ddMMMyyyy"));
}

void CPdf::AddDataTable(loggerStruct *logger, const QList<tableStruct> &rows)
{
    if (!m_document || !logger || !logger->m_q4Lcd)
        return;
    const Cq4Lcd *driver = logger->m_q4Lcd;
    UseDataPageFonts();
    const QString title = DataPageTitle(QStringLiteral("      T°C"));
    const QString identification =
        driver->Text(q4LcdHeader::strModel, q4LcdHeader::strModelLength) + QStringLiteral(" #")
        + driver->Text(q4LcdHeader::strSerial, q4LcdHeader::strSerialLength) + QLatin1Char(' ')
        + Shown(QT_TR_NOOP("Description:"))
        + driver->Text(q4LcdHeader::strDeviceDescription, q4LcdHeader::strDeviceDescriptionLength)
        + QStringLiteral("\t\t") + Shown(QT_TR_NOOP("File Created at:"))
        + Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    // The header's count, but never past the rows the table holds.
    const int n = int(std::min<qsizetype>(driver->U16(q4LcdHeader::nbRecord), rows.size()));
    // Both callbacks capture locals by reference, so they must not be kept beyond this call. The
    // access rows.at(i) relies on n not exceeding the number of rows.
    AddDataPages(
        identification, 25, 185, n, 4, [&](int i) { return GetDataTableColor(logger, rows.at(i), i); },
        [&](int x, const QStringList &lines) {
            // The boxes are 180 wide and step by 185, which leaves 5 points between neighbours.
            DrawGroupBoxColor(x, m_height - 30, 180, 562, title, lines, 25, 50, 75, 30, 17);
        });
}

// Only the temperature rows are handed on. The reason is written only after a failed save and may
// be null; a null pdf returns false and leaves it untouched.
bool WriteQ4LcdFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                          QString *reason)
{
    if (!pdf)
        return false;
    const bool saved = pdf->Create_q4LcdFullPdf(logger, rows.intTempRows, path);
    if (!saved && reason)
        *reason = pdf->m_reportError;
    return saved;
}
