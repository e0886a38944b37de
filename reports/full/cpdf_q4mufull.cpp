// CPdf: the full report of a q4Mu logger. Page 1 for the first channel and, for
// a humidity logger or a high-temperature model, page 2 for the second print the
// values of the driver's copy of the 784-byte header: configuration, alarms,
// summary, graph, alarm status and the footer with its statement and
// certificate links; data pages follow when the settings ask for them.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/headertext.h"
#include "loggers/common/modelrules.h"
#include "loggers/common/recordingclock.h"
#include "loggers/fullreports.h"
#include "loggers/q4mu/cq4mu.h"
#include "platform/clock.h"
#include "reports/full/fullreport.h"
#include "shared/tablerows.h"

using namespace q4MuHeader;

namespace {
// Option bits of the status word at 8: a start or a stop time is programmed.
constexpr quint32 kStartSet = 0x08, kStopSet = 0x10;
// Alarm word bits 8-11: levels EH, H, L, EL reached.
constexpr quint16 kReachedEH = 0x100, kReachedH = 0x200, kReachedL = 0x400, kReachedEL = 0x800;
}  // namespace

// Facts about the logger that Create_q4MuFullPdf works out once and hands unchanged to each page,
// so the device type, alarm table, summary and footer of both pages choose their wording and rows
// from the same answers. highTemperature and firmware6 are never both true; calibrationDue can go
// with either of them.
struct CPdf::q4MuReportCase {
    QString model;        // header model name
    bool highTemperature = false;
    bool firmware6 = false;     // the newer sensor generation of the models that are not HT
    bool humidity = false;      // status bit 26
    bool calibrationDue = false;  // the logger has a calibration certificate of its own
};

QString CPdf::Q4MuZoneText(quint8 zone) const
{
    return QStringLiteral("GMT:%1 ").arg(ZoneText(zone, Shown(QT_TR_NOOP("DST"))));
}

// Picks the source text only, marked for translation; Q4MuDeviceTypeText passes it through Shown.
// The order of the tests matters: a high-temperature model is settled before its name is searched,
// and the humidity flag counts only for names that contain "Mu".
const char *CPdf::Q4MuDeviceType(const QString &model, bool humidity)
{
    if (ModelRules::IsHighTemperatureModel(model))
        return QT_TR_NOOP("Multi-use High Temp.");
    // The search is case-sensitive. A name without "Mu" is single use even when the humidity flag
    // is set.
    if (!model.contains(QLatin1String("Mu")))
        return QT_TR_NOOP("Single use Int.Temp.");
    return humidity ? QT_TR_NOOP("Multi-use Int.Temp/Hum") : QT_TR_NOOP("Multi-use Int.Temp.");
}

// Gives the source text marked for translation; DrawQ4MuPage passes it through FooterShown and
// appends the creator's name.
const char *CPdf::Q4MuHighTemperatureAccuracy()
{
    return QT_TR_NOOP("This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution "
                      "of 0.01°C (°F).");
}

QString CPdf::Q4MuDeviceTypeText(const QString &model, bool humidity) const
{
    return Shown(Q4MuDeviceType(model, humidity));
}

// Gives exactly one row in each case, so the rows below keep their place. 0xFFFF in allowed means
// no trip limit; any other value, 0 included, goes to TripsRemaining. With 0xFFFF the first page
// prints the configured duration under another label, and the second page prints "Multiple".
QString CPdf::Q4MuTripsRow(quint16 trip, quint16 allowed, bool secondPage, const QString &durationText) const
{
    const QString S2 = QStringLiteral("\t\t|\t");
    if (allowed != 0xFFFF)
        return Shown(QT_TR_NOOP("Trips Remaining:")) + S2 + HeaderText::TripsRemaining(allowed, trip);
    if (secondPage)
        return Shown(QT_TR_NOOP("Trips Remaining:")) + S2 + QStringLiteral("Multiple");
    return Shown(QT_TR_NOOP("Conf. Trip Dur.:")) + S2 + CellText(durationText);
}

// Runs the report in a fixed order: gather the facts, open the frame, draw the one or two channel
// pages, append the data pages, then close the frame to path. The result is that of the last step,
// unless a pointer is null or the frame does not open. rows may be null, as AddDataTable_q4Mu then
// adds nothing.
bool CPdf::Create_q4MuFullPdf(loggerStruct *logger, const tableListStruct *rows, const QString &path)
{
    // Cleared before the first check, so that a failure here cannot hand WriteQ4MuFullReport the
    // message of an earlier report.
    m_reportError.clear();
    if (!logger || !logger->m_q4Mu || !m_mainApp)
        return false;
    const Cq4Mu *d = logger->m_q4Mu;
    q4MuReportCase report;
    report.model = d->Text(modelName, modelNameLength);
    report.highTemperature = ModelRules::IsHighTemperatureModel(report.model);
    // The firmware number alone is not enough: a high-temperature model with major version 6 or
    // above still counts as false here, which keeps the footer's sensor sentences apart.
    report.firmware6 = !report.highTemperature && d->U8(firmwareMajor) >= 6;
    report.humidity = d->U32(status) & StatusHumidity;
    const QString &name = logger->modelName;
    // The two prefixes rule out whole families of names, while "q4" must match exactly: "q4Mu"
    // passes this test and "q4" does not. The flag comes from the first channel's alarm word and
    // holds for both pages.
    report.calibrationDue = !name.startsWith(QLatin1String("tarvi")) && !name.startsWith(QLatin1String("PexaMu"))
                            && name != QLatin1String("q4")
                            && !(d->U16(intTemp + q4MuChannel::alarmFlags) & q4MuChannel::AlarmStatementOfAccuracy);

    if (!OpenReportFrame(reportWriter::q4MuFull)) {
        DiscardFrame();
        return false;
    }
    // A page that cannot be added is not drawn, but the run goes on and CloseReportFrame still
    // gives the result.
    if (AddReportPage(false))
        DrawQ4MuPage(logger, report, false);
    // The second page shows a channel the logger records: humidity, or the
    // ambient sensor of a high-temperature model that has it fitted.
    if (d->SecondPage() != Cq4Mu::SecondPageKind::None && AddReportPage(true))
        DrawQ4MuPage(logger, report, true);
    if (m_mainApp->m_settings.pdfstatus & PdfStatus::DataPages)
        AddDataTable_q4Mu(logger, rows);
    return CloseReportFrame(path);
}

// Draws either page with one layout; only the channel's block, some rows and the footer text
// differ. The boxes are fitted to each other: configuration runs from H - 40 down 142 points to H
// - 182, the summary from H - 104 down 78 to the same edge, and the graph starts 8 points below at
// H - 190. Changing one height means moving its neighbours.
void CPdf::DrawQ4MuPage(loggerStruct *logger, const q4MuReportCase &report, bool secondPage)
{
    const Cq4Mu *d = logger->m_q4Mu;
    const settingStruct &settings = m_mainApp->m_settings;
    const int W = m_width;
    const int H = m_height;
    const QString S1 = QStringLiteral("\t|\t"), S2 = QStringLiteral("\t\t|\t"), S3 = QStringLiteral("\t\t\t|\t");
    const quint32 statusWord = d->U32(status);
    const int channel = secondPage ? 1 : 0;
    const quint16 alarmWord = d->U16(Cq4Mu::Ch(channel, q4MuChannel::alarmFlags));
    const qint64 interval = d->U32(samplingInterval);
    const int records = d->U16(recNb);
    const QString serial = d->Text(serialNumber, serialNumberLength);
    const bool userAdmin = settings.modeUAEnable != 0;

    // --- specification and configuration ---
    QStringList lines;
    lines << Shown(QT_TR_NOOP("Device Name:")) + S2 + CellText(report.model);
    // With modeUAEnable set, the device type row here and the range row further down are both left
    // out, so the list is two rows shorter.
    if (!userAdmin)
        lines << Shown(QT_TR_NOOP("Device Type:")) + S2 + Q4MuDeviceTypeText(report.model, report.humidity);
    lines << Shown(QT_TR_NOOP("Serial Number:")) + S2 + CellText(serial);
    lines << Shown(QT_TR_NOOP("Time Zone")) + S3 + Q4MuZoneText(d->U8(timeZone));
    lines << FullFirmwareRow(d->U8(firmwareMajor), d->U8(firmwareMinor), char(d->U8(firmwareRevision)));
    // QStringLiteral accepts only a string literal, so the version macro must expand to one.
    lines << Shown(QT_TR_NOOP("Software Version:")) + S1 + QStringLiteral(VEXLO_VERSION);
    lines << Shown(QT_TR_NOOP("Trip Number:")) + S2 + QString::number(d->U16(currentTrip));
    lines << Q4MuTripsRow(d->U16(currentTrip), d->U16(maxTrip), secondPage,
                          d->ConfiguredDurationText(logger->channelCount));
    lines << Shown(QT_TR_NOOP("Temp. Unit:")) + S3
                 + (settings.modeCelsius ? Shown(QT_TR_NOOP("Celsius")) : Shown(QT_TR_NOOP("Fahrenheit")));
    if (!userAdmin)
        lines << FullRangeRow(d->S16(intTemp + q4MuChannel::rangeLow), d->S16(intTemp + q4MuChannel::rangeHigh),
                              settings.modeCelsius);
    lines << Shown(QT_TR_NOOP("Battery:")) + S3
                 + HeaderText::BatteryText(d->U16(batteryVoltage), d->TableLayout().batteryRule);
    // The header counts the readings of all channels together: 1001 records on two channels print
    // as 500, the odd one being dropped. Without channels the value stays blank instead of
    // dividing by zero.
    lines << Shown(QT_TR_NOOP("Total Records:")) + S2
                 + (logger->channelCount > 0 ? QString::number(records / logger->channelCount) : QString());
    lines << Shown(QT_TR_NOOP("Sampling Rate:")) + S2 + FormatDateTimeToString(DurationOf(interval));
    lines << Shown(QT_TR_NOOP("Start Delay:")) + S2 + FormatDateTimeToString(DurationOf(d->U32(startDelay)));
    // Both clocks are decoded in any case; the option bits go along to say whether a start or stop
    // time is programmed.
    lines << FullStartStopRows(statusWord & kStartSet, Cq4Mu::Rtcc2DateTimeControl(d->Clock(startTime)),
                               statusWord & kStopSet, Cq4Mu::Rtcc2DateTimeControl(d->Clock(stopTime)));
    lines << FullConfiguredRows(d->Text(startedBy, startedByLength), d->U8(configDate), d->U8(configDate + 1),
                                d->U8(configDate + 2));
    DrawGroupBox(135, H - 40, 215, 142, Shown(QT_TR_NOOP("Specification & Configuration")), lines, 100, 0, 0, 0, 16);

    // --- alarm table: the ambient channel of a high-temperature model is a
    // temperature like the first ---
    const int block = Cq4Mu::Ch(channel, 0);
    const FullReportAlarms alarms =
        FullAlarmFields(d, block + q4MuChannel::alarmLimit, block + q4MuChannel::alarmDelay,
                        block + q4MuChannel::alarmTotal, block + q4MuChannel::alarmCounter);
    // The last argument is true only on a humidity page.
    lines = FullAlarmRows(alarmWord, alarms.limits, alarms.delays, alarms.totals, alarms.counters, interval,
                          secondPage && !report.highTemperature);
    DrawGroupBox(W - 310, H - 40, 275, 55, Shown(QT_TR_NOOP("Alarms (Time above / below Alarms)")), lines, 30, 45, 65,
                 65, 16);

    // --- summary and statistics ---
    const QString summaryTitle = SummaryTitle(Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")));
    DrawGroupBox(W - 435, H - 104, 400, 78, summaryTitle, Q4MuSummaryRows(logger, report, secondPage), 110, 85, 110,
                 95, secondPage ? 17 : 16);

    // --- graph and alarm status ---
    DrawGraphBox_q4MuFull(
        logger, 35, H - 190, W - 70, 380,
        Shown(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + d->Text(description, descriptionLength), nullptr, 600, 0,
        0, channel);
    // Each argument is the masked bit of this page's own channel: an alarm word of 0x300 passes EH
    // and H as nonzero, L and EL as zero. The box ends at W - 310, where the alarm table begins.
    DrawAlarmBoxFull(W - 435, H - 40, 125, 55, alarmWord & kReachedEH, alarmWord & kReachedH, alarmWord & kReachedL,
                     alarmWord & kReachedEL);

    // --- footer ---
    CPdf::reportFooter footer;
    // The first page shows the first sensor: a high-temperature model's probe
    // has its own accuracy and range, beyond the internal sensor's +80 °C.
    QString accuracy;
    // The order decides the sentence. On the first page the high-temperature text comes before the
    // firmware one; on the second the calibration text wins, so a calibrated logger with firmware
    // 6 gets no humidity accuracy sentence there.
    if (!secondPage && report.highTemperature)
        accuracy = FooterShown(Q4MuHighTemperatureAccuracy()) + QLatin1Char(' ')
                   + FooterShown(QT_TR_NOOP("File Created by:")) + QStringLiteral("VexloManager");
    else if (!secondPage && report.firmware6)
        accuracy = FooterShown(
            QT_TR_NOOP("This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), "
                       "Response time (T63%) 2s and a resolution of 0.01°C (°F)."));
    else if (!secondPage)
        accuracy = FooterShown(QT_TR_NOOP(
                       "This q4Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) "
                       "and a resolution of 0.01°C (°F)."))
                   + QLatin1Char(' ') + FooterShown(QT_TR_NOOP("File Created by:")) + QStringLiteral("VexloManager");
    else if (report.calibrationDue)
        accuracy = FooterShown(
            QT_TR_NOOP("This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) "
                       "and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Vexlo."));
    else if (report.firmware6)
        accuracy = FooterShown(
            QT_TR_NOOP("This q4Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time "
                       "(T63%) 4s and a resolution of 0.01 %RH."));
    else
        accuracy = FooterShown(
            QT_TR_NOOP("This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) "
                       "and a resolution of 0.01°C (°F)."));
    // The sentences carry a fixed name that is swapped for the header's model here, "q4Mu" on the
    // first page and "q4Lcd" on the second. The swap follows FooterShown, so its text must still
    // hold that exact name for the model to appear.
    footer.accuracy = accuracy.replace(secondPage ? QStringLiteral("q4Lcd") : QStringLiteral("q4Mu"), report.model);
    footer.serial = serial;
    footer.reportSerial = logger->reportSerialNumber;
    footer.statement = report.highTemperature || report.firmware6;
    footer.certificate = report.calibrationDue;
    DrawReportFooter(footer, secondPage);
}

// Fills one summary from the channel's block and lets FullSummaryRows lay it out, then adapts the
// end of the list: humidity pages take it as it is, other models gain a stopped-by row, and
// high-temperature models keep four rows and get their own last ones.
QStringList CPdf::Q4MuSummaryRows(loggerStruct *logger, const q4MuReportCase &report, bool secondPage) const
{
    const Cq4Mu *d = logger->m_q4Mu;
    const int channel = secondPage ? 1 : 0;
    const quint32 statusWord = d->U32(status);
    const int records = d->U16(recNb);
    const int perChannel = logger->channelCount > 0 ? records / logger->channelCount : 0;
    // Humidity only on the second page of a humidity logger; the ambient channel
    // of a high-temperature model is a temperature.
    const bool humidity = secondPage && !report.highTemperature;
    // Reads signed values, as temperatures can lie below zero: a raw 0xFF38 comes out as -200.
    auto field = [d, channel](int offset) { return d->S16(Cq4Mu::Ch(channel, offset)); };
    FullReportSummary summary;
    summary.humidity = humidity;
    summary.statusWord = statusWord;
    summary.status = StatusText(statusWord);
    FullSummaryStatistics(&summary, perChannel, field(q4MuChannel::maxValue), field(q4MuChannel::minValue), *logger,
                          channel, field(q4MuChannel::mkt));
    summary.bookmarks = d->U8(bookmarkCount);
    summary.startedBy = StartedByText(statusWord);
    summary.memory = MemoryText(records, d->U16(recNbMax));
    // Counters are unsigned.
    qint64 counters[4] = {};
    // The four counters are 16-bit words in a row, hence the step of 2. Read through field, a
    // count of 40000 would turn into -25536.
    for (int level = 0; level < 4; ++level)
        counters[level] = d->U16(Cq4Mu::Ch(channel, q4MuChannel::alarmCounter + 2 * level));
    const qint64 offSpec = OffSpecRecords(counters);
    // Both clocks get the same year treatment first, since the recording's start and its stop are
    // each worked out from the pair, the reading count and the interval.
    const rtccTimeDate start = LoggerClock::YearByDigits(d->Clock(recStartTime));
    const rtccTimeDate stop = LoggerClock::YearByDigits(d->Clock(recStopTime));
    const qint64 step = d->U32(samplingInterval);
    FullSummaryTimes(&summary, perChannel, step, offSpec, LoggerClock::RecordingStart(start, stop, perChannel, step),
                     LoggerClock::RecordingStop(start, stop, perChannel, step));
    // The summary must be complete by now; fields set after this call would not reach the rows.
    QStringList lines = FullSummaryRows(summary);
    if (humidity)
        return lines;
    // Stored as day, month and two-digit year: 15, 6, 27 gives 15 June 2027. Three zero bytes give
    // an invalid QDate, which the last row below has to handle.
    const QDate due(2000 + d->U8(calDueDate + 2), d->U8(calDueDate + 1), d->U8(calDueDate));
    if (!report.highTemperature) {
        lines << FullStoppedByRow(statusWord, !report.calibrationDue, due);
        return lines;
    }
    // A high-temperature model has no bookmark row; its calibration date stands
    // alone in the last row, day first with slashes on the first page.
    const QString S3 = QStringLiteral("\t\t\t|\t"), S4 = QStringLiteral("\t\t\t\t|\t"), S1 = QStringLiteral("\t|\t");
    // Keeps the first four shared rows; the start, stop and memory values are then set again in
    // rows of this model's own.
    lines = lines.mid(0, 4);
    lines << Shown(QT_TR_NOOP("Started by:")) + S4 + summary.startedBy + S1 + Shown(QT_TR_NOOP("Stopped Time:")) + S3
                 + summary.lastTime;
    lines << Shown(QT_TR_NOOP("Stopped by:")) + S4 + StoppedByText(statusWord) + S1 + Shown(QT_TR_NOOP("Memory Used:"))
                 + S3 + summary.memory;
    if (report.calibrationDue) {
        const QString dueText = !due.isValid() ? QString()
                                : secondPage   ? DayMonthYear(due)
                                               : due.toString(QStringLiteral("dd/MM/yyyy"));
        // Only a date after today is printed plain. One that falls today, has passed or is invalid
        // gets the mark, and an invalid one leaves the value blank beside its label. The mark is
        // repeated because label and date are separate cells.
        const QString red = due.isValid() && due > Clock::Now().date() ? QString() : QStringLiteral("[R][B]");
        lines << QStringLiteral("\t\t\t\t|\t\t|\t") + red + Shown(QT_TR_NOOP("Calibration due:")) + S1 + red + dueText;
    }
    return lines;
}

// Sets reason only when the report itself fails: it is left untouched on success and when pdf is
// null. A null logger yields an empty reason, because the error text was cleared and none was set.
bool WriteQ4MuFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                         QString *reason)
{
    if (!pdf)
        return false;
    const bool saved = pdf->Create_q4MuFullPdf(logger, &rows, path);
    if (!saved && reason)
        *reason = pdf->m_reportError;
    return saved;
}
