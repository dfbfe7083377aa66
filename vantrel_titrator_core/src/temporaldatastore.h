#pragma once

#include "datastorebase.h"
#include "firfilter.h"
#include "logmanager.h"

#include <QVector>

// Samples against time (slave time stamp in ms, potential in mV): smoothed by a 4-tap FIR filter,
// with the first and second time derivative of the smoothed potential (mV/s, mV/s²), each list
// index-aligned with the points. Logs every sample to logFiles/temporalLogs/tlog-NNN.txt.
class TemporalDataStore : public DataStoreBase
{
public:
    // Interval assumed between two samples whose time stamps do not increase.
    static constexpr int NominalSampleIntervalMs = 250;

    TemporalDataStore();

    // Adds one slave sample. A potential that is not finite is dropped (false): it would poison
    // the filter and every derivative after it.
    bool addSample(int timeStamp, double mV);
    // The newest filtered potential; false with -1.0 when there is none.
    bool getLastFilteredValue(double &value) const;
    double lastFirstDerivative() const { return m_firstDerivative.last(); }
    double lastSecondDerivative() const { return m_secondDerivative.last(); }
    const QVector<double> &filtered() const { return m_filtered; }
    const QVector<double> &firstDerivative() const { return m_firstDerivative; }
    const QVector<double> &secondDerivative() const { return m_secondDerivative; }

    // Change per second between two time stamps in ms. An interval that is not positive
    // (repeated or decreasing stamps) counts as the nominal sample interval.
    static double rateOfChange(int ta, int tb, double ea, double eb);

private:
    static const double s_coefficients[4];

    QVector<double> m_filtered;
    QVector<double> m_firstDerivative;
    QVector<double> m_secondDerivative;
    FirFilter m_filter;
    bool m_primeFilter = true;
    bool m_intervalWarned = false;
    LogManager m_log;
};
