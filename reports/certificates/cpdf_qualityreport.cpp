// CPdf: the quality report of a logger's production test: the certificate
// page with the "Quality Report" box read from the logger's production log line.
#include "reports/engine/cpdf.h"

#include "platform/clock.h"
#include "shared/loggerstruct.h"
#include "shared/settingstruct.h"

namespace {

// The production log's field separator of the settings' CSV separator index.
QChar LogSeparator(int index)
{
    static const char separators[] = {'\t', ';', ',', ' '};
    return QLatin1Char(index >= 0 && index <= 3 ? separators[index] : ';');
}

// A log line with the logger's identity columns (name, serial, description,
// firmware) and the battery column has 15 fields, or 16 with the production
// description; without them it has 10 or 11, and every field after the date
// stands four places (five from the battery on) further to the front.
int IdentityShift(int fields)
{
    if (fields == 15 || fields == 16)
        return 0;
    if (fields == 10 || fields == 11)
        return 4;
    return -1;
}

// The temperature and humidity readings of a result text "... T=23.45 H=45.60 ...";
// both empty unless the last item read is followed by a blank.
void Readings(const QString &results, QString *temperature, QString *humidity)
{
    const qsizetype iT = results.indexOf(QLatin1String("T="));
    qsizetype iH = results.indexOf(QLatin1String("H="));
    if (iT >= 0 && iH < 0)
        iH = results.indexOf(QLatin1Char(' '));
    const qsizetype iE = iH >= 0 ? results.indexOf(QLatin1Char(' '), iH) : -1;
    if (iT < 0 || iH < 0 || iE < 0)
        return;
    *temperature = results.mid(iT, iH - iT >= 0 ? iH - iT : -1).remove(QLatin1String("T=")).trimmed();
    *humidity = results.mid(iH, iE - iH).remove(QLatin1String("H=")).trimmed();
}

}  // namespace

QStringList CPdf::QualityReportRows(const QString &historyLine, int channelCount) const
{
    const QChar separator = LogSeparator(Settings().csvSepIndex);
    QString line = historyLine;
    line.remove(QLatin1String("\r\n"));
    while (line.endsWith(separator))
        line.chop(1);
    const QStringList fields = line.split(separator, Qt::KeepEmptyParts);
    const int shift = IdentityShift(int(fields.size()));
    if (line.isEmpty() || shift < 0)
        return {};
    auto field = [&](int index) { return CellText(fields.at(index - shift)); };

    // The log writes the time before the date.
    const QStringList when = fields.at(0).split(QLatin1Char(' '), Qt::KeepEmptyParts);
    const QString time = CellText(when.value(0).trimmed());
    const QString date = CellText(when.value(1).trimmed());
    const QString templatePath = fields.at(5 - shift);
    const QString templateName = CellText(templatePath.mid(templatePath.lastIndexOf(QLatin1Char('/')) + 1));
    QString temperature;
    QString humidity;
    Readings(fields.at(11 - shift), &temperature, &humidity);

    const QString tab = QStringLiteral("\t|\t");
    QStringList rows;
    rows << QStringLiteral("Test Date:") + tab + date + tab + QStringLiteral("LCD:") + tab + QStringLiteral("Pass");
    rows << QStringLiteral("Test Time:") + tab + time + tab + QStringLiteral("PDF:") + tab + QStringLiteral("Pass");
    rows << QStringLiteral("Template:") + tab + templateName + tab + QStringLiteral("Buttons:") + tab
                + QStringLiteral("Pass");
    rows << QStringLiteral("Turn OFF:") + tab + field(6) + tab + QStringLiteral("Battery:") + tab
                + QStringLiteral("Pass");
    rows << QStringLiteral("Clean Cal.:") + tab + field(7) + tab + QStringLiteral("USB:") + tab + QStringLiteral("Pass");
    rows << QStringLiteral("Accuracy Statement.:") + tab + field(8) + tab + QStringLiteral("Memory:") + tab
                + QStringLiteral("Pass");
    rows << QStringLiteral("Double Check:") + tab + field(9) + tab + QStringLiteral("Current:") + tab
                + QStringLiteral("Pass");
    rows << QStringLiteral("Logger's time:") + tab + field(10) + tab + QStringLiteral("RTC:") + tab
                + QStringLiteral("Pass");
    rows << tab + QStringLiteral("|\tTemperature:") + tab + CellText(temperature) + QStringLiteral("°C");
    if (channelCount > 1)
        rows << tab + QStringLiteral("|\tHumidity:") + tab + CellText(humidity) + QStringLiteral("%RH");
    return rows;
}

bool CPdf::CreateQualityReport(loggerStruct *logger, const QString &historyLine, const QString &path)
{
    if (!logger || !OpenCertificatePage(logger)) {
        DiscardFrame();
        return false;
    }
    DrawCertificateBox(Shown(QT_TR_NOOP("Quality Report                 File Created at:")) + QLatin1Char(' ')
                           + Clock::Now().toString(QStringLiteral("yy/MM/dd hh:mm:ss")),
                       QualityReportRows(historyLine, logger->channelCount), 110, 110, 90, 90);
    return CloseCertificatePage(logger, path);
}
