#include "volumetricdatastore.h"

#include "volumetricmath.h"

#include <algorithm>
#include <cmath>

const double VolumetricDataStore::s_coefficients[2] = {0.5, 0.5};

VolumetricDataStore::VolumetricDataStore()
    : m_firstDerivative({0.0, 0.0})
    , m_secondDerivative({0.0, 0.0, 0.0})
    , m_filteredDerivative({0.0, 0.0})
    , m_filter(1, s_coefficients)
{
    m_log.setLogfileDir(QStringLiteral("logFiles/volumetricLogs"));
    m_log.setLogfileBasename(QStringLiteral("vlog"));
    m_log.newCyclicLogfile(100);
    m_log.writeLogLine(QStringLiteral("I'm a log, look at me!\r\n"));
    m_log.writeLogLine(QStringLiteral("Vol., Data, 1st_der, 2nd_der\r\n"));
}

void VolumetricDataStore::setMinEndpointVolume(double volume)
{
    if (volume > 0)
        m_minEndpointVolume = volume;
}

double VolumetricDataStore::fitDerivative() const
{
    const VolumetricMath::Coefficients c = VolumetricMath::fitLine(*this, count() - 3);
    return c[1] * 0.001;
}

void VolumetricDataStore::addData(double volume, double mV)
{
    addPoint(0, volume, mV);
    const int n = count();
    if (n >= 3) {
        double d = fitDerivative();
        if (!std::isfinite(d))
            d = 0.0;
        m_filteredDerivative.append(m_filter.filter(d));
        m_firstDerivative.append(d);
        if (n >= 4) {
            const double dv = at(n - 1).x - at(n - 2).x;
            // A repeated volume has no measurable change of slope.
            const double s = dv != 0.0
                ? (std::fabs(m_firstDerivative[n - 1]) - std::fabs(m_firstDerivative[n - 2])) / dv
                : 0.0;
            m_secondDerivative.append(s);
            detectEndpoint();
        }
    }
    const double d1 = n >= 3 ? std::fabs(m_firstDerivative.last()) : 0.0;
    const double d2 = n >= 4 ? m_secondDerivative.last() : 0.0;
    m_log.writeLogLine(QStringLiteral("%1, %2, %3, %4\r\n")
                           .arg(QString::number(volume, 'g', 6), QString::number(mV, 'g', 6),
                                QString::number(d1, 'g', 6), QString::number(d2, 'g', 6)));
}

void VolumetricDataStore::computeEndpointVolume(int i)
{
    const int idx = m_endpointIndex[i];
    if (idx < 0 || idx >= count())
        return;
    const int before = std::max(idx - 2, 0);
    m_endpointVolume[i] = at(before).x + (at(idx).x - at(before).x) * 0.5;
}

int VolumetricDataStore::windowStart(int i) const
{
    if (i > 0)
        return m_endpointIndex[i - 1];
    const int total = count();
    for (int j = 0; j < total; ++j) {
        if (at(j).x > m_minEndpointVolume)
            return j;
    }
    return total - 1;
}

double VolumetricDataStore::direction(int last) const
{
    return at(last).y - at(0).y > 0 ? 1.0 : -1.0;
}

bool VolumetricDataStore::isPeak(int p, int from, int to) const
{
    const QVector<double> &D = m_firstDerivative;
    // D(0) and D(1) are padding: the first slope a peak can rise from is D(2).
    if (p <= from || p >= to || p < 3 || to >= D.size())
        return false;
    const double dir = direction(to);
    auto s = [&D, dir](int j) { return dir * D[j]; };
    const double h = s(p);
    if (!std::isfinite(h) || !(h > s(p - 1)))
        return false;
    int q = p + 1;
    while (q < to && s(q) == h)
        ++q;
    if (!(s(q) < h))
        return false;
    // Each flank reaches to a higher slope or to the edge of the window; the peak stands above
    // the higher of the two lowest slopes there.
    double left = h;
    for (int j = p - 1; j >= from && s(j) <= h; --j)
        left = std::min(left, s(j));
    double right = h;
    for (int j = q; j <= to && s(j) <= h; ++j)
        right = std::min(right, s(j));
    const double prominence = h - std::max({left, right, 0.0});
    return prominence >= s_minProminence * h && prominence * (at(p).x - at(p - 2).x) >= s_prominenceFloor;
}

void VolumetricDataStore::detectEndpoint()
{
    const int n = m_endpointCount;
    if (n >= 2)
        return;
    const int last = count() - 1;
    const QVector<double> &D = m_firstDerivative;
    const QVector<double> &G = m_filteredDerivative;
    const QVector<double> &S = m_secondDerivative;

    if (!m_inValley) {
        const double a = std::fabs(D[last]);
        const double change = at(last).y - at(0).y;
        auto sameSign = [change](double v) { return (change > 0 && v > 0) || (change < 0 && v < 0); };
        const bool rises = sameSign(D[last]) && sameSign(D[last - 1]) && sameSign(D[last - 2]);
        const int from = windowStart(n);
        // A candidate is a slope that D rose to inside the window: a steeper edge of the window,
        // from which D only falls, is none and bars no later peak.
        if (at(last).x > m_minEndpointVolume && last > from && std::isfinite(a) && rises && risenTo(last)
            && (!m_hasCandidate || a > m_peak[n])) {
            m_hasCandidate = true;
            m_peak[n] = a;
            if (m_referencePeak == 0.0f && a > m_endpointThreshold)
                m_referencePeak = float(a);
            m_endpointVolume[n] = at(last - 2).x + (at(last).x - at(last - 2).x) * 0.5;
            m_endpointIndex[n] = last;
            m_fallCount = 0;
            return;
        }
        if (m_hasCandidate && m_peak[n] > m_endpointThreshold && m_peak[n] > m_valleyMin
            && S[last] < m_secondDerivativeLimit) {
            if (m_fallCount < 255)
                ++m_fallCount;
            // Confirmed from the fifth falling point on, once the candidate stands out as a peak.
            if (m_fallCount > 4 && isPeak(m_endpointIndex[n], from, last)) {
                m_endpointCount = n + 1;
                m_fallCount = 0;
                m_hasCandidate = false;
                m_inValley = true;
            }
        } else {
            m_fallCount = 0;
        }
        return;
    }

    const int k = n - 1;
    float valleyMin = 10000000.0f;
    for (int j = std::max(m_endpointIndex[k], 0); j <= last; ++j)
        valleyMin = std::min(valleyMin, float(std::fabs(G[j])));
    m_valleyMin = valleyMin;
    const int firstOfFive = std::max(last - 4, 0);
    for (int j = firstOfFive; j <= last; ++j) {
        if (float(std::fabs(G[j])) <= m_valleyMin + 1e-9)
            return;
    }
    if (!(m_referencePeak + (m_peak[0] - m_referencePeak) * 0.5 > m_valleyMin))
        return;
    m_inValley = false;
    int best = firstOfFive;
    for (int j = firstOfFive + 1; j <= last; ++j) {
        if (std::fabs(D[j]) > std::fabs(D[best]))
            best = j;
    }
    // The valley passed: the search goes on from the highest of the five newest slopes, when D
    // rose to it.
    m_hasCandidate = best > m_endpointIndex[k] && risenTo(best);
    m_peak[n] = m_hasCandidate ? std::fabs(D[best]) : 0.0;
    m_endpointIndex[n] = m_hasCandidate ? best : 0;
    m_endpointVolume[n] = 0.0;
    if (m_hasCandidate)
        computeEndpointVolume(n);
}

bool VolumetricDataStore::risenTo(int j) const
{
    const QVector<double> &D = m_firstDerivative;
    return j >= 3 && j < D.size() && std::fabs(D[j]) > std::fabs(D[j - 1]);
}

void VolumetricDataStore::clearEndpoints()
{
    for (int i = 0; i < 2; ++i) {
        m_endpointIndex[i] = 0;
        m_endpointVolume[i] = 0.0;
        m_peak[i] = 0.0;
    }
}

bool VolumetricDataStore::hasEndpoint(int i) const
{
    return i >= 0 && i < (m_searchedCount >= 0 ? m_searchedCount : m_endpointCount);
}

double VolumetricDataStore::getEndpointVolume(int i) const
{
    return (i >= 0 && i <= 1) ? m_endpointVolume[i] : 0.0;
}

int VolumetricDataStore::getEndpointIndex(int i) const
{
    return (i >= 0 && i <= 1) ? m_endpointIndex[i] : 0;
}

double VolumetricDataStore::getEndpointSignal(int i) const
{
    if (i < 0 || i > 1)
        return 0.0;
    double x = 0.0, y = 0.0;
    return getPointXY(m_endpointIndex[i], x, y) ? y : 0.0;
}

double VolumetricDataStore::getEndpointDoseVolume(int i) const
{
    if (i < 0 || i > 1)
        return 0.0;
    const int idx = m_endpointIndex[i];
    if (idx <= 0 || idx >= count())
        return 0.0;
    return at(idx).x - at(idx - 1).x;
}

void VolumetricDataStore::searchEndpoints(int expected)
{
    if (m_endpointCount == expected)
        return;
    const int total = count();
    if (total < 3) // no derivative exists yet
        return;
    const int last = total - 1;
    const int start = windowStart(0);
    const double dir = direction(last);
    const QVector<double> &D = m_firstDerivative;

    // The highest peaks of the window (the first of equal ones), by the rule of the live detection.
    const int wanted = expected == 1 ? 1 : 2;
    int best[2] = {-1, -1};
    for (int p = start + 1; p < last; ++p) {
        if (!isPeak(p, start, last))
            continue;
        if (best[0] < 0 || dir * D[p] > dir * D[best[0]]) {
            best[1] = best[0];
            best[0] = p;
        } else if (best[1] < 0 || dir * D[p] > dir * D[best[1]]) {
            best[1] = p;
        }
    }
    clearEndpoints();
    int found = 0;
    while (found < wanted && best[found] >= 0)
        ++found;
    if (found == 2 && best[1] < best[0])
        std::swap(best[0], best[1]);
    for (int i = 0; i < found; ++i) {
        m_endpointIndex[i] = best[i];
        m_peak[i] = std::fabs(D[best[i]]);
        computeEndpointVolume(i);
    }
    m_searchedCount = found;
}
