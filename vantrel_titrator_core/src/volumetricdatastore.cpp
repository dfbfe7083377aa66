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
        addResidual();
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
        return m_endpointTop[i - 1];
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

void VolumetricDataStore::addResidual()
{
    // The newest four points about the parabola through them: their third divided difference,
    // in units of the noise of one point. A smooth curve's own bend mostly cancels in it.
    const int n = count();
    if (n < 4)
        return;
    double sum = 0, norm = 0;
    for (int k = n - 4; k < n; ++k) {
        double d = 1;
        for (int m = n - 4; m < n; ++m) {
            if (m != k)
                d *= at(k).x - at(m).x;
        }
        if (d == 0)
            return; // a repeated volume
        sum += at(k).y / d;
        norm += 1 / (d * d);
    }
    const double r = std::fabs(sum) / std::sqrt(norm);
    if (!std::isfinite(r))
        return;
    m_residuals.insert(std::upper_bound(m_residuals.begin(), m_residuals.end(), r), r);
}

double VolumetricDataStore::noise() const
{
    if (m_residuals.isEmpty())
        return 0.0;
    return m_residuals[m_residuals.size() / 2] / 0.6745;
}

VolumetricDataStore::JudgedSlopes VolumetricDataStore::judgedSlopes(int to) const
{
    JudgedSlopes judged;
    judged.slope.fill(0.0, to + 1);
    judged.first.fill(0, to + 1);
    judged.last.fill(0, to + 1);
    judged.spiked.fill(false, to + 1);
    judged.sure.fill(true, to + 1);
    const double sigma = noise();
    const double wanted = s_slopeTrust * s_slopeTrust * sigma * sigma;
    // A point off for a moment: the curve steps back after it (or came from beyond it) by more
    // than a peak must add, and the point stands off the line through its neighbours. It is
    // judged by the line through them; the newest point waits for the next.
    QVector<double> &y = judged.potential;
    y.resize(to + 1);
    for (int i = 0; i <= to; ++i)
        y[i] = at(i).y;
    const double dir = direction(to);
    const double spike = std::max(s_minExcess, s_excessOverNoise * sigma);
    auto offLine = [this](const QVector<double> &v, int i) {
        const double x0 = at(i - 1).x, x1 = at(i + 1).x;
        if (!(x1 > x0))
            return 0.0;
        return v[i] - (v[i - 1] + (v[i + 1] - v[i - 1]) * (at(i).x - x0) / (x1 - x0));
    };
    for (int i = 1; i + 1 < to; ++i) {
        if (!(dir * (y[i] - y[i + 1]) >= spike))
            continue;
        const double up = dir * offLine(y, i), down = -dir * offLine(y, i + 1);
        const int m = up >= down ? i : i + 1;
        if (std::max(up, down) < spike / 2)
            continue;
        y[m] = y[m - 1] + (y[m + 1] - y[m - 1]) * (at(m).x - at(m - 1).x) / (at(m + 1).x - at(m - 1).x);
        judged.spiked[m] = true;
    }
    // Running sums of the points, so that a fit over any span costs the same.
    QVector<double> sx(to + 2, 0.0), sy(to + 2, 0.0), sxx(to + 2, 0.0), sxy(to + 2, 0.0);
    for (int i = 0; i <= to; ++i) {
        const double x = at(i).x;
        sx[i + 1] = sx[i] + x;
        sy[i + 1] = sy[i] + y[i];
        sxx[i + 1] = sxx[i] + x * x;
        sxy[i + 1] = sxy[i] + x * y[i];
    }
    for (int j = 2; j <= to; ++j) {
        judged.slope[j] = m_firstDerivative[j];
        judged.first[j] = j - 2;
        judged.last[j] = j;
        const bool cleaned = judged.spiked[j] || judged.spiked[j - 1] || judged.spiked[j - 2];
        if (!(sigma > 0) && !cleaned)
            continue;
        // Widened around the middle of D's three points, on both sides alike where the curve
        // allows, until the slope stands s_slopeTrust times above its uncertainty by the noise
        // (|slope| sqrt(Sxx) >= s_slopeTrust sigma), as long as it spans at most a share of the
        // volume it stands at: a limit in volume, whatever the increment.
        const double widest = s_widestSpan * std::max(at(j - 1).x, m_minEndpointVolume);
        int a = j - 2, b = j;
        double vxx = 0, vxy = 0;
        auto fit = [&](int first, int last) {
            const double m = last - first + 1;
            const double x0 = at(j - 1).x; // about the middle, for precision
            const double px = sx[last + 1] - sx[first] - m * x0;
            const double pxx = sxx[last + 1] - sxx[first] - 2 * x0 * (sx[last + 1] - sx[first]) + m * x0 * x0;
            const double py = sy[last + 1] - sy[first];
            const double pxy = sxy[last + 1] - sxy[first] - x0 * py;
            vxx = pxx - px * px / m;
            vxy = pxy - px * py / m;
        };
        fit(a, b);
        if (cleaned && vxx > 0)
            judged.slope[j] = vxy / vxx;
        while (sigma > 0 && !(vxx > 0 && vxy * vxy >= wanted * vxx) && (a > 0 || b < to)) {
            // A point at a time at first, then by half the span (few fits for a wide one); never
            // past the widest span (the step halved near it).
            int na = a, nb = b;
            for (int step = b - a + 1 < 8 ? 1 : (b - a + 1) / 2;; step = std::max(1, step / 2)) {
                // Balanced about the middle, the rest on the other side at an edge of the curve.
                const int left = (j - 1) - a, right = b - (j - 1);
                int takeLeft = std::min(a, std::max(0, (step + right - left + 1) / 2));
                const int takeRight = std::min(to - b, step - takeLeft);
                takeLeft = std::min(a, step - takeRight);
                na = a - takeLeft;
                nb = b + takeRight;
                if (at(nb).x - at(na).x <= widest || step == 1)
                    break;
            }
            if (at(nb).x - at(na).x > widest)
                break;
            a = na;
            b = nb;
            fit(a, b);
        }
        judged.sure[j] = !(sigma > 0) || (vxx > 0 && vxy * vxy >= wanted * vxx);
        if (b - a > 2 && vxx > 0) {
            judged.slope[j] = vxy / vxx;
            judged.first[j] = a;
            judged.last[j] = b;
        }
    }
    return judged;
}

namespace {
// The store's volumes with the judged potentials (a point off for a moment on its neighbours' line).
class JudgedPoints : public PointSeries
{
public:
    JudgedPoints(const PointSeries &store, const QVector<double> &potential) : m_store(store), m_potential(potential) {}
    int size() const override { return m_potential.size(); }
    bool getPointXY(int index, double &x, double &y) const override
    {
        if (index < 0 || index >= m_potential.size() || !m_store.getPointXY(index, x, y))
            return false;
        y = m_potential[index];
        return true;
    }

private:
    const PointSeries &m_store;
    const QVector<double> &m_potential;
};
} // namespace

int VolumetricDataStore::inflectionIndex(const JudgedSlopes &judged, int first, int last, int fallback) const
{
    double volume = 0.0;
    if (!VolumetricMath::cubicInflection(JudgedPoints(*this, judged.potential), first, last, volume))
        return fallback;
    // The point whose slope is fitted around that volume.
    auto centre = [this](int j) { return (at(j).x + at(j - 2).x) / 2; };
    int best = fallback;
    for (int j = std::max(first + 2, 3); j <= last; ++j) {
        if (std::fabs(centre(j) - volume) < std::fabs(centre(best) - volume))
            best = j;
    }
    return best;
}

bool VolumetricDataStore::isPeak(const JudgedSlopes &judged, int p, int from, int to, int flank, int *top,
                                 int *located, bool *returned) const
{
    const QVector<double> &slopes = judged.slope;
    // D(0) and D(1) are padding: the first slope a peak can rise from is D(2).
    if (returned)
        *returned = false;
    if (p <= from || p >= to || p < 3 || to >= slopes.size())
        return false;
    const double dir = direction(to);
    auto s = [&slopes, dir](int j) { return dir * slopes[j]; };
    // The peak p lies on: up the judged slopes from p.
    int q = p;
    while (true) {
        if (q + 1 <= to && s(q + 1) > s(q) && !(q - 1 >= 2 && s(q - 1) > s(q + 1)))
            ++q;
        else if (q - 1 >= 2 && s(q - 1) > s(q))
            --q;
        else
            break;
    }
    if (q <= from || q >= to || q < 3)
        return false;
    const double h = s(q);
    if (!std::isfinite(h) || !(h > 0) || !(h > s(q - 1)))
        return false;
    int r = q + 1;
    while (r < to && s(r) == h)
        ++r;
    if (!(s(r) < h))
        return false;
    // Each flank reaches to a higher slope or to the edge of the curve; the peak stands above
    // the higher of the two lowest slopes there (a slope below zero counts as zero).
    double left = h;
    for (int j = q - 1; j >= flank && s(j) <= h; --j)
        left = std::min(left, s(j));
    double right = h;
    for (int j = r; j <= to && s(j) <= h; ++j)
        right = std::min(right, s(j));
    const double base = std::max({left, right, 0.0});
    const double prominence = h - base;
    // The part of the peak above half its prominence: the potential it adds to the base's slope,
    // and its width between the crossings of that level (each slope placed at the middle of the
    // volume it is fitted on).
    const double half = base + prominence / 2;
    int L = q, R = r - 1;
    while (L - 1 >= 3 && s(L - 1) <= h && s(L - 1) > half)
        --L;
    while (R + 1 <= to && s(R + 1) <= h && s(R + 1) > half)
        ++R;
    double excess = 0.0;
    for (int j = L; j <= R; ++j)
        excess += (s(j) - base) * (at(j).x - at(j - 1).x);
    auto centre = [this](int j) { return (at(j).x + at(j - 2).x) / 2; };
    double start = centre(L), end = centre(R);
    if (L - 1 >= 2 && s(L - 1) <= half && s(L) > s(L - 1))
        start = centre(L - 1) + (half - s(L - 1)) / (s(L) - s(L - 1)) * (centre(L) - centre(L - 1));
    if (R + 1 <= to && s(R + 1) <= half && s(R) > s(R + 1))
        end = centre(R + 1) - (half - s(R + 1)) / (s(R) - s(R + 1)) * (centre(R + 1) - centre(R));
    // A dose across the jump widens the peak by itself: the chemistry's width is what is left of
    // it without the widest dose inside.
    const int firstPoint = judged.first[L], lastPoint = judged.last[R];
    double widestDose = 0.0;
    for (int i = std::max(firstPoint, from) + 1; i <= lastPoint; ++i) // a pre-dose is none
        widestDose = std::max(widestDose, at(i).x - at(i - 1).x);
    const double width = std::max(0.0, end - start - widestDose);
    // A jump stays where it went; a point off for a moment comes back: the largest step back
    // against the curve's direction over the peak's points and their neighbours must stay below
    // a share of the potential the peak adds (or within the noise: a broad peak on a noisy
    // electrode holds many steps).
    double fall = 0.0;
    for (int i = std::max(firstPoint - 1, 0); i < std::min(lastPoint + 1, to); ++i)
        fall = std::max(fall, dir * (judged.potential[i] - judged.potential[i + 1]));
    const bool comesBack = fall >= std::max(s_keptShare * excess, s_fallOverNoise * noise());
    if (returned)
        *returned = comesBack || judged.spiked[p] || judged.spiked[p - 1] || judged.spiked[p - 2];
    if (top)
        *top = q;
    // The top must be a sure slope: one that stays unsure over the widest span a slope may have
    // is the noise's (a slowly wandering reading, which the noise between neighbours reads at a
    // fraction of itself, bends slopes so); a real inflection's top is widened until sure.
    const bool peak = judged.sure[q] && prominence >= s_minProminence * h
        && excess >= std::max(s_minExcess, s_excessOverNoise * noise()) && width <= s_widestShare * centre(q)
        && !comesBack;
    if (!peak || !located)
        return peak;
    // Where the noise widened the slope at the top, the end point is the inflection of the cubic
    // through the potentials of the part above half the prominence.
    {
        // How sure the top's place is: the slopes of the part that the noise cannot tell from
        // the top (within twice the top's uncertainty by the noise).
        double mx = 0, mxx = 0;
        const int m = judged.last[q] - judged.first[q] + 1;
        for (int i = judged.first[q]; i <= judged.last[q]; ++i) {
            mx += at(i).x;
            mxx += at(i).x * at(i).x;
        }
        const double vxx = mxx - mx * mx / m;
        const double unsure = vxx > 0 ? s_topTrust * noise() / std::sqrt(vxx) : 0.0;
        int alike = 0;
        for (int j = L; j <= R; ++j)
            alike += s(j) >= h - unsure;
        const bool broad = judged.last[q] - judged.first[q] > 2 || alike >= 2 || R - L >= 4;
        *located = broad && R - L >= 2 ? inflectionIndex(judged, L - 2, R, q) : q;
        if (*located <= from)
            *located = q; // never before the window
    }
    return true;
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
            int top = 0, located = 0;
            bool returned = false;
            if (m_fallCount > 4
                && isPeak(judgedSlopes(last), m_endpointIndex[n], from, last, n > 0 ? from : 2, &top, &located,
                          &returned)) {
                m_endpointTop[n] = top;
                m_endpointIndex[n] = located;
                computeEndpointVolume(n);
                m_endpointCount = n + 1;
                m_fallCount = 0;
                m_hasCandidate = false;
                m_inValley = true;
            } else if (returned) {
                // The curve came back: a point off for a moment, no candidate; the next slope D
                // rises to is one again.
                m_hasCandidate = false;
                m_peak[n] = 0.0;
                m_fallCount = 0;
            }
        } else {
            m_fallCount = 0;
        }
        return;
    }

    const int k = n - 1;
    float valleyMin = 10000000.0f;
    for (int j = std::max(m_endpointTop[k], 0); j <= last; ++j)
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
    m_hasCandidate = best > m_endpointTop[k] && risenTo(best);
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
        m_endpointTop[i] = 0;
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
    const JudgedSlopes judged = judgedSlopes(last);
    const QVector<double> &slopes = judged.slope;
    const int wanted = expected == 1 ? 1 : 2;
    int best[2] = {-1, -1};   // the peaks' tops
    int located[2] = {-1, -1}; // and where their end points lie
    for (int p = start + 1; p < last; ++p) {
        // Each peak once, from its top.
        int q = -1;
        if (!(dir * slopes[p] > dir * slopes[p - 1]) || dir * slopes[p + 1] > dir * slopes[p]
            || !isPeak(judged, p, start, last, 2, nullptr, &q))
            continue;
        if (best[0] < 0 || dir * slopes[p] > dir * slopes[best[0]]) {
            best[1] = best[0];
            located[1] = located[0];
            best[0] = p;
            located[0] = q;
        } else if (best[1] < 0 || dir * slopes[p] > dir * slopes[best[1]]) {
            best[1] = p;
            located[1] = q;
        }
    }
    clearEndpoints();
    int found = 0;
    while (found < wanted && best[found] >= 0)
        ++found;
    if (found == 2 && best[1] < best[0]) {
        std::swap(best[0], best[1]);
        std::swap(located[0], located[1]);
    }
    for (int i = 0; i < found; ++i) {
        m_endpointIndex[i] = located[i];
        m_endpointTop[i] = best[i];
        m_peak[i] = std::fabs(D[best[i]]);
        computeEndpointVolume(i);
    }
    m_searchedCount = found;
}
