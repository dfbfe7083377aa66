/*
 * Fits low-order polynomials to short runs of neighbouring curve points and reads volumes off
 * them. Volumes go in and come out in µL, while fitPolynomial's coefficients work in mL, hence the
 * factors of 1000 on both sides. The two signal searches share findBracket, and volumeAtSignal
 * then tries a local cubic before the bracket's straight line. Nothing is kept between calls, and
 * an output volume is written only on success.
 */
#include "volumetricmath.h"

#include <Eigen/Dense>

#include <cmath>

namespace {
// Builds a matrix of powers of the volume, one row per point, and solves it by QR. With as many
// rows as columns the polynomial passes through the points; with more rows it is the least-squares
// fit. The window must lie inside the data: with 5 points and Rows 4, start may be 0 or 1, and 2
// already returns zeros.
template<int Rows, int Cols>
VolumetricMath::Coefficients fitPolynomial(const PointSeries &store, int start)
{
    const int count = store.size();
    VolumetricMath::Coefficients result(Cols, 0.0);
    if (start < 0 || start >= count - (Rows - 1))
        return result;
    Eigen::Matrix<double, Rows, Cols> a;
    Eigen::Matrix<double, Rows, 1> b;
    for (int r = 0; r < Rows; ++r) {
        double x = 0.0, y = 0.0;
        store.getPointXY(start + r, x, y);
        const double v = x / 1000.0;
        for (int c = 0; c < Cols; ++c)
            a(r, c) = std::pow(v, c);
        b(r) = y;
    }
    const Eigen::Matrix<double, Cols, 1> solution = a.fullPivHouseholderQr().solve(b);
    for (int c = 0; c < Cols; ++c)
        result[c] = solution(c);
    return result;
}
} // namespace

VolumetricMath::Coefficients VolumetricMath::fitLine(const PointSeries &store, int start)
{
    return fitPolynomial<3, 2>(store, start);
}

VolumetricMath::Coefficients VolumetricMath::fitCubic4(const PointSeries &store, int start)
{
    return fitPolynomial<4, 4>(store, start);
}

VolumetricMath::Coefficients VolumetricMath::fitCubic5(const PointSeries &store, int start)
{
    return fitPolynomial<5, 4>(store, start);
}

bool VolumetricMath::cubicInflection(const PointSeries &store, int first, int last, double &volume)
{
    if (first < 0 || last >= store.size() || last - first < 4)
        return false;
    double x0 = 0.0, x1 = 0.0, y = 0.0;
    store.getPointXY(first, x0, y);
    store.getPointXY(last, x1, y);
    // Over u = (x - centre) / half, -1 .. 1, for a well-conditioned fit.
    const double centre = (x0 + x1) / 2, half = (x1 - x0) / 2;
    // Written as a negation so that a NaN is refused too, along with equal or descending end
    // volumes; half is the divisor of the scaling below.
    if (!(half > 0.0))
        return false;
    const int rows = last - first + 1;
    Eigen::MatrixXd a(rows, 4);
    Eigen::VectorXd b(rows);
    for (int r = 0; r < rows; ++r) {
        double x = 0.0;
        store.getPointXY(first + r, x, b(r));
        const double u = (x - centre) / half;
        a(r, 0) = 1.0;
        a(r, 1) = u;
        a(r, 2) = u * u;
        a(r, 3) = u * u * u;
    }
    const Eigen::VectorXd c = a.colPivHouseholderQr().solve(b);
    // A curve without a bend of its own (a straight line) has none.
    if (!(std::fabs(c(3)) > 1e-9 * (std::fabs(c(1)) + std::fabs(c(2)))))
        return false;
    // Root of the second derivative 2 c2 + 6 c3 u. Between 100 and 300 µL, u = 0.25 means 200 +
    // 0.25 * 100 = 225 µL.
    const double u = -c(2) / (3.0 * c(3));
    if (!std::isfinite(u) || u <= -1.0 || u >= 1.0)
        return false;
    volume = centre + u * half;
    return true;
}

double VolumetricMath::evaluatePolynomial(const Coefficients &c, double v)
{
    double sum = 0.0;
    for (int p = 0; p < c.size(); ++p)
        sum += c[p] * std::pow(v, p);
    return sum;
}

VolumetricMath::Coefficients VolumetricMath::derivativeCoefficients(const Coefficients &c)
{
    // The length is kept, so the derivative can be taken twice and its first two entries still be
    // read.
    Coefficients d(c.size(), 0.0);
    for (int p = 1; p < c.size(); ++p)
        d[p - 1] = p * c[p];
    return d;
}

bool VolumetricMath::findBracket(const PointSeries &store, double target, int &index)
{
    const int count = store.size();
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    for (int i = 0; i + 1 < count; ++i) {
        store.getPointXY(i, x0, y0);
        store.getPointXY(i + 1, x1, y1);
        // Half open: a target equal to the later point belongs to this segment, one equal to the
        // earlier point does not. A flat segment never matches, and the first crossing in volume
        // order wins.
        if ((y0 < target && target <= y1) || (y0 > target && target >= y1)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool VolumetricMath::volumeAtSignal(const PointSeries &store, double target, double &volume)
{
    int i = 0;
    if (!findBracket(store, target, i))
        return false;
    const int count = store.size();
    double va = 0.0, ea = 0.0, vb = 0.0, eb = 0.0;
    store.getPointXY(i, va, ea);
    store.getPointXY(i + 1, vb, eb);
    const double s = (eb - ea) / (vb - va);

    // Start one point ahead so that the bracket sits in the middle of the four. At the end of the
    // data the window moves back: with 10 points and i = 8, f goes from 7 to 6.
    int f = i - 1;
    if (f >= count - 3)
        f = count - 4;
    const Coefficients c = fitCubic4(store, f);

    // One step early, because the loop advances before it evaluates; the first volume tried is va
    // itself.
    double v = va / 1000.0 - 0.0001;
    double p = ea;
    const double vEnd = vb / 1000.0;
    while (((s > 0 && p < target) || (s < 0 && p > target)) && v <= vEnd) {
        v += 0.0001;
        p = evaluatePolynomial(c, v);
    }
    const double found = v * 1000.0;
    // A search that ran past the bracket without meeting the target is rejected here, and the
    // straight line decides.
    if (va <= found && found <= vb) {
        volume = found;
        return true;
    }
    if (s != 0.0 && std::isfinite(s)) {
        const double linear = (target - ea) / s + va;
        if (std::isfinite(linear)) {
            volume = linear;
            return true;
        }
    }
    return false;
}

bool VolumetricMath::volumeAtSignalLinear(const PointSeries &store, double target, double &volume)
{
    int i = 0;
    if (!findBracket(store, target, i))
        return false;
    double va = 0.0, ea = 0.0, vb = 0.0, eb = 0.0;
    store.getPointXY(i, va, ea);
    store.getPointXY(i + 1, vb, eb);
    const double s = (eb - ea) / (vb - va);
    if (s == 0.0 || !std::isfinite(s))
        return false;
    // Measured from whichever end of the bracket has the lower potential; both forms describe the
    // same line.
    const double result = eb > ea ? (target - ea) / s + va : (target - eb) / s + vb;
    if (!std::isfinite(result) || result == 0.0)
        return false;
    volume = result;
    return true;
}
