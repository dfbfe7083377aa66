/*
 * Decides reading by reading whether an electrode has settled. evaluate() averages potential and
 * value, tests the drift of the last four averaged potentials, compares neighbouring averaged
 * values, and after enough passes holds the current pair. A lost hold goes through the virtual
 * Reset(), which the kinds override with resetCriterion(). State carries over between calls, so
 * readings must come in time order.
 */
#include "cstability.h"

#include <cmath>

CStability::CStability(QObject *parent)
    : QObject(parent),
      m_isStable(false),
      m_sampleCounter(0),
      m_consecutiveCount(0),
      m_currentAverage(0.0f),
      m_previousAverage(0.0f),
      m_mvRing{},
      m_lastDrift(0.0),
      m_heldMv(0.0),
      m_heldValue(0.0)
{
    // Sums of x_k = k/60 and of x_k² over the first n abscissae.
    for (int n = 0; n < 9; ++n) {
        float sx = 0.0f;
        float sx2 = 0.0f;
        for (int k = 0; k <= n; ++k) {
            sx += float(k) / 60.0f;
            sx2 += float(k * k) / 3600.0f;
        }
        m_sumX[n] = sx;
        m_sumX2[n] = sx2;
    }
    m_mvFilter.setWindow(0);
    m_valueFilter.setWindow(0);
}

void CStability::Reset()
{
}

void CStability::resetCriterion()
{
    m_mvFilter.reset();
    m_valueFilter.reset();
    m_isStable = false;
    m_consecutiveCount = 0;
}

bool CStability::driftTestPasses(double driftLimit)
{
    ++m_sampleCounter;
    // Wrapping to 4 instead of 0 keeps the ring marked as filled, and the slot order modulo 4 runs
    // on unbroken.
    if (m_sampleCounter >= 8)
        m_sampleCounter = 4;
    if (m_sampleCounter < 4)
        return false;

    // Least-squares slope of the last four averaged potentials, oldest first, x = 1/60 .. 4/60.
    float sumXY = 0.0f;
    float sumY = 0.0f;
    for (int k = 0; k < 4; ++k) {
        // The counter has already moved past the newest entry, so it points at the oldest: at 5
        // the slots read are 1, 2, 3, 0.
        const float y = m_mvRing[(m_sampleCounter + k) % 4];
        sumXY += (float(k + 1) / 60.0f) * y;
        sumY += y;
    }
    // Index 4 covers k = 0..4, and the zero term adds nothing, so the sums are 10/60 and 30/3600.
    const float sx = m_sumX[4];
    const float sx2 = m_sumX2[4];
    // Averages rising by 0.01 per reading give a drift of 0.6, which passes a limit of 0.7 but not
    // 0.5.
    const double drift = std::fabs((sumXY - sx * sumY / 4.0f) / (sx2 - sx * sx / 4.0f));
    m_lastDrift = drift;
    return drift < driftLimit; // false for a NaN drift
}

int CStability::evaluate(double driftLimit, double holdTolerance, double *valueOut, double *mvOut,
                         double value, double mV)
{
    if (valueOut)
        *valueOut = value;
    if (mvOut)
        *mvOut = mV;

    m_mvFilter.setWindow(kWindow);
    m_valueFilter.setWindow(kWindow);
    const float avgMv = float(m_mvFilter.push(float(mV)));
    const float avgValue = float(m_valueFilter.push(float(value)));

    if (!m_mvFilter.isFull()) {
        m_isStable = false;
        m_consecutiveCount = 0;
        return 0;
    }

    // Must be stored before driftTestPasses() advances the counter.
    m_mvRing[m_sampleCounter % 4] = avgMv;
    m_previousAverage = m_currentAverage;
    m_currentAverage = avgValue;

    const bool driftPasses = driftTestPasses(driftLimit);

    if (m_isStable) {
        // Compared with the held value, not the previous average, so a slow creep ends the hold
        // once it adds up.
        if (driftPasses && std::fabs(double(avgValue) - m_heldValue) <= holdTolerance) {
            if (valueOut)
                *valueOut = m_heldValue;
            if (mvOut)
                *mvOut = m_heldMv;
            return 1;
        }
        Reset();
        return 0;
    }

    if (!driftPasses)
        return 0;
    // Written as a negation so that a NaN average fails.
    if (!(std::fabs(avgValue - m_previousAverage) <= holdTolerance)) {
        m_consecutiveCount = 0;
        return 0;
    }
    int stable = 0;
    // The count rises after this test, so the 26th pass is the one that sets the hold.
    if (m_consecutiveCount > kStableAfter - 1) {
        m_heldValue = avgValue;
        m_heldMv = avgMv;
        if (valueOut)
            *valueOut = m_heldValue;
        if (mvOut)
            *mvOut = m_heldMv;
        m_isStable = true;
        stable = 1;
    }
    ++m_consecutiveCount;
    return stable;
}
