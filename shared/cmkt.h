// Mean kinetic temperature of a series of temperatures, sample by sample.
#pragma once

#include <cmath>

class CMkt
{
public:
    // Single-precision 273.15 widened, as reports made so far were computed with it.
    static constexpr double KelvinOffset = double(273.15f);

    // The activation energies, kJ/mol, an MKT is computed with: beyond them the
    // terms of ordinary temperatures leave the range of a double (every MKT
    // blank) or a uTote's header cannot hold the energy.
    static constexpr double LowestEnergy = 1.0;
    static constexpr double HighestEnergy = 1000.0;
    static bool EnergyUsable(double energy) { return energy >= LowestEnergy && energy <= HighestEnergy; }

    // Activation energy in kJ/mol (the setting mktActivationEvergy).
    explicit CMkt(double energy);

    void Reset();
    // Inline: decoders call it once a sample. A value at or below absolute zero
    // (a probe fault, the signed floor of a record word) is no temperature: its
    // term would be infinite or grow without bound and swamp every reading, so it
    // is left out and not counted.
    void AddTempIntoMkt(double celsius)
    {
        const double kelvin = celsius + KelvinOffset;
        if (!(kelvin > 0.0))
            return;
        m_sum += std::exp(-m_k / kelvin);
        ++m_count;
    }
    // NaN when no temperature was added.
    double CalculateMkt();

    double m_energy;
    double m_mkt = 0.0;
    double m_sum = 0.0;
    double m_k = 0.0;  // activation energy over the gas constant, kelvin
    int m_count = 0;
};
