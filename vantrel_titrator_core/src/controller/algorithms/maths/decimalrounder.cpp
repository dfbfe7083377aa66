#include "decimalrounder.h"

#include <cmath>

namespace {
double powerOfTen(int exponent)
{
    double p = 1.0;
    for (int i = 0; i < exponent; ++i)
        p *= 10.0;
    return p;
}
} // namespace

DecimalRounder::DecimalRounder()
    : m_powers{1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f, 1000000.0f, 1000000.0f}
{
}

float DecimalRounder::round(int index, float x) const
{
    if (index < 0)
        index = 0;
    if (index > 7)
        index = 7;
    const float p = m_powers[index];
    const float scaled = x * p;
    if (!std::isfinite(scaled))
        return x; // a value that large has no decimals left to round (or is not a number)
    const float shifted = x >= 0.0f ? scaled + 0.5f : scaled - 0.5f;
    return std::trunc(shifted) / p;
}

int DecimalRounder::decade(float x)
{
    if (!std::isfinite(x) || x <= 0.0f)
        return 0;
    if (x >= 1.0f) {
        int j = 0;
        double p = 10.0;
        while (j < 7 && double(x) >= p) {
            ++j;
            p *= 10.0;
        }
        return j;
    }
    // 0 < x < 1: -(k + 1), k counting the powers 10, 100, ... that 1/x exceeds.
    const double inverse = 1.0 / double(x);
    int k = 0;
    double p = 10.0;
    while (k < 6 && inverse > p) {
        ++k;
        p *= 10.0;
    }
    return -(k + 1);
}

void DecimalRounder::roundSignificant(float &x, int &decimals, int n) const
{
    if (n < 0)
        n = 0;
    if (n > 6)
        n = 6;
    if (!std::isfinite(x)) {
        decimals = 0;
        return;
    }
    const double limit = powerOfTen(n);
    const double keepLimit = powerOfTen(n + 1) - 0.5; // below it, n + 1 integer digits remain

    // At least n + 1 integer digits: keep n + 1 significant digits, rounding the value once.
    auto keepDigits = [&](float value) -> float {
        double q = double(value);
        double scale = 1.0;
        while (q >= keepLimit) {
            q /= 10.0;
            scale *= 10.0;
        }
        const double rounded = std::trunc(q + 0.5) * scale;
        // Rounding up at the top of the float range would overflow: keep the value.
        return std::isfinite(float(rounded)) ? float(rounded) : value;
    };

    if (double(x) >= limit) {
        decimals = 0;
        x = keepDigits(x);
        return;
    }
    int d = n - decade(x);
    if (d > 4)
        d = 4;
    const float y = round(d, x);
    if (double(y) >= limit) {
        // Rounding carried into a new decade (for example 99.96 -> 100.0).
        decimals = 0;
        x = keepDigits(y);
        return;
    }
    const int carried = n - decade(y);
    decimals = carried < d ? (carried < 0 ? 0 : carried) : d;
    x = y;
}

double evaluatePolynomial(const double *coefficients, int degree, double x)
{
    if (!coefficients || degree < 0)
        return 0.0;
    double result = coefficients[degree];
    for (int i = degree - 1; i >= 0; --i)
        result = result * x + coefficients[i];
    return result;
}

int DecimalRounder::indexForStep(float step)
{
    const double s = step;
    if (std::fabs(s - 0.001) < 1e-4)
        return 3;
    if (std::fabs(s - 0.01) < 1e-4)
        return 2;
    if (std::fabs(s - 0.1) < 1e-4)
        return 1;
    return 0;
}
