#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Finite-impulse-response filter of order N over a ring of the last N + 1 samples.
// Coefficient 0 weights the oldest sample, coefficient N the newest. Until N + 1 samples have
// arrived the missing ones count as 0 (unless fill() primed the ring).
class FirFilter
{
public:
    // order below 255; coefficients holds order + 1 values, copied.
    FirFilter(uint8_t order, const double *coefficients);

    void fill(double x);
    double filter(double x);
    uint8_t order() const { return m_order; }

private:
    std::vector<double> m_samples;
    std::vector<double> m_coefficients;
    uint8_t m_order;
    uint8_t m_writeIndex = 0;
};
