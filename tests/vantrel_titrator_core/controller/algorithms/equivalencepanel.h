#pragma once

// Equivalence-point runs of the simulated slave's acid-base samples (50 mL, 0.1 M titrant)
// replayed through the millivolt technique on a setting (process control, electrode kind, User
// Defined doses, the electrode's noise and time constant, a pre-dose, the maximum volume, the end
// points asked), each judged against the model's own inflections. Shared by the panel of
// tst_titrationalgorithms and the wider panel of equivalence_panel, run by hand.

#include "algorithmtestkit.h"
#include "beakermodel.h"
#include "titrationalgmillivolt.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <random>

namespace EquivalencePanel {

struct Sample {
    QString name;
    QString model;                // the acid-base model's parameters
    QVector<double> equivalences; // mL, by the amounts; the inflections are searched near them
};

struct Setting {
    int mode = 0;      // 0 Routine, 1 Quick, 2 Careful, 3 User Defined
    int electrode = 0; // 0 pH, 1 redox, 2 and 3 ion-selective (monovalent, divalent)
    float deltaE = 10, deltaVmin = 0.001f, deltaVmax = 0.5f; // User Defined: mV, mL
    double noise = 0;   // mV, standard deviation, added to each reading
    double tau = 0;     // s, the electrode's time constant
    double preDose = 0; // a share of the first equivalence volume (of 5 mL when there is none)
    double wander = 0, wanderMv = 0; // a wandering reading: AR(1) coefficient a reading, mV
    // A point off for a moment: mV in the curve's direction (against it below 0), at the first
    // dose past a share of the first equivalence volume (of 5 mL when there is none).
    double excursionMv = 0, excursionAt = 0;
    float maxVolume = 20;
    double maxShare = 0; // when given, the maximum volume is this share of the last equivalence
    int asked = 1;
};

struct Outcome {
    QString endReason;
    double volumes[2] = {0, 0}; // uL, 0 where none was found
    bool stoppedLive = false;   // the live detection ended the run
    double stopVolume = 0;      // uL delivered when it ended
    bool falseStop = false;     // ended by an end point 10 % or more from every inflection
    int points = 0;
    bool pass = false;
    QString verdict; // what was wrong, empty when it passed
};

// The samples of the panels, by name.
inline QVector<Sample> samples()
{
    return {
        {"hydrochloric acid", "strong=0.01 titrant=0.1 v0=50", {5.0}},
        {"acetic acid", "strong=0 weak=0.01 pka1=4.76 titrant=0.1 v0=50", {5.0}},
        {"acetic acid 0.005 M", "strong=0 weak=0.005 pka1=4.76 titrant=0.1 v0=50", {2.5}},
        {"acid of pKa 6", "strong=0 weak=0.01 pka1=6 titrant=0.1 v0=50", {5.0}},
        {"acid of pKa 7.5", "strong=0 weak=0.01 pka1=7.5 titrant=0.1 v0=50", {5.0}},
        {"acid of pKa 8", "strong=0 weak=0.01 pka1=8 titrant=0.1 v0=50", {5.0}},
        {"acid of pKa 7.75 0.02 M", "strong=0 weak=0.02 pka1=7.75 titrant=0.1 v0=50", {10.0}},
        {"acid of pKa 8.5 0.005 M", "strong=0 weak=0.005 pka1=8.5 titrant=0.1 v0=50", {2.5}},
        {"boric acid", "strong=0 weak=0.01 pka1=9.24 titrant=0.1 v0=50", {5.0}},
        {"acid of pKa 9.24 0.005 M", "strong=0 weak=0.005 pka1=9.24 titrant=0.1 v0=50", {2.5}},
        {"acid of pKa 9.24 0.02 M", "strong=0 weak=0.02 pka1=9.24 titrant=0.1 v0=50", {10.0}},
        {"weak base of pKa 6 with HCl", "strong=-0.01 weak=0.01 pka1=6 titrant=-0.1 v0=50", {5.0}},
        {"ammonia with HCl", "strong=-0.01 weak=0.01 pka1=9.25 titrant=-0.1 v0=50", {5.0}},
        {"phosphoric acid", "strong=0 weak=0.005 pka1=2.15 pka2=7.20 pka3=12.35 titrant=0.1 v0=50", {2.5, 5.0}},
        {"HCl and acetic acid", "strong=0.005 weak=0.005 pka1=4.76 titrant=0.1 v0=50", {2.5, 5.0}},
        {"diprotic acid of pKa 1.25 and 4.27", "strong=0 weak=0.005 pka1=1.25 pka2=4.27 titrant=0.1 v0=50", {2.5, 5.0}},
        {"diprotic acid of pKa 2 and 4.5", "strong=0 weak=0.005 pka1=2 pka2=4.5 titrant=0.1 v0=50", {2.5, 5.0}},
        {"hydrochloric acid 0.002 M", "strong=0.002 titrant=0.1 v0=50", {1.0}},
        {"hydrochloric acid 0.0008 M", "strong=0.0008 titrant=0.1 v0=50", {0.4}},
        {"sodium hydroxide", "strong=-0.01 titrant=0.1 v0=50", {}},
        {"water", "strong=0 titrant=0.1 v0=50", {}},
        {"phosphate buffer", "strong=0 weak=0.05 pka1=2.15 pka2=7.20 pka3=12.35 titrant=0.1 v0=50", {25.0}},
    };
}

inline Sample sample(const QString &name)
{
    for (const Sample &s : samples()) {
        if (s.name == name)
            return s;
    }
    return Sample();
}


inline QHash<QString, double> parameters(const QString &model)
{
    QHash<QString, double> params;
    for (const QString &pair : model.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(QLatin1Char('='));
        params.insert(kv.at(0), kv.at(1).toDouble());
    }
    return params;
}

// The model's potential at a volume, noise-free.
class Curve
{
public:
    explicit Curve(const QString &model)
    {
        QString error;
        m_valid = m_beaker.setModel(QStringLiteral("acid-base"), parameters(model), &error);
    }
    bool isValid() const { return m_valid; }
    double mv(double ul)
    {
        if (ul != m_lastUl) {
            m_beaker.newSample();
            m_beaker.add(ul);
            m_lastMv = m_beaker.equilibriumMv();
            m_lastUl = ul;
        }
        return m_lastMv;
    }

private:
    BeakerModel m_beaker;
    bool m_valid = false;
    double m_lastUl = -1;
    double m_lastMv = 0;
};

// The inflections of the sample (uL): the steepest point of the model's curve within 30 % below
// and 5 % above each equivalence volume, to 1 uL.
inline QVector<double> inflections(const Sample &sample)
{
    QVector<double> result;
    Curve curve(sample.model);
    for (double veq : sample.equivalences) {
        const double from = veq * 1000 * 0.7, to = veq * 1000 * 1.05;
        double best = from, bestSlope = -1;
        for (double v = from; v <= to; v += 1.0) {
            const double s = std::fabs(curve.mv(v + 1) - curve.mv(v - 1));
            if (s > bestSlope) {
                bestSlope = s;
                best = v;
            }
        }
        result.append(best);
    }
    return result;
}

inline QString describe(const Setting &s)
{
    static const char *modes[] = {"Routine", "Quick", "Careful", "User Defined"};
    static const char *electrodes[] = {"pH", "redox", "ISE+", "ISE++"};
    QString text = QString::fromLatin1(modes[s.mode]);
    if (s.electrode != 0)
        text += QStringLiteral(" ") + QString::fromLatin1(electrodes[s.electrode]);
    if (s.mode == 3) {
        if (s.deltaVmin == s.deltaVmax)
            text += QStringLiteral(" fixed %1 uL").arg(double(s.deltaVmin) * 1000);
        else
            text += QStringLiteral(" dE %1 mV").arg(double(s.deltaE));
    }
    if (s.noise > 0)
        text += QStringLiteral(", %1 mV").arg(s.noise);
    if (s.tau > 0)
        text += QStringLiteral(", %1 s").arg(s.tau);
    if (s.wanderMv > 0)
        text += QStringLiteral(", wander %1 of %2 mV").arg(s.wander).arg(s.wanderMv);
    if (s.excursionMv != 0)
        text += QStringLiteral(", excursion %1 mV at %2 %").arg(s.excursionMv).arg(s.excursionAt * 100);
    if (s.preDose > 0)
        text += QStringLiteral(", pre-dose %1 %").arg(s.preDose * 100);
    if (s.maxShare > 0)
        text += QStringLiteral(", %1 % at most").arg(s.maxShare * 100);
    else if (s.maxVolume != 20)
        text += QStringLiteral(", %1 mL at most").arg(double(s.maxVolume));
    if (s.asked != 1)
        text += QStringLiteral(", %1 asked").arg(s.asked);
    return text;
}

// The setting a description of describe() names (the panels' rows are written so).
inline Setting parse(const QString &text)
{
    Setting s;
    const QStringList parts = text.split(QStringLiteral(", "));
    static const QStringList modes = {"Routine", "Quick", "Careful", "User Defined"};
    static const QStringList electrodes = {"pH", "redox", "ISE+", "ISE++"};
    QString head = parts.first();
    for (int m = 0; m < modes.size(); ++m) {
        if (head.startsWith(modes[m])) {
            s.mode = m;
            head = head.mid(modes[m].size()).trimmed();
        }
    }
    const QStringList words = head.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        if (electrodes.contains(words[i]))
            s.electrode = electrodes.indexOf(words[i]);
        else if (words[i] == QLatin1String("dE") && i + 1 < words.size())
            s.deltaE = words[++i].toFloat();
        else if (words[i] == QLatin1String("fixed") && i + 1 < words.size())
            s.deltaVmin = s.deltaVmax = words[++i].toFloat() / 1000;
    }
    for (int i = 1; i < parts.size(); ++i) {
        const QStringList w = parts[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.size() == 2 && w[1] == QLatin1String("mV"))
            s.noise = w[0].toDouble();
        else if (w.size() == 2 && w[1] == QLatin1String("s"))
            s.tau = w[0].toDouble();
        else if (w.size() == 3 && w[0] == QLatin1String("pre-dose"))
            s.preDose = w[1].toDouble() / 100;
        else if (w.size() == 4 && w[1] == QLatin1String("%"))
            s.maxShare = w[0].toDouble() / 100;
        else if (w.size() == 4 && w[1] == QLatin1String("mL"))
            s.maxVolume = w[0].toFloat();
        else if (w.size() == 5 && w[0] == QLatin1String("wander")) {
            s.wander = w[1].toDouble();
            s.wanderMv = w[3].toDouble();
        } else if (w.size() == 6 && w[0] == QLatin1String("excursion")) {
            s.excursionMv = w[1].toDouble();
            s.excursionAt = w[4].toDouble() / 100;
        } else if (w.size() == 2 && w[1] == QLatin1String("asked"))
            s.asked = w[0].toInt();
    }
    return s;
}

// One run on one seed of the electrode's noise. `inflection` are the sample's (uL).
inline Outcome run(const Sample &sample, const QVector<double> &inflection, const Setting &setting, unsigned seed)
{
    FakeDataManager dm;
    dm.technique = 1;
    dm.processCtrl = setting.mode;
    dm.electrode = setting.electrode;
    dm.noOfEndpoints = setting.asked;
    const double first = sample.equivalences.isEmpty() ? 5.0 : sample.equivalences.first();
    const double last = sample.equivalences.isEmpty() ? 5.0 : sample.equivalences.last();
    dm.maxVolume = setting.maxShare > 0 ? float(std::round(setting.maxShare * last * 1000) / 1000) : setting.maxVolume;
    dm.preDose = float(std::round(setting.preDose * first * 1000) / 1000);
    if (setting.mode == 3) {
        dm.deltaE = setting.deltaE;
        dm.deltaVmin = setting.deltaVmin;
        dm.deltaVmax = setting.deltaVmax;
        dm.stabilityCriteria = 5;
        dm.tMin = 2;
        dm.tMax = 10;
        dm.threshold = 100;
    }
    Curve curve(sample.model);
    TemporalDataStore ts;
    VolumetricDataStore vs;
    Replay replay;
    replay.tauMs = setting.tau * 1000;
    replay.maxSamples = 2000000;
    replay.beaker = [&curve](double ul) { return curve.mv(ul); };
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0.0, setting.noise > 0 ? setting.noise : 1.0);
    if (setting.noise > 0)
        replay.noise = [&] { return gauss(random); };
    Wander wander(setting.wander, setting.wanderMv, seed + 1000003u);
    if (setting.wanderMv > 0)
        replay.wander = [&wander] { return wander(); };
    if (setting.excursionMv != 0) {
        // In the direction of the whole curve, over the run's maximum volume.
        const double dir = curve.mv(dm.maxVolume * 1000) >= curve.mv(0) ? 1 : -1;
        replay.excursion.volume = setting.excursionAt * first * 1000;
        replay.excursion.size = dir * setting.excursionMv;
    }
    TitrationAlgMillivolt alg(&ts, &vs);
    const ReplayResult r = replay.run(alg, ts, dm);

    Outcome out;
    out.endReason = r.endReason;
    out.points = vs.size();
    out.stoppedLive = r.endReason.startsWith(QLatin1String("Reached final equivalence point"));
    out.stopVolume = r.delivered;
    for (int i = 0; i < 2 && i < setting.asked; ++i)
        out.volumes[i] = r.endpoints[size_t(i)];
    if (!r.complete) {
        out.verdict = QStringLiteral("did not complete");
        return out;
    }
    // The inflections the run can find: past the pre-dose, before the maximum volume.
    QVector<double> expected;
    for (double v : inflection) {
        if (v > dm.preDose * 1000 * 1.05 && v < dm.maxVolume * 1000 * 0.97)
            expected.append(v);
    }
    // Within 1 % (2 % on a noisy or lagging electrode) or 20 uL, or within the dose across the
    // inflection where that is larger (a jump crossed by one dose).
    // The slave's default electrode (0.02 mV after 1.5 s) is held to 1 %, as a clean one.
    const bool defaultElectrode = setting.noise <= 0.02 && setting.tau <= 1.5 && setting.wanderMv == 0;
    const double share = defaultElectrode && setting.noise > 0 ? 0.01
        : setting.noise > 0 || setting.tau > 0 || setting.wanderMv > 0 ? 0.02 : 0.01;
    auto tolerance = [&](double v) {
        double t = std::max(v * share, 20.0);
        for (int k = 0; k + 1 < vs.size(); ++k) {
            double x0 = 0, x1 = 0, y = 0;
            vs.getPointXY(k, x0, y);
            vs.getPointXY(k + 1, x1, y);
            if (x0 <= v && v < x1)
                t = std::max(t, x1 - x0);
        }
        return t;
    };
    if (setting.asked == 1 && expected.size() > 1) {
        // One asked of a sample with two: either of its inflections.
        const double found = out.volumes[0];
        bool near = false;
        for (double v : expected)
            near = near || std::fabs(found - v) <= tolerance(v);
        if (!near)
            out.verdict = QStringLiteral("1 at %1 uL; ").arg(found, 0, 'f', 1);
    } else {
        for (int i = 0; i < 2 && i < setting.asked; ++i) {
            const double found = out.volumes[i];
            if (i >= expected.size()) {
                if (found > 0)
                    out.verdict += QStringLiteral("%1 false at %2 uL; ").arg(i + 1).arg(found, 0, 'f', 1);
            } else if (found <= 0) {
                out.verdict += QStringLiteral("%1 missed; ").arg(i + 1);
            } else if (std::fabs(found - expected[i]) > tolerance(expected[i])) {
                out.verdict += QStringLiteral("%1 at %2 uL, not %3; ")
                                   .arg(i + 1)
                                   .arg(found, 0, 'f', 1)
                                   .arg(expected[i], 0, 'f', 0);
            }
        }
    }
    if (out.stoppedLive) {
        out.falseStop = true;
        for (double v : inflection)
            out.falseStop = out.falseStop && std::fabs(out.volumes[0] - v) > 0.1 * v;
    }
    if (!out.verdict.isEmpty() && out.stoppedLive)
        out.verdict += QStringLiteral("stopped at %1 uL; ").arg(out.stopVolume);
    out.pass = out.verdict.isEmpty();
    return out;
}

} // namespace EquivalencePanel
