// Mean kinetic temperature accumulator.
#include "shared/cmkt.h"

#include <cmath>

namespace {
// Single-precision 273.15 widened, as reports made so far were computed with it.
constexpr double KelvinOffset = double(273.15f);
constexpr double GasConstant = 8.3144;  // J/(mol K)
}  // namespace

CMkt::CMkt(double energy) : m_energy(energy)
{
    Reset();
}

void CMkt::Reset()
{
    m_sum = 0.0;
    m_mkt = 0.0;
    m_count = 0;
    m_k = m_energy * 1000.0 / GasConstant;  // kJ/mol -> J/mol
}

void CMkt::AddTempIntoMkt(double celsius)
{
    m_sum += std::exp(-m_k / (celsius + KelvinOffset));
    ++m_count;
}

double CMkt::CalculateMkt()
{
    const double n = double(float(m_count));
    m_mkt = -KelvinOffset - m_k / std::log(m_sum / n);
    return m_mkt;
}
