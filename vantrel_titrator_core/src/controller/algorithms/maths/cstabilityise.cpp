/*
 * Feeds the shared criterion with the ion-selective limits: the drift limit follows the resolution
 * index, the hold tolerance the concentration just measured, so the tolerance can change from one
 * reading to the next.
 */
#include "cstabilityise.h"

namespace {
constexpr double kDrift[5] = {1.1, 1.1, 0.9, 0.7, 0.5};
// Keeps the table access in bounds: -1 uses the first entry, 7 the last.
int clampIndex(int i) { return i < 0 ? 0 : (i > 4 ? 4 : i); }
} // namespace

CStabilityISE::CStabilityISE(QObject *parent) : CStability(parent) {}

double CStabilityISE::driftLimit(int resolutionIndex) { return kDrift[clampIndex(resolutionIndex)]; }

// By the concentration itself: finer for small concentrations.
double CStabilityISE::holdTolerance(int, double c)
{
    if (c < 1.0)
        return 0.003;
    // Upper bounds are exclusive, so exactly 10.0 gets 0.09.
    if (c < 10.0)
        return 0.02;
    if (c < 100.0)
        return 0.09;
    if (c < 1000.0)
        return 0.5;
    return 2.0;
}

int CStabilityISE::CheckStability(int resolutionIndex, double *valueOut, double *mvOut,
                                  double value, double mV)
{
    return evaluate(driftLimit(resolutionIndex), holdTolerance(resolutionIndex, value), valueOut,
                    mvOut, value, mV);
}

void CStabilityISE::Reset() { resetCriterion(); }
