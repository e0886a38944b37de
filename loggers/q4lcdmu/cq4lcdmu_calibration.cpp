// q4LcdMu driver: the calibration coefficients and the point table of the header.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/calibrationheader.h"

using namespace q4LcdMuHeader;

namespace {
constexpr quint16 SensorOwnId = 0x0040;  // the probe carries its own identifier
constexpr int tableCount = 672;
constexpr int tableRef = 674;   // 32 x s16, hundredths
constexpr int tableLogg = 738;  // 32 x s16, whole units
}  // namespace

QString Cq4LcdMu::CalibrationFileId(const loggerStruct &logger, QString *sensorId) const
{
    if (sensorId)
        *sensorId = logger.serialNumber;
    // A probe with its own identifier keeps its calibration when it moves to
    // another logger: its file is named by the probe.
    if (U16(intTemp + sensorKind) & SensorOwnId)
        return QStringLiteral("%1").arg(logger.probeId, 8, 16, QLatin1Char('0')).toUpper();
    return logger.serialNumber;
}

bool Cq4LcdMu::WriteCalibration(const settingStruct &cal, const loggerStruct &)
{
    const QString problem = CalibrationHeader::PointTableProblem(cal);
    if (!problem.isEmpty())
        return Fail(problem);
    const int n = cal.calNbPoint;
    if (n != 0) {
        QString bad = CalibrationHeader::FirstNonFloat(QStringLiteral("calCoeff"), cal.calCoeff,
                                                       CalibrationHeader::CoefficientCount(n));
        if (bad.isEmpty())
            bad = CalibrationHeader::HumidityNonFloat(cal);
        if (!bad.isEmpty())
            return Fail(CalibrationHeader::NonFloatRefusal(bad));
    }
    if (n != 0) {
        CalibrationHeader::ApplyFlagsWord(&Vexlo, intTemp + alarmFlags, n);
        CalibrationHeader::WriteCoefficients(&Vexlo, intTemp + calibCoef, cal.calCoeff, n);
        CalibrationHeader::WriteHumidity(&Vexlo, intHum + alarmFlags, intHum + calibCoef, cal);
    }
    CalibrationHeader::WritePointTable(&Vexlo, tableCount, tableRef, tableLogg, cal);
    return true;
}
