// CPdf: the full report of a q4Lcd logger. Page 1 prints every logger value
// from the driver's copy of the 512-byte header: specification, alarms, alarm
// status, summary, graph and the certificate footer; data pages follow when the
// settings ask for them.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "platform/clock.h"
#include "reports/engine/pdfdocument.h"
#include "views/tablerows.h"

#include <QLocale>
#include <QUrl>

using namespace q4LcdHeader;

namespace {

// Status and option bits of the header word at 8.
constexpr quint32 kRecording = 0x01, kStartSet = 0x08, kStopSet = 0x10, kReady = 0x20, kStopped = 0x40,
                  kStartDelay = 0x80, kStopButton = 0x10000, kStopCount = 0x20000, kStopTimer = 0x40000,
                  kStopMemory = 0x80000, kStopReset = 0x100000, kStartButton = 0x200000, kStartTimer = 0x400000,
                  kStartTemperature = 0x800000;
constexpr quint16 kStatementOfAccuracy = 0x20;

// Seconds into the duration form of the formatters, in 64 bits: 1 January 2000
// plus the whole days, the rest as the time of day.
QDateTime Duration(qint64 seconds)
{
    qint64 days = seconds / 86400;
    qint64 rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return QDateTime(QDate(2000, 1, 1).addDays(days), QTime(0, 0).addSecs(int(rest)));
}

QString BatteryText(int v)
{
    if (v >= 300)
        return QString::asprintf("%d.%02dV - 100%%", v / 100, v % 100);
    if (v < 260)
        return QString::asprintf("%d.%02dV -   0%%", v / 100, v % 100);
    const int percent = v >= 290 ? 100 : v >= 280 ? 75 : v >= 270 ? 50 : 25;
    return QString::asprintf("%d.%02dV - %3d%%", 2, v % 100, percent);
}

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

    const quint32 status = d->U32(q4LcdHeader::status);
    const quint16 alarmWord = d->U16(alarmFlags);
    const qint64 interval = d->U32(q4LcdHeader::interval);
    const int records = d->U16(nbRecord);
    const QString model = d->Text(strModel, strModelLength);
    const QString serial = d->Text(strSerial, strSerialLength);

    // --- specification box ---
    QStringList lines;
    const bool userAdmin = settings.modeUAEnable != 0;
    lines << tr("Device Name:") + QStringLiteral("\t\t|\t") + CellText(model);
    if (!userAdmin)
        lines << tr("Device Type:") + QStringLiteral("\t\t|\t") + tr("Single use Int.Temp.");
    lines << tr("Serial Number:") + QStringLiteral("\t\t|\t") + CellText(serial);
    lines << tr("Time Zone") + QStringLiteral("\t\t\t|\t")
                 + QStringLiteral("GMT:%1 ").arg(ZoneText(d->U8(zoneCode), tr("DST")));
    const char revision = char(d->U8(fwRevision));
    lines << tr("Firmware Version:") + QStringLiteral("\t|\t")
                 + QString::asprintf("%d.%02d", d->U8(fwMajor), d->U8(fwMinor))
                 + (revision >= 0x20 && revision < 0x7F ? QString(QLatin1Char(revision)) : QString());
    lines << tr("Software Version:") + QStringLiteral("\t|\t") + QStringLiteral(VEXLO_VERSION);
    lines << tr("Trip Number:") + QStringLiteral("\t\t|\t") + QString::number(d->U16(currentTrip));
    if (d->U16(maxTrip) != 0xFFFF)
        lines << tr("Trips Remaining:") + QStringLiteral("\t\t|\t")
                     + QString::number(int(d->U16(maxTrip)) - int(d->U16(currentTrip)));
    else
        lines << tr("Conf. Trip Dur.:") + QStringLiteral("\t\t|\t") + CellText(d->m_durationText);
    lines << tr("Temp. Unit:") + QStringLiteral("\t\t\t|\t") + (celsius ? tr("Celsius") : tr("Fahrenheit"));
    if (!userAdmin) {
        auto unit = [celsius](int c) { return celsius ? c : int(c * 9.0 / 5.0 + 32.0); };
        lines << tr("Temp. Range:") + QStringLiteral("\t\t|\t")
                     + QStringLiteral("%1 to +%2°%3")
                           .arg(unit(d->S16(rangeLow)))
                           .arg(unit(d->S16(rangeHigh)))
                           .arg(celsius ? QLatin1Char('C') : QLatin1Char('F'));
    }
    lines << tr("Battery:") + QStringLiteral("\t\t\t|\t") + BatteryText(d->U16(vBatt));
    lines << tr("Total Records:") + QStringLiteral("\t\t|\t") + QString::number(records);
    lines << tr("Sampling Rate:") + QStringLiteral("\t\t|\t") + FormatDateTimeToString(Duration(interval));
    lines << tr("Start Delay:") + QStringLiteral("\t\t|\t")
                 + FormatDateTimeToString(Duration(d->U32(q4LcdHeader::startDelay)));
    const QString notSet = tr("Parameter not set");
    lines << tr("Start Time:") + QStringLiteral("\t\t\t|\t")
                 + (status & kStartSet ? Cq4Lcd::Rtcc2DateTimeControl(d->Clock(startTime))
                                             .toString(QStringLiteral("dd/MM/yy hh:mm"))
                                       : notSet);
    lines << tr("Stop Time:") + QStringLiteral("\t\t\t|\t")
                 + (status & kStopSet ? Cq4Lcd::Rtcc2DateTimeControl(d->Clock(stopTime))
                                            .toString(QStringLiteral("dd/MM/yy hh:mm"))
                                      : notSet);
    const quint8 confDay = d->U8(confDate), confMonth = d->U8(confDate + 1), confYear = d->U8(confDate + 2);
    if (userAdmin && confDay != 0xFF && confMonth != 0xFF && confYear != 0xFF) {
        lines << tr("Configured by:") + QStringLiteral("\t|\t") + CellText(d->Text(confUser, confUserLength));
        const QDate configured(2000 + qint8(confYear), qint8(confMonth), qint8(confDay));
        lines << tr("Configured on:") + QStringLiteral("\t|\t") + DayMonthYear(configured);
    }
    DrawGroupBox(135, H - 40, 215, 142, tr("Specification & Configuration"), lines, 100, 0, 0, 0, 17);

    // --- alarm table ---
    lines.clear();
    lines << QStringLiteral("[B]") + tr("Type:") + QStringLiteral("\t|\t") + tr("Temp.") + QStringLiteral("\t|\t")
                 + tr("Consecutive") + QStringLiteral("\t\t|\t") + tr("Total") + QStringLiteral("\t\t\t|\t")
                 + tr("Out of Spec.");
    const char *levelLabels[4] = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"), QT_TR_NOOP("EL:")};
    for (int level = 0; level < 4; ++level) {
        QString temperature = tr("not set");
        QString consecutive, total, outOfSpec;
        if (alarmWord & (1u << level)) {
            temperature = FormatTempToString(d->S16(alarmLimit + 2 * level)) + m_unit;
            consecutive = FormatDateTimeToStringFull(Duration(d->S16(alarmDelay + 2 * level) * interval));
            total = FormatDateTimeToStringFull(Duration(d->S16(alarmTotal + 2 * level) * interval));
            outOfSpec = FormatDateTimeToStringFull(Duration(d->S16(alarmCounter + 2 * level) * interval));
        }
        lines << QStringLiteral("%1\t|\t%2\t|\t%3\t|\t%4\t|\t%5")
                     .arg(tr(levelLabels[level]), temperature, consecutive, total, outOfSpec);
    }
    DrawGroupBox(W - 310, H - 40, 275, 55, tr("Alarms (Time above / below Alarms)"), lines, 30, 45, 65, 65, 17);

    // --- summary box ---
    QString statusWord;
    if (status & kReady)
        statusWord = tr("Ready");
    if (status & kStartDelay)
        statusWord = tr("In start delay");
    if (status & kRecording)
        statusWord = tr("Recording");
    if (status & kStopped)
        statusWord = tr("Stopped");
    QString tripDuration, withinSpec, firstTime, lastTime;
    if (records > 0) {
        tripDuration = FormatDateTimeToStringFull(Duration(qint64(records - 1) * interval));
        qint64 inSpec = qint64(records) - 1 - (qint64(d->S16(alarmCounter + 2)) + d->S16(alarmCounter + 4));
        if (inSpec < 0)
            inSpec = 0;
        const qint64 S = inSpec * interval;
        withinSpec = S < 86400 ? QString::asprintf("%02lld:%02lld:%02lld", S / 3600, (S / 60) % 60, S % 60)
                               : QString::asprintf("%02lldd %02lld:%02lld:%02lld", S / 86400, (S / 3600) % 24,
                                                   (S / 60) % 60, S % 60);
        firstTime = Cq4Lcd::Rtcc2DateTimeControl(d->Clock(startClock)).toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
        lastTime = Cq4Lcd::Rtcc2DateTimeControl(d->Clock(stopClock)).toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    }
    QString startedBy;
    if (status & kStartButton)
        startedBy = tr("Manual");
    if (status & kStartTimer)
        startedBy = tr("Start timer");
    if (status & kStartTemperature)
        startedBy = tr("Temperature");
    QString stoppedBy;
    if (!(status & kRecording)) {
        if ((status & kStopButton) && (status & kStopCount))
            stoppedBy = tr("Low batt.");
        else if (status & kStopButton)
            stoppedBy = tr("Manual");
        else if (status & kStopMemory)
            stoppedBy = tr("Memory full");
        else if (status & kStopCount)
            stoppedBy = tr("#Records reached");
        else if (status & kStopReset)
            stoppedBy = tr("Reset");
        else if (status & kStopTimer)
            stoppedBy = tr("Stop  timer");
    }
    const int capacity = d->U16(nbRecordMax);
    const unsigned percent = capacity == 0 ? 0u : unsigned(records) * 100u / unsigned(capacity);
    const QString memory = QString::asprintf("%u%% %d/%d", percent, records, capacity);
    const QString tab = QStringLiteral("\t|\t");
    lines.clear();
    lines << tr("Maximum Temperature:") + tab + FormatTempToString(d->S16(maxValue)) + m_unit + tab + tr("Status:")
                 + QStringLiteral("\t\t\t\t\t|\t") + statusWord;
    lines << tr("Minimum Temperature:") + tab + FormatTempToString(d->S16(minValue)) + m_unit + tab
                 + tr("Trip Duration:") + QStringLiteral("\t\t\t|\t") + tripDuration;
    lines << tr("Average Temperature:") + tab + FormatTempToString(d->S16(avgValue)) + m_unit + tab
                 + tr("Time within Spec:") + QStringLiteral("\t\t|\t") + withinSpec;
    // A recording without a mean kinetic temperature holds a marker there, not a value.
    const qint16 mkt = d->S16(mktValue);
    const QString mktText = mkt == NoMktValue ? QString() : FormatTempToString(mkt) + m_unit;
    lines << tr("Mean Kinetic Temp:") + QStringLiteral("\t\t|\t") + mktText
                 + tab + tr("Started Time:") + QStringLiteral("\t\t\t|\t") + firstTime;
    lines << tr("Active Bookmarks:") + QStringLiteral("\t\t|\t") + QString::number(d->U8(bookmarkCount)) + tab
                 + tr("Stopped Time:") + QStringLiteral("\t\t\t|\t") + lastTime;
    lines << tr("Started by:") + QStringLiteral("\t\t\t\t|\t") + startedBy + tab + tr("Memory Used:")
                 + QStringLiteral("\t\t\t|\t") + memory;
    QString row7 = tr("Stopped by:") + QStringLiteral("\t\t\t\t|\t") + stoppedBy;
    if (!(alarmWord & kStatementOfAccuracy)) {
        const QDate due(2000 + d->U8(calDue + 2), d->U8(calDue + 1), d->U8(calDue));
        const QString dueText = !due.isValid() ? QString()
                                : Language() == 9 ? due.toString(QStringLiteral("yyyy/MM/dd"))
                                                  : DayMonthYear(due);
        if (due.isValid() && due > Clock::Now().date())
            row7 += tab + tr("Calibration due:") + tab + dueText;
        else
            row7 += tab + QStringLiteral("[R][B]") + tr("Calibration due:") + tab + QStringLiteral("[R][B]") + dueText;
    }
    lines << row7;
    const QString summaryTitle = tr("Summary / Statistics         File Created at:") + QLatin1Char(' ')
                                 + Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    DrawGroupBox(W - 435, H - 104, 400, 78, summaryTitle, lines, 110, 85, 110, 95, 17);

    // --- graph and alarm status ---
    DrawGraphBox_q4LcdFull(logger, 35, H - 190, W - 70, 380,
                           tr("Description:") + QLatin1Char(' ') + d->Text(strDeviceDescription, strDeviceDescriptionLength),
                           nullptr, 600, 0, 0);
    DrawAlarmBoxFull(W - 435, H - 40, 125, 55, alarmWord & 0x100, alarmWord & 0x200, alarmWord & 0x400,
                     alarmWord & 0x800);

    // --- footer: accuracy sentence and the certificate link ---
    // CJK reports keep their regular CJK font so that translated lines print.
    if (!PdfDocument::IsCjkLanguage(Language()))
        m_fontRegular = m_fontItalic;
    QString accuracy = tr("This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                          "+176°F) and a resolution of 0.01°C (°F).")
                       + QLatin1Char(' ') + tr("File Created by:") + QStringLiteral("VexloManager");
    accuracy.replace(QStringLiteral("q4Lcd"), model);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontRegular, 7, 39, 40 - m_sizeRegular, accuracy);
    {
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, m_fontRegular, 7);
        HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        HPDF_Page_MoveTextPos(m_page, 39, HPDF_REAL(40 - 2 * m_sizeRegular));
        PageShowText(m_page,
                     tr("The reference equipment used is traceable to National Institute of Standards and "
                        "Technology. Device:"));
        HPDF_Page_SetRGBFill(m_page, 0, 0, 1);
        const HPDF_Point p1 = HPDF_Page_GetCurrentTextPos(m_page);
        PageShowText(m_page, QLatin1Char('#') + serial);
        const HPDF_Point p2 = HPDF_Page_GetCurrentTextPos(m_page);
        HPDF_Page_EndText(m_page);
        // Serial numbers go into the address as one percent-encoded path segment.
        auto segment = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
        QString target = QStringLiteral("/Vexlo/calCert/CalCert_") + segment(serial) + QStringLiteral("_Latest.pdf");
        if (alarmWord & kStatementOfAccuracy) {
            target = QStringLiteral("/Vexlo/calCert/VexloStatementOfAccuracy_q4Lcd.pdf");
            const QString report = logger->reportSerialNumber;
            bool digits = false;
            const int pair = report.mid(2, 2).toInt(&digits);
            if ((logger->modelName == QLatin1String("q4Lcd") || logger->modelName == QLatin1String("d4UveRo"))
                && report.startsWith(QLatin1String("XQ")) && report.size() >= 4 && digits
                && report.at(2).isDigit() && report.at(3).isDigit() && pair >= 87) {
                target = QStringLiteral("/Vexlo/%1/VexloStatementOfAccuracy_")
                             .arg(2010 + report.at(2).digitValue(), 4, 10, QLatin1Char('0'))
                         + segment(report) + QStringLiteral(".pdf");
            }
        }
        AddLink(int(p1.x), int(p1.y - 2), int(p2.x), int(p1.y + 6), MakerUrl(target));
    }

    if (settings.pdfstatus & PdfStatus::DataPages)
        AddDataTable(logger, rows);

    m_page = m_page1;
    DrawLogo(35, H - 40, 85, 60, false);
    const bool saved = CloseFrame(path);
    if (saved)
        ReformatPdfForEmbeddedJpg(path);
    return saved;
}

QString CPdf::ZoneText(quint8 zone, const QString &dst)
{
    QString text = QString::asprintf(zone & 0x04 ? "-%d" : "+%d", zone >> 4);
    if (zone & 0x03)
        text += QString::asprintf("%02d", (zone & 0x03) * 15);
    if (zone & 0x08)
        text += QLatin1Char(' ') + dst;
    return text;
}

QString CPdf::DayMonthYear(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return QLocale::c().toString(date, QStringLiteral("ddMMMyyyy"));
}
