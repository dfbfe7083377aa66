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
        if (at(last).x > m_minEndpointVolume && std::isfinite(a) && a > m_peak[n] && rises) {
            // A peak is a maximum that D rose to: a candidate at the edge of the search window,
            // from which D only falls, is never confirmed (and bars lower maxima behind it).
            m_peakRisenTo = a > std::fabs(D[last - 1]);
            m_peak[n] = a;
            if (m_peakRisenTo && m_referencePeak == 0.0f && a > m_endpointThreshold)
                m_referencePeak = float(a);
            m_endpointVolume[n] = at(last - 2).x + (at(last).x - at(last - 2).x) * 0.5;
            m_endpointIndex[n] = count() - 1;
            m_fallCount = 0;
            return;
        }
        if (m_peakRisenTo && m_peak[n] > m_endpointThreshold && m_peak[n] > m_valleyMin
            && S[last] < m_secondDerivativeLimit) {
            ++m_fallCount;
            if (m_fallCount > 4) {
                m_endpointCount = n + 1;
                m_fallCount = 0;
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
    m_peak[n] = std::fabs(D[best]);
    m_peakRisenTo = risenTo(best);
    m_endpointIndex[n] = best;
    computeEndpointVolume(n);
}

bool VolumetricDataStore::risenTo(int j) const
{
    const QVector<double> &D = m_firstDerivative;
    return j >= 1 && j < D.size() && std::fabs(D[j]) > std::fabs(D[j - 1]);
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

bool VolumetricDataStore::isMoreExtreme(double candidate, double best, bool rising) const
{
    return rising ? candidate > best : candidate < best;
}

int VolumetricDataStore::mostExtreme(int from, int to, bool rising) const
{
    int best = from;
    for (int j = from + 1; j <= to; ++j) {
        if (isMoreExtreme(m_firstDerivative[j], m_firstDerivative[best], rising))
            best = j;
    }
    return best;
}

bool VolumetricDataStore::isValley(int j, bool rising) const
{
    const QVector<double> &G = m_filteredDerivative;
    if (j < 1 || j + 1 >= G.size())
        return false;
    return rising ? (G[j] < G[j - 1] && G[j] < G[j + 1]) : (G[j] > G[j - 1] && G[j] > G[j + 1]);
}

void VolumetricDataStore::searchEndpoints(int expected)
{
    if (m_endpointCount == expected)
        return;
    const int total = count();
    if (total < 3) // no derivative exists yet
        return;
    const int last = total - 1;

    int start = last;
    for (int j = 0; j < total; ++j) {
        if (at(j).x > m_minEndpointVolume) {
            start = j;
            break;
        }
    }
    const bool rising = at(last).y - at(0).y > 0;
    const QVector<double> &D = m_firstDerivative;

    // The main peak is the most extreme D of the window, and one that D rose to: a curve that is
    // steepest at the edge of the window, D only falling from there, has no end point.
    const int main = mostExtreme(start, last, rising);
    if (!risenTo(main)) {
        clearEndpoints();
        m_searchedCount = 0;
        return;
    }
    if (expected == 1) {
        m_searchedCount = 1;
        m_peak[0] = std::fabs(D[main]);
        m_endpointIndex[0] = main;
        computeEndpointVolume(0);
        return;
    }

    int j = -1;
    for (int q = main + 2; q <= last; ++q) {
        if (isValley(q, rising)) {
            j = q;
            break;
        }
    }
    if (j < 0)
        j = last;
    const int after = mostExtreme(j, last, rising);
    const bool afterCounts = after > j;

    int k = -1;
    for (int q = main - 2; q >= start + 1; --q) {
        if (isValley(q, rising)) {
            k = q;
            break;
        }
    }

    int second = main;
    if (k >= 0) {
        const int before = mostExtreme(start, k - 1, rising);
        if (!risenTo(before))
            second = afterCounts ? after : main;
        else
            second = (afterCounts && std::fabs(D[after]) > std::fabs(D[before])) ? after : before;
    } else {
        second = (afterCounts && std::fabs(D[after]) > std::fabs(D[start])) ? after : main;
    }

    m_searchedCount = 2;
    const int first = std::min(main, second);
    const int next = std::max(main, second);
    m_endpointIndex[0] = first;
    m_endpointIndex[1] = next;
    m_peak[0] = std::fabs(D[first]);
    m_peak[1] = std::fabs(D[next]);
    computeEndpointVolume(0);
    computeEndpointVolume(1);
}
