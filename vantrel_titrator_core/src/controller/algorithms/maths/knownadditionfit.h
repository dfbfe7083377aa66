#pragma once

#include <Eigen/Dense>

// Model of the electrode potential along a series of standard additions:
// E = E0 + S * log10(c), c = (max(Cx, 0) * V0 + Cs * v) / (V0 + v), c at least minConcentration.
struct KnownAdditionModel
{
    double sampleVolume = 0.0;          // V0, mL
    double standardConcentration = 0.0; // Cs, mol/L
    double minConcentration = 1e-9;     // mol/L
    double fixedSlope = 59.2;           // mV/decade, used when slopeFixed
    bool slopeFixed = false;            // true: p = (Cx, E0)

    // Predicted potentials (mV) for p = (Cx, E0, S) or (Cx, E0), volumes in mL (n x 1).
    Eigen::VectorXd evaluate(const Eigen::VectorXd &p, const Eigen::MatrixXd &volumes) const;
};

struct FitOptions
{
    double jacobianStep = 1e-10; // absolute step of the central differences
    double tolerance = 1e-11;    // start values whose mean squared residual is below: kept as they are
    int maxIterations = 100;     // largest number of refinement steps of the concentration search
};

// n x m derivative of the predicted potentials by central differences.
Eigen::MatrixXd numericalJacobian(const FitOptions &options, const KnownAdditionModel &model,
                                  const Eigen::VectorXd &p, const Eigen::MatrixXd &volumes);

// Results of fitKnownAddition.
enum KnownAdditionFitResult {
    FitOk = 0,
    // A potential or a bound was not finite: p holds the start values, clamped into the bounds.
    FitNotFinite = 1,
    // Every concentration in the bounds fits the potentials equally well (a flat curve), or the
    // best one is a bound of the concentration (within 0.01 % of it, or the bound fits as well:
    // the potentials point to the bound or beyond it): p holds the start values, clamped into
    // the bounds.
    FitUndetermined = 2,
};

// Bounded least-squares fit of p (changed in place) to the potentials. For a given Cx the model
// is linear in E0 and S, so these are solved directly (S, and then E0, held within their
// bounds) and the squared residual is minimised over log10(Cx) within its bounds: a scan of the
// whole range, then a golden-section refinement around the best point. The search does not
// depend on the start values, so a poor previous estimate cannot lead it astray; start values
// that already fit (mean squared residual below the tolerance) are kept. Returns one of
// KnownAdditionFitResult; p never holds a value that is not finite when it was finite on entry.
int fitKnownAddition(const FitOptions &options, KnownAdditionModel model,
                     const Eigen::MatrixXd &volumes, const Eigen::VectorXd &potentials,
                     Eigen::VectorXd &p, const Eigen::VectorXd &lowerBounds,
                     const Eigen::VectorXd &upperBounds);
