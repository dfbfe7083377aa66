#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <random>

// The beaker on the simulated slave's stirrer: a sample of volume v0 (mL), whatever the
// burette delivers into it, and the electrode dipped in it. The equilibrium potential follows
// from the chosen model; the potential the slave reports approaches it with a first-order
// lag, plus drift and Gaussian noise.
//
// Models and their parameters (mol/L, mL, mV):
//   flat         mv                                 constant potential, no noise
//   ph           ph                                 a solution of fixed pH
//   buffer       nominal (12.46 10.01 7.00 4.01 1.68 9.18 6.86), group (0 USA, 1 DIN)
//   acid-base    strong (sample strong acid, negative: strong base), weak (weak acid),
//                pka1 pka2 pka3 (0: absent), titrant (strong base, negative: strong acid), v0
//   redox        red (reduced species, e.g. Fe(II)), ox (titrant oxidant, e.g. Ce(IV)),
//                e0s e0t (formal potentials against the reference), v0
//   redox-std    mv
//   ise          e0, z (ion charge, signed), cx (sample), cs (standard added), floor, v0
// Electrode parameters: slope (fraction, pH and ISE), offset (pH electrode, mV). Choosing a
// model sets the electrode's time constant to its usual value (ISE 7 s, others 1.5 s).
//
// Two disturbances of a real electrode are added to each reading after the lag, as the noise
// is: an excursion (a bubble on the membrane, a static discharge: the reading off by some mV
// for a moment, then back on the curve) and a wander (correlated noise: each reading keeps a
// share of the last one's deviation). Both come from their own generator, seeded with the
// noise's, so that they leave the white noise of a seed as it is.
class BeakerModel
{
public:
    BeakerModel();

    // Chooses a model; unknown keys or a value that is not a number are refused with a reason.
    bool setModel(const QString &model, const QHash<QString, double> &params, QString *error);
    QString model() const { return m_model; }
    double param(const QString &key) const { return m_params.value(key); }

    void setTemperature(double celsius) { m_temperature = celsius; }
    double temperature() const { return m_temperature; }
    void setNoise(double sigmaMv) { m_noise = sigmaMv; }
    double noise() const { return m_noise; }
    void setTau(double seconds) { m_tau = seconds; }
    void setDrift(double mvPerMinute) { m_drift = mvPerMinute; }
    void setStirring(bool on) { m_stirring = on; }
    void setSlope(double fraction) { m_slope = fraction; }
    void setOffset(double mv) { m_offset = mv; }
    void seed(unsigned value);

    // An excursion of mv (signed) while the burette stands at the first `doses` doses that
    // leave at least millilitres of titrant in the beaker: on from the first reading that finds
    // that much, back on the curve at the reading that finds titrant entering for the
    // doses-th time after it. With readings > 0, only so many readings from that first one
    // (the next dose ends it sooner). Each sample plays it once.
    void setExcursionAtVolume(double mv, double millilitres, int doses, int readings = 0);
    // An excursion of mv on `readings` readings from seconds after the sample began.
    void setExcursionAtTime(double mv, double seconds, int readings);
    void clearExcursion();
    // Correlated noise of stationary size sigmaMv: deviation = coefficient x the last reading's
    // + fresh noise (the coefficient below 1; 0.99 a reading keeps it some 100 readings).
    void setWander(double sigmaMv) { m_wander = sigmaMv; m_wanderStarted = false; }
    double wander() const { return m_wander; }
    bool setWanderCoefficient(double coefficient);
    double wanderCoefficient() const { return m_wanderCoefficient; }

    // Titrant delivered into the beaker (uL); a new sample starts again from nothing added.
    void add(double microlitres);
    double addedUl() const { return m_addedUl; }
    void newSample();

    // The model's equilibrium pH (pH models only; NaN otherwise) and potential now.
    double equilibriumPh() const;
    double equilibriumMv() const;

    // The potential reported at elapsed time nowMs (ms since start).
    double sample(qint64 nowMs);
    double lastPotential() const { return m_potential; }

    // pH of a buffer of the built-in table at a temperature; NaN for an unknown nominal.
    static double bufferPh(double nominal, int group, double celsius);
    static double nernst(double celsius) { return 59.16 * (celsius + 273.15) / 298.15; }

private:
    double acidBasePh() const;
    double redoxMv() const;
    double excursionMv(qint64 nowMs);
    double wanderMv();

    enum class ExcursionAt { None, Volume, Time };

    QString m_model = QStringLiteral("flat");
    QHash<QString, double> m_params;
    double m_temperature = 25.0;
    double m_noise = 0.0;
    double m_tau = 1.5;
    double m_drift = 0.0;
    bool m_stirring = true;
    double m_slope = 1.0;
    double m_offset = 0.0;
    double m_addedUl = 0.0;
    double m_potential = 0.0;
    bool m_started = false;
    qint64 m_lastMs = 0;
    qint64 m_sampleStartMs = 0;
    std::mt19937 m_random{12345u};

    ExcursionAt m_excursionAt = ExcursionAt::None;
    double m_excursionMv = 0.0;
    double m_excursionWhere = 0.0; // uL or ms after the sample began
    int m_excursionCount = 1;
    int m_excursionReadings = 0; // at a volume: 0 for whole stands
    // This sample's play of it: doses and readings so far, and done.
    int m_excursionDoses = 0;
    int m_excursionReadingsPlayed = 0;
    bool m_excursionOn = false;
    bool m_excursionOver = false;
    // Titrant entered since the last reading; and had entered before that one (a dose under
    // way over several readings is one dose).
    bool m_enteredSinceReading = false;
    bool m_enteredAtLastReading = false;
    double m_wander = 0.0;
    double m_wanderCoefficient = 0.99;
    double m_wanderDeviation = 0.0;
    bool m_wanderStarted = false;
    static constexpr unsigned DisturbanceSeedOffset = 7919u;
    std::mt19937 m_disturbanceRandom{12345u + DisturbanceSeedOffset};
};
