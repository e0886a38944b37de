// F0 value (accumulated lethality) of a series of temperatures, sample by sample.
#pragma once

#include <QList>

class CF0
{
public:
    // Interval between samples (its unit is the result's), reference temperature
    // and z-value in degrees Celsius.
    CF0(unsigned int interval, double tref, double z);

    // Room for count temperatures, so that adding them allocates nothing.
    void Reserve(qsizetype count);
    void AddTempIntoF0(double celsius);
    // 0 with fewer than two samples.
    double CalculateF0();

    double m_interval;
    double m_tref;
    double m_z;
    double m_f0 = 0.0;
    QList<double> m_values;
};
