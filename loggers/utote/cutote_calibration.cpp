// uTote driver: the calibration kept in the configuration block. The box logger
// carries its whole calibration (points, dates, sensor identity), so it is read
// back from the block as well as written into it.
#include "loggers/utote/cutote.h"

#include "loggers/common/calibrationheader.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/headerfields.h"

#include <algorithm>
#include <iterator>
#include <utility>


using namespace uToteBlock;

namespace {
constexpr int flags = intTemp + channel::alarmFlags;  // 118
constexpr int pointCount = 120;
constexpr int calDate = 121;  // day, month, year - 2000
constexpr int calDue = 124;
constexpr int sensorSerial = intTemp + channel::sensorId;  // 128, 132
constexpr int coefficients = intTemp + channel::calibCoef;  // 136
constexpr int references = 164;
constexpr int readings = 192;
constexpr int errors = 220;
constexpr int Slots = CalibrationHeader::CoefficientSlots;

QDate DateOf(const QByteArray &block, int offset)
{
    return QDate(HeaderFields::U8(block, offset + 2) + 2000, HeaderFields::U8(block, offset + 1),
                 HeaderFields::U8(block, offset));
}

void SetDate(QByteArray *block, int offset, const QDate &date)
{
    HeaderFields::SetU8(block, offset, quint8(date.day()));
    HeaderFields::SetU8(block, offset + 1, quint8(date.month()));
    HeaderFields::SetU8(block, offset + 2, quint8(date.year() - 2000));
}
}  // namespace

bool CuTote::ReadCalibration(settingStruct *cal) const
{
    using CalibrationHeader::Float;
    using CalibrationHeader::Round;
    cal->sensorId = QString::asprintf("%08X%08X", U32(sensorSerial), U32(sensorSerial + 4));
    cal->calDate = DateOf(Vexlo, calDate);
    cal->calDue = DateOf(Vexlo, calDue);
    cal->calNbPoint = U8(pointCount);
    // The logger's own calibration is of the standard layout: no probe fit.
    std::fill(std::begin(cal->calCoeffHT), std::end(cal->calCoeffHT), 0.0);
    for (int i = 0; i < 32; ++i) {
        const bool stored = i < Slots;
        cal->calCoeff[i] = stored ? Float(Vexlo, coefficients + 4 * i) : 0.0;
        // The logger keeps single-precision floats: the values are given back
        // with the decimals the calibration was made with.
        cal->calRef[i] = stored ? Round(Float(Vexlo, references + 4 * i), 2) : 0.0;
        cal->calLogg[i] = stored ? Round(Float(Vexlo, readings + 4 * i), 2) : 0.0;
        cal->calNewErr[i] = stored ? Round(Float(Vexlo, errors + 4 * i), 3) : 0.0;
    }
    return true;
}

bool CuTote::WriteCalibration(const settingStruct &cal, const loggerStruct &)
{
    for (const auto &[key, values] : {std::pair<const char *, const double *>{"calCoeff", cal.calCoeff},
                                      {"calRef", cal.calRef}, {"calLogg", cal.calLogg}, {"calNewErr", cal.calNewErr}}) {
        const QString bad = CalibrationHeader::FirstNonFloat(QLatin1String(key), values, Slots);
        if (!bad.isEmpty())
            return Fail(CalibrationHeader::NonFloatRefusal(bad));
    }
    SetDate(&Vexlo, calDate, cal.calDate);
    SetDate(&Vexlo, calDue, cal.calDue);
    const int count = CalibrationHeader::CoefficientCount(cal.calNbPoint);
    SetU8(pointCount, quint8(count));
    if (count > 0)
        HeaderEncode::SetBits16(&Vexlo, flags, CalibrationHeader::CalibrationApplied, true);
    // The block keeps the coefficients in index order, all seven whatever the count.
    for (int i = 0; i < Slots; ++i) {
        CalibrationHeader::SetFloat(&Vexlo, coefficients + 4 * i, cal.calCoeff[i]);
        CalibrationHeader::SetFloat(&Vexlo, references + 4 * i, cal.calRef[i]);
        CalibrationHeader::SetFloat(&Vexlo, readings + 4 * i, cal.calLogg[i]);
        CalibrationHeader::SetFloat(&Vexlo, errors + 4 * i, cal.calNewErr[i]);
    }
    return true;
}

void CuTote::ClearCalibration()
{
    SetU8(pointCount, 0);
    HeaderEncode::SetBits16(&Vexlo, flags, CalibrationHeader::CalibrationApplied, false);
    for (int i = coefficients; i < errors + 4 * Slots; ++i)
        SetU8(i, 0);
}
