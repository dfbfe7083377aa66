/*
 * Averages the latest pushed values in a ring buffer, returning inputs unaveraged until the chosen
 * window has filled.
 */
#include "movingaverage.h"

MovingAverage::MovingAverage()
    : m_index(0), m_window(0), m_full(false), m_values{}
{
}

void MovingAverage::setWindow(int window)
{
    if (window < 0)
        window = 0;
    if (window > kCapacity)
        window = kCapacity;
    m_window = window;
}

double MovingAverage::push(double x)
{
    if (m_window < 1) {
        m_full = false;
        return x;
    }
    m_values[m_index % m_window] = x;
    ++m_index;
    // Both counts are multiples of the window, so the next slot is unchanged: with a window of 10,
    // 20 becomes 10, still slot 0 and still full.
    if (m_index >= 2 * m_window)
        m_index = m_window;
    if (m_index < m_window) {
        m_full = false;
        return x;
    }
    m_full = true;
    double sum = 0.0;
    for (int i = 0; i < m_window; ++i)
        sum += m_values[i];
    return sum / m_window;
}

void MovingAverage::reset()
{
    m_full = false;
    m_index = 0;
    for (int i = 0; i < m_window; ++i)
        m_values[i] = 0.0;
}
