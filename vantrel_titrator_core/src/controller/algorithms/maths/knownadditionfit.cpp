/*
 * Estimates the sample concentration Cx from potentials measured along standard additions.
 * fitKnownAddition reduces the fit to a search in log10(Cx): for a trial value,
 * ConcentrationProfile solves E0 and slope directly and returns the squared residual. A scan
 * locates the lowest residual, a golden-section search refines it, and a check against both bounds
 * decides whether the result counts as an estimate. p is clamped at the start and gets the result
 * after these checks have passed, so a failed search leaves the clamped start values.
 */
#include "knownadditionfit.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Bounds vectors may be shorter than p; parameters past their end stay unbounded, as in rangeOf.
void clampInto(Eigen::VectorXd &p, const Eigen::VectorXd &lower, const Eigen::VectorXd &upper)
{
    for (Eigen::Index j = 0; j < p.size(); ++j) {
        if (j < lower.size() && p(j) < lower(j))
            p(j) = lower(j);
        if (j < upper.size() && p(j) > upper(j))
            p(j) = upper(j);
    }
}

struct Range
{
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    double clamp(double v) const { return std::min(std::max(v, lo), hi); }
};

Range rangeOf(const Eigen::VectorXd &lower, const Eigen::VectorXd &upper, Eigen::Index j)
{
    Range r;
    if (j < lower.size())
        r.lo = lower(j);
    if (j < upper.size())
        r.hi = upper(j);
    return r;
}

// The best standard potential and slope for one sample concentration, and the squared residual.
struct Profile
{
    double e0 = 0.0;
    double slope = 0.0;
    double ssr = std::numeric_limits<double>::infinity();
};

// Keeps references to the model, volumes and potentials, so these must outlive it; in
// fitKnownAddition they are its parameters.
class ConcentrationProfile
{
public:
    ConcentrationProfile(const KnownAdditionModel &model, const Eigen::MatrixXd &volumes,
                         const Eigen::VectorXd &potentials, const Range &e0, const Range &slope,
                         double startSlope)
        : m_model(model), m_volumes(volumes), m_potentials(potentials), m_e0(e0), m_slope(slope),
          m_startSlope(startSlope)
    {
    }

    // E = E0 + S * L with L = log10(c(Cx)) is linear in E0 and S: their least-squares values
    // directly, the slope held within its bounds, then E0 within its bounds (the slope solved
    // again for that E0).
    Profile at(double cx) const
    {
        const Eigen::Index n = m_potentials.size();
        Eigen::VectorXd l(n);
        for (Eigen::Index i = 0; i < n; ++i) {
            const double v = m_volumes(i, 0);
            // Amount of ion from sample and standard over the total volume: Cx 0.001, 50 mL of
            // sample and 1 mL of 0.1 standard give (0.05 + 0.1) / 51 = 0.00294. Formula and floor
            // must stay the same as in evaluate, since fitKnownAddition compares residuals from
            // both.
            double c = (std::max(cx, 0.0) * m_model.sampleVolume + m_model.standardConcentration * v)
                / (m_model.sampleVolume + v);
            // The floor keeps the logarithm finite when Cx and the added volume are both 0.
            if (c < m_model.minConcentration)
                c = m_model.minConcentration;
            l(i) = std::log10(c);
        }
        const double lMean = l.mean();
        const double eMean = m_potentials.mean();
        Profile p;
        if (m_model.slopeFixed) {
            p.slope = m_model.fixedSlope;
        } else {
            // Deviations from the means give the slope as sle / sll. sll is 0 when all logarithms
            // are equal, as with one point, and the start slope is used instead.
            double sll = 0.0, sle = 0.0;
            for (Eigen::Index i = 0; i < n; ++i) {
                const double dl = l(i) - lMean;
                sll += dl * dl;
                sle += dl * (m_potentials(i) - eMean);
            }
            p.slope = m_slope.clamp(sll > 0.0 ? sle / sll : m_startSlope);
        }
        p.e0 = eMean - p.slope * lMean;
        if (p.e0 < m_e0.lo || p.e0 > m_e0.hi) {
            p.e0 = m_e0.clamp(p.e0);
            if (!m_model.slopeFixed) {
                // With E0 held at its bound the line has one free parameter left, so the slope
                // comes from raw sums, not from deviations from the means.
                const double sll = l.squaredNorm();
                if (sll > 0.0)
                    p.slope = m_slope.clamp(l.dot(m_potentials - Eigen::VectorXd::Constant(n, p.e0)) / sll);
            }
        }
        p.ssr = (m_potentials - Eigen::VectorXd::Constant(n, p.e0) - p.slope * l).squaredNorm();
        return p;
    }

private:
    const KnownAdditionModel &m_model;
    const Eigen::MatrixXd &m_volumes;
    const Eigen::VectorXd &m_potentials;
    Range m_e0;
    Range m_slope;
    double m_startSlope;
};

// Scan step of log10(Cx), decades.
constexpr double ScanStep = 0.01;

// Whether two squared residuals differ by no more than rounding does.
bool noWorse(double ssr, double than)
{
    // The added 1 keeps the margin from shrinking to nothing when the residuals are close to 0.
    return ssr - than <= 1e-12 * (1.0 + than);
}

// How near (decades of Cx) to a bound an estimate reads as the bound: 0.01 %, below what the
// four significant figures of a result tell apart.
const double BoundTolerance = std::log10(1.0 + 1e-4);

const char *const BoundWarning =
    "fitKnownAddition: the best concentration lies on its bound, the potentials point outside; keeping the start values";
} // namespace

Eigen::VectorXd KnownAdditionModel::evaluate(const Eigen::VectorXd &p, const Eigen::MatrixXd &volumes) const
{
    const double cx = std::max(p(0), 0.0);
    const double e0 = p(1);
    // p(2) is read just when the slope is free, so a two-element p is enough with a fixed one.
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
        // Fresh copies for each column keep the shift of one parameter out of the next.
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
    // Done before any return, so even a refused fit leaves p clamped.
    clampInto(p, lowerBounds, upperBounds);
    const Eigen::Index n = potentials.size();
    const Eigen::Index parameters = model.slopeFixed ? 2 : 3;
    if (n == 0 || volumes.rows() != n || p.size() < parameters)
        return FitOk;
    if (!potentials.allFinite() || !volumes.allFinite() || !p.allFinite()) {
        qWarning() << "fitKnownAddition: a potential, volume or start value is not finite; keeping the start values";
        return FitNotFinite;
    }
    const double sst = (potentials.array() - potentials.mean()).square().sum();
    auto report = [&](int steps, double ssr) {
        qDebug() << "iteration complete " << steps << ssr / double(n) << 1.0 - ssr / sst;
        for (Eigen::Index k = 0; k < p.size(); ++k)
            qDebug() << "params " << k << p(k);
    };

    const Range cxRange = rangeOf(lowerBounds, upperBounds, 0);
    // The search runs in logarithms and needs a positive lower end, so a bound of 0 or a missing
    // one is replaced. Without an upper bound the range ends at 1000 times the larger of cxLow and
    // 1: for cxLow 1e-9 that is 1000.
    const double cxLow = cxRange.lo > 0.0 ? cxRange.lo : std::max(model.minConcentration, 1e-300);
    double cxHigh = std::isfinite(cxRange.hi) ? cxRange.hi : std::max(cxLow, 1.0) * 1e3;
    if (cxHigh < cxLow)
        cxHigh = cxLow;
    if (!std::isfinite(cxLow) || !std::isfinite(cxHigh)) {
        qWarning() << "fitKnownAddition: the concentration bounds are not finite; keeping the start values";
        return FitNotFinite;
    }
    const double uLow = std::log10(cxLow);
    const double uHigh = std::log10(cxHigh);

    const ConcentrationProfile profile(model, volumes, potentials, rangeOf(lowerBounds, upperBounds, 1),
                                       rangeOf(lowerBounds, upperBounds, 2),
                                       model.slopeFixed ? model.fixedSlope : p(2));
    auto at = [&](double u) { return profile.at(std::pow(10.0, u)); };
    // A concentration is an estimate of the sample only when it stands clear of both bounds and
    // both fit the potentials worse. A bound that fits as well means the residual still falls
    // towards it, however far off the search stopped in a flat valley: the sample lies on or
    // beyond the bound (or the potentials hardly depend on it), and the bound is no estimate.
    auto onBound = [&](double cx, double ssr) {
        if (!(uHigh > uLow))
            return false;
        const double u = std::log10(std::max(cx, cxLow));
        return u - uLow <= BoundTolerance || uHigh - u <= BoundTolerance || noWorse(profile.at(cxLow).ssr, ssr)
            || noWorse(profile.at(cxHigh).ssr, ssr);
    };

    // Start values that already fit are the estimate, unless they are a bound.
    const double startSsr = (potentials - model.evaluate(p, volumes)).squaredNorm();
    if (options.maxIterations < 1 || startSsr / double(n) < options.tolerance) {
        if (onBound(p(0), startSsr)) {
            qWarning() << BoundWarning;
            return FitUndetermined;
        }
        report(0, startSsr);
        return FitOk;
    }

    // The whole range of log10(Cx), then the best point refined between its neighbours.
    const int cells = std::max(1, int(std::ceil((uHigh - uLow) / ScanStep)));
    int best = 0;
    double bestSsr = std::numeric_limits<double>::infinity();
    double worstSsr = 0.0;
    // k runs up to and including cells, so both bounds are evaluated; bounds of 1e-6 and 0.1 span
    // five decades, about 500 cells.
    for (int k = 0; k <= cells; ++k) {
        const double ssr = at(uLow + (uHigh - uLow) * k / cells).ssr;
        if (ssr < bestSsr) {
            bestSsr = ssr;
            best = k;
        }
        worstSsr = std::max(worstSsr, ssr);
    }
    if (!std::isfinite(bestSsr)) {
        qWarning() << "fitKnownAddition: no finite residual in the bounds; keeping the start values";
        return FitNotFinite;
    }
    if (worstSsr - bestSsr <= 1e-12 * (1.0 + bestSsr)) {
        qWarning() << "fitKnownAddition: the potentials do not determine the concentration; keeping the start values";
        return FitUndetermined;
    }
    double bestU = uLow + (uHigh - uLow) * best / cells;
    // The bracket spans the cells on both sides of the best point, or one cell when that point is
    // an end of the range.
    double a = uLow + (uHigh - uLow) * std::max(best - 1, 0) / cells;
    double b = uLow + (uHigh - uLow) * std::min(best + 1, cells) / cells;
    constexpr double InverseGolden = 0.6180339887498949;
    // c and d divide the bracket at 0.382 and 0.618. When b moves to d, the old c lies at 0.382 /
    // 0.618 = 0.618 of the new bracket and serves as the new d, so each step costs one new
    // evaluation.
    double c = b - InverseGolden * (b - a);
    double d = a + InverseGolden * (b - a);
    double fc = at(c).ssr, fd = at(d).ssr;
    int steps = 0;
    // Each step shrinks the bracket to 0.618 of its width, so 0.02 decades reach 1e-13 in about 55
    // steps, within the default limit of 100.
    while (steps < options.maxIterations && b - a > 1e-13 * std::max(1.0, std::fabs(a))) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - InverseGolden * (b - a);
            fc = at(c).ssr;
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + InverseGolden * (b - a);
            fd = at(d).ssr;
        }
        ++steps;
    }
    const double refinedU = fc < fd ? c : d;
    // The scan point stays when the refinement found nothing lower.
    if (std::min(fc, fd) < bestSsr)
        bestU = refinedU;

    // Going through the logarithm and back can land slightly outside the bounds.
    const double cx = std::min(std::max(std::pow(10.0, bestU), cxLow), cxHigh);
    // Solved again so that E0 and slope belong to exactly this cx.
    const Profile fit = profile.at(cx);
    if (onBound(cx, fit.ssr)) {
        qWarning() << BoundWarning;
        return FitUndetermined;
    }
    p(0) = cx;
    p(1) = fit.e0;
    if (!model.slopeFixed)
        p(2) = fit.slope;
    clampInto(p, lowerBounds, upperBounds);
    report(steps, fit.ssr);
    return p.allFinite() ? FitOk : FitNotFinite;
}
