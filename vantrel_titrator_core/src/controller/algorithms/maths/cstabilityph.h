/*
 * Declares the pH kind of the shared criterion, with its limits as static functions.
 */
#pragma once

#include "cstability.h"

// Stability criterion of the pH measurement.
class CStabilityPH : public CStability
{
    Q_OBJECT
public:
    explicit CStabilityPH(QObject *parent = nullptr);

    int CheckStability(int resolutionIndex, double *valueOut, double *mvOut, double value,
                       double mV) override;
    void Reset() override;

    static double driftLimit(int resolutionIndex);
    // Depends on the index alone; the value is ignored.
    static double holdTolerance(int resolutionIndex, double value);
};
