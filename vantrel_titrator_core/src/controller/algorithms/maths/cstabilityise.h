/*
 * Declares the ion-selective kind of the shared criterion, whose limits are static and can be read
 * without an instance.
 */
#pragma once

#include "cstability.h"

// Stability criterion of the ion-selective measurement.
class CStabilityISE : public CStability
{
    Q_OBJECT
public:
    explicit CStabilityISE(QObject *parent = nullptr);

    int CheckStability(int resolutionIndex, double *valueOut, double *mvOut, double value,
                       double mV) override;
    void Reset() override;

    static double driftLimit(int resolutionIndex);
    // Depends on the value alone; the index is ignored.
    static double holdTolerance(int resolutionIndex, double value);
};
