// Benchmark of a simulated titration through the whole back end: the application's CPU time per
// minute of titration, and the time from a probe sample arriving from the slave to its curve
// point reaching the pages (newPoint). Prints one line per figure.
#include "datamanagerbase.h"
#include "endtoendfixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDebug>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    EndToEndFixture fx;
    if (!fx.start({"--time-scale", "40", "--model", "acid-base strong=0.01 titrant=0.1 v0=10", "--noise", "0.005",
                   "--seed", "3"})) {
        std::fprintf(stderr, "the simulator or the back end did not start\n");
        return 1;
    }
    fx.sim().control("set tau 0.3");
    fx.setUpPhMethod(QStringLiteral("Equivalence Pt."), 0.7f);
    const EndToEndFixture::Run run = fx.runTitration(120000);
    if (!run.completed) {
        std::fprintf(stderr, "the titration did not complete\n");
        return 1;
    }
    QVector<double> latency = run.latencyUs;
    std::sort(latency.begin(), latency.end());
    const double minutes = double(run.wallMs) / 60000.0;
    std::printf("titration: %lld ms wall, %d curve points\n", static_cast<long long>(run.wallMs), run.points);
    std::printf("cpu_ms_per_titration_minute: %.1f\n", minutes > 0 ? run.cpuMs / minutes : 0.0);
    if (!latency.isEmpty()) {
        std::printf("sample_to_curve_point_us: median %.0f, max %.0f (%d points)\n", latency.at(latency.size() / 2),
                    latency.last(), int(latency.size()));
    }
    return 0;
}
