// The wider panel of equivalence-point replays, run by hand (docs/algorithms.md): every sample on
// every setting of its list, each with its seeds of the electrode's noise, one line a row with its
// count of passing seeds and what the others found, then the rows and runs that meet each demand.
//
//   equivalence_panel [--rows REGEX] [--setting TEXT] [--seeds N] [--first-seed N] [--all]
//
// --rows runs the rows whose text matches, --setting plays every sample on one setting written as
// the rows name theirs ("Careful ISE++, 0.3 mV, 3 s, pre-dose 80 %"), --seeds sets the seeds of a
// noisy row (10, from --first-seed, 1), --all prints every seed's outcome.

#include "equivalencepanel.h"
#include "sandboxfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cstdio>

using namespace EquivalencePanel;

namespace {

// What a row must show, by the electrode's noise and lag and the sample's jump: every run, nine
// in ten, or nothing (a setting beyond what the rule is built for, reported only).
enum Demand {
    Clean,
    NoiseJump,
    NoiseNoReaction,
    OneMvNoReaction,
    OneMvNamed,
    Excursion,
    DefaultElectrode,
    WanderNoReaction,
    FineOneMv,
    TwoMvNoReaction,
    Beyond,
    Demands
};
const char *const demandNames[Demands] = {
    "clean curve, every increment: every run within 1 % or 20 uL",
    "noise <= 0.3 mV after <= 3 s or 0.1 mV after <= 7 s, jump >= 60 mV/mL: 9 in 10 within 2 %",
    "noise <= 0.3 mV after <= 3 s or 0.1 mV after <= 7 s, no reaction: no end point, every run",
    "1 mV of noise, no reaction: no end point, every run",
    "1 mV of noise, hydrochloric acid, acetic acid, the pKa 7.75 acid: every run within 2 %",
    "a point off for a moment (6-15 mV, in and against the curve's direction), clean: every run within 1 % or 20 uL",
    "the slave's default electrode (0.02 mV after 1.5 s), every increment: every run within 1 % or 20 uL",
    "a wandering reading (AR(1) 0.9-0.99 of 0.5-1 mV), no reaction: no end point, every run",
    "1 mV, fine doses (fixed 1 uL, dE 2-10 mV): 9 in 10 within 2 % where Routine finds them",
    "2 mV of noise, no reaction: no end point, every run",
    "beyond (weaker jumps, 0.3 mV after 7 s, 1 mV on other samples): 9 in 10 counted",
};

Demand demand(const Sample &sample, const Setting &setting, double steepest)
{
    const bool reacts = !sample.equivalences.isEmpty() && sample.equivalences.first() < setting.maxVolume;
    if (setting.excursionMv != 0 && setting.noise <= 0)
        return Excursion;
    if (setting.wanderMv > 0)
        return reacts ? Beyond : WanderNoReaction;
    if (setting.noise <= 0)
        return Clean;
    if (setting.noise <= 0.02 && setting.tau <= 1.5)
        return DefaultElectrode;
    if (setting.noise >= 2)
        return reacts ? Beyond : TwoMvNoReaction;
    if (setting.noise == 1.0 && setting.mode == 3 && setting.tau == 0
        && (setting.deltaVmin == setting.deltaVmax ? setting.deltaVmin <= 0.001f : setting.deltaE >= 2)) {
        static const QStringList routineFinds = {"hydrochloric acid", "acetic acid", "acid of pKa 7.75 0.02 M",
                                                 "boric acid", "ammonia with HCl", "acid of pKa 7.5", "acid of pKa 6"};
        if (!reacts)
            return OneMvNoReaction;
        return routineFinds.contains(sample.name) ? FineOneMv : Beyond;
    }
    if ((setting.noise <= 0.3 && setting.tau <= 3) || (setting.noise <= 0.1 && setting.tau <= 7))
        return !reacts ? NoiseNoReaction : steepest >= 60 ? NoiseJump : Beyond;
    if (!reacts)
        return OneMvNoReaction;
    if (sample.name == QLatin1String("hydrochloric acid") || sample.name == QLatin1String("acetic acid")
        || sample.name == QLatin1String("acid of pKa 7.75 0.02 M"))
        return OneMvNamed;
    return Beyond;
}

QVector<Setting> settings()
{
    QVector<Setting> list;
    // The built-in techniques on every electrode kind, on a clean and a lagging electrode.
    for (double tau : {0.0, 1.5, 7.0}) {
        for (int mode = 0; mode < 3; ++mode) {
            for (int electrode = 0; electrode < 4; ++electrode) {
                Setting s;
                s.mode = mode;
                s.electrode = electrode;
                s.tau = tau;
                list.append(s);
            }
        }
    }
    // User Defined targets and fixed increments.
    for (float dE : {0.1f, 0.3f, 1.0f, 2.0f, 3.0f, 5.0f, 10.0f, 30.0f, 100.0f}) {
        Setting s;
        s.mode = 3;
        s.deltaE = dE;
        list.append(s);
    }
    for (float ul : {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 30.0f, 50.0f}) {
        Setting s;
        s.mode = 3;
        s.deltaVmin = s.deltaVmax = ul / 1000;
        // Fine doses from just before the jump, to keep the runs short.
        if (ul < 10) {
            s.preDose = 0.8;
            s.maxShare = 1.3;
        }
        list.append(s);
    }
    // Noise after a lag.
    for (double noise : {0.1, 0.3, 1.0}) {
        for (double tau : {0.0, 1.5, 3.0, 7.0}) {
            Setting s;
            s.noise = noise;
            s.tau = tau;
            list.append(s);
        }
    }
    // Two asked.
    for (double noise : {0.0, 0.3, 1.0}) {
        Setting s;
        s.asked = 2;
        s.noise = noise;
        s.tau = noise == 0.3 ? 3.0 : noise == 0 ? 1.5 : 0.0;
        list.append(s);
    }
    // A short run on a noisy electrode, as the end-to-end test plays it.
    for (int mode : {0, 1}) {
        for (float most : {0.5f, 1.0f}) {
            Setting s;
            s.mode = mode;
            s.noise = 1.0;
            s.tau = 1.5;
            s.maxVolume = most;
            list.append(s);
        }
    }
    // A fine increment after a pre-dose, as the end-to-end test plays it.
    {
        Setting s;
        s.mode = 3;
        s.deltaE = 2;
        s.deltaVmin = 0.001f;
        s.tau = 0.3;
        s.preDose = 0.8;
        s.maxShare = 1.4;
        list.append(s);
    }
    // Pre-doses.
    for (double share : {0.5, 0.8}) {
        Setting s;
        s.preDose = share;
        s.tau = 1.5;
        list.append(s);
    }
    // A point off for a moment, in and against the curve's direction, before and on the jump.
    auto userDefined = [](float dE, float fixedUl) {
        Setting s;
        s.mode = 3;
        if (fixedUl > 0) {
            s.deltaVmin = s.deltaVmax = fixedUl / 1000;
            if (fixedUl < 10) {
                s.preDose = 0.8;
                s.maxShare = 1.3;
            }
        } else {
            s.deltaE = dE;
        }
        return s;
    };
    {
        QVector<Setting> bases = {Setting(), userDefined(0.5f, 0), userDefined(5, 0), userDefined(0, 50)};
        for (Setting s : bases) {
            for (auto [mv, at] : {std::pair{6.0, 0.4}, {15.0, 0.4}, {-10.0, 0.4}, {10.0, 0.96}, {-10.0, 0.96}}) {
                s.excursionMv = mv;
                s.excursionAt = at;
                list.append(s);
            }
        }
        Setting fine = userDefined(0, 5);
        for (auto [mv, at] : {std::pair{10.0, 0.9}, {10.0, 0.96}, {-10.0, 0.96}}) {
            fine.excursionMv = mv;
            fine.excursionAt = at;
            list.append(fine);
        }
    }
    // The slave's default electrode at every increment.
    for (float ul : {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 30.0f, 50.0f}) {
        Setting s = userDefined(0, ul);
        s.noise = 0.02;
        s.tau = 1.5;
        list.append(s);
    }
    for (float dE : {0.1f, 0.3f, 1.0f, 2.0f, 3.0f, 5.0f, 10.0f, 30.0f, 100.0f}) {
        Setting s = userDefined(dE, 0);
        s.noise = 0.02;
        s.tau = 1.5;
        list.append(s);
    }
    // A wandering reading: correlation times of some 2.5, 8 and 25 s.
    for (Setting s : {Setting(), userDefined(0.5f, 0), userDefined(0, 50)}) {
        for (auto [c, mv] : {std::pair{0.99, 0.5}, {0.99, 1.0}, {0.97, 1.0}, {0.9, 1.0}}) {
            s.wander = c;
            s.wanderMv = mv;
            list.append(s);
        }
    }
    // Fine doses and fixed increments on a noisy electrode.
    for (Setting s : {userDefined(0, 1), userDefined(2, 0), userDefined(5, 0), userDefined(10, 0)}) {
        s.noise = 1.0;
        list.append(s);
    }
    for (double noise : {0.3, 1.0}) {
        for (float ul : {5.0f, 20.0f, 50.0f}) {
            Setting s = userDefined(0, ul);
            s.noise = noise;
            list.append(s);
        }
    }
    // 2 mV of white noise: the floor of a peak against the run's noise.
    for (double tau : {0.0, 1.5}) {
        Setting s;
        s.noise = 2.0;
        s.tau = tau;
        list.append(s);
    }
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.warning=false"));
    QRegularExpression filter;
    int seeds = 10, firstSeed = 1;
    bool all = false;
    QVector<Setting> list = settings();

    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rows") && i + 1 < args.size())
            filter.setPattern(args[++i]);
        else if (args[i] == QLatin1String("--seeds") && i + 1 < args.size())
            seeds = args[++i].toInt();
        else if (args[i] == QLatin1String("--first-seed") && i + 1 < args.size())
            firstSeed = args[++i].toInt();
        else if (args[i] == QLatin1String("--setting") && i + 1 < args.size())
            list = {parse(args[++i])};
        else if (args[i] == QLatin1String("--all"))
            all = true;
        else {
            std::fprintf(stderr, "usage: equivalence_panel [--rows REGEX] [--setting TEXT] [--seeds N] "
                                 "[--first-seed N] [--all]\n");
            return 2;
        }
    }
    SandboxFixture sandbox; // the stores write their logs here
    FakeDataManager registered;
    int rows = 0, passedRows = 0, runs = 0, passedRuns = 0, noisyRuns = 0, falseStops = 0;
    int demandRows[Demands] = {}, demandRowsMet[Demands] = {}, demandRuns[Demands] = {}, demandRunsMet[Demands] = {};
    QElapsedTimer clock;
    clock.start();
    for (const Sample &sample : samples()) {
        const QVector<double> inflection = inflections(sample);
        // The jump: the model's slope at its weakest inflection (mV/mL).
        double steepest = 0;
        {
            Curve curve(sample.model);
            QStringList text;
            for (double v : inflection) {
                const double slope = std::fabs(curve.mv(v + 1) - curve.mv(v - 1)) * 500;
                steepest = steepest == 0 ? slope : std::min(steepest, slope);
                text.append(QStringLiteral("%1 uL at %2 mV/mL").arg(v).arg(slope, 0, 'f', 0));
            }
            std::printf("# %s: %s\n", qPrintable(sample.name), qPrintable(text.join(QStringLiteral(", "))));
        }
        for (const Setting &setting : list) {
            const QString name = sample.name + QStringLiteral(": ") + describe(setting);
            if (describe(parse(describe(setting))) != describe(setting))
                std::printf("a row's text names another setting: %s\n", qPrintable(name));
            if (!filter.pattern().isEmpty() && !filter.match(name).hasMatch())
                continue;
            const int n = setting.noise > 0 || setting.wanderMv > 0 ? seeds : 1;
            int passed = 0;
            QStringList failures;
            for (int seed = firstSeed; seed < firstSeed + n; ++seed) {
                const Outcome out = run(sample, inflection, setting, unsigned(seed));
                if (out.pass)
                    ++passed;
                if (setting.noise > 0 || setting.wanderMv > 0) {
                    ++noisyRuns;
                    falseStops += out.falseStop;
                }
                if (!out.pass || all)
                    failures.append(QStringLiteral("[%1] %2 %3 %4 (%5 points)")
                                        .arg(seed)
                                        .arg(out.pass ? QStringLiteral("ok") : out.verdict)
                                        .arg(out.volumes[0], 0, 'f', 1)
                                        .arg(out.volumes[1], 0, 'f', 1)
                                        .arg(out.points));
            }
            ++rows;
            runs += n;
            passedRuns += passed;
            if (passed == n)
                ++passedRows;
            const Demand d = demand(sample, setting, steepest);
            const bool met = d == NoiseJump || d == Beyond || d == FineOneMv ? passed * 10 >= n * 9 : passed == n;
            ++demandRows[d];
            demandRowsMet[d] += met;
            demandRuns[d] += n;
            demandRunsMet[d] += passed;
            std::printf("%-4s %2d/%-2d %s\n", met ? "ok" : "FAIL", passed, n, qPrintable(name));
            for (const QString &f : failures)
                std::printf("         %s\n", qPrintable(f));
            std::fflush(stdout);
        }
    }
    std::printf("\n");
    for (int d = 0; d < Demands; ++d) {
        if (demandRows[d] > 0)
            std::printf("%4d of %4d rows, %5d of %5d runs: %s\n", demandRowsMet[d], demandRows[d], demandRunsMet[d],
                        demandRuns[d], demandNames[d]);
    }
    std::printf("%d of %d noisy runs ended early by a false end point\n", falseStops, noisyRuns);
    std::printf("%d of %d rows whole, %d of %d runs passed, %.1f s\n", passedRows, rows, passedRuns, runs,
                clock.elapsed() / 1000.0);
    return 0;
}
