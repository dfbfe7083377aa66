// Cost of one 250 ms sample through the time-ordered store (with its filter and derivatives),
// the algorithm's step and, when due, a recorded curve point, for each technique; of one
// known-addition fit; and of the equivalence-point end-point decision on a curve of 4,000 and of
// 16,000 points.
// Each result also shows its share of the 250 ms sample period.

#include "algorithmtestkit.h"
#include "knownadditionfit.h"
#include "sandboxfixture.h"
#include "titrationalgendpoint.h"
#include "titrationalgmillivolt.h"
#include "titrationalgmka.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

namespace {

// The console report, followed for each benchmark by its time as a share of the sample period.
class PeriodReporter : public benchmark::ConsoleReporter
{
public:
    PeriodReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            GetOutputStream() << "  " << run.benchmark_name() << ": " << seconds * 1e6 << " us = "
                              << seconds / 0.25 * 100 << " % of the 250 ms sample period\n";
        }
    }
};

// One run of a technique, advanced one sample per call with a burette that delivers each dose
// over two samples; a finished run starts again (outside the timing).
template<class Algorithm>
class Rig
{
public:
    explicit Rig(std::function<double(double)> beaker, FakeDataManager &dm)
        : m_beaker(std::move(beaker)), m_dm(dm)
    {
        restart();
    }
    bool complete() const { return m_algorithm->isTitrationComplete(); }
    void restart()
    {
        m_algorithm.reset();
        m_volumetric = std::make_unique<VolumetricDataStore>();
        m_temporal = std::make_unique<TemporalDataStore>();
        m_dm.setDispenseInProgress(false);
        Replay::now() = 0;
        m_algorithm = std::make_unique<Algorithm>(m_temporal.get(), m_volumetric.get());
        m_samples = 0;
        m_delivered = 0;
        m_countdown = 0;
    }
    void sample()
    {
        Replay::now() += 250;
        if (m_countdown > 0 && --m_countdown == 0) {
            m_delivered += m_pending;
            m_dm.setDispenseInProgress(false);
            m_algorithm->dispenseComplete();
        }
        m_temporal->addSample(int(Replay::now()), m_beaker(m_delivered));
        if (++m_samples == 4)
            m_algorithm->initialize();
        if (m_samples <= 4 || m_algorithm->isTitrationComplete())
            return;
        if (!m_dm.getDispenseInProgress() && m_countdown > 0)
            return;
        const quint32 dose = m_algorithm->getDispenseVolume();
        if (dose > 0) {
            m_pending = dose;
            m_countdown = 2;
            m_dm.setDispenseInProgress(true);
        }
    }

private:
    std::function<double(double)> m_beaker;
    FakeDataManager &m_dm;
    std::unique_ptr<TemporalDataStore> m_temporal;
    std::unique_ptr<VolumetricDataStore> m_volumetric;
    std::unique_ptr<Algorithm> m_algorithm;
    int m_samples = 0;
    double m_delivered = 0;
    quint32 m_pending = 0;
    int m_countdown = 0;
};

template<class Algorithm>
void runTechnique(benchmark::State &state, FakeDataManager &dm, std::function<double(double)> beaker)
{
    Replay clock; // the dose timer follows the replayed samples
    Rig<Algorithm> rig(std::move(beaker), dm);
    for (auto _ : state) {
        rig.sample();
        if (rig.complete()) {
            state.PauseTiming();
            rig.restart();
            state.ResumeTiming();
        }
    }
}

void BM_EndPointSample(benchmark::State &state)
{
    FakeDataManager dm;
    dm.displayUnits = QStringLiteral("pH");
    dm.endpoint1 = 4.0f;
    runTechnique<TitrationAlgEndPoint>(state, dm, Beakers::strongAcidMv);
}

void BM_MillivoltSample(benchmark::State &state)
{
    FakeDataManager dm;
    dm.maxVolume = 10;
    runTechnique<TitrationAlgMillivolt>(state, dm, Beakers::strongAcidMv);
}

void BM_KnownAdditionSample(benchmark::State &state)
{
    FakeDataManager dm;
    dm.technique = 3;
    dm.electrode = 2;
    runTechnique<TitrationAlgMKA>(state, dm, Beakers::Ise());
}

// The fit after the fifth addition: six points, three parameters.
void BM_KnownAdditionFit(benchmark::State &state)
{
    KnownAdditionModel model;
    model.sampleVolume = 50;
    model.standardConcentration = 0.1;
    Eigen::MatrixXd volumes(6, 1);
    volumes << 0, 0.214, 0.459, 0.8, 1.3, 2.0;
    const Eigen::VectorXd potentials = model.evaluate(Eigen::Vector3d(0.001, 150, 57), volumes);
    const Eigen::Vector3d lower(1e-9, -1024, 50), upper(2.0, 1024, 60);
    const FitOptions options;
    for (auto _ : state) {
        Eigen::VectorXd p = Eigen::Vector3d(0.0011, 148, 59.2);
        benchmark::DoNotOptimize(fitKnownAddition(options, model, volumes, potentials, p, lower, upper));
        benchmark::DoNotOptimize(p.data());
    }
}

// A sample that does not react, read through 1 mV of noise and dosed in 5 uL: the noise makes
// slopes steeper than the threshold, so the live detection holds a candidate and judges it
// whenever the slope has fallen at five points in a row.
double fallingCurve(double v, std::mt19937 &random)
{
    std::normal_distribution<double> noise(0.0, 1.0);
    return 100 + 40 * std::log1p(v / 2000) + noise(random);
}
void fillFalling(VolumetricDataStore &store, int points, std::mt19937 &random)
{
    for (int i = 0; i < points; ++i)
        store.addData(i * 5.0, fallingCurve(i * 5.0, random));
}

// The cost of one new point at `points` to `points` + 100 points, and the most one of them took
// ("worst_us").
void endPointDecision(benchmark::State &state, int points)
{
    std::mt19937 random(7u);
    std::unique_ptr<VolumetricDataStore> store;
    double worst = 0;
    for (auto _ : state) {
        if (!store || store->size() >= points + 100) {
            state.PauseTiming();
            store = std::make_unique<VolumetricDataStore>();
            store->setMinEndpointVolume(40);
            fillFalling(*store, points, random);
            state.ResumeTiming();
        }
        const double v = store->size() * 5.0;
        const double e = fallingCurve(v, random);
        const auto start = std::chrono::steady_clock::now();
        store->addData(v, e);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
    }
    state.counters["worst_us"] = worst;
}
void BM_EndPointDecisionAt4000(benchmark::State &state)
{
    endPointDecision(state, 4000);
}
// 16,000 points: a whole 20 mL burette in doses of about 1 uL.
void BM_EndPointDecisionAt16000(benchmark::State &state)
{
    endPointDecision(state, 16000);
}

// The after-run search of a curve of `points` points.
void endPointSearch(benchmark::State &state, int points)
{
    std::mt19937 random(7u);
    VolumetricDataStore store;
    store.setMinEndpointVolume(40);
    fillFalling(store, points, random);
    for (auto _ : state)
        store.searchEndpoints(2);
}
void BM_EndPointSearchAt4000(benchmark::State &state)
{
    endPointSearch(state, 4000);
}
void BM_EndPointSearchAt16000(benchmark::State &state)
{
    endPointSearch(state, 16000);
}

} // namespace

BENCHMARK(BM_EndPointSample);
BENCHMARK(BM_MillivoltSample);
BENCHMARK(BM_KnownAdditionSample);
BENCHMARK(BM_KnownAdditionFit);
BENCHMARK(BM_EndPointDecisionAt4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndPointSearchAt4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndPointDecisionAt16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndPointSearchAt16000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.warning=false"));
    SandboxFixture sandbox; // the stores and the known-addition algorithm write their logs here
    FakeDataManager registered; // replaced by each benchmark's own
    benchmark::Initialize(&argc, argv);
    PeriodReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
