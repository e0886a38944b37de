// CPdf: the logger-side template of a q4Lcd logger. Everything known at
// configuration time is printed; everything the logger knows later is a
// placeholder ("xx", filler, its total length) or a mark that the configure
// command's field search finds by its first occurrence in the file and records
// in the header, so the order of the content stream is part of the contract.
#include "reports/engine/cpdf.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "loggers/common/templatelabels.h"
#include "loggers/loggertemplatewriters.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "reports/templates/templaterows.h"

using namespace q4LcdHeader;
using TemplateLabels::DrawnText;
using TemplateLabels::SearchLabel;
using TemplateRows::Row;

namespace {

// Bit 5 of the alarm word, apart from bits 0 to 3, which switch the four alarm levels. When it is
// set, the page drops the calibration due date, the calibration claim in the footer and the
// certificate line.
constexpr quint16 kStatementOfAccuracy = 0x20;

}  // namespace

void WriteQ4LcdLoggerTemplate(CPdf *pdf, loggerStruct *logger, const QString &path)
{
    pdf->Create_q4LcdPdf(logger, path);
}

// Draws the page box by box, then leaves the checks and the writing to SaveTemplate. The returned
// list is empty on success and on failure alike, so the outcome has to be read from
// m_templateError and m_templateBytes. With an empty path the bytes are kept in memory and no file
// is written.
QStringList CPdf::Create_q4LcdPdf(loggerStruct *logger, const QString &path)
{
    // Must come first: it clears the previous error and bytes, and it turns away a null logger or
    // a missing driver before either is dereferenced below.
    if (!BeginTemplate(logger && logger->m_q4Lcd, QStringLiteral("q4Lcd")))
        return {};
    Cq4Lcd *d = logger->m_q4Lcd;
    const settingStruct &settings = Settings();
    const bool celsius = settings.modeCelsius;
    const bool userAdmin = settings.modeUAEnable != 0;
    const int W = m_width;
    const int H = m_height;
    const quint8 options = d->U8(status);
    const quint16 alarmWord = d->U16(alarmFlags);
    const qint64 samplingInterval = d->U32(interval);
    const QString model = d->Text(strModel, strModelLength);
    const QString serial = d->Text(strSerial, strSerialLength);

    // --- configuration box ---
    QStringList lines;
    lines << TemplateRows::IdentityRows({model,
                                         userAdmin ? QString() : DrawnText(QT_TR_NOOP("Single use Int.Temp.")),
                                         serial, d->U8(zoneCode), d->U8(fwMajor), d->U8(fwMinor), d->U8(fwRevision)});
    lines << Row(DrawnText(QT_TR_NOOP("Software Version:")), QStringLiteral(VEXLO_VERSION));
    // SearchLabel also builds the list of labels checked at the end, so the text drawn here and
    // the text looked for come from the same function.
    lines << Row(SearchLabel(QT_TR_NOOP("Trip Number:")), QStringLiteral("xx005"));
    // The duration the logger records: its count of samples at its interval.
    if (d->U16(maxTrip) == 0xFFFF)
        lines << Row(DrawnText(QT_TR_NOOP("Conf. Trip Dur.:")), CellText(d->ConfiguredDurationText()));
    else
        lines << Row(SearchLabel(QT_TR_NOOP("Trips Remaining:")), QStringLiteral("xx005"));
    lines << Row(DrawnText(QT_TR_NOOP("Temp. Unit:")),
                 celsius ? DrawnText(QT_TR_NOOP("Celsius")) : DrawnText(QT_TR_NOOP("Fahrenheit")));
    if (!userAdmin)
        lines << Row(DrawnText(QT_TR_NOOP("Temp. Range:")),
                     TemplateRows::RangeText(d->S16(rangeLow), d->S16(rangeHigh), celsius));
    // The closing digits count the whole placeholder: 2 for "xx", 7 spaces and 3 digits make 012.
    // Changing the filler means changing the digits too.
    lines << Row(SearchLabel(QT_TR_NOOP("Battery:")), QStringLiteral("xx       012"));
    lines << Row(SearchLabel(QT_TR_NOOP("Total Records:")), QStringLiteral("xx005"));
    lines << TemplateRows::TimingRows(*this, samplingInterval, d->U32(startDelay), options,
                                      Cq4Lcd::Rtcc2DateTimeControl(d->Clock(startTime)),
                                      Cq4Lcd::Rtcc2DateTimeControl(d->Clock(stopTime)));
    if (userAdmin) {
        lines << Row(DrawnText(QT_TR_NOOP("Configured by:")), CellText(d->ConfiguredByName()));
        lines << Row(DrawnText(QT_TR_NOOP("Configured on:")),
                     d->ConfiguredZoneNow().date().toString(QStringLiteral("dd/MM/yy")));
    }
    DrawGroupBox(135, H - 40, 215, 142, DrawnText(QT_TR_NOOP("Specification & Configuration")), lines, 100, 0, 0,
                 0, 17);

    // --- alarm settings ---
    TemplateRows::AlarmLevel levels[4];
    // The 16-bit fields of the levels lie two bytes apart: level 2 is enabled by bit 0x04 and has
    // its limit at alarmLimit + 4.
    for (int level = 0; level < 4; ++level)
        levels[level] = {(alarmWord & (1u << level)) != 0, d->S16(alarmLimit + 2 * level),
                         d->U16(alarmDelay + 2 * level), d->U16(alarmTotal + 2 * level)};
    lines = TemplateRows::AlarmRows(*this, levels, samplingInterval);
    // The boxes share their edges: the lamps start at W - 435 and are 125 wide, so they end at W -
    // 310 where this box begins, and its 275 points end at W - 35, as do the summary and the
    // graph.
    DrawGroupBox(W - 310, H - 40, 275, 55, DrawnText(QT_TR_NOOP("Alarms (Time above / below Alarms)")), lines, 30, 45,
                 65, 65, 17);

    // --- summary: label and placeholder pairs ---
    const QString tab = QStringLiteral("\t|\t");
    lines = TemplateRows::SummaryRows();
    QString row7 = TemplateRows::Pair(QT_TR_NOOP("Stopped by:"), "xx           016");
    if (!(alarmWord & kStatementOfAccuracy)) {
        // Stored as day, month and two-digit year: bytes 17, 3, 25 give 17 March 2025. Three zero
        // bytes give month 0, which is no valid date.
        const QDate due(2000 + d->U8(calDue + 2), d->U8(calDue + 1), d->U8(calDue));
        const QString label = DrawnText(QT_TR_NOOP("Calibration due:"));
        // The comparison is strict, so a date that falls today is marked like one that is past or
        // invalid.
        if (due.isValid() && due > d->ConfiguredZoneNow().date())
            row7 += tab + label + tab + DayMonthYear(due);
        else
            row7 += tab + QStringLiteral("[R][B]") + label + tab + QStringLiteral("[R][B]") + DayMonthYear(due);
    }
    lines << row7;
    DrawGroupBox(W - 435, H - 104, 400, 78, TemplateRows::SummaryTitle(false, SearchLabel), lines, 110, 85, 110, 95,
                 17);

    // --- graph ---
    int samples[600];
    const QStringList snippets = DrawGraphBox_q4Lcd(
        35, H - 190, W - 70, 380,
        DrawnText(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + d->Text(strDeviceDescription, strDeviceDescriptionLength),
        samples, 600, d->S16(rangeLow), d->S16(rangeHigh));
    // The order is curve, histogram bar, bookmark. With fewer than three the driver keeps its
    // earlier snippets, and SaveTemplate refuses the template.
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
    // The model goes in after DrawnText has been given the fixed sentence, so the text it returns
    // must still hold the word "q4Lcd" for the model to appear.
    accuracy.replace(QStringLiteral("q4Lcd"), model);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontItalic, 7, 39, 40 - m_sizeRegular, accuracy);
    // One m_sizeRegular below the accuracy sentence: a size of 8 puts the two lines at 32 and 24.
    if (!statement)
        DrawCertificateLine(m_fontItalic, 40 - 2 * m_sizeRegular,
                            DrawnText(QT_TR_NOOP("The reference equipment used is traceable to National Institute "
                                                 "of Standards and Technology. Device:")),
                            serial);

    DrawLogo(35, H - 40, 85, 60, false);

    // The flag says whether the text stands before labels the search looks for. A model holding
    // "Battery:" would be met before the real row, so it is refused; the description comes later,
    // with the graph, and is tested against the marks and snippets only.
    QList<TemplateUserText> texts = {{tr("Device name"), model, true},
                                     {tr("Serial number"), serial, true},
                                     {tr("Description"), d->Text(strDeviceDescription, strDeviceDescriptionLength),
                                      false}};
    if (userAdmin && m_mainApp && m_mainApp->m_userAdmin)
        texts << TemplateUserText{tr("User name"), d->ConfiguredByName(), true};
    // Every label is refused in a user text; "Trips Remaining:" is drawn only
    // with a limited trip count.
    QStringList labels, drawn;
    for (const char *source : TemplateLabels::Q4LcdSearchSources()) {
        labels << SearchLabel(source);
        // SaveTemplate fails when a label in this list is not in the file, so one that was not
        // drawn must stay out.
        if (d->U16(maxTrip) != 0xFFFF || qstrcmp(source, "Trips Remaining:") != 0)
            drawn << labels.last();
    }
    // A non-empty refusal discards the page and becomes the error. The 1 is how often the curve's
    // key must occur in the file; any other count is refused.
    SaveTemplate(path, RefusedTemplateText(texts, labels, snippets), drawn, snippets, 1);
    return {};
}
