/*
 * Feeds the shared criterion with the pH limits, both chosen by the resolution index, so a finer
 * display demands a smaller drift and a steadier value.
 */
#include "cstabilityph.h"

namespace {
constexpr double kDrift[4] = {1.1, 0.9, 0.7, 0.5};
constexpr double kHold[4] = {0.99, 0.15, 0.015, 0.004}; // pH
int clampIndex(int i) { return i < 0 ? 0 : (i > 3 ? 3 : i); }
} // namespace

CStabilityPH::CStabilityPH(QObject *parent) : CStability(parent) {}

double CStabilityPH::driftLimit(int resolutionIndex) { return kDrift[clampIndex(resolutionIndex)]; }

double CStabilityPH::holdTolerance(int resolutionIndex, double)
{
    // Index 2 allows the averaged pH to move by 0.015; an index above 3 gets 0.004.
    return kHold[clampIndex(resolutionIndex)];
}

int CStabilityPH::CheckStability(int resolutionIndex, double *valueOut, double *mvOut, double value,
                                 double mV)
{
    return evaluate(driftLimit(resolutionIndex), holdTolerance(resolutionIndex, value), valueOut,
                    mvOut, value, mV);
}

void CStabilityPH::Reset() { resetCriterion(); }
