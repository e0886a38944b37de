// Mean kinetic temperature of a logger's first channel, as the family decoders
// store it in their headers. Kept behind this one class so the decoders share it.
#pragma once

class LoggerMkt
{
public:
    explicit LoggerMkt(double activationEnergy);  // kJ/mol
    void Add(double celsius);
    // False when no temperature was added (an empty recording has no MKT).
    bool Result(double *celsius) const;

private:
    double m_energy;
    double m_sum = 0;
    int m_count = 0;
};
