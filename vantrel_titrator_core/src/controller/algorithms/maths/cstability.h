#pragma once

#include "movingaverage.h"

#include <QObject>

// Stability criterion of an electrode reading: decides sample by sample when a reading has
// settled (a small drift of the averaged potential and a steady averaged value over 26
// consecutive readings), then holds the settled value and potential while the reading stays
// within a tolerance. The kinds differ only in their drift limits and hold tolerances.
class CStability : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWindow = 10;       // readings averaged by both filters
    static constexpr int kStableAfter = 25;  // passing readings counted before the stable one

    explicit CStability(QObject *parent = nullptr);

    // Evaluates one reading. On return the outputs hold what the measurement shows: the inputs
    // while not stable, the held pair while stable. Returns 1 when stable.
    virtual int CheckStability(int resolutionIndex, double *valueOut, double *mvOut, double value,
                               double mV) = 0;
    virtual void Reset();

    bool isStable() const { return m_isStable; }
    int consecutiveCount() const { return m_consecutiveCount; }
    int sampleCounter() const { return m_sampleCounter; }
    double lastDrift() const { return m_lastDrift; }

protected:
    // The criterion shared by the kinds, with the kind's constants for this reading.
    int evaluate(double driftLimit, double holdTolerance, double *valueOut, double *mvOut,
                 double value, double mV);
    // Both filters reset, not stable, no consecutive readings (the sample counter stays).
    void resetCriterion();

private:
    bool driftTestPasses(double driftLimit);

    bool m_isStable;
    int m_sampleCounter;
    int m_consecutiveCount;
    float m_sumX[9];
    float m_sumX2[9];
    float m_currentAverage;
    float m_previousAverage;
    float m_mvRing[4];
    double m_lastDrift;
    MovingAverage m_mvFilter;
    MovingAverage m_valueFilter;
    double m_heldMv;
    double m_heldValue;
};
