#pragma once

// Shared by the titration-algorithm tests: a data manager whose method parameters the test sets,
// beaker models, and a replay of the titration controller's sample loop (a sample every 250 ms,
// doses delivered over a few samples, completions as the burette reports them).

#include "datamanager.h"
#include "dosetimer.h"
#include "temporaldatastore.h"
#include "titrationalgorithmbase.h"
#include "volumetricdatastore.h"

#include <QVector>

#include <array>
#include <cmath>
#include <functional>
#include <random>

class FakeDataManager : public DataManager
{
public:
    int technique = 0, processCtrl = 0, mkaProcessCtrl = 0, electrode = 0, noOfEndpoints = 1;
    float endpoint1 = 0, endpoint2 = 0, endpoint3 = 0;
    float preDose = 0, maxVolume = 20, preStir = 0;
    float deltaE = 0, deltaVmin = 0, deltaVmax = 0, stabilityCriteria = 0;
    int tMin = 0, tMax = 0, threshold = 0;
    QString displayUnits = QStringLiteral("mV");
    float totalSolution = 50, sampleAmount = 50;
    float mkaConstant = 0, mkaMeasurement = 0, mkaPrecision = 1;
    QString blankMode = QStringLiteral("No");
    float blankValue = 0;
    float titrantMolar = 0.1f;
    // From this conversion on (1-based), convertToResultUnits answers infinity (0: never).
    int resultUnitsFailFrom = 0;
    mutable int resultUnitsCalls = 0;

    int getTitrationTechnique() const override { return technique; }
    int getTitrationProcessCtrl() const override { return processCtrl; }
    int getMKAProcessCtrl() const override { return mkaProcessCtrl; }
    int getElectrode() const override { return electrode; }
    int getNoOfEndpoints() const override { return noOfEndpoints; }
    float getEndpointValue_First() const override { return endpoint1; }
    float getEndpointValue_Second() const override { return endpoint2; }
    float getEndpointValue_Third() const override { return endpoint3; }
    float getPreDoseTitrantVolume() const override { return preDose; }
    float getTitratrationOrStandardardizationMaxVolmL() const override { return maxVolume; }
    float getTitratrationOrStandardardizationPreStir() const override { return preStir; }
    float getDeltaE() const override { return deltaE; }
    float getDeltaVmin() const override { return deltaVmin; }
    float getDeltaVmax() const override { return deltaVmax; }
    float getStabilityCriteria() const override { return stabilityCriteria; }
    int gettMin() const override { return tMin; }
    int gettMax() const override { return tMax; }
    int getThreshold() const override { return threshold; }
    QString titrationDisplayUnits() const override { return displayUnits; }
    float totalSolutionVolume() const override { return totalSolution; }
    float sampleAmountForResult() const override { return sampleAmount; }
    float mkaProcessControlConstant() const override { return mkaConstant; }
    float mkaProcessControlMeasurement() const override { return mkaMeasurement; }
    float mkaProcessControlPrecision() const override { return mkaPrecision; }
    QString blankRequired() const override { return blankMode; }
    float blankRequiredValue() const override { return blankValue; }
    float titrantConcentrationMolar() const override { return titrantMolar; }
    float convertToResultUnits(float molar) const override
    {
        ++resultUnitsCalls;
        if (resultUnitsFailFrom > 0 && resultUnitsCalls >= resultUnitsFailFrom)
            return INFINITY;
        return molar * 1000.0f; // mM
    }
};

// Potentials of the beaker against the delivered volume.
namespace Beakers {
// 50 mL of 0.01 M HCl titrated with 0.1 M NaOH: pH, and the ideal electrode's mV at 25 °C.
inline double strongAcidPH(double volumeUl)
{
    const double v = volumeUl / 1000.0;
    const double ca = 0.01 * 50.0 / (50.0 + v);
    const double cb = 0.1 * v / (50.0 + v);
    const double d = (ca - cb) / 2.0;
    const double h = d + std::sqrt(d * d + 1e-14);
    return -std::log10(h);
}
inline double strongAcidMv(double volumeUl)
{
    return (7.0 - strongAcidPH(volumeUl)) * 59.16;
}
// The volume (µL) at which the strong-acid curve reaches a pH, by bisection on the chemistry.
inline double strongAcidVolumeAtPH(double pH)
{
    double lo = 0, hi = 10000;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (strongAcidPH(mid) < pH ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}
// An ion-selective electrode along standard additions of Cs into V0 of sample.
struct Ise {
    double cx = 0.001, v0 = 50, cs = 0.1, e0 = 150, slope = 57;
    double operator()(double volumeUl) const
    {
        const double v = volumeUl / 1000.0;
        return e0 + slope * std::log10((cx * v0 + cs * v) / (v0 + v));
    }
};
} // namespace Beakers

// A reading that wanders: noise whose each value keeps `coefficient` of the last one's deviation
// (AR(1), one value a reading), of stationary standard deviation `sigmaMv`, as a sample of low
// ionic strength or a drifting reference junction gives (0.99: a wander over some 25 s).
class Wander
{
public:
    Wander(double coefficient, double sigmaMv, unsigned seed)
        : m_coefficient(coefficient), m_sigma(sigmaMv), m_random(seed)
    {
        m_value = m_sigma * m_gauss(m_random); // from the stationary distribution
    }
    double operator()()
    {
        m_value = m_coefficient * m_value
            + std::sqrt(1 - m_coefficient * m_coefficient) * m_sigma * m_gauss(m_random);
        return m_value;
    }

private:
    double m_coefficient, m_sigma, m_value = 0;
    std::mt19937 m_random;
    std::normal_distribution<double> m_gauss{0.0, 1.0};
};

struct ReplayResult {
    QVector<quint32> doses;
    QString endReason;
    std::array<double, 3> endpoints{{0, 0, 0}};
    bool complete = false;
    int samples = 0;
    quint32 delivered = 0;
};

// The titration controller's loop over slave samples, with a burette that delivers a dose over
// `dispenseSamples` samples and an electrode that follows the beaker at once (or with a first-order
// lag of `tauMs`). As on the simulated slave, the lag acts on the potential and `noise` (mV, a new
// value for each sample) and `wander` are added to the reading after it. An `excursion` puts
// readings off the curve for a moment, at the first dose that reaches its volume.
class Replay
{
public:
    struct Excursion {
        double volume = -1; // uL: the first dose at or past it (none below 0)
        double size = 0;    // mV added to the reading
        // Readings off from the first one at that dose; 0: every reading while the burette stands
        // there, so the point taken at that dose is off by `size` (the next one is back).
        int readings = 0;
    };
    std::function<double(double)> beaker;
    std::function<double()> noise;  // optional
    std::function<double()> wander; // optional, a Wander
    Excursion excursion;
    int dispenseSamples = 2;
    double tauMs = 0;
    int maxSamples = 20000;
    bool sameTimeStamp = false; // every sample carries the same slave time stamp
    std::function<void(TitrationAlgorithmBase &, int)> onSample; // after each sample, optional
    std::function<bool()> stopWhen; // checked after each sample: ends the replay (a stopped run)

    static qint64 &now()
    {
        static qint64 t = 0;
        return t;
    }
    static qint64 source() { return now(); }

    Replay()
    {
        now() = 0;
        DoseTimer::setSource(&Replay::source);
    }
    ~Replay() { DoseTimer::setSource(nullptr); }

    ReplayResult run(TitrationAlgorithmBase &algorithm, TemporalDataStore &store, DataManager &dm)
    {
        ReplayResult r;
        double delivered = 0;
        double potential = beaker(0);
        quint32 pending = 0;
        int countdown = 0;
        bool waitDispense = false;
        int sampleCount = 0;
        bool excursionPlayed = false, excursionOn = false;
        double excursionAt = 0;
        int excursionLeft = 0;
        for (int i = 1; i <= maxSamples; ++i) {
            now() = qint64(i) * 250;
            if (countdown > 0 && --countdown == 0) {
                delivered += pending;
                pending = 0;
                dm.setDispenseInProgress(false);
                algorithm.dispenseComplete();
                waitDispense = false;
            }
            const double target = beaker(delivered);
            potential = tauMs > 0 ? potential + (target - potential) * (1 - std::exp(-250.0 / tauMs)) : target;
            double reading = noise ? potential + noise() : potential;
            if (wander)
                reading += wander();
            if (!excursionPlayed && excursion.volume >= 0 && delivered >= excursion.volume && !dm.getDispenseInProgress()) {
                excursionPlayed = excursionOn = true;
                excursionAt = delivered;
                excursionLeft = excursion.readings;
            }
            if (excursionOn && (delivered != excursionAt || (excursion.readings > 0 && excursionLeft == 0)))
                excursionOn = false;
            if (excursionOn) {
                reading += excursion.size;
                --excursionLeft;
            }
            store.addSample(sameTimeStamp ? 1000 : int(now()), reading);
            ++sampleCount;
            r.samples = i;
            if (onSample)
                onSample(algorithm, i);
            if (sampleCount <= 3)
                continue;
            if (sampleCount == 4) {
                algorithm.initialize();
                continue;
            }
            if (algorithm.isTitrationComplete()) {
                r.complete = true;
                break;
            }
            if (dm.getDispenseInProgress())
                waitDispense = false;
            else if (waitDispense)
                continue;
            const quint32 dose = algorithm.getDispenseVolume();
            if (dose > 0) {
                r.doses.append(dose);
                pending = dose;
                countdown = dispenseSamples;
                dm.setDispenseInProgress(true);
                waitDispense = true;
            }
            if (stopWhen && stopWhen())
                break;
        }
        r.endReason = algorithm.endReason();
        if (r.complete)
            r.endpoints = algorithm.getEndpointResults();
        r.delivered = quint32(delivered);
        return r;
    }
};
