/*
 * Collects titration points and DAQ samples in two fixed-size stores and works out how steady the
 * signal is. Each titration point gets a slope fitted over earlier points, then a spread over the
 * latest slopes, and both are compared with thresholds for its kind to set the settled flags that
 * later queries read. DAQ samples get a slope to their predecessor, kept in a ring for the spread.
 * A full store refuses new entries until reset().
 */
#include "devdataanalyzer.h"

#include "logmanager.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Divides by n - 1, so fewer than two values give 0. For 1, 2, 3 the mean is 2, the squares sum to
// 2, and the result is 1.
float sampleStdDev(const float *values, int n)
{
    if (n < 2)
        return 0.0f;
    double mean = 0.0;
    for (int i = 0; i < n; ++i)
        mean += values[i];
    mean /= n;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += (values[i] - mean) * (values[i] - mean);
    return float(std::sqrt(sum / (n - 1)));
}
} // namespace

DevDataAnalyzer::DevDataAnalyzer()
    : m_titrationDevLog(std::make_unique<LogManager>())
    , m_daqDevLog(std::make_unique<LogManager>())
{
    m_titrationDevLog->setLogfileDir(QStringLiteral("logFiles/titrationDevLogs"));
    m_titrationDevLog->setLogfileBasename(QStringLiteral("titrationDevLog"));
    m_titrationDevLog->newTimestampedLogfile();
    m_daqDevLog->setLogfileDir(QStringLiteral("logFiles/daqDevLogs"));
    m_daqDevLog->setLogfileBasename(QStringLiteral("daqDevLog"));
    m_daqDevLog->newTimestampedLogfile();
}

DevDataAnalyzer::~DevDataAnalyzer() = default;

// Clears the data only: thresholds, window sizes and log files stay as they are. The next point
// becomes time zero again.
void DevDataAnalyzer::reset()
{
    m_titrationPoints.fill(TitrationDevRecord());
    m_daqSamples.fill(DaqDevRecord());
    m_daqSlopeWindow.fill(0.0f);
    m_daqCount = 0;
    m_pointCount = 0;
    m_firstTime = 0;
}

QString DevDataAnalyzer::pointLine(const TitrationDevRecord &r) const
{
    auto g = [](float v) { return QString::number(double(v), 'g', 6); };
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\n")
        .arg(g(r.value), QString::number(r.time), g(r.slope), g(r.spread), QString::number(r.slopeSettled),
             QString::number(r.spreadSettled), QString::number(r.markB), QString::number(r.markA),
             QString::number(r.kind));
}

// Returns the number of stored points; when the store is full the point is dropped and the count
// comes back unchanged.
int DevDataAnalyzer::addTitrationPoint(int timeMs, int kind, float value)
{
    if (m_pointCount >= MaxPoints) {
        qWarning() << "DevDataAnalyzer: point store full";
        return m_pointCount;
    }
    const int cur = m_pointCount;
    TitrationDevRecord &r = m_titrationPoints[size_t(cur)];
    if (cur == 0) {
        m_firstTime = timeMs;
        r.time = 0;
    } else {
        r.time = timeMs - m_firstTime;
    }
    r.value = value;
    r.kind = kind;

    const int w = m_regressionWindow;
    // With a window of 5, the first slope appears at index 5, fitted to points 0 to 4. Earlier
    // points keep the record's initial slope.
    if (cur >= w) {
        // Least-squares slope of value over time across the w points before this one.
        double mt = 0, mv = 0;
        for (int i = cur - w; i < cur; ++i) {
            mt += m_titrationPoints[size_t(i)].time;
            mv += m_titrationPoints[size_t(i)].value;
        }
        mt /= w;
        mv /= w;
        // Times 0, 1000, 2000 with values 1, 2, 4 give num 3000 and den 2000000, a slope of 0.0015
        // per millisecond.
        double num = 0, den = 0;
        for (int i = cur - w; i < cur; ++i) {
            const double dt = m_titrationPoints[size_t(i)].time - mt;
            num += dt * (m_titrationPoints[size_t(i)].value - mv);
            den += dt * dt;
        }
        // Points with one time stamp have no slope to speak of: the floor value.
        float slope = den != 0.0 ? float(num / den) : 1e-5f;
        // The floor is positive, so a tiny negative slope such as -0.000004 also becomes 0.00001.
        if (!std::isfinite(slope) || std::fabs(slope) < 1e-5f)
            slope = 1e-5f;
        r.slope = slope;
    }
    // Waits until the whole spread window holds fitted slopes: with windows of 4 and 5, index 8 is
    // the first to qualify, using the slopes of points 5 to 8.
    if (cur >= m_spreadWindow + m_regressionWindow - 1) {
        float slopes[64];
        const int n = std::min(m_spreadWindow, 64);
        for (int k = 0; k < n; ++k)
            slopes[k] = m_titrationPoints[size_t(cur - n + 1 + k)].slope;
        r.spread = sampleStdDev(slopes, n);
        r.slopeSettled = slopeThreshold(kind) >= std::fabs(r.slope) ? 1 : 0;
        r.spreadSettled = spreadThreshold(kind) >= std::fabs(r.spread) ? 1 : 0;
    }
    m_titrationDevLog->writeLogLine(pointLine(r));
    r.valid = 1;
    return ++m_pointCount;
}

int DevDataAnalyzer::addDaqSample(quint8 flag, int code, float x, float y, float extra)
{
    // Set ahead of the capacity check, so the flag is recorded even when the sample itself is
    // dropped.
    current().daqFlag = flag;
    if (m_daqCount >= MaxSamples) {
        qWarning() << "DevDataAnalyzer: sample store full";
        return m_daqCount;
    }
    DaqDevRecord &s = m_daqSamples[size_t(m_daqCount)];
    s.y = y;
    s.x = x;
    s.extra = extra;
    s.code = code;
    if (m_daqCount > 0) {
        const DaqDevRecord &prev = m_daqSamples[size_t(m_daqCount - 1)];
        float slope = (y - prev.y) / (x - prev.x);
        if (!std::isfinite(slope)) // a repeated x: no slope
            slope = 1e-4f;
        s.slope = slope;
        // The ring overwrites its oldest slope: with a window of 4, sample 5 replaces the slope of
        // sample 1 in slot 1. Order does not matter to the spread.
        m_daqSlopeWindow[size_t(m_daqCount % m_daqWindow)] = slope;
    }
    s.valid = 1;
    return ++m_daqCount;
}

// After reset(), slots not yet written count as zero slopes.
float DevDataAnalyzer::daqSlopeSpread() const
{
    return sampleStdDev(m_daqSlopeWindow.data(), m_daqWindow);
}

// Takes the smallest spread below 1 among the stored points of this kind; if there is none, the
// threshold stays. The result is stored at kind + 1, so kind may not exceed 2.
void DevDataAnalyzer::learnSpreadThreshold(int kind)
{
    if (m_pointCount < m_spreadWindow + m_regressionWindow - 1 || kind < 0 || kind > 2)
        return;
    float best = 1.0f;
    bool found = false;
    for (int i = clampPoint(m_pointCount - 1); i >= 8; --i) {
        const TitrationDevRecord &r = m_titrationPoints[size_t(i)];
        if (r.valid && r.kind == kind && r.spread < best) {
            best = r.spread;
            found = true;
        }
    }
    if (found)
        m_spreadThreshold[size_t(kind + 1)] = best;
}

bool DevDataAnalyzer::isUnsettledFor(int index, int minimumTimeMs) const
{
    // One point is required per 250 ms, with at least 3000 ms assumed: 1000 gives 12, and a markA
    // on the preceding point raises that to 14.
    int c = std::max(minimumTimeMs, 3000) / 250;
    if (markABefore(index))
        c = int(c * 1.2);
    int unsettled = 0;
    for (int i = newestPointIndex(); i >= std::max(index, 0); --i) {
        const TitrationDevRecord &r = m_titrationPoints[size_t(i)];
        // A point counts only when both flags are clear, and the counted points need not be
        // consecutive.
        if (!r.slopeSettled && !r.spreadSettled && ++unsettled >= c)
            return true;
    }
    return false;
}

// Walks the whole store, so unused slots are written too, as lines of initial values.
void DevDataAnalyzer::dumpPoints()
{
    for (const TitrationDevRecord &r : m_titrationPoints)
        m_daqDevLog->writeLogLine(pointLine(r));
}

float DevDataAnalyzer::rollingAve(int n) const
{
    qDebug() << "rollingAve: Not Implemented";
    return float(n);
}

float DevDataAnalyzer::average() const
{
    qDebug() << "average: Not Implemented";
    return 0.0f;
}

// Compares by the number of representable floats between the two: 1.0f and the next float up are 1
// apart.
bool DevDataAnalyzer::almostEqual(float a, float b, int maxUlps)
{
    qint32 ia = 0, ib = 0;
    std::memcpy(&ia, &a, sizeof ia);
    std::memcpy(&ib, &b, sizeof ib);
    // Negative bit patterns are mirrored so the integers rise in the same order as the floats, and
    // -0.0 and 0.0 both map to 0. The 64-bit type keeps the difference from overflowing.
    const qint64 la = ia < 0 ? qint64(-2147483647 - 1) - ia : ia;
    const qint64 lb = ib < 0 ? qint64(-2147483647 - 1) - ib : ib;
    const qint64 distance = la > lb ? la - lb : lb - la;
    return distance <= maxUlps;
}

// Searches backwards from the last stored point and returns -1 when there is none, which callers
// must check before indexing.
int DevDataAnalyzer::newestPointIndex() const
{
    for (int i = clampPoint(m_pointCount - 1); i >= 0 && m_pointCount > 0; --i)
        if (m_titrationPoints[size_t(i)].valid)
            return i;
    return -1;
}

int DevDataAnalyzer::newestSampleIndex() const
{
    for (int i = clampSample(m_daqCount - 1); i >= 0 && m_daqCount > 0; --i)
        if (m_daqSamples[size_t(i)].valid)
            return i;
    return -1;
}

float DevDataAnalyzer::newestSlope() const
{
    const int i = newestPointIndex();
    return i < 0 ? 0.0f : m_titrationPoints[size_t(i)].slope;
}

float DevDataAnalyzer::newestSpread() const
{
    const int i = newestPointIndex();
    return i < 0 ? 0.0f : m_titrationPoints[size_t(i)].spread;
}

bool DevDataAnalyzer::previousSlopeSettled() const
{
    return m_pointCount > 0 && m_titrationPoints[size_t(clampPoint(m_pointCount - 1))].slopeSettled;
}

bool DevDataAnalyzer::previousSpreadSettled() const
{
    return m_pointCount > 0 && m_titrationPoints[size_t(clampPoint(m_pointCount - 1))].spreadSettled;
}

bool DevDataAnalyzer::markABefore(int index) const
{
    // The index may equal MaxPoints because the record read is the one before it; index 0 has no
    // predecessor and gives false.
    return index >= 1 && index <= MaxPoints && m_titrationPoints[size_t(index - 1)].markA;
}

float DevDataAnalyzer::pointValue(int index) const
{
    return m_titrationPoints[size_t(clampPoint(index))].value;
}

void DevDataAnalyzer::setSlopeThreshold(int kind, float value)
{
    // Kinds outside 0 to 3 are ignored without notice.
    if (kind >= 0 && kind < 4)
        m_slopeThreshold[size_t(kind)] = value;
}

void DevDataAnalyzer::setSpreadThreshold(int kind, float value)
{
    if (kind >= 0 && kind < 4)
        m_spreadThreshold[size_t(kind)] = value;
}

void DevDataAnalyzer::setDaqWindow(int n)
{
    // At least 1, because addDaqSample() uses it as a divisor for the ring slot.
    m_daqWindow = qBound(1, n, MaxDaqWindow);
}

void DevDataAnalyzer::setSpreadWindow(int n)
{
    // A deviation needs two values, and 64 is the size of the slope buffer in addTitrationPoint().
    m_spreadWindow = qBound(2, n, 64);
}

void DevDataAnalyzer::setRegressionWindow(int n)
{
    // A line fit needs at least two points.
    m_regressionWindow = qBound(2, n, MaxPoints);
}
