// The calibration service value: a header whose first channel's lowest value holds
// it was prepared for calibration, and the configuration tabs of every family then
// offer the two calibration actions.
#pragma once

#include <QtGlobal>

namespace LoggerCalibration {
// -300.00 degrees: below every sensor's range, so no recording produces it.
constexpr qint16 ServiceValue = -30000;
}
