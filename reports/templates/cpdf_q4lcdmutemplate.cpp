// CPdf: the logger-side template of a q4LcdMu logger: page 1 for the
// temperature, page 2 for the humidity of a logger with a humidity sensor.
// Everything known at configuration time is printed; everything the logger
// knows later is a placeholder ("xx", filler, its total length) or a mark that
// the configure command's field search finds in the file and records in the
// header, page 2's after page 1's, so the order of the content streams is part
// of the contract. With the Chinese interface the page fonts are CID fonts and
// every text stands in the file as a hexadecimal string.
#include "reports/engine/cpdf.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "loggers/common/templatelabels.h"
#include "loggers/loggertemplatewriters.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "reports/templates/templaterows.h"
#include "shared/loggerstruct.h"

using namespace q4LcdMuHeader;
using TemplateLabels::DrawnText;
using TemplateRows::Row;

namespace {

// Draws the template from the header fields the driver reads out, with one lambda that serves both
// pages and switches between the temperature and the humidity block of the header. Each call draws
// the boxes from the configuration down to the footer, stores the graph's keys in the driver and
// appends the page's searched labels to a list. DrawTemplatePages receives the lambda and that
// list together. The drawn rows and the listed labels depend on the same conditions, so the two
// must be changed together.
constexpr int kHumidityLimitsBlock = intHum;
// Sensor-kind bits of byte 68: external NTC probe, internal digital sensors.
constexpr quint8 kSensorNtcProbe = 0x02;
// Two bits in one mask: a test against it succeeds when either is set.
constexpr quint8 kSensorInternal = 0x0C;

}  // namespace

void WriteQ4LcdMuLoggerTemplate(CPdf *pdf, loggerStruct *logger, const QString &path)
{
    pdf->Create_q4LcdMuPdf(logger, path);
}

// Values that both pages share are read once here, before any page is drawn. Without a logger or
// its driver the condition handed to BeginReportTemplate is false.
void CPdf::Create_q4LcdMuPdf(loggerStruct *logger, const QString &path)
{
    // The logger is tested before its member is read, and the return has to come before d is taken
    // from it.
    if (!BeginReportTemplate(logger && logger->m_q4LcdMu, QStringLiteral("q4LcdMu"), reportWriter::q4LcdMuTemplate))
        return;
    Cq4LcdMu *d = logger->m_q4LcdMu;
    const settingStruct &settings = Settings();
    const bool celsius = settings.modeCelsius;
    const bool userAdmin = settings.modeUAEnable != 0;
    // CID fonts: texts as hexadecimal strings, searched labels in the code table's form.
    const bool hex = Language() == 0;
    // Rows the logger completes are written through label, fixed rows through DrawnText.
    // SearchedLabels gets the same function, so that a label is listed in the form in which it is
    // drawn.
    const TemplateRows::LabelText label = hex ? TemplateLabels::CodeTableLabel : TemplateLabels::SearchLabel;
    const int W = m_width;
    const int H = m_height;
    const quint8 options = d->U8(status);
    // Bit 2 of the fourth status byte is bit 26 of the whole word (3 x 8 + 2) when the lowest byte
    // comes first.
    const bool humidityLogger = d->U8(status + 3) & 0x04;
    // Read from the temperature block for both pages, so the choice between statement and
    // certificate cannot differ between them.
    const quint16 alarmWord = d->U16(intTemp + alarmFlags);
    const bool statement = alarmWord & AlarmStatement;
    const qint64 samplingInterval = d->U32(interval);
    const quint16 trips = d->U16(maxTrip);
    const quint8 sensors = d->U8(intTemp + sensorKind);
    const QString model = d->Text(strModel, strModelLength);
    const QString serial = d->Text(strSerial, strSerialLength);
    const QString description = d->Text(strDeviceDescription, strDeviceDescriptionLength);
    const QString user = userAdmin ? d->ConfiguredByName() : QString();
    const QString tab = QStringLiteral("\t|\t");

    QList<TemplatePageKeys> pages;
    auto drawPage = [&](bool humidityPage) {
        // Both blocks are read with the same offsets for range, limits, delays and totals; only
        // this base changes.
        const int block = humidityPage ? kHumidityLimitsBlock : intTemp;
        // --- configuration box ---
        QString deviceType;
        // With user administration the type stays empty.
        if (!userAdmin) {
            // The humidity test comes first, so a humidity logger whose model ends in "TE" is
            // still named Temp/Hum.
            if (humidityLogger)
                deviceType = DrawnText(QT_TR_NOOP("Multi-use Temp/Hum"));
            else if (model.endsWith(QLatin1String("MuE")) || model.endsWith(QLatin1String("TE"))
                     || model.endsWith(QLatin1String("T1")))
                deviceType = DrawnText(QT_TR_NOOP("Multi-use Ext.Temp."));
            else
                deviceType = DrawnText(QT_TR_NOOP("Multi-use Int.Temp."));
        }
        QStringList lines = TemplateRows::IdentityRows(
            {model, deviceType, serial, d->U8(zoneCode), d->U8(fwMajor), d->U8(fwMinor), d->U8(fwRevision)});
        lines << Row(DrawnText(QT_TR_NOOP("Software Version:")), QStringLiteral(VEXLO_VERSION));
        lines << Row(label(QT_TR_NOOP("Trip Number:")), QStringLiteral("xx005"));
        // 0xFFFF stands for no trip limit. Only a limited logger gets a placeholder to count down
        // in; otherwise the row is fixed text and goes through DrawnText. The call to
        // SearchedLabels below repeats this condition, and if the two differed, a label would be
        // listed that the page does not hold, or the reverse.
        if (trips != 0xFFFF)
            lines << Row(label(QT_TR_NOOP("Trips Remaining:")), QStringLiteral("xx005"));
        else if (humidityPage)
            lines << Row(DrawnText(QT_TR_NOOP("Trips Remaining:")), QStringLiteral("Multiple"));
        else  // the duration the logger records: its count of samples at its interval
            lines << Row(DrawnText(QT_TR_NOOP("Conf. Trip Dur.:")),
                         CellText(d->ConfiguredDurationText(logger->channelCount)));
        lines << Row(DrawnText(QT_TR_NOOP("Temp. Unit:")),
                     celsius ? DrawnText(QT_TR_NOOP("Celsius")) : DrawnText(QT_TR_NOOP("Fahrenheit")));
        // Humidity limits are printed as the header holds them, while the temperature range also
        // depends on the display unit and so goes through RangeText.
        if (!userAdmin && humidityPage)
            lines << Row(DrawnText(QT_TR_NOOP("Hum. Range:")),
                         QStringLiteral("%1 to +%2 %RH").arg(d->S16(block + rangeLow)).arg(d->S16(block + rangeHigh)));
        else if (!userAdmin)
            lines << Row(DrawnText(QT_TR_NOOP("Temp. Range:")),
                         TemplateRows::RangeText(d->S16(block + rangeLow), d->S16(block + rangeHigh), celsius));
        lines << Row(label(QT_TR_NOOP("Battery:")), QStringLiteral("xx       012"));
        lines << Row(label(QT_TR_NOOP("Total Records:")), QStringLiteral("xx005"));
        lines << TemplateRows::TimingRows(*this, samplingInterval, d->U32(startDelay), options,
                                          Cq4LcdMu::Rtcc2DateTimeControl(d->Clock(startTime)),
                                          Cq4LcdMu::Rtcc2DateTimeControl(d->Clock(stopTime)),
                                          QStringLiteral("ddMMMyyyy hh:mm"));
        // These two rows come in where the range row above is left out.
        if (userAdmin) {
            lines << Row(DrawnText(QT_TR_NOOP("Configured by:")), CellText(user));
            lines << Row(DrawnText(QT_TR_NOOP("Configured on:")), DayMonthYear(d->ConfiguredZoneNow().date()));
        }
        DrawGroupBox(135, H - 40, 215, 142, DrawnText(QT_TR_NOOP("Specification & Configuration")), lines, 100, 0,
                     0, 0, 18);

        // --- alarm settings ---
        const quint16 word = d->U16(block + alarmFlags);
        // Bit n of the alarm word switches level n on, and its 16-bit values lie 2 bytes apart:
        // level 3 has its limit at alarmLimit + 6.
        TemplateRows::AlarmLevel levels[4];
        for (int level = 0; level < 4; ++level)
            levels[level] = {(word & (1u << level)) != 0, d->S16(block + alarmLimit + 2 * level),
                             d->U16(block + alarmDelay + 2 * level), d->U16(block + alarmTotal + 2 * level)};
        DrawGroupBox(W - 310, H - 40, 275, 55, DrawnText(QT_TR_NOOP("Alarms (Time above / below Alarms)")),
                     TemplateRows::AlarmRows(*this, levels, samplingInterval, humidityPage, label), 30, 45, 65, 65, 18);

        // --- summary: label and placeholder pairs, then the calibration due date ---
        lines = TemplateRows::SummaryRows(humidityPage, label);
        // The closing separator leaves room for the calibration pair in the same row; with a
        // statement that half stays empty.
        QString stoppedBy = TemplateRows::Pair(QT_TR_NOOP("Stopped by:"), "xx           016", label) + tab;
        if (!statement) {
            // The bytes are day, month and year since 2000: 15, 6, 30 is 15 June 2030.
            const QDate due(2000 + d->U8(calDue + 2), d->U8(calDue + 1), d->U8(calDue));
            // Within this block the name hides the label function of the page.
            const QString label = DrawnText(QT_TR_NOOP("Calibration due:"));
            // Only a date after today is printed plain; one that falls due today already gets the
            // marks, in both cells. A year byte of 0 means no date is set, and the pair is left
            // out.
            if (due.isValid() && due > d->ConfiguredZoneNow().date())
                stoppedBy += label + tab + DayMonthYear(due);
            else if (d->U8(calDue + 2) != 0)
                stoppedBy += QStringLiteral("[R][B]") + label + tab + QStringLiteral("[R][B]") + DayMonthYear(due);
        }
        lines << stoppedBy;
        DrawGroupBox(W - 435, H - 104, 400, 78, TemplateRows::SummaryTitle(hex, label), lines, 110, 85, 110, 95, 17);

        // --- graph, its keys to the driver ---
        int samples[600];
        // The size passed must match the length of samples.
        const QStringList keys = DrawGraphBox_q4LcdMu(
            logger, 35, H - 190, W - 70, 380, DrawnText(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + description,
            samples, 600, d->S16(block + rangeLow), d->S16(block + rangeHigh), humidityPage ? 1 : 0, model);
        // With fewer than three keys the driver's members keep what they held.
        if (keys.size() >= 3) {
            (humidityPage ? d->m_curveSnippet2 : d->m_curveSnippet) = keys.at(0);
            (humidityPage ? d->m_histBarSnippet2 : d->m_histBarSnippet) = keys.at(1);
            (humidityPage ? d->m_bookmarkSnippet2 : d->m_bookmarkSnippet) = keys.at(2);
            // The humidity page stores its own first key in this same member, so whichever page is
            // drawn later decides its value.
            if (!humidityPage && keys.size() >= 4)
                d->m_curveSnippet2 = keys.at(3);
        }
        // A humidity page has ten value divisions: GY0 to GYA.
        const bool highTemperature = model.endsWith(QLatin1String("HT")) || model.endsWith(QLatin1String("Kalder"));
        // Ten divisions have eleven boundaries, hence 11 marks; models ending in "HT" or "Kalder"
        // keep 13 on the humidity page too.
        pages << TemplatePageKeys{TemplateRows::SearchedLabels(humidityPage, trips != 0xFFFF, true, label), keys, 1,
                                  humidityPage && !highTemperature ? 11 : 13, false};

        DrawAlarmBox(W - 435, H - 40, 125, 55, false, false, false, false);

        // --- footer: accuracy sentence, then the statement or the certificate link ---
        reportFooter footer;
        // The order matters: a logger with both the internal and the probe bits set gets the
        // internal sentence. On a humidity page with a statement but no internal sensor bit, the
        // sentence stays empty.
        if (!humidityPage && (sensors & kSensorInternal))
            footer.accuracy = DrawnText(QT_TR_NOOP("This q4Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a "
                                                   "resolution of 0.01°C (°F)."));
        else if (!humidityPage && (sensors & kSensorNtcProbe))
            footer.accuracy = DrawnText(QT_TR_NOOP("This q4Lcd has an accuracy of ±0.3°C from -40°C to +130°C."));
        else if (!humidityPage)
            footer.accuracy = DrawnText(QT_TR_NOOP("This q4Lcd has an accuracy of ±0.3°C from -40°C to +80°C."));
        else if (statement && (sensors & kSensorInternal))
            footer.accuracy = DrawnText(QT_TR_NOOP("This q4Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH."));
        else if (!statement)
            footer.accuracy = DrawnText(QT_TR_NOOP("This q4Lcd with an accuracy of +/-0.2°C from -40°C to +80°C "
                                                   "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) "
                                                   "has been calibrated in the calibration chamber of Vexlo."));
        // Runs after translation, so each translated sentence has to keep the word "q4Lcd"
        // unchanged for the model to appear in it.
        footer.accuracy.replace(QStringLiteral("q4Lcd"), model);
        footer.serial = serial;
        footer.reportSerial = logger->reportSerialNumber;
        // A calibration year of 0 means no calibration date, and the footer then takes the
        // statement branch even without the statement flag.
        if (statement || d->U8(calDate + 2) == 0) {
            // Firmware before 6 has no statement document to link to.
            footer.statement = d->U8(fwMajor) >= 6;
        } else {
            footer.certificate = true;
            const bool probe = (model.endsWith(QLatin1String("TE")) || model.endsWith(QLatin1String("T1")))
                               && (sensors & SensorExtProbe);
            // Always eight digits: a probe id of 0x1A2B is printed as "00001A2B". The humidity
            // page leaves it out, as the id belongs to the temperature probe.
            if (probe && !humidityPage)
                footer.identifier = QString::asprintf("%08X", logger->probeId);
        }
        DrawReportFooter(footer, humidityPage);
    };

    // drawPage refers to the locals above, so it can only be used while this method runs.
    DrawTemplatePages(path, humidityLogger, drawPage, pages, model, serial, description, user, hex);
}
