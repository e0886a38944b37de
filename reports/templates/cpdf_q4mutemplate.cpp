// CPdf: the logger-side template of a q4Mu logger: page 1 for the first sensor,
// page 2 for the humidity of a logger with a humidity sensor, or for the
// ambient temperature of a high-temperature model with its second probe.
// Everything known at configuration time is printed; everything the logger
// knows later is a placeholder ("xx", filler, its total length) or a mark that
// the configure command's field search finds in the file and records in the
// header, page 2's after page 1's. With the Chinese interface the page fonts
// are CID fonts and every text stands in the file as a hexadecimal string.
#include "reports/engine/cpdf.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "loggers/common/modelrules.h"
#include "loggers/common/templatelabels.h"
#include "loggers/loggertemplatewriters.h"
#include "loggers/q4mu/cq4mu.h"
#include "reports/templates/templaterows.h"
#include "shared/loggerstruct.h"

#include <QLocale>
#include <QRegularExpression>

using namespace q4MuHeader;
using TemplateLabels::DrawnText;
using TemplateRows::Row;

namespace {

// The row under the trip number: the remaining trips' placeholder when the
// logger counts them (maxTrips not 0xFFFF), else the configured trip duration
// on the first page and "Multiple" on the second.
QString TemplateTripsRow(quint16 maxTrips, bool secondPage, const QString &duration, TemplateRows::LabelText label)
{
    if (maxTrips != 0xFFFF)
        return Row(label(QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:")), QStringLiteral("xx005"));
    if (secondPage)
        return Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:")),
                   DrawnText(QT_TRANSLATE_NOOP("CPdf", "Multiple")));
    return Row(DrawnText(QT_TRANSLATE_NOOP("CPdf", "Conf. Trip Dur.:")), CPdf::CellText(duration));
}

// The accuracy sentence of a page's footer, its model word ("q4Mu", or "q4MuH"
// of the humidity sentence) replaced whole by the model name.
QString Q4MuAccuracyText(bool calibrationDue, bool highTemperature, bool firmware6, bool secondPage,
                         const QString &model)
{
    QString text;
    if (calibrationDue)
        text = DrawnText(QT_TRANSLATE_NOOP("CPdf", "This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C "
                                                   "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) "
                                                   "has been calibrated in the calibration chamber of Vexlo."));
    else if (highTemperature)
        text = DrawnText(CPdf::Q4MuHighTemperatureAccuracy());
    else if (firmware6 && !secondPage)
        text = DrawnText(QT_TRANSLATE_NOOP("CPdf", "This q4Mu with a Typ. temperature accuracy +/-0.2°C from -40°C "
                                                   "to +80°C (-40°F to +176°F), Response time (T63%) 2s and a "
                                                   "resolution of 0.01°C (°F)."));
    else if (firmware6)
        text = DrawnText(QT_TRANSLATE_NOOP("CPdf", "This q4MuH with a Typ. relative humidity accuracy of 1.8 %RH "
                                                   "from 0 to 100%RH, Response time (T63%) 4s and a resolution of "
                                                   "0.01 %RH."));
    else
        text = DrawnText(QT_TRANSLATE_NOOP("CPdf", "This q4Mu with an accuracy of +/-0.3°C from -40°C to +80°C "
                                                   "(+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F)."));
    // Split and joined, so the model name is taken as it stands.
    static const QRegularExpression modelWord(QStringLiteral("q4MuH?"));
    return text.split(modelWord).join(model);
}

}  // namespace

void WriteQ4MuLoggerTemplate(CPdf *pdf, loggerStruct *logger, const QString &path)
{
    pdf->Create_q4MuPdf(logger, path);
}

QStringList CPdf::Create_q4MuPdf(loggerStruct *logger, const QString &path)
{
    if (!BeginReportTemplate(logger && logger->m_q4Mu, QStringLiteral("q4Mu"), reportWriter::q4MuTemplate))
        return {};
    Cq4Mu *d = logger->m_q4Mu;
    const settingStruct &settings = Settings();
    const bool celsius = settings.modeCelsius;
    const bool userAdmin = settings.modeUAEnable != 0;
    // CID fonts: texts as hexadecimal strings, searched labels in the code table's form.
    const bool hex = Language() == 0;
    const TemplateRows::LabelText label = hex ? TemplateLabels::CodeTableLabel : TemplateLabels::SearchLabel;
    const int W = m_width;
    const int H = m_height;
    const QString model = d->Text(modelName, modelNameLength);
    const QString serial = d->Text(serialNumber, serialNumberLength);
    const QString description = d->Text(q4MuHeader::description, descriptionLength);
    const quint8 options = d->U8(status);
    const bool humiditySensor = d->U32(status) & StatusHumidity;
    const Cq4Mu::SecondPageKind second = d->SecondPage();
    // The pages' layout follows the ambient sensor; the accuracy stated for the
    // first sensor follows the model: a high-temperature probe keeps its own
    // with or without the ambient sensor, at any firmware (as the full report).
    const bool highTemperature = second == Cq4Mu::SecondPageKind::Ambient;
    const bool probe = ModelRules::IsHighTemperatureModel(model);
    const bool firmware6 = !probe && d->U8(firmwareMajor) >= 6;
    const QString recordModel = logger->modelName;
    const bool calibrationDue = !recordModel.startsWith(QLatin1String("tarvi"))
                                && !recordModel.startsWith(QLatin1String("PexaMu"))
                                && recordModel != QLatin1String("q4")
                                && !(d->U16(intTemp + q4MuChannel::alarmFlags) & q4MuChannel::AlarmStatementOfAccuracy);
    const qint64 samplingInterval = d->U32(q4MuHeader::samplingInterval);
    const quint16 trips = d->U16(maxTrip);
    const QString user = userAdmin ? d->ConfiguredByName() : QString();
    const QString tab = QStringLiteral("\t|\t");

    QList<TemplatePageKeys> pages;
    auto drawPage = [&](bool secondPage) {
        const int block = secondPage ? intHum : intTemp;
        const bool humidityPage = secondPage && second == Cq4Mu::SecondPageKind::Humidity;
        // --- configuration box ---
        QStringList lines = TemplateRows::IdentityRows({model, userAdmin ? QString() : DrawnText(CPdf::Q4MuDeviceType(model, humiditySensor)),
                                                        serial, d->U8(timeZone), d->U8(firmwareMajor),
                                                        d->U8(firmwareMinor), d->U8(firmwareRevision)});
        lines << Row(DrawnText(QT_TR_NOOP("Software Version:")), QStringLiteral(VEXLO_VERSION));
        lines << Row(label(QT_TR_NOOP("Trip Number:")), QStringLiteral("xx005"));
        // The duration the logger records: its count of samples at its interval.
        lines << TemplateTripsRow(trips, secondPage, d->ConfiguredDurationText(logger->channelCount), label);
        lines << Row(DrawnText(QT_TR_NOOP("Temp. Unit:")),
                     celsius ? DrawnText(QT_TR_NOOP("Celsius")) : DrawnText(QT_TR_NOOP("Fahrenheit")));
        if (!userAdmin)
            lines << Row(DrawnText(QT_TR_NOOP("Temp. Range:")),
                         TemplateRows::RangeText(d->S16(intTemp + q4MuChannel::rangeLow),
                                                 d->S16(intTemp + q4MuChannel::rangeHigh), celsius));
        lines << Row(label(QT_TR_NOOP("Battery:")), QStringLiteral("xx       012"));
        lines << Row(label(QT_TR_NOOP("Total Records:")), QStringLiteral("xx005"));
        lines << TemplateRows::TimingRows(*this, samplingInterval, d->U32(startDelay), options,
                                          Cq4Mu::Rtcc2DateTimeControl(d->Clock(startTime)),
                                          Cq4Mu::Rtcc2DateTimeControl(d->Clock(stopTime)));
        if (userAdmin) {
            lines << Row(DrawnText(QT_TR_NOOP("Configured by:")), CellText(user));
            lines << Row(DrawnText(QT_TR_NOOP("Configured on:")),
                         QLocale::c().toString(d->ConfiguredZoneNow().date(), QStringLiteral("dd/MM/yy")));
        }
        DrawGroupBox(135, H - 40, 215, 142, DrawnText(QT_TR_NOOP("Specification & Configuration")), lines, 100, 0,
                     0, 0, 16);

        // --- alarm settings: an ambient-temperature page's limits are temperatures ---
        const quint16 word = d->U16(block + q4MuChannel::alarmFlags);
        TemplateRows::AlarmLevel levels[4];
        for (int level = 0; level < 4; ++level)
            levels[level] = {(word & (1u << level)) != 0, d->S16(block + q4MuChannel::alarmLimit + 2 * level),
                             d->U16(block + q4MuChannel::alarmDelay + 2 * level),
                             d->U16(block + q4MuChannel::alarmTotal + 2 * level)};
        DrawGroupBox(W - 310, H - 40, 275, 55, DrawnText(QT_TR_NOOP("Alarms (Time above / below Alarms)")),
                     TemplateRows::AlarmRows(*this, levels, samplingInterval, humidityPage, label), 30, 45, 65, 65, 16);

        // --- summary: label and placeholder pairs, then the calibration due date ---
        lines = TemplateRows::SummaryRows(humidityPage, label, !highTemperature);
        QString due;
        if (calibrationDue) {
            const QDate date(2000 + d->U8(calDueDate + 2), d->U8(calDueDate + 1), d->U8(calDueDate));
            // Due today, past due or no date at all: red and bold.
            const QString mark = !date.isValid() || date <= d->ConfiguredZoneNow().date() ? QStringLiteral("[R][B]") : QString();
            const QString dateText = highTemperature && secondPage
                                         ? (date.isValid() ? QLocale::c().toString(date, QStringLiteral("dd/MM/yyyy"))
                                                           : QString())
                                         : DayMonthYear(date);
            due = mark + DrawnText(QT_TR_NOOP("Calibration due:")) + tab + mark + dateText;
        }
        if (highTemperature && calibrationDue)
            lines << QStringLiteral("\t\t\t\t|\t\t|\t") + due;
        else if (!highTemperature)
            lines << TemplateRows::Pair(QT_TR_NOOP("Stopped by:"), "xx           016", label) + tab + due;
        DrawGroupBox(W - 435, H - 104, 400, 78, TemplateRows::SummaryTitle(hex, label), lines, 110, 85, 110, 95, 17);

        // --- graph, its keys to the driver ---
        int samples[600];
        const QStringList keys = DrawMultiUseTemplateGraph(
            logger, 35, H - 190, W - 70, 380, DrawnText(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + description,
            samples, 600, d->S16(block + q4MuChannel::rangeLow), d->S16(block + q4MuChannel::rangeHigh),
            secondPage ? 1 : 0, model, !humidityPage);
        if (keys.size() >= 3) {
            (secondPage ? d->pdfGraphBegining2 : d->pdfGraphBegining) = keys.at(0);
            (secondPage ? d->pdfGraphBar2 : d->pdfGraphBar) = keys.at(1);
            (secondPage ? d->pdfGraphSquare2 : d->pdfGraphSquare) = keys.at(2);
        }
        // A humidity page has ten value divisions: GY0 to GYA. The second page's
        // bookmark key is looked for 300 characters past the first page's,
        // beyond its eight squares: both pages of a high-temperature model
        // draw them alike.
        pages << TemplatePageKeys{TemplateRows::SearchedLabels(humidityPage, trips != 0xFFFF, !highTemperature, label),
                                  keys, 1, humidityPage ? 11 : 13, false, secondPage ? 300 : 0};

        DrawAlarmBox(W - 435, H - 40, 125, 55, false, false, false, false);

        // --- footer: accuracy sentence, statement and certificate links ---
        reportFooter footer;
        footer.accuracy = Q4MuAccuracyText(calibrationDue, probe, firmware6, secondPage, model);
        footer.statement = probe || firmware6;
        footer.certificate = calibrationDue;
        footer.serial = serial;
        footer.reportSerial = logger->reportSerialNumber;
        DrawReportFooter(footer, secondPage);
    };

    DrawTemplatePages(path, second != Cq4Mu::SecondPageKind::None, drawPage, pages, model, serial, description, user, hex);
    return {};
}
