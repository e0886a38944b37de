// F0 accumulator: lethality terms integrated by the trapezoid rule.
#include "shared/cf0.h"

#include "shared/scalarmath.h"

#include <QDebug>
#include <cmath>

CF0::CF0(unsigned int interval, double tref, double z)
    : m_interval(double(interval)), m_tref(tref), m_z(z)
{
    // A decoder makes its accumulator right before its loop of pow() calls.
    ScalarMath::ReleaseWideRegisters();
}

void CF0::Reserve(qsizetype count)
{
    m_values.reserve(count);
}

void CF0::AddTempIntoF0(double celsius)
{
    m_values.append(std::pow(10.0, (celsius - m_tref) / m_z));
}

double CF0::CalculateF0()
{
    m_f0 = 0.0;
    for (int i = 1; i < m_values.size(); ++i)
        m_f0 += ((m_values.at(i - 1) + m_values.at(i)) * 0.5) * m_interval;
    qDebug() << "f0Val:" << m_f0;
    return m_f0;
}
