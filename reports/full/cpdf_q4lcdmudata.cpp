// CPdf: the data pages of the q4LcdMu full report: every sample's number,
// elapsed time, time and its temperature and humidity in the colours of the
// alarm levels they reached, 92 rows a box, 4 or 3 boxes a page.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "platform/clock.h"
#include "shared/tablerows.h"

#include <QColor>
#include <QLocale>

#include <algorithm>

using namespace q4LcdMuHeader;

namespace {

bool HumidityColumn(const loggerStruct *logger)
{
    return (logger->m_q4LcdMu->U32(status) & StatusHumidity) && logger->showChannel2 == 1;
}

}  // namespace

QString CPdf::GetDataTableColor_q4LcdMu(loggerStruct *logger, const tableListStruct *tables, int index) const
{
    if (!logger || !logger->m_q4LcdMu || !tables || index < 0 || index >= tables->intTempRows.size())
        return QString();
    const tableStruct &temperature = tables->intTempRows.at(index);
    // The temperature's cell follows the time without a tab.
    QString row = DataRowStart(temperature, index, true);
    if (logger->showChannel1 == 1)
        row += QStringLiteral("|\t") + temperature.valueText.value(0) + QStringLiteral("\t|\t")
               + DataColourCode(temperature);
    if (HumidityColumn(logger)) {
        const tableStruct humidity = tables->humRows.value(index);
        row += QStringLiteral("\t|\t") + humidity.valueText.value(0) + QStringLiteral("\t|\t") + DataColourCode(humidity);
    } else if (logger->showChannel1 != 1) {
        // The box reads a row's last cell as its colour code: a row without a
        // value gets one, so that its time is printed.
        row += QStringLiteral("\t|\t000000");
    }
    return row;
}

QString CPdf::GetDataTable_q4LcdMu(loggerStruct *logger, const tableListStruct *tables, int index) const
{
    if (!logger || !logger->m_q4LcdMu || !tables || index < 0 || index >= tables->intTempRows.size())
        return QString();
    const tableStruct &temperature = tables->intTempRows.at(index);
    QString row = DataRowStart(temperature, index, true) + QStringLiteral("\t|\t") + temperature.valueText.value(0);
    if (logger->m_q4LcdMu->U32(status) & StatusHumidity)
        row += QStringLiteral("\t|\t") + tables->humRows.value(index).valueText.value(0);
    return row;
}

void CPdf::AddDataTable_q4LcdMu(loggerStruct *logger, const tableListStruct *tables)
{
    if (!m_document || !logger || !logger->m_q4LcdMu || !tables)
        return;
    const Cq4LcdMu *d = logger->m_q4LcdMu;
    const bool humidity = HumidityColumn(logger);
    const bool temperature = logger->showChannel1 == 1;
    // The value heads start over their columns (Courier-Bold at 8 points from
    // x + 4: character 32 is the first value's column, 38 the second's).
    QString columns;
    if (temperature)
        columns += QStringLiteral("T°C");
    if (humidity)
        columns += temperature ? QStringLiteral("   %RH") : QStringLiteral("%RH");
    UseDataPageFonts();
    const QString title = DataPageTitle(columns, true, kValueHeadColumn);
    if (logger->channelCount <= 0)
        return;
    // The header's count, but never past the rows the tables hold.
    qsizetype samples = std::min<qsizetype>(d->U16(nbRecord) / logger->channelCount, tables->intTempRows.size());
    if (humidity)
        samples = std::min(samples, tables->humRows.size());
    if (samples <= 0)
        return;
    const int boxes = logger->channelCount == 1                                                           ? 4
                      : logger->channelCount == 2 && !(logger->showChannel1 == 1 && logger->showChannel2) ? 4
                                                                                                          : 3;
    const bool wide = humidity && logger->showChannel1;
    // The time with its month word is 20 characters: its column is 79 points
    // wide, each value's 32.
    const int width = wide ? 218 : 186;
    const QString identification = d->Text(strModel, strModelLength) + QStringLiteral(" #")
                                   + d->Text(strSerial, strSerialLength) + QLatin1Char(' ')
                                   + Shown(QT_TR_NOOP("Description:"))
                                   + d->Text(strDeviceDescription, strDeviceDescriptionLength) + QStringLiteral("\t\t")
                                   + Shown(QT_TR_NOOP("File Created at:"))
                                   + QLocale::c().toString(Clock::Now(), QStringLiteral("dd-MMM-yy hh:mm:ss"));
    AddDataPages(
        identification, 25, wide ? 265 : 188, int(samples), boxes,
        [&](int i) { return GetDataTableColor_q4LcdMu(logger, tables, i); },
        [&](int x, const QStringList &lines) {
            DrawGroupBoxColor(x, m_height - 30, width, 562, title, lines, 25, 50, 79, 32, 17);
        });
}
