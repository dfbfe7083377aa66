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
    double tolerance = 1e-11;    // stop when the mean squared residual changes by less
    int maxIterations = 100;     // largest number of parameter updates
};

// n x m derivative of the predicted potentials by central differences.
Eigen::MatrixXd numericalJacobian(const FitOptions &options, const KnownAdditionModel &model,
                                  const Eigen::VectorXd &p, const Eigen::MatrixXd &volumes);

// Results of fitKnownAddition.
enum KnownAdditionFitResult {
    FitOk = 0,
    // The normal matrix was singular or an update was not finite: p holds the last finite
    // estimate (clamped into its bounds), which may be the start values.
    FitNotFinite = 1,
};

// Bounded Gauss-Newton fit of p (changed in place) to the potentials. Returns FitOk or
// FitNotFinite; p never holds a value that is not finite when it was finite on entry.
int fitKnownAddition(const FitOptions &options, KnownAdditionModel model,
                     const Eigen::MatrixXd &volumes, const Eigen::VectorXd &potentials,
                     Eigen::VectorXd &p, const Eigen::VectorXd &lowerBounds,
                     const Eigen::VectorXd &upperBounds);
