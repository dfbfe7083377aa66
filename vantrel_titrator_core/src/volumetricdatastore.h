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
    bool isMoreExtreme(double candidate, double best, bool rising) const;
    int mostExtreme(int from, int to, bool rising) const;
    bool isValley(int j, bool rising) const;
    // D rose to point j from the point before it.
    bool risenTo(int j) const;
    void clearEndpoints();

    static const double s_coefficients[2];

    LogManager m_log;
    QVector<double> m_firstDerivative;
    QVector<double> m_secondDerivative;
    QVector<double> m_filteredDerivative;
    FirFilter m_filter;
    double m_peak[2] = {0.0, 0.0};
    float m_valleyMin = 0.0f;
    double m_endpointVolume[2] = {0.0, 0.0};
    int m_endpointIndex[2] = {0, 0};
    int m_endpointCount = 0;
    quint8 m_fallCount = 0;
    bool m_inValley = false;
    bool m_peakRisenTo = false; // D rose to the current candidate m_peak[m_endpointCount]
    int m_searchedCount = -1;   // end points the after-run search found (-1: it kept the live ones)
    float m_referencePeak = 0.0f;
    float m_endpointThreshold = 0.2f;
    double m_minEndpointVolume = 10.0;
    float m_secondDerivativeLimit = 0.0001f;
};
