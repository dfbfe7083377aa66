#pragma once

#include "pointseries.h"
#include "vantrel_release.h"

#include <QObject>
#include <QVector>

class DataStoreBase;

// Low-order polynomial fits over a few neighbouring points of a titration curve, and the volume
// at which the curve reaches a potential. Coefficient lists are c0 + c1*v + c2*v^2 + ... with v in
// mL (the store's µL / 1000). Fits over windows outside the data give zero coefficients.
class VolumetricMath : public QObject
{
    Q_OBJECT
public:
    using Coefficients = QVector<double>;

    explicit VolumetricMath(QObject *parent = nullptr) : QObject(parent) {}

    // Least-squares line over the points start .. start + 2.
    static Coefficients fitLine(const PointSeries &store, int start);
    // The cubic through the points start .. start + 3.
    static Coefficients fitCubic4(const PointSeries &store, int start);
    // Least-squares cubic over the points start .. start + 4.
    static Coefficients fitCubic5(const PointSeries &store, int start);

    // The inflection (µL) of the least-squares cubic over the points first .. last (at least
    // five), when it lies between their volumes.
    static bool cubicInflection(const PointSeries &store, int first, int last, double &volume);

    static double evaluatePolynomial(const Coefficients &c, double v);
    // (c1, 2 c2, ..., (n-1) c[n-1], 0): the derivative followed by one 0.0; (0) for (c0).
    static Coefficients derivativeCoefficients(const Coefficients &c);

    // Volume (µL) at which the curve reaches the target potential: a cubic through the
    // bracketing points searched in 0.1 µL steps, else the straight line of the bracket.
    static bool volumeAtSignal(const PointSeries &store, double target, double &volume);
    static bool volumeAtSignalLinear(const PointSeries &store, double target, double &volume);

#if VANTREL_HAS_FIRST_DERIVATIVE_LOG
    // Development aid: writes the slope of every segment but the last (points i, i + 1 for
    // i < size - 2) to the next file of the cyclic log "first_derivative" in
    // logFiles/derivativeLogs and returns the mean volume of the steepest finite segment (by
    // absolute slope, the earlier one on a tie), 0.0 when there is none. Defined with the log
    // files in the titrator core.
    double writeFirstDerivativeLog(const DataStoreBase &store);
#endif

private:
    static bool findBracket(const PointSeries &store, double target, int &index);
};
