#pragma once

// Display rounding of the electrode arithmetic: to a number of decimals (pH, redox, buffer
// values, mV from pH) and to a number of significant digits (ion concentrations).
class DecimalRounder
{
public:
    DecimalRounder();

    // x rounded half away from zero to `index` decimals (0 to 7; other indices are clamped),
    // in single precision.
    float round(int index, float x) const;

    // x rounded in place to n + 1 significant digits with at most four decimals; `decimals`
    // receives the number of decimals used. n is clamped to 0..6. The value is rounded once:
    // 1234.5678 to three significant digits (n = 2) is 1230.
    void roundSignificant(float &x, int &decimals, int n) const;

    // The decimals index of a display step: 0.1 -> 1, 0.01 -> 2, 0.001 -> 3, anything else 0.
    static int indexForStep(float step);

    // floor(log10 x) for x > 0, bounded to -7..7; 0 for x <= 0 and for non-finite x.
    static int decade(float x);

private:
    float m_powers[8];
};

// Polynomial c[0] + c[1]·x + ... + c[degree]·x^degree by Horner's rule; 0 for a negative degree
// or a null coefficient array.
double evaluatePolynomial(const double *coefficients, int degree, double x);
