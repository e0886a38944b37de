// The values every load of the settings gives, whatever the store holds: the
// first start stores them, so that a later load finds nothing to change, and
// a stored value they replace is no change anybody made.
#pragma once

#include "shared/settingstruct.h"

constexpr double DefaultActivationEnergy = 83.1447;  // kJ/mol

inline void SettleLoadedValues(settingStruct &s)
{
    if (!(s.mktActivationEvergy > 0.0))
        s.mktActivationEvergy = DefaultActivationEnergy;
    if (s.calRepPolyDegree <= 0)
        s.calRepPolyDegree = 2;
    if (unsigned(s.startButtonDelay) > 12)
        s.startButtonDelay = 12;
    if (unsigned(s.modeUAEnable) >= 2)
        s.modeUAEnable = 0;
}
