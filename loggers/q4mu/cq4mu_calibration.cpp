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
    // An HT model's ambient sensor is calibrated only by a file with ambient
    // points, with its own point count; without them it keeps what it holds.
    const int ambient = ht ? cal.calNbPointAmbient : 0;
    const double *probe = ht ? cal.calCoeffHT : cal.calCoeff;
    // The probe's coefficients come under the plain keys of the file.
    QString bad = FirstNonFloat(QStringLiteral("calCoeff"), probe, count);
    if (bad.isEmpty())
        bad = ht ? FirstNonFloat(QStringLiteral("calCoeffAmbient"), cal.calCoeffAmbient,
                                 CalibrationHeader::CoefficientCount(ambient))
                 : CalibrationHeader::HumidityNonFloat(cal);
    if (!bad.isEmpty())
        return Fail(CalibrationHeader::NonFloatRefusal(bad));
    // A polynomial of zeros (a file read in the other layout) would be applied
    // as the logger's correction.
    using CalibrationHeader::ZeroPolynomial;
    if (ZeroPolynomial(probe, n) || (ambient != 0 && ZeroPolynomial(cal.calCoeffAmbient, ambient)))
        return Fail(CalibrationHeader::ZeroPolynomialRefusal());
    CalibrationHeader::ApplyFlagsWord(&Vexlo, Ch(0, alarmFlags), n);
    CalibrationHeader::WriteCoefficients(&Vexlo, Ch(0, calibCoef), probe, n);
    if (!ht) {
        CalibrationHeader::WriteHumidity(&Vexlo, Ch(1, alarmFlags), Ch(1, calibCoef), cal);
    } else if (ambient != 0) {
        CalibrationHeader::ApplyFlagsWord(&Vexlo, Ch(1, alarmFlags), ambient);
        CalibrationHeader::WriteCoefficients(&Vexlo, Ch(1, calibCoef), cal.calCoeffAmbient, ambient);
    }
    return true;
}
