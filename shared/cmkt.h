// Mean kinetic temperature of a series of temperatures, sample by sample.
#pragma once

class CMkt
{
public:
    // Activation energy in kJ/mol (the setting mktActivationEvergy).
    explicit CMkt(double energy);

    void Reset();
    void AddTempIntoMkt(double celsius);
    // NaN when no temperature was added.
    double CalculateMkt();

    double m_energy;
    double m_mkt = 0.0;
    double m_sum = 0.0;
    double m_k = 0.0;  // activation energy over the gas constant, kelvin
    int m_count = 0;
};
