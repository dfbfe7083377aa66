/*
 * Takes timed potentials one by one, smooths them and differentiates the smoothed curve twice.
 * Each finite sample passes through the base store, the filter, the derivative lists and the log
 * in that order, and each derivative builds on the entry before it, so samples must be added in
 * sequence.
 */
#include "temporaldatastore.h"

#include <QDebug>

#include <cmath>

const double TemporalDataStore::s_coefficients[4] = {
    -0.003058780395146781, 0.5030587803951466, 0.5030587803951468, -0.003058780395146781};

// The padding zeros stand in for derivatives that do not exist yet: a first needs two samples, a
// second three. From the third sample on, each list has one entry per sample.
TemporalDataStore::TemporalDataStore()
    : m_firstDerivative({0.0})
    , m_secondDerivative({0.0, 0.0})
    , m_filter(3, s_coefficients)
{
    m_log.setLogfileDir(QStringLiteral("logFiles/temporalLogs"));
    m_log.setLogfileBasename(QStringLiteral("tlog"));
    m_log.newCyclicLogfile(100);
    m_log.writeLogLine(QStringLiteral("I'm a log, look at me!\r\n"));
    m_log.writeLogLine(QStringLiteral("time, data, filtered\r\n"));
}

double TemporalDataStore::rateOfChange(int ta, int tb, double ea, double eb)
{
    // Subtracted in 64 bits so that distant stamps cannot overflow int. From 1000 to 1250 ms, 10
    // to 11 mV gives 1 / 250 * 1000 = 4 mV/s.
    const qint64 dt = qint64(tb) - qint64(ta);
    const double interval = dt > 0 ? double(dt) : double(NominalSampleIntervalMs);
    return (eb - ea) / interval * 1000.0;
}

bool TemporalDataStore::addSample(int timeStamp, double mV)
{
    if (!std::isfinite(mV)) {
        qWarning() << "TemporalDataStore: potential not finite, sample dropped at" << timeStamp;
        return false;
    }
    int tPrev = -1;
    double x = 0.0, y = 0.0;
    // Read before addPoint(), after which the last point would be this sample itself.
    const bool hadPrevious = getLastPoint(tPrev, x, y);
    if (hadPrevious && timeStamp <= tPrev && !m_intervalWarned) {
        m_intervalWarned = true;
        qWarning() << "TemporalDataStore: time stamp" << timeStamp << "not after" << tPrev
                   << "- taking the nominal sample interval";
    }

    // NewDataReceived() goes out from here, so a directly connected slot sees the new point but
    // not yet its filtered value or derivatives.
    addPoint(timeStamp, 0.0, mV);
    if (m_primeFilter && mV != 0.0) {
        m_primeFilter = false;
        m_filter.fill(mV);
    }
    const double f = m_filter.filter(mV);
    m_filtered.append(f);

    const int n = m_filtered.size() - 1;
    if (n >= 1)
        m_firstDerivative.append(rateOfChange(tPrev, timeStamp, m_filtered[n - 1], m_filtered[n]));
    if (n >= 2)
        m_secondDerivative.append(
            rateOfChange(tPrev, timeStamp, m_firstDerivative[n - 1], m_firstDerivative[n]));

    m_log.writeLogLine(QStringLiteral("%1, %2, %3\r\n")
                           .arg(timeStamp)
                           .arg(QString::number(mV, 'g', 6), QString::number(f, 'g', 6)));
    return true;
}

bool TemporalDataStore::getLastFilteredValue(double &value) const
{
    if (m_filtered.isEmpty()) {
        value = -1.0;
        return false;
    }
    value = m_filtered.last();
    return true;
}
