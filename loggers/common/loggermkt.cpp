// Mean kinetic temperature for the logger decoders.
#include "loggers/common/loggermkt.h"

#include <cmath>

namespace {
// The gas constant and the Celsius offset as the loggers' own firmware uses them
// (273.15 in single precision), so the program shows what the logger prints.
constexpr double kGasConstant = 8.3144;
const double kKelvin = double(273.15f);
}

LoggerMkt::LoggerMkt(double activationEnergy) : m_energy(activationEnergy) {}

void LoggerMkt::Add(double celsius)
{
    m_sum += std::exp(-(m_energy * 1000.0 / kGasConstant) / (celsius + kKelvin));
    ++m_count;
}

bool LoggerMkt::Result(double *celsius) const
{
    if (m_count == 0)
        return false;
    const double k = m_energy * 1000.0 / kGasConstant;
    *celsius = -kKelvin - k / std::log(m_sum / double(float(m_count)));
    return true;
}
