/*
 * Feeds the shared criterion with the redox limits: the drift limit tightens from 1.1 to 0.5 as
 * the resolution index rises, while the hold tolerance stays at 0.2.
 */
#include "cstabilityorp.h"

namespace {
constexpr double kDrift[4] = {1.1, 0.9, 0.7, 0.5};
constexpr double kHoldMv = 0.2;
// Out-of-range indices take the nearest table entry, so 5 gives 0.5.
int clampIndex(int i) { return i < 0 ? 0 : (i > 3 ? 3 : i); }
} // namespace

CStabilityORP::CStabilityORP(QObject *parent) : CStability(parent) {}

double CStabilityORP::driftLimit(int resolutionIndex) { return kDrift[clampIndex(resolutionIndex)]; }

double CStabilityORP::holdTolerance(int, double) { return kHoldMv; }

int CStabilityORP::CheckStability(int resolutionIndex, double *valueOut, double *mvOut,
                                  double value, double mV)
{
    return evaluate(driftLimit(resolutionIndex), holdTolerance(resolutionIndex, value), valueOut,
                    mvOut, value, mV);
}

void CStabilityORP::Reset() { resetCriterion(); }
