#pragma once

#include "datastorebase.h"
#include "firfilter.h"
#include "logmanager.h"

#include <QVector>

// Points against dispensed volume (µL, potential mV), one per recorded dose: the first and second
// derivative of the titration curve with respect to volume, live detection of up to two end
// points (inflections) and the after-run search. Logs every point to
// logFiles/volumetricLogs/vlog-NNN.txt.
class VolumetricDataStore : public DataStoreBase
{
    Q_OBJECT
public:
    VolumetricDataStore();

    void addData(double volume, double mV);

    void setMinEndpointVolume(double volume);
    void setEndpointThreshold(float threshold) { m_endpointThreshold = threshold; }
    void setSecondDerivativeLimit(float limit) { m_secondDerivativeLimit = limit; }
    double minEndpointVolume() const { return m_minEndpointVolume; }
    float endpointThreshold() const { return m_endpointThreshold; }
    float secondDerivativeLimit() const { return m_secondDerivativeLimit; }

    int getEndpointCount() const { return m_endpointCount; }
    // Whether end point i was found (live or by the after-run search); its volume is 0.0 if not.
    bool hasEndpoint(int i) const;
    double getEndpointVolume(int i) const;
    int getEndpointIndex(int i) const;
    double getEndpointSignal(int i) const;
    // Size of the dose that reached end point i (x(index) - x(index - 1)); 0.0 otherwise.
    double getEndpointDoseVolume(int i) const;
    // The noise of the potential measured in the run itself (mV, a standard deviation of one
    // point): from the median distance of four neighbouring points from the parabola through them.
    double noise() const;
    double getCurrentPeak() const { return m_peak[m_endpointCount < 2 ? m_endpointCount : 1]; }

    // After the run: when the live detection found another number than expected, search the
    // whole curve again (any number other than 1 is searched as two).
    void searchEndpoints(int expected);

    const QVector<double> &firstDerivative() const { return m_firstDerivative; }
    const QVector<double> &secondDerivative() const { return m_secondDerivative; }
    const QVector<double> &filteredDerivative() const { return m_filteredDerivative; }

private:
    double fitDerivative() const;
    void detectEndpoint();
    void computeEndpointVolume(int i);
    // First point of the window that end point i is searched in: past the minimum end-point
    // volume, or from the end point before it.
    int windowStart(int i) const;
    // +1 when the curve rises from its first point to point last, -1 otherwise.
    double direction(int last) const;
    // The slopes the end points are judged on, for points 0 .. to (0.0 below 2): D, each widened
    // over more points where the run's noise leaves it uncertain (see docs/algorithms.md).
    struct JudgedSlopes {
        QVector<double> slope;
        QVector<int> first, last; // the points each is fitted on
        QVector<double> potential; // the points' potentials, a point off for a moment on its neighbours' line
        QVector<bool> spiked;      // the points so placed
        QVector<bool> sure;        // the slope stands s_slopeTrust times above its uncertainty
    };
    JudgedSlopes judgedSlopes(int to) const;
    // Whether point p lies on an end point among the points from .. to (see docs/algorithms.md):
    // on a peak of the judged slopes inside the window that stands above its flanks (which reach
    // back to point `flank` at most) for its height, the volume it spans and the run's noise,
    // whose top is a sure slope. `top` receives the index of the peak's top, `located` that of
    // the end point, `returned` whether the curve came back after it (a point off for a moment:
    // never an end point).
    bool isPeak(const JudgedSlopes &slopes, int p, int from, int to, int flank, int *top, int *located,
                bool *returned = nullptr) const;
    // The point nearest the inflection of the cubic through the judged points first .. last;
    // fallback when it has none between them.
    int inflectionIndex(const JudgedSlopes &judged, int first, int last, int fallback) const;
    // |D| rose to point j from the point before it (a slope before it, not the padding).
    bool risenTo(int j) const;
    void clearEndpoints();
    // Adds the newest points' distance from a parabola to the noise measure.
    void addResidual();

    static const double s_coefficients[2];
    // The rule's figures (docs/algorithms.md).
    static constexpr double s_slopeTrust = 60.0;    // a judged slope against its uncertainty by the noise
    static constexpr double s_widestSpan = 0.5;     // of its volume, that a judged slope is fitted over
    static constexpr double s_minProminence = 0.2;  // of the peak's height
    static constexpr double s_minExcess = 3.0;      // mV the peak adds above half its prominence
    static constexpr double s_excessOverNoise = 10; // that potential against the run's noise
    static constexpr double s_widestShare = 0.5;    // the peak's width against its volume
    static constexpr double s_topTrust = 2.0;       // slopes within this many uncertainties: alike to the top
    static constexpr double s_fallOverNoise = 6.0;  // a step back within this many sigma is the noise's
    static constexpr double s_keptShare = 0.5;      // of the peak's potential: a step back as large comes back

    LogManager m_log;
    QVector<double> m_firstDerivative;
    QVector<double> m_secondDerivative;
    QVector<double> m_filteredDerivative;
    QVector<double> m_residuals; // sorted: one for every four neighbouring points
    FirFilter m_filter;
    double m_peak[2] = {0.0, 0.0};
    float m_valleyMin = 0.0f;
    double m_endpointVolume[2] = {0.0, 0.0};
    int m_endpointIndex[2] = {0, 0};
    int m_endpointTop[2] = {0, 0}; // the top of the slope's peak at each end point
    int m_endpointCount = 0;
    quint8 m_fallCount = 0;
    bool m_inValley = false;
    bool m_hasCandidate = false; // m_peak[m_endpointCount] is a slope that D rose to
    int m_searchedCount = -1;   // end points the after-run search found (-1: it kept the live ones)
    float m_referencePeak = 0.0f;
    float m_endpointThreshold = 0.2f;
    double m_minEndpointVolume = 10.0;
    float m_secondDerivativeLimit = 0.0001f;
};
