// CPdf: the data pages of the q4Mu full report: every reading's number, elapsed
// time, time and value in the colour of the alarm level it reached, with the
// humidity or the second probe's value beside it; 92 rows a box, 3 boxes a page.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/modelrules.h"
#include "loggers/q4mu/cq4mu.h"
#include "platform/clock.h"
#include "shared/tablerows.h"

#include <QColor>

#include <algorithm>

using namespace q4MuHeader;

namespace {

// Bit 2 of the second channel's sensor bits: the ambient sensor of a
// high-temperature model.
constexpr quint16 kSecondProbe = 0x04;

bool HumidityValue(const loggerStruct *logger)
{
    return logger->m_q4Mu->U32(status) & StatusHumidity;
}

// A second temperature: the probe of a high-temperature model with its ambient sensor.
bool SecondTemperature(const loggerStruct *logger)
{
    return ModelRules::IsHighTemperatureModel(logger->modelName)
           && (logger->m_q4Mu->U16(intHum + q4MuChannel::sensorBits) & kSecondProbe);
}

}  // namespace

QString CPdf::GetDataTableColor_q4Mu(loggerStruct *logger, const tableListStruct *tables, int index) const
{
    if (!logger || !logger->m_q4Mu || !tables || index < 0 || index >= tables->intTempRows.size())
        return QString();
    const tableStruct &first = tables->intTempRows.at(index);
    QString row = DataRowStart(first, index, true) + QStringLiteral("\t|\t") + first.valueText.value(0)
                  + QStringLiteral("\t|\t") + DataColourCode(first);
    if (SecondTemperature(logger) || HumidityValue(logger)) {
        const tableStruct second = tables->humRows.value(index);
        row += QStringLiteral("\t|\t") + second.valueText.value(0) + QStringLiteral("\t|\t") + DataColourCode(second);
    }
    return row;
}

QString CPdf::GetDataTable_q4Mu(loggerStruct *logger, const tableListStruct *tables, int index) const
{
    if (!logger || !logger->m_q4Mu || !tables || index < 0 || index >= tables->intTempRows.size())
        return QString();
    const tableStruct &first = tables->intTempRows.at(index);
    QString row = DataRowStart(first, index, true) + QStringLiteral("\t|\t") + first.valueText.value(0);
    if (HumidityValue(logger))
        row += QStringLiteral("\t|\t") + tables->humRows.value(index).valueText.value(0);
    return row;
}

void CPdf::AddDataTable_q4Mu(loggerStruct *logger, const tableListStruct *tables)
{
    if (!m_document || !logger || !logger->m_q4Mu || !tables || logger->channelCount <= 0)
        return;
    const Cq4Mu *d = logger->m_q4Mu;
    const bool secondTemperature = SecondTemperature(logger);
    const bool two = secondTemperature || HumidityValue(logger);
    // The value heads start over their columns (Courier-Bold at 8 points from
    // x + 4: character 32 is the first value's column, 38 the second's).
    UseDataPageFonts();
    const QString title = DataPageTitle(QStringLiteral("T°C")
                                            + (secondTemperature ? QStringLiteral("   T°C")
                                               : two             ? QStringLiteral("   %RH")
                                                                 : QString()),
                                        true, kValueHeadColumn);
    // The header's count, but never past the rows the tables hold.
    qsizetype readings = std::min<qsizetype>(d->U16(recNb) / logger->channelCount, tables->intTempRows.size());
    if (two)
        readings = std::min(readings, tables->humRows.size());
    if (readings <= 0)
        return;
    // The time with its month word is 20 characters: its column is 79 points
    // wide, each value's 32; three boxes spread over the page's width.
    const int width = two ? 218 : 186;
    const QString identification =
        QStringLiteral("%1 #%2 %3%4\t\t%5%6")
            .arg(d->Text(modelName, modelNameLength), d->Text(serialNumber, serialNumberLength),
                 Shown(QT_TR_NOOP("Description:")), d->Text(description, descriptionLength),
                 Shown(QT_TR_NOOP("File Created at:")), Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")));
    AddDataPages(
        identification, 25, 265, int(readings), 3,
        [&](int i) { return GetDataTableColor_q4Mu(logger, tables, i); },
        [&](int x, const QStringList &lines) {
            DrawGroupBoxColor(x, m_height - 30, width, 562, title, lines, 25, 50, 79, 32, 16);
        });
}
