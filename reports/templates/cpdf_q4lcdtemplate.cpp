// CPdf: the logger-side template of a q4Lcd logger. Everything known at
// configuration time is printed; everything the logger knows later is a
// placeholder ("xx", filler, its total length) or a mark that the configure
// command's field search finds by its first occurrence in the file and records
// in the header, so the order of the content stream is part of the contract.
#include "reports/engine/cpdf.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "platform/clock.h"
#include "reports/engine/pdfdocument.h"
#include "reports/templates/templatelabels.h"

#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <limits>

using namespace q4LcdHeader;
using TemplateLabels::DrawnText;
using TemplateLabels::SearchLabel;

namespace {

constexpr quint8 kStartSet = 0x08, kStopSet = 0x10;
constexpr quint16 kStatementOfAccuracy = 0x20;
// Field positions in the logger's table are 16-bit.
constexpr qint64 kMaxTemplateSize = 0xFFFF;

// Seconds as the drivers' duration form; counts times intervals are 64-bit and
// anything beyond the form's reach prints as its largest value.
QDateTime Duration(qint64 seconds)
{
    const qint64 clamped = std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max());
    return Cq4Lcd::Sec2TimeControl(int(clamped));
}

QString Row(const QString &label, const QString &value) { return label + QStringLiteral("\t\t|\t") + value; }

}  // namespace

bool CPdf::OpenTemplateFrame()
{
    m_sizeBold = 10;
    m_sizeRegular = 8;
    m_document = std::make_unique<PdfDocument>();
    m_pdf = m_document->Handle();
    m_page = m_page1 = m_page2 = nullptr;
    if (!m_pdf)
        return false;
    // Single-byte fonts in every language: the logger and the field search both
    // count one byte per character.
    m_fontBold = m_document->Font("Courier-Bold", "WinAnsiEncoding");
    m_fontRegular = m_document->Font("Courier", "WinAnsiEncoding");
    m_fontItalic = m_document->Font("Times-Italic", "WinAnsiEncoding");
    m_page1 = NewPage();
    return m_page1 != nullptr && m_fontBold && m_fontRegular && m_fontItalic;
}

QString CPdf::RefusedTemplateText(loggerStruct *logger, const QStringList &snippets) const
{
    Cq4Lcd *d = logger->m_q4Lcd;
    // Keys the field search takes at their first occurrence: graph marks, the
    // alarm status mark, colour marks, and the snippets that can stand in a text.
    QStringList marks = {QStringLiteral("HMax"), QStringLiteral("HRange"), QStringLiteral("ALR"),
                         QStringLiteral("0.99 0.99 0.99")};
    for (int j = 0; j <= 12; ++j)
        for (const char *prefix : {"GD", "GT", "GY"})
            marks << QString::asprintf("%s%X", prefix, j);
    if (snippets.size() >= 3) {
        marks << snippets.at(2);
        const QStringList words = snippets.at(0).split(QLatin1Char(' '));
        if (words.size() >= 2)
            for (int k = 1; k <= 4; ++k)
                marks << QString::asprintf("%3d %3d m", words.at(0).toInt(), words.at(1).toInt() - k);
    }
    QStringList labels;
    for (const char *source : TemplateLabels::Q4LcdSearchSources())
        labels << SearchLabel(source);

    struct UserText {
        QString field;
        QString text;
        bool beforeLabels;
    };
    QList<UserText> texts = {{tr("Device name"), d->Text(strModel, strModelLength), true},
                             {tr("Serial number"), d->Text(strSerial, strSerialLength), true},
                             {tr("Description"), d->Text(strDeviceDescription, strDeviceDescriptionLength), false}};
    if (m_mainApp && m_mainApp->m_settings.modeUAEnable != 0 && m_mainApp->m_userAdmin)
        texts << UserText{tr("User name"), m_mainApp->m_userAdmin->LoggedUserShortName(), true};
    for (const UserText &t : texts) {
        // As the page shows it: one Latin-1 byte per character.
        const QString shown = QString::fromLatin1(t.text.toLatin1());
        QStringList keys = marks;
        if (t.beforeLabels)
            keys += labels;
        for (const QString &key : keys) {
            if (!key.isEmpty() && shown.contains(key))
                return tr("%1 \"%2\" holds \"%3\", which the logger would take for one of its report fields. "
                          "Change the text and configure again.")
                    .arg(t.field, t.text, key);
        }
    }
    return QString();
}

QStringList CPdf::Create_q4LcdPdf(loggerStruct *logger, const QString &path)
{
    m_templateError.clear();
    if (!logger || !logger->m_q4Lcd) {
        m_templateError = tr("No q4Lcd logger to make a report template for.");
        return {};
    }
    if (!OpenTemplateFrame()) {
        DiscardFrame();
        m_templateError = tr("The PDF library could not start the report template.");
        return {};
    }
    Cq4Lcd *d = logger->m_q4Lcd;
    const settingStruct defaults;
    const settingStruct &settings = m_mainApp ? m_mainApp->m_settings : defaults;
    const bool celsius = settings.modeCelsius;
    m_unit = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    const bool userAdmin = settings.modeUAEnable != 0;
    const int W = m_width;
    const int H = m_height;
    const quint8 options = d->U8(status);
    const quint16 alarmWord = d->U16(alarmFlags);
    const qint64 samplingInterval = d->U32(interval);
    const QString model = d->Text(strModel, strModelLength);
    const QString serial = d->Text(strSerial, strSerialLength);

    // --- specification box ---
    QStringList lines;
    lines << Row(DrawnText(QT_TR_NOOP("Device Name:")), CellText(model));
    if (!userAdmin)
        lines << Row(DrawnText(QT_TR_NOOP("Device Type:")), DrawnText(QT_TR_NOOP("Single use Int.Temp.")));
    lines << Row(DrawnText(QT_TR_NOOP("Serial Number:")), CellText(serial));
    lines << Row(DrawnText(QT_TR_NOOP("Time Zone")),
                 QStringLiteral("GMT:%1 ").arg(ZoneText(d->U8(zoneCode), DrawnText(QT_TR_NOOP("DST")))));
    const quint8 revision = d->U8(fwRevision);
    lines << Row(DrawnText(QT_TR_NOOP("Firmware Version:")),
                 CellText(QString::asprintf("%d.%02d", d->U8(fwMajor), d->U8(fwMinor))
                          + (revision >= 0x20 && revision != 0x7F ? QString(QChar(revision)) : QString())));
    lines << Row(DrawnText(QT_TR_NOOP("Software Version:")), QStringLiteral(VEXLO_VERSION));
    lines << Row(SearchLabel(QT_TR_NOOP("Trip Number:")), QStringLiteral("xx005"));
    if (d->U16(maxTrip) == 0xFFFF)
        lines << Row(DrawnText(QT_TR_NOOP("Conf. Trip Dur.:")), CellText(d->m_durationText));
    else
        lines << Row(SearchLabel(QT_TR_NOOP("Trips Remaining:")), QStringLiteral("xx005"));
    lines << Row(DrawnText(QT_TR_NOOP("Temp. Unit:")),
                 celsius ? DrawnText(QT_TR_NOOP("Celsius")) : DrawnText(QT_TR_NOOP("Fahrenheit")));
    if (!userAdmin) {
        auto unit = [celsius](int c) { return celsius ? c : int(c * 9.0 / 5.0 + 32.0); };
        lines << Row(DrawnText(QT_TR_NOOP("Temp. Range:")),
                     QStringLiteral("%1 to +%2°%3")
                         .arg(unit(d->S16(rangeLow)))
                         .arg(unit(d->S16(rangeHigh)))
                         .arg(celsius ? QLatin1Char('C') : QLatin1Char('F')));
    }
    lines << Row(SearchLabel(QT_TR_NOOP("Battery:")), QStringLiteral("xx       012"));
    lines << Row(SearchLabel(QT_TR_NOOP("Total Records:")), QStringLiteral("xx005"));
    lines << Row(DrawnText(QT_TR_NOOP("Sampling Rate:")), FormatDateTimeToString(Duration(samplingInterval)));
    lines << Row(DrawnText(QT_TR_NOOP("Start Delay:")), FormatDateTimeToString(Duration(d->U32(startDelay))));
    const QString notSet = DrawnText(QT_TR_NOOP("Parameter not set"));
    auto clockText = [d](int offset) {
        return Cq4Lcd::Rtcc2DateTimeControl(d->Clock(offset)).toString(QStringLiteral("dd/MM/yy hh:mm"));
    };
    lines << Row(DrawnText(QT_TR_NOOP("Start Time:")), options & kStartSet ? clockText(startTime) : notSet);
    lines << Row(DrawnText(QT_TR_NOOP("Stop Time:")), options & kStopSet ? clockText(stopTime) : notSet);
    if (userAdmin) {
        const QString user = m_mainApp && m_mainApp->m_userAdmin ? m_mainApp->m_userAdmin->LoggedUserShortName()
                                                                 : QString();
        lines << Row(DrawnText(QT_TR_NOOP("Configured by:")), CellText(user));
        lines << Row(DrawnText(QT_TR_NOOP("Configured on:")),
                     Clock::Now().date().toString(QStringLiteral("dd/MM/yy")));
    }
    DrawGroupBox(135, H - 40, 215, 142, DrawnText(QT_TR_NOOP("Specification & Configuration")), lines, 100, 0, 0,
                 0, 17);

    // --- alarm settings: the levels in the order the field search relies on ---
    lines.clear();
    const QString tab = QStringLiteral("\t|\t");
    lines << QStringLiteral("[B]") + DrawnText(QT_TR_NOOP("Type:")) + tab + DrawnText(QT_TR_NOOP("Temp.")) + tab
                 + DrawnText(QT_TR_NOOP("Consecutive")) + tab + DrawnText(QT_TR_NOOP("Total")) + tab
                 + DrawnText(QT_TR_NOOP("Out of Spec."));
    const char *levelLabels[4] = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"), QT_TR_NOOP("EL:")};
    for (int level = 0; level < 4; ++level) {
        QString limit = DrawnText(QT_TR_NOOP("not set"));
        QString consecutive, total;
        if (alarmWord & (1u << level)) {
            limit = FormatTempToString(d->S16(alarmLimit + 2 * level)) + m_unit;
            // Delays and totals are unsigned sample counts.
            consecutive = FormatDateTimeToStringFull(Duration(qint64(d->U16(alarmDelay + 2 * level)) * samplingInterval));
            total = FormatDateTimeToStringFull(Duration(qint64(d->U16(alarmTotal + 2 * level)) * samplingInterval));
        }
        lines << SearchLabel(levelLabels[level]) + tab + limit + tab + consecutive + tab + total + tab
                     + QStringLiteral("xx       012");
    }
    DrawGroupBox(W - 310, H - 40, 275, 55, DrawnText(QT_TR_NOOP("Alarms (Time above / below Alarms)")), lines, 30, 45,
                 65, 65, 17);

    // --- summary: label and placeholder pairs ---
    lines.clear();
    auto pair = [&tab](const char *label, const char *placeholder) {
        return SearchLabel(label) + tab + QLatin1String(placeholder);
    };
    lines << pair(QT_TR_NOOP("Maximum Temperature:"), "xx0000000012") + tab
                 + pair(QT_TR_NOOP("Status:"), "xx           0017");
    lines << pair(QT_TR_NOOP("Minimum Temperature:"), "xx0000000012") + tab
                 + pair(QT_TR_NOOP("Trip Duration:"), "xx        013");
    lines << pair(QT_TR_NOOP("Average Temperature:"), "xx0000000012") + tab
                 + pair(QT_TR_NOOP("Time within Spec:"), "xx        013");
    lines << pair(QT_TR_NOOP("Mean Kinetic Temp:"), "xx0000000012") + tab
                 + pair(QT_TR_NOOP("Started Time:"), "xx            017");
    lines << pair(QT_TR_NOOP("Active Bookmarks:"), "xx3") + tab + pair(QT_TR_NOOP("Stopped Time:"), "xx            017");
    lines << pair(QT_TR_NOOP("Started by:"), "xx           016") + tab
                 + pair(QT_TR_NOOP("Memory Used:"), "xx            017");
    QString row7 = pair(QT_TR_NOOP("Stopped by:"), "xx           016");
    if (!(alarmWord & kStatementOfAccuracy)) {
        const QDate due(2000 + d->U8(calDue + 2), d->U8(calDue + 1), d->U8(calDue));
        const QString label = DrawnText(QT_TR_NOOP("Calibration due:"));
        if (due.isValid() && due > Clock::Now().date())
            row7 += tab + label + tab + DayMonthYear(due);
        else
            row7 += tab + QStringLiteral("[R][B]") + label + tab + QStringLiteral("[R][B]") + DayMonthYear(due);
    }
    lines << row7;
    // The placeholder ends the title's string: nothing may follow it there.
    const QString summaryTitle = TemplateLabels::TextBeforePlaceholder(QT_TR_NOOP("Summary / Statistics"))
                                 + QStringLiteral("         ") + SearchLabel(QT_TR_NOOP("File Created at:"))
                                 + QStringLiteral(" xx            017");
    DrawGroupBox(W - 435, H - 104, 400, 78, summaryTitle, lines, 110, 85, 110, 95, 17);

    // --- graph ---
    int samples[600];
    const QStringList snippets = DrawGraphBox_q4Lcd(
        35, H - 190, W - 70, 380,
        DrawnText(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + d->Text(strDeviceDescription, strDeviceDescriptionLength),
        samples, 600, d->S16(rangeLow), d->S16(rangeHigh));
    if (snippets.size() >= 3) {
        d->m_curveSnippet = snippets.at(0);
        d->m_histBarSnippet = snippets.at(1);
        d->m_bookmarkSnippet = snippets.at(2);
    }

    // --- alarm lamps ---
    DrawAlarmBox(W - 435, H - 40, 125, 55, false, false, false, false);

    // --- footer: accuracy sentence, traceability and the certificate link ---
    const bool statement = alarmWord & kStatementOfAccuracy;
    QString accuracy = statement ? DrawnText(QT_TR_NOOP("This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C "
                                                        "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C "
                                                        "(°F)."))
                                 : DrawnText(QT_TR_NOOP("This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C "
                                                        "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C "
                                                        "(°F) has been calibrated in the calibration chamber of "
                                                        "Vexlo."));
    accuracy.replace(QStringLiteral("q4Lcd"), model);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontItalic, 7, 39, 40 - m_sizeRegular, accuracy);
    if (!statement) {
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, m_fontItalic, 7);
        HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        HPDF_Page_MoveTextPos(m_page, 39, HPDF_REAL(40 - 2 * m_sizeRegular));
        PageShowText(m_page, DrawnText(QT_TR_NOOP("The reference equipment used is traceable to National Institute "
                                                  "of Standards and Technology. Device:")));
        HPDF_Page_SetRGBFill(m_page, 0, 0, 1);
        const HPDF_Point p1 = HPDF_Page_GetCurrentTextPos(m_page);
        PageShowText(m_page, QLatin1Char('#') + serial);
        const HPDF_Point p2 = HPDF_Page_GetCurrentTextPos(m_page);
        HPDF_Page_EndText(m_page);
        // The serial number is one percent-encoded segment of the address.
        const QString target = QStringLiteral("/Vexlo/calCert/CalCert_")
                               + QString::fromLatin1(QUrl::toPercentEncoding(serial)) + QStringLiteral("_Latest.pdf");
        AddLink(int(p1.x), int(p1.y - 2), int(p2.x), int(p1.y + 6), MakerUrl(target));
    }

    DrawLogo(35, H - 40, 85, 60, false);

    const QString refused = RefusedTemplateText(logger, snippets);
    if (!refused.isEmpty()) {
        DiscardFrame();
        m_templateError = refused;
        return {};
    }
    const QByteArray bytes = m_document->Bytes();
    DiscardFrame();
    if (bytes.isEmpty()) {
        m_templateError = tr("The PDF library could not write the report template.");
        return {};
    }
    if (bytes.size() > kMaxTemplateSize) {
        m_templateError = tr("The report template has %1 bytes; the logger can address only %2.")
                              .arg(bytes.size())
                              .arg(kMaxTemplateSize);
        return {};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_templateError = tr("The report template could not be written to %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        return {};
    }
    return {};
}
