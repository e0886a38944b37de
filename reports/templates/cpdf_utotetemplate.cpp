// CPdf: the logger-side template of a uTote box logger (internal sensor and
// external probe). What is known at configuration time is printed from the
// driver's configuration block; what the logger learns later is a placeholder or
// a mark of the template form, found by the configure command's field search at
// its first occurrence, so the drawing order below is part of the contract. The
// two curves start with the same text: the first one is the internal sensor's.
#include "reports/engine/cpdf.h"

#include "loggers/common/headertext.h"
#include "loggers/common/templatelabels.h"
#include "loggers/loggertemplatewriters.h"
#include "loggers/utote/cutote.h"
#include "reports/templates/templaterows.h"

using namespace uToteBlock;
using TemplateLabels::DrawnText;
using TemplateLabels::SearchLabel;
using TemplateRows::Row;

namespace {

// Bytes of the internal sensor's channel block that only the report reads: a
// non-zero flag, then day, month and year - 2000 of the calibration.
constexpr int kCalibrationSet = intTemp + 52;
constexpr int kCalibrationDate = intTemp + 53;

}  // namespace

void WriteUToteLoggerTemplate(CPdf *pdf, loggerStruct *logger, const QString &path)
{
    pdf->Create_uTotePdf(logger, path);
}

QStringList CPdf::Create_uTotePdf(loggerStruct *logger, const QString &path)
{
    m_searchKeys.clear();
    if (!BeginTemplate(logger && logger->m_uTote, QStringLiteral("uTote")))
        return {};
    CuTote *d = logger->m_uTote;
    const bool celsius = Celsius();
    const int W = m_width;
    const int H = m_height;
    const quint8 options = d->U8(status);
    const qint64 samplingInterval = d->U32(interval);
    const QString model = d->Text(strModel, strModelLength);
    const QString serial = d->Text(strSerial, strSerialLength);
    const QString description = d->Text(strDescription, strDescriptionLength);
    const int rangeLow = d->S16(intTemp + channel::rangeLow);
    const int rangeHigh = d->S16(intTemp + channel::rangeHigh);

    // --- configuration box ---
    QStringList lines;
    lines << TemplateRows::IdentityRows({model, DrawnText(QT_TR_NOOP("Multi-use Smart Logger")), serial,
                                         d->U8(zoneCode), d->U8(fwMajor), d->U8(fwMinor), d->U8(fwRevision)});
    const int trip = d->U16(currentTrip);
    const int trips = d->U16(maxTrip);
    lines << Row(DrawnText(QT_TR_NOOP("Trip Number:")), QString::number(trip));
    lines << Row(DrawnText(QT_TR_NOOP("Trips Remaining:")),
                 trips == 0xFFFF ? QStringLiteral("Multiple") : HeaderText::TripsRemaining(quint16(trips), quint16(trip)));
    lines << Row(DrawnText(QT_TR_NOOP("Temp. Unit:")),
                 celsius ? DrawnText(QT_TR_NOOP("Celsius")) : DrawnText(QT_TR_NOOP("Fahrenheit")));
    lines << Row(DrawnText(QT_TR_NOOP("Temp. Range:")), TemplateRows::RangeText(rangeLow, rangeHigh, celsius));
    lines << Row(SearchLabel(QT_TR_NOOP("Battery:")), QStringLiteral("xx       012"));
    lines << Row(SearchLabel(QT_TR_NOOP("Total Records:")), QStringLiteral("xx005"));
    lines << TemplateRows::TimingRows(*this, samplingInterval, d->U32(startDelay), options,
                                      LoggerClock::Rtcc2DateTimeControl(d->Clock(startTime)),
                                      LoggerClock::Rtcc2DateTimeControl(d->Clock(stopTime)));
    DrawGroupBox(170, H - 40, 200, 142, DrawnText(QT_TR_NOOP("Specification & Configuration")), lines, 90, 0, 0, 0,
                 33);

    // --- alarm settings of the internal sensor ---
    const quint16 alarmWord = d->U16(intTemp + channel::alarmFlags);
    TemplateRows::AlarmLevel levels[4];
    for (int level = 0; level < 4; ++level)
        levels[level] = {(alarmWord & (1u << level)) != 0, d->S16(intTemp + channel::alarmLimit + 2 * level),
                         d->U16(intTemp + channel::alarmDelay + 2 * level),
                         d->U16(intTemp + channel::alarmTotal + 2 * level)};
    lines = TemplateRows::AlarmRows(*this, levels, samplingInterval);
    DrawGroupBox(W - 310, H - 40, 275, 55, DrawnText(QT_TR_NOOP("Alarm Status/Statistics")), lines, 30, 45, 65, 65,
                 33);

    // --- summary: label and placeholder pairs, the sensor serial, the calibration ---
    const QString tab = QStringLiteral("\t|\t");
    lines = TemplateRows::SummaryRows();
    lines << TemplateRows::Pair(QT_TR_NOOP("Stopped by:"), "xx           016") + tab
                 + TemplateRows::Pair(QT_TR_NOOP("Sensor Serial:"), "xx             018");
    if (d->U8(kCalibrationSet) != 0)
        lines << QStringLiteral(" \t|\t|") + DrawnText(QT_TR_NOOP("Calibration Date:")) + tab
                     + QString::asprintf("%02d/%02d/%02d", d->U8(kCalibrationDate), d->U8(kCalibrationDate + 1),
                                         d->U8(kCalibrationDate + 2));
    DrawGroupBox(375, H - 104, 382, 78, TemplateRows::SummaryTitle(false, SearchLabel), lines, 110, 85, 95, 92, 33);

    // --- graph: the untranslated prefix also selects the box's curve legend ---
    int values[600];
    const QStringList keys = DrawGraphBox_uTote(35, H - 190, W - 70, 380, QStringLiteral("Description: ") + description,
                                                values, 600, rangeLow, rangeHigh);

    DrawLogo_uTote(35, H - 40, 85, 60, false);
    DrawAlarmBox(W - 430, H - 40, 125, 55, false, false, false, false);

    // --- footer: accuracy sentence, traceability and the certificate link ---
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontItalic, 7, 39, 40 - m_sizeRegular,
               DrawnText(QT_TR_NOOP("This jCase with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to "
                                    "80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of "
                                    "0.01°C (°F) has been calibrated for temperature in Orvand Recorders Calibration "
                                    "Chamber.")));
    DrawCertificateLine(m_fontItalic, 40 - 2 * m_sizeRegular,
                        DrawnText(QT_TR_NOOP("The reference equipment used is traceable to National Institute of "
                                             "Standards and Technology. Device:")),
                        serial);

    const QList<TemplateUserText> texts = {{tr("Device name"), model, true},
                                           {tr("Serial number"), serial, true},
                                           {tr("Description"), description, false}};
    QStringList labels;
    for (const char *source : TemplateLabels::UToteSearchSources())
        labels << SearchLabel(source);
    // Both curves start with the curve key: the logger finds the external one second.
    if (!SaveTemplate(path, RefusedTemplateText(texts, labels, keys), labels, keys, 2))
        return {};
    m_searchKeys = keys;
    d->m_curveSnippet = keys.at(0);
    d->m_histBarSnippet = keys.at(1);
    d->m_bookmarkSnippet = keys.at(2);
    return m_searchKeys;
}
