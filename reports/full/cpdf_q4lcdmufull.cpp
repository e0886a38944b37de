// CPdf: the full report of a q4LcdMu logger. A temperature page and, for a
// temperature-humidity logger, a humidity page print the values of the
// driver's copy of the 928-byte header: configuration, alarms, alarm status,
// summary, graph and the footer with its statement or certificate link; data
// pages follow when the settings ask for them.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/headertext.h"
#include "loggers/common/recordfigures.h"
#include "loggers/common/recordingclock.h"
#include "loggers/fullreports.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "platform/clock.h"
#include "reports/full/fullreport.h"
#include "shared/tablerows.h"

#include <QLocale>

using namespace q4LcdMuHeader;

namespace {

// Option bits of the status word at 8.
constexpr quint32 kStartSet = 0x08, kStopSet = 0x10;
// Sensor-kind bits at 68: external NTC probe, internal STS40 and SHT40.
constexpr quint16 kExternalNtc = 0x02, kInternalDigital = 0x0C;

// The comparison is case-sensitive, so a model ending in "te" does not match "TE"; the first
// ending that fits decides.
bool EndsWithAny(const QString &text, std::initializer_list<const char *> ends)
{
    for (const char *end : ends)
        if (text.endsWith(QLatin1String(end)))
            return true;
    return false;
}

// The date-time forms of the report: year first for Japanese, month words in
// English whatever the language.
QString ReportTime(const QDateTime &t, bool japanese, bool seconds)
{
    // An invalid time prints as an empty cell instead of a made-up date.
    if (!t.isValid())
        return QString();
    const QString time = seconds ? QStringLiteral(" hh:mm:ss") : QStringLiteral(" hh:mm");
    // 5 March 2024, 14:07 comes out as 05Mar2024 14:07, or as 2024Mar05 14:07 for Japanese.
    return QLocale::c().toString(t, (japanese ? QStringLiteral("yyyyMMMdd") : QStringLiteral("ddMMMyyyy")) + time);
}

}  // namespace

// Once opening the frame has been tried, each way out goes through DiscardFrame or
// CloseReportFrame; a new early return has to do the same.
bool CPdf::Create_q4LcdMuFullPdf(loggerStruct *logger, const tableListStruct *rows, const QString &path)
{
    // Drops the text of an earlier run, because WriteQ4LcdMuFullReport hands m_reportError on
    // after a failure.
    m_reportError.clear();
    if (!logger || !logger->m_q4LcdMu || !m_mainApp)
        return false;
    if (!OpenReportFrame(reportWriter::q4LcdMuFull)) {
        DiscardFrame();
        return false;
    }
    const Cq4LcdMu *d = logger->m_q4LcdMu;
    // The order of the test matters: a page is added only for a shown channel, and the drawing
    // needs that page. If adding it fails, the channel is left out and the report goes on.
    if (logger->showChannel1 == 1 && AddReportPage(false))
        DrawQ4LcdMuPage(logger, 0);
    if ((d->U32(status) & StatusHumidity) && logger->showChannel2 == 1 && AddReportPage(true))
        DrawQ4LcdMuPage(logger, 1);
    if (m_mainApp->m_settings.pdfstatus & PdfStatus::DataPages)
        AddDataTable_q4LcdMu(logger, rows);
    // A file without a page is no PDF a viewer opens.
    if (m_document->PageCount() == 0) {
        m_reportError = tr("No channel of this logger is shown: the report would have no page.");
        DiscardFrame();
        return false;
    }
    return CloseReportFrame(path);
}

void CPdf::DrawQ4LcdMuPage(loggerStruct *logger, int channel)
{
    const Cq4LcdMu *d = logger->m_q4LcdMu;
    const settingStruct &settings = m_mainApp->m_settings;
    const bool humidity = channel == 1;
    const bool celsius = settings.modeCelsius;
    const bool japanese = Language() == 9;
    const int W = m_width;
    const int H = m_height;
    // The tabs bring the bars into one column: English labels of up to 11 characters take three,
    // those of 12 to 16 two, and longer ones one. A new label needs the string that suits its
    // length.
    const QString S1 = QStringLiteral("\t|\t"), S2 = QStringLiteral("\t\t|\t"), S3 = QStringLiteral("\t\t\t|\t");

    const quint32 statusWord = d->U32(status);
    // The temperature block's word is read on the humidity page too, because the footer takes its
    // statement bit from there.
    const quint16 tempAlarmWord = d->U16(intTemp + alarmFlags);
    // The two channel blocks are laid out alike, so adding a field's offset to the block's start
    // reads that field for either channel.
    const int block = humidity ? intHum : intTemp;
    const quint16 alarmWord = d->U16(block + alarmFlags);
    // The header offset is qualified because the local of the same name would otherwise hide it in
    // its own initialiser.
    const qint64 interval = d->U32(q4LcdMuHeader::interval);
    // Counts are unsigned, as the header stores them.
    const int records = d->U16(nbRecord);
    // The header counts the readings of all channels together: 200 records on 2 channels are 100
    // samples each. A remainder is dropped, and a channel count of 0 gives 0 instead of a division
    // by zero.
    const int perChannel = logger->channelCount > 0 ? records / logger->channelCount : 0;
    const QString model = d->Text(strModel, strModelLength);
    const QString serial = d->Text(strSerial, strSerialLength);
    const quint16 sensors = d->U16(intTemp + sensorKind);

    // --- the device and configuration box ---
    QStringList lines;
    const bool userAdmin = settings.modeUAEnable != 0;
    lines << Shown(QT_TR_NOOP("Device Name:")) + S2 + CellText(model);
    if (!userAdmin) {
        // The humidity bit decides first, so the model's ending counts only for a logger without
        // it.
        const QString type = (statusWord & StatusHumidity)             ? Shown(QT_TR_NOOP("Multi-use Temp/Hum"))
                             : EndsWithAny(model, {"MuE", "TE", "T1"}) ? Shown(QT_TR_NOOP("Multi-use Ext.Temp."))
                                                                       : Shown(QT_TR_NOOP("Multi-use Int.Temp."));
        lines << Shown(QT_TR_NOOP("Device Type:")) + S2 + type;
    }
    lines << Shown(QT_TR_NOOP("Serial Number:")) + S2 + CellText(serial);
    lines << Shown(QT_TR_NOOP("Time Zone")) + S3
                 + QStringLiteral("GMT:%1 ").arg(ZoneText(d->U8(zoneCode), Shown(QT_TR_NOOP("DST"))));
    lines << FullFirmwareRow(d->U8(fwMajor), d->U8(fwMinor), char(d->U8(fwRevision)));
    lines << Shown(QT_TR_NOOP("Software Version:")) + S1 + QStringLiteral(VEXLO_VERSION);
    lines << Shown(QT_TR_NOOP("Trip Number:")) + S2 + QString::number(d->U16(currentTrip));
    // With a maximum of 0xFFFF there is no number of remaining trips to work out: the humidity
    // page then prints "Multiple", the temperature page the configured duration, which depends on
    // the channel count.
    if (d->U16(maxTrip) != 0xFFFF)
        lines << Shown(QT_TR_NOOP("Trips Remaining:")) + S2
                     + HeaderText::TripsRemaining(d->U16(maxTrip), d->U16(currentTrip));
    else if (humidity)
        lines << Shown(QT_TR_NOOP("Trips Remaining:")) + S2 + QStringLiteral("Multiple");
    else
        lines << Shown(QT_TR_NOOP("Conf. Trip Dur.:")) + S2 + CellText(d->ConfiguredDurationText(logger->channelCount));
    lines << Shown(QT_TR_NOOP("Temp. Unit:")) + S3
                 + (celsius ? Shown(QT_TR_NOOP("Celsius")) : Shown(QT_TR_NOOP("Fahrenheit")));
    if (!userAdmin)
        lines << FullRangeRow(d->S16(intTemp + rangeLow), d->S16(intTemp + rangeHigh), celsius);
    lines << Shown(QT_TR_NOOP("Battery:")) + S3
                 + HeaderText::BatteryText(d->U16(vBatt), d->TableLayout().batteryRule);
    // This is the number of samples per channel, not the header's sum; the cell stays empty when
    // the channel count is not positive.
    lines << Shown(QT_TR_NOOP("Total Records:")) + S2
                 + (logger->channelCount > 0 ? QString::number(perChannel) : QString());
    lines << Shown(QT_TR_NOOP("Sampling Rate:")) + S2 + FormatDateTimeToString(DurationOf(interval));
    lines << Shown(QT_TR_NOOP("Start Delay:")) + S2 + FormatDateTimeToString(DurationOf(d->U32(startDelay)));
    lines << FullStartStopRows(statusWord & kStartSet, Cq4LcdMu::Rtcc2DateTimeControl(d->Clock(startTime)),
                               statusWord & kStopSet, Cq4LcdMu::Rtcc2DateTimeControl(d->Clock(stopTime)),
                               japanese ? QStringLiteral("yyyyMMMdd hh:mm") : QStringLiteral("ddMMMyyyy hh:mm"));
    lines << FullConfiguredRows(d->Text(strName1, strName1Length), d->U8(confDate), d->U8(confDate + 1),
                                d->U8(confDate + 2));
    DrawGroupBox(135, H - 40, 215, 142, Shown(QT_TR_NOOP("Specification & Configuration")), lines, 100, 0, 0, 0, 18);

    // --- alarm table ---
    const FullReportAlarms alarms =
        FullAlarmFields(d, block + alarmLimit, block + alarmDelay, block + alarmTotal, block + alarmCounter);
    lines = FullAlarmRows(alarmWord, alarms.limits, alarms.delays, alarms.totals, alarms.counters, interval,
                          humidity);
    DrawGroupBox(W - 310, H - 40, 275, 55, Shown(QT_TR_NOOP("Alarms (Time above / below Alarms)")), lines, 30, 45, 65,
                 65, 18);

    // --- summary and statistics ---
    FullReportSummary summary;
    summary.humidity = humidity;
    summary.statusWord = statusWord;
    summary.status = StatusText(statusWord);
    // A recording with fewer records than channels has no duration.
    FullSummaryTimes(&summary, perChannel, interval, OffSpecRecords(alarms.counters), QDateTime(),
                     QDateTime());
    // The header's total is tested here, not the count per channel: one record on a two-channel
    // logger still prints its times although perChannel is 0.
    if (records != 0) {
        const rtccTimeDate start = d->Clock(startClock), stop = d->Clock(stopClock);
        // FullSummaryTimes was given invalid dates above because the two times are written here,
        // in the report's own form with the year first for Japanese.
        summary.firstTime =
            ReportTime(LoggerClock::RecordingStart(start, stop, perChannel, interval), japanese, true);
        summary.lastTime = ReportTime(LoggerClock::RecordingStop(start, stop, perChannel, interval), japanese, true);
    }
    summary.startedBy = StartedByText(statusWord);
    summary.memory = MemoryText(records, d->U16(nbRecordMax));
    // The extremes come from the page's own block, but mktValue is read from the temperature block
    // on both pages.
    FullSummaryStatistics(&summary, perChannel, d->S16(block + maxValue), d->S16(block + minValue), *logger, channel,
                          d->S16(intTemp + mktValue));
    summary.bookmarks = d->U8(bookmarkCount);
    lines = FullSummaryRows(summary);
    // These rows belong to the temperature page alone. The F0 number is padded to 7 characters
    // behind a plus sign: 0.5 gives "+ 0.5000", which loses its space, and -0.5 gives "+-0.5000",
    // which becomes "-0.5000".
    if (!humidity) {
        lines << FullStoppedByRow(statusWord, tempAlarmWord & AlarmStatement,
                                  QDate(2000 + d->U8(calDue + 2), d->U8(calDue + 1), d->U8(calDue)));
        // F0 in minutes, never converted to Fahrenheit.
        lines << QStringLiteral("F0\t|\t")
                     + QString::asprintf("+%7.4f", RecordFigures::F0Seconds(*logger, Celsius()) / 60.0)
                           .replace(QLatin1String("+-"), QLatin1String("-"))
                           .remove(QLatin1Char(' '))
                     + QStringLiteral(" min");
    }
    const QString summaryTitle = SummaryTitle(ReportTime(Clock::Now(), japanese, true));
    DrawGroupBox(W - 435, H - 104, 400, 78, summaryTitle, lines, 110, 85, 110, 95, humidity ? 17 : 18);

    // --- graph and alarm status ---
    DrawGraphBox_q4LcdMuFull(logger, 35, H - 190, W - 70, 380,
                             Shown(QT_TR_NOOP("Description:")) + QLatin1Char(' ')
                                 + d->Text(strDeviceDescription, strDeviceDescriptionLength),
                             nullptr, 600, 0, 0, channel);
    // The flags come from the page's own block, so each page shows the alarms of its channel.
    DrawAlarmBoxFull(W - 435, H - 40, 125, 55, alarmWord & 0x100, alarmWord & 0x200, alarmWord & 0x400,
                     alarmWord & 0x800);

    // --- footer ---
    CPdf::reportFooter footer;
    footer.accuracy = Q4LcdMuAccuracyText(sensors, humidity, model);
    footer.serial = serial;
    footer.reportSerial = logger->reportSerialNumber;
    // The statement case holds when its bit is set or the third calDate byte is 0. Within it only
    // firmware 6 or later turns the statement on, and the certificate is not set; the else belongs
    // to this outer test.
    if ((tempAlarmWord & AlarmStatement) || d->U8(calDate + 2) == 0)
        footer.statement = d->U8(fwMajor) >= 6;
    else
        footer.certificate = true;
    // A probe with its own identity has its own certificate.
    if (!humidity && EndsWithAny(model, {"TE", "T1"}) && (sensors & SensorExtProbe))
        footer.identifier = QString::asprintf("%08X", logger->probeId);
    DrawReportFooter(footer, humidity);
}

// The internal digital bits are tested first, so a sensor word of 0x06, which also has the probe
// bit, gets the internal sentence. With 0x02 alone the temperature page gets the sentence with the
// range up to +130°C.
QString CPdf::Q4LcdMuAccuracyText(quint16 sensors, bool humidity, const QString &model) const
{
    const QString createdBy =
        QLatin1Char(' ') + FooterShown(QT_TR_NOOP("File Created by:")) + QStringLiteral("VexloManager");
    QString accuracy;
    if (sensors & kInternalDigital)
        accuracy = humidity ? FooterShown(QT_TR_NOOP("This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH."))
                            : FooterShown(QT_TR_NOOP("This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a "
                                                     "resolution of 0.01°C (°F)."));
    else if ((sensors & kExternalNtc) && !humidity)
        accuracy = FooterShown(QT_TR_NOOP("This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C.")) + createdBy;
    else
        accuracy = FooterShown(QT_TR_NOOP("This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C.")) + createdBy;
    // The replacement comes after the translated parts are joined, so the lookup texts keep their
    // fixed word and the printed sentence names the actual model.
    return accuracy.replace(QStringLiteral("q4Lcd"), model);
}

// The tables go on by address, humidity rows included, since the data pages read both. The reason
// is filled only after a failed save; a null pdf returns false and leaves it untouched.
bool WriteQ4LcdMuFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                            QString *reason)
{
    if (!pdf)
        return false;
    const bool saved = pdf->Create_q4LcdMuFullPdf(logger, &rows, path);
    if (!saved && reason)
        *reason = pdf->m_reportError;
    return saved;
}
