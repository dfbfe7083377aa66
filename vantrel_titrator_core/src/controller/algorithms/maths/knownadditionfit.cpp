#include "knownadditionfit.h"

#include <QDebug>

#include <cmath>

namespace {
void clampInto(Eigen::VectorXd &p, const Eigen::VectorXd &lower, const Eigen::VectorXd &upper)
{
    for (Eigen::Index j = 0; j < p.size(); ++j) {
        if (j < lower.size() && p(j) < lower(j))
            p(j) = lower(j);
        if (j < upper.size() && p(j) > upper(j))
            p(j) = upper(j);
    }
}
} // namespace

Eigen::VectorXd KnownAdditionModel::evaluate(const Eigen::VectorXd &p, const Eigen::MatrixXd &volumes) const
{
    const double cx = std::max(p(0), 0.0);
    const double e0 = p(1);
    const double s = slopeFixed ? fixedSlope : p(2);
    const Eigen::Index n = volumes.rows();
    Eigen::VectorXd e(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double v = volumes(i, 0);
        double c = (cx * sampleVolume + standardConcentration * v) / (sampleVolume + v);
        if (c < minConcentration)
            c = minConcentration;
        e(i) = e0 + s * std::log10(c);
    }
    return e;
}

Eigen::MatrixXd numericalJacobian(const FitOptions &options, const KnownAdditionModel &model,
                                  const Eigen::VectorXd &p, const Eigen::MatrixXd &volumes)
{
    const double h = options.jacobianStep;
    Eigen::MatrixXd j(volumes.rows(), p.size());
    for (Eigen::Index k = 0; k < p.size(); ++k) {
        Eigen::VectorXd plus = p, minus = p;
        plus(k) += h;
        minus(k) -= h;
        j.col(k) = (model.evaluate(plus, volumes) - model.evaluate(minus, volumes)) / (2.0 * h);
    }
    return j;
}

int fitKnownAddition(const FitOptions &options, KnownAdditionModel model,
                     const Eigen::MatrixXd &volumes, const Eigen::VectorXd &potentials,
                     Eigen::VectorXd &p, const Eigen::VectorXd &lowerBounds,
                     const Eigen::VectorXd &upperBounds)
{
    int result = FitOk;
    double previousMse = 0.0;
    double mse = 0.0;
    double r2 = 0.0;
    int i = 0;
    const Eigen::Index n = potentials.size();
    if (options.maxIterations >= 1 && n > 0) {
        for (;;) {
            clampInto(p, lowerBounds, upperBounds);
            const Eigen::VectorXd r = potentials - model.evaluate(p, volumes);
            const double mean = potentials.mean();
            const double sst = (potentials.array() - mean).square().sum();
            const double ssr = r.squaredNorm();
            const Eigen::MatrixXd jac = numericalJacobian(options, model, p, volumes);
            mse = ssr / double(n);
            r2 = 1.0 - ssr / sst;
            if (std::fabs(mse - previousMse) < options.tolerance)
                break;

            const Eigen::MatrixXd normal = jac.transpose() * jac;
            const Eigen::PartialPivLU<Eigen::MatrixXd> lu(normal);
            const Eigen::VectorXd delta = lu.inverse() * (jac.transpose() * r);
            // A singular normal matrix (fewer points than parameters, a flat curve) makes the
            // update infinite or undefined: keep the last finite estimate.
            if (!delta.allFinite() || !(p + delta).allFinite()) {
                qWarning() << "fitKnownAddition: update not finite, keeping the last estimate";
                result = FitNotFinite;
                break;
            }
            p += delta;
            ++i;
            if (i >= options.maxIterations)
                break;
            previousMse = mse;
        }
    }
    clampInto(p, lowerBounds, upperBounds);
    qDebug() << "iteration complete " << i << mse << r2;
    for (Eigen::Index k = 0; k < p.size(); ++k)
        qDebug() << "params " << k << p(k);
    if (!p.allFinite())
        result = FitNotFinite;
    return result;
}
