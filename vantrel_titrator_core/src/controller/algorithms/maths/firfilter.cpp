/*
 * Computes a weighted sum of the latest samples, kept in a ring that each call overwrites at its
 * oldest slot.
 */
#include "firfilter.h"

FirFilter::FirFilter(uint8_t order, const double *coefficients)
    : m_samples(std::size_t(order) + 1, 0.0)
    , m_coefficients(coefficients, coefficients + std::size_t(order) + 1)
    , m_order(order)
{
}

void FirFilter::fill(double x)
{
    for (double &s : m_samples)
        s = x;
}

double FirFilter::filter(double x)
{
    const unsigned ring = unsigned(m_order) + 1;
    m_samples[m_writeIndex] = x;
    // The slot after the newest sample is the oldest, where coefficient 0 starts.
    unsigned j = (unsigned(m_writeIndex) + 1) % ring;
    double sum = 0.0;
    for (unsigned i = 0; i < ring; ++i) {
        sum += m_samples[j] * m_coefficients[i];
        j = (j + 1) % ring;
    }
    m_writeIndex = uint8_t((unsigned(m_writeIndex) + 1) % ring);
    return sum;
}
