// q4Lcd driver: the calibration coefficients of the header.
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/calibrationheader.h"

using namespace q4LcdHeader;

QString Cq4Lcd::CalibrationFileId(const loggerStruct &logger, QString *) const
{
    return logger.serialNumber;
}

bool Cq4Lcd::WriteCalibration(const settingStruct &cal, const loggerStruct &)
{
    // Zero points means there is nothing to store: the header stays untouched and the call still
    // succeeds.
    if (cal.calNbPoint == 0)
        return true;
    // The check comes before both header writes, so a refused coefficient leaves the flag word and
    // the coefficients in Vexlo as they were.
    const QString bad = CalibrationHeader::FirstNonFloat(QStringLiteral("calCoeff"), cal.calCoeff,
                                                         CalibrationHeader::CoefficientCount(cal.calNbPoint));
    if (!bad.isEmpty())
        return Fail(CalibrationHeader::NonFloatRefusal(bad));
    CalibrationHeader::ApplyFlagsWord(&Vexlo, alarmFlags, cal.calNbPoint);
    CalibrationHeader::WriteCoefficients(&Vexlo, calibCoef, cal.calCoeff, cal.calNbPoint);
    return true;
}
