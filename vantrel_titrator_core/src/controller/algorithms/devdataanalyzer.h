#pragma once

#include <QtGlobal>

#include <array>
#include <memory>

class LogManager;

// A development record of a titration's samples with rolling statistics for judging when the
// signal has settled: per titration point the regression slope over the preceding points, the
// spread of the recent slopes and flags for both below per-kind thresholds; per data-acquisition
// sample the point-to-point slope and its spread over a short window. Every titration point is
// written as a comma-separated line to logFiles/titrationDevLogs. No titration algorithm uses it.
class DevDataAnalyzer
{
public:
    static constexpr int MaxPoints = 5000;
    static constexpr int MaxSamples = 1024;
    static constexpr int MaxDaqWindow = 20;

    struct TitrationDevRecord {
        int time = 0; // ms since the first point
        float value = 0.0f;
        int kind = 0;
        float slope = 0.0f;
        float spread = 0.0f;
        int slopeSettled = 0;
        int spreadSettled = 0;
        quint8 markA = 0;
        quint8 daqFlag = 0;
        quint8 markB = 0;
        quint8 valid = 0;
    };
    struct DaqDevRecord {
        float y = 0.0f;
        float x = 0.0f;
        float extra = 0.0f;
        int code = 0;
        float slope = 0.0f;
        quint8 valid = 0;
    };

    DevDataAnalyzer();
    ~DevDataAnalyzer();

    void reset();
    // Stores a point, its statistics and its log line; the new point count. Beyond the capacity
    // the point is not stored.
    int addTitrationPoint(int timeMs, int kind, float value);
    int addDaqSample(quint8 flag, int code, float x, float y, float extra);
    float daqSlopeSpread() const;
    void learnSpreadThreshold(int kind);
    bool isUnsettledFor(int index, int minimumTimeMs) const;
    void dumpPoints();
    float rollingAve(int n) const;
    float average() const;
    static bool almostEqual(float a, float b, int maxUlps);

    int pointCount() const { return m_pointCount; }
    int newestPointIndex() const;
    int newestSampleIndex() const;
    float newestSlope() const;
    float newestSpread() const;
    bool previousSlopeSettled() const;
    bool previousSpreadSettled() const;
    bool markABefore(int index) const;
    float pointValue(int index) const;
    const TitrationDevRecord &point(int index) const { return m_titrationPoints[size_t(clampPoint(index))]; }
    void setMarkA() { current().markA = 1; }
    void clearMarkA() { current().markA = 0; }
    void setMarkB() { current().markB = 1; }
    void clearMarkB() { current().markB = 0; }
    int sampleCount() const { return m_daqCount; }
    int lastSampleIndex() const { return m_daqCount > 0 ? m_daqCount - 1 : 0; }
    int daqWindow() const { return m_daqWindow; }
    float sampleY(int index) const { return m_daqSamples[size_t(clampSample(index))].y; }
    float sampleX(int index) const { return m_daqSamples[size_t(clampSample(index))].x; }
    float sampleExtra(int index) const { return m_daqSamples[size_t(clampSample(index))].extra; }
    float sampleSlope(int index) const { return m_daqSamples[size_t(clampSample(index))].slope; }
    int sampleCode(int index) const { return m_daqSamples[size_t(clampSample(index))].code; }

    void setSlopeThreshold(int kind, float value);
    void setSpreadThreshold(int kind, float value);
    float slopeThreshold(int kind) const { return kind >= 0 && kind < 4 ? m_slopeThreshold[size_t(kind)] : 0.0f; }
    float spreadThreshold(int kind) const { return kind >= 0 && kind < 4 ? m_spreadThreshold[size_t(kind)] : 0.0f; }
    // Windows are kept within what the arrays hold (daq 1-20, spread and regression at least 2).
    void setDaqWindow(int n);
    void setSpreadWindow(int n);
    void setRegressionWindow(int n);

private:
    static int clampPoint(int index) { return qBound(0, index, MaxPoints - 1); }
    static int clampSample(int index) { return qBound(0, index, MaxSamples - 1); }
    TitrationDevRecord &current() { return m_titrationPoints[size_t(clampPoint(m_pointCount))]; }
    QString pointLine(const TitrationDevRecord &r) const;

    int m_daqCount = 0;
    int m_pointCount = 0;
    int m_firstTime = 0;
    std::array<TitrationDevRecord, MaxPoints> m_titrationPoints{};
    std::array<float, MaxDaqWindow> m_daqSlopeWindow{};
    std::array<DaqDevRecord, MaxSamples> m_daqSamples{};
    std::unique_ptr<LogManager> m_titrationDevLog;
    std::unique_ptr<LogManager> m_daqDevLog;
    std::array<float, 4> m_slopeThreshold{{0.0005f, 0.0005f, 0.0005f, 0.0002f}};
    std::array<float, 4> m_spreadThreshold{{0.0002f, 0.0002f, 0.0002f, 0.00025f}};
    int m_daqWindow = 5;
    int m_spreadWindow = 5;
    int m_regressionWindow = 4;
};
