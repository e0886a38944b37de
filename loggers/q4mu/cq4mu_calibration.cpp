// q4Mu driver: the calibration coefficients of the header. The second channel is
// the ambient sensor on the high-temperature models, humidity on the others.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/calibrationheader.h"

using namespace q4MuChannel;

QString Cq4Mu::CalibrationFileId(const loggerStruct &logger, QString *) const
{
    return logger.serialNumber;
}

bool Cq4Mu::WriteCalibration(const settingStruct &cal, const loggerStruct &logger)
{
    const int n = cal.calNbPoint;
    if (n == 0)
        return true;
    // Everything is checked before the first byte changes.
    using CalibrationHeader::FirstNonFloat;
    const int count = CalibrationHeader::CoefficientCount(n);
    const bool ht = IsHtModel(logger.modelName);
    // The probe's coefficients come under the plain keys of the file.
    QString bad = ht ? FirstNonFloat(QStringLiteral("calCoeff"), cal.calCoeffHT, count)
                     : FirstNonFloat(QStringLiteral("calCoeff"), cal.calCoeff, count);
    if (bad.isEmpty())
        bad = ht ? FirstNonFloat(QStringLiteral("calCoeffAmbient"), cal.calCoeffAmbient, count)
                 : CalibrationHeader::HumidityNonFloat(cal);
    if (!bad.isEmpty())
        return Fail(CalibrationHeader::NonFloatRefusal(bad));
    CalibrationHeader::ApplyFlagsWord(&Vexlo, Ch(0, alarmFlags), n);
    if (ht) {
        // The probe's own fit goes to the first channel; the ambient fit shares
        // the probe's point count.
        CalibrationHeader::WriteCoefficients(&Vexlo, Ch(0, calibCoef), cal.calCoeffHT, n);
        CalibrationHeader::ApplyFlagsWord(&Vexlo, Ch(1, alarmFlags), n);
        CalibrationHeader::WriteCoefficients(&Vexlo, Ch(1, calibCoef), cal.calCoeffAmbient, n);
    } else {
        CalibrationHeader::WriteCoefficients(&Vexlo, Ch(0, calibCoef), cal.calCoeff, n);
        CalibrationHeader::WriteHumidity(&Vexlo, Ch(1, alarmFlags), Ch(1, calibCoef), cal);
    }
    return true;
}
