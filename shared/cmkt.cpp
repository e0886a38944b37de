// Mean kinetic temperature accumulator.
#include "shared/cmkt.h"

#include "shared/scalarmath.h"

#include <cmath>

namespace {
constexpr double GasConstant = 8.3144;  // J/(mol K)
}  // namespace

CMkt::CMkt(double energy) : m_energy(energy)
{
    Reset();
    // A decoder makes its accumulator right before its loop of exp() calls.
    ScalarMath::ReleaseWideRegisters();
}

void CMkt::Reset()
{
    m_sum = 0.0;
    m_mkt = 0.0;
    m_count = 0;
    m_k = m_energy * 1000.0 / GasConstant;  // kJ/mol -> J/mol
}

double CMkt::CalculateMkt()
{
    const double n = double(float(m_count));
    m_mkt = -KelvinOffset - m_k / std::log(m_sum / n);
    return m_mkt;
}
