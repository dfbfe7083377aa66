// One probe sample as the meter handles it every 250 ms: potential and temperature into the
// measurement context, evaluation with the stability criterion, value, potential and stable
// flag out. After the table each case is compared with the 250 ms sample period; the program
// fails when the slowest case does not fit in it.

#include "cmeasurementcontext.h"
#include "cstabilityph.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kSamplePeriodSeconds = 0.250;

void OneSampleThroughContext(benchmark::State &state)
{
    CMeasurementContext ctx;
    ctx.SetProbeType(int(state.range(0)));
    ctx.SetupPhMeasurement(0, 0.001f, 7.0);
    ctx.SetupIseMeasurement(3, 1.0);
    ctx.SetIseType("Fluoride (F-)");
    ctx.SetupOrpMeasurement(0.001f, 7.0);
    unsigned i = 0;
    for (auto _ : state) {
        // A reading with a little noise, as an electrode settling in a buffer gives.
        const double mV = 100.0 + 0.01 * double(i++ % 16);
        ctx.SetRawMv(mV);
        ctx.SetTemperatuteDegreC(25.0);
        ctx.UpdateMeasurement();
        benchmark::DoNotOptimize(ctx.GetMeasuredValue());
        benchmark::DoNotOptimize(ctx.GetStableMv());
        benchmark::DoNotOptimize(ctx.IsStable());
    }
}
BENCHMARK(OneSampleThroughContext)->ArgName("probe")->Arg(0)->Arg(1)->Arg(2);

void StabilityCriterionAlone(benchmark::State &state)
{
    CStabilityPH criterion;
    unsigned i = 0;
    double value = 0, mV = 0;
    for (auto _ : state) {
        const double noise = 0.0001 * double(i++ % 8);
        benchmark::DoNotOptimize(criterion.CheckStability(3, &value, &mV, 7.0 + noise, 10.0 + noise));
    }
}
BENCHMARK(StabilityCriterionAlone);

// Keeps the slowest time per sample while the console report goes on as usual.
class BudgetReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_lines.push_back(run.benchmark_name() + ": " + std::to_string(seconds * 1e9)
                              + " ns per sample = " + std::to_string(seconds / kSamplePeriodSeconds * 100.0)
                              + " % of the 250 ms sample period");
            if (seconds > m_slowestSeconds) {
                m_slowestSeconds = seconds;
                m_slowestName = run.benchmark_name();
            }
        }
    }
    double slowestSeconds() const { return m_slowestSeconds; }
    const std::string &slowestName() const { return m_slowestName; }
    const std::vector<std::string> &lines() const { return m_lines; }

private:
    double m_slowestSeconds = 0.0;
    std::string m_slowestName;
    std::vector<std::string> m_lines;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double share = reporter.slowestSeconds() / kSamplePeriodSeconds;
    std::printf("\n");
    for (const std::string &line : reporter.lines())
        std::printf("%s\n", line.c_str());
    std::printf("One sample, slowest case (%s): %.3f us = %.6f %% of the 250 ms sample period"
                " (budget %s)\n",
                reporter.slowestName().c_str(), reporter.slowestSeconds() * 1e6, share * 100.0,
                share < 1.0 ? "met" : "EXCEEDED");
    return share < 1.0 ? 0 : 1;
}
