/*
 * Computes the potential that a simulated electrode reports for a beaker being titrated.
 * setModel() picks a chemistry and its parameters, add() changes the volume delivered, and
 * equilibriumMv() turns both into a target potential, by formula or by bisecting a balance
 * equation. sample() moves the electrode towards that target with a first-order lag and adds
 * drift, noise, excursion and wander to the reported value only. Time enters solely through
 * sample(), whose last call also marks where a new sample begins.
 */
#include "beakermodel.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct ModelDefinition
{
    const char *name;
    // Serves as the list of permitted keys as well: setModel() refuses a parameter that has no
    // default here.
    QHash<QString, double> defaults;
};

const QList<ModelDefinition> &models()
{
    static const QList<ModelDefinition> list = {
        {"flat", {{"mv", 25.0}}},
        {"ph", {{"ph", 7.0}}},
        {"buffer", {{"nominal", 7.0}, {"group", 0}}},
        {"acid-base", {{"strong", 0.01}, {"weak", 0.0}, {"pka1", 4.76}, {"pka2", 0}, {"pka3", 0},
                       {"titrant", 0.1}, {"v0", 50.0}}},
        {"redox", {{"red", 0.01}, {"ox", 0.1}, {"e0s", 572.0}, {"e0t", 1241.0}, {"v0", 50.0}}},
        {"redox-std", {{"mv", 220.0}}},
        {"ise", {{"e0", 100.0}, {"z", 1}, {"cx", 1e-3}, {"cs", 0.1}, {"floor", 0.0}, {"v0", 50.0}}},
    };
    return list;
}

struct BufferRow
{
    double nominal;
    int group;
    double p0, c1, c2, c3;
};

const BufferRow Buffers[] = {
    {12.46, 0, 12.46, -0.0345, 0.000225, -6.8e-07},
    {10.01, 0, 10.32, -0.014791, 0.00010054, 0},
    {7.00, 0, 7.1114, -0.0061992, 6.4773e-05, 0},
    {4.01, 0, 4, -0.0003686, 3.0093e-05, 0},
    {1.68, 0, 1.6673, 7.3369e-05, 1.4531e-05, 0},
    {9.18, 1, 9.184, -0.00858, 7.97e-05, -4.123e-07},
    {6.86, 1, 6.8649, -0.00279, 7e-05, -3.75e-07},
    {4.01, 1, 4, -0.0003686, 3.0093e-05, 0},
    {1.68, 1, 1.6673, 7.3369e-05, 1.4531e-05, 0},
};

// Used at every temperature, so in the acid-base model temperature acts on the electrode slope but
// not on the pH.
constexpr double Kw = 1e-14;
// It also gives the redox balance a finite solution before any titrant: with the defaults at 25
// degrees C, 572 - 59.16 * log10(999) is about 394.5 mV.
constexpr double InitialOxidisedFraction = 1e-3; // a fresh Fe(II) sample is never pure

} // namespace

BeakerModel::BeakerModel()
{
    QString error;
    setModel(QStringLiteral("flat"), {}, &error);
}

// Checks everything on a copy and commits only at the end, so a refused call leaves the current
// model and sample as they were. On refusal the reason is written through error, which must not be
// null.
bool BeakerModel::setModel(const QString &model, const QHash<QString, double> &params, QString *error)
{
    for (const ModelDefinition &def : models()) {
        if (model != QLatin1String(def.name))
            continue;
        QHash<QString, double> values = def.defaults;
        for (auto it = params.begin(); it != params.end(); ++it) {
            if (!values.contains(it.key())) {
                *error = QStringLiteral("unknown parameter %1 for %2").arg(it.key(), model);
                return false;
            }
            values[it.key()] = it.value();
        }
        // Written as a negated comparison so that NaN is refused too; v0 is later part of a
        // divisor.
        if (values.contains(QStringLiteral("v0")) && !(values.value(QStringLiteral("v0")) > 0)) {
            *error = QStringLiteral("v0 must be positive");
            return false;
        }
        // The temperature is arbitrary here: NaN only tells that no row has this nominal and
        // group.
        if (model == QLatin1String("buffer")
            && std::isnan(bufferPh(values.value("nominal"), int(values.value("group")), 25.0))) {
            *error = QStringLiteral("no such buffer");
            return false;
        }
        // The ion charge divides the slope in equilibriumMv().
        if (model == QLatin1String("ise") && values.value("z") == 0) {
            *error = QStringLiteral("z must not be 0");
            return false;
        }
        m_model = model;
        m_params = values;
        // The noise stays 0 after a later change of model until setNoise() is called.
        if (model == QLatin1String("flat"))
            m_noise = 0.0;
        // Ion-selective electrodes settle more slowly than pH and redox electrodes.
        m_tau = model == QLatin1String("ise") ? 7.0 : 1.5;
        // Has to come before equilibriumMv(), which depends on the volume added. The electrode
        // then starts settled in the new model.
        newSample();
        m_potential = equilibriumMv();
        return true;
    }
    *error = QStringLiteral("unknown model %1").arg(model);
    return false;
}

void BeakerModel::newSample()
{
    m_addedUl = 0.0;
    // The sample begins at the last reading, as no current time is passed in. Drift and timed
    // excursions count from here.
    m_sampleStartMs = m_lastMs;
    // Rearms the excursion without touching its settings, so it plays again in the new sample. The
    // electrode potential is kept too, and lags from the old solution to the new.
    m_excursionDoses = 0;
    m_excursionReadingsPlayed = 0;
    m_excursionOn = false;
    m_excursionOver = false;
}

void BeakerModel::seed(unsigned value)
{
    m_random.seed(value);
    // The second generator lets wander be switched on or off without shifting the noise sequence
    // of a seed.
    m_disturbanceRandom.seed(value + DisturbanceSeedOffset);
    m_wanderStarted = false;
}

void BeakerModel::add(double microlitres)
{
    m_addedUl += microlitres;
    // A zero or negative amount changes at most the volume and does not count as a dose.
    if (microlitres > 0)
        m_enteredSinceReading = true;
}

void BeakerModel::setExcursionAtVolume(double mv, double millilitres, int doses, int readings)
{
    m_excursionAt = ExcursionAt::Volume;
    m_excursionMv = mv;
    // Kept in microlitres to compare with m_addedUl: 2.5 mL becomes 2500.
    m_excursionWhere = millilitres * 1000.0;
    m_excursionCount = std::max(1, doses);
    m_excursionReadings = std::max(0, readings);
    m_excursionDoses = 0;
    m_excursionReadingsPlayed = 0;
    m_excursionOn = false;
    m_excursionOver = false;
}

void BeakerModel::setExcursionAtTime(double mv, double seconds, int readings)
{
    m_excursionAt = ExcursionAt::Time;
    m_excursionMv = mv;
    m_excursionWhere = seconds * 1000.0;
    // For a timed excursion this field counts readings, not doses, and m_excursionWhere holds
    // milliseconds.
    m_excursionCount = std::max(1, readings);
    m_excursionReadings = 0;
    m_excursionDoses = 0;
    m_excursionReadingsPlayed = 0;
    m_excursionOn = false;
    m_excursionOver = false;
}

void BeakerModel::clearExcursion()
{
    m_excursionAt = ExcursionAt::None;
    m_excursionOn = false;
}

bool BeakerModel::setWanderCoefficient(double coefficient)
{
    // The negated form refuses NaN as well. Below 1, the square root in wanderMv() stays real and
    // the deviation does not grow without limit.
    if (!(coefficient >= 0.0 && coefficient < 1.0))
        return false;
    m_wanderCoefficient = coefficient;
    m_wanderStarted = false;
    return true;
}

// Must run exactly once per reading, even with no excursion set, because it also moves the two
// titrant flags on.
double BeakerModel::excursionMv(qint64 nowMs)
{
    // A dose is titrant entering at a reading after one at which none had entered.
    const bool doseSeen = m_enteredSinceReading && !m_enteredAtLastReading;
    m_enteredAtLastReading = m_enteredSinceReading;
    m_enteredSinceReading = false;
    if (m_excursionAt == ExcursionAt::None || m_excursionOver)
        return 0.0;
    if (m_excursionAt == ExcursionAt::Volume) {
        // The dose that switches the excursion on is not counted, as m_excursionOn is still false
        // then. With a count of 2, the next dose gives 1 and the one after gives 2, which ends it
        // at that very reading.
        if (m_excursionOn && doseSeen && ++m_excursionDoses >= m_excursionCount) {
            m_excursionOver = true;
            return 0.0;
        }
        // A hundredth of a microlitre: the burette's steps summed over a run stay well inside it.
        if (!m_excursionOn && m_addedUl >= m_excursionWhere - 0.01)
            m_excursionOn = true;
        if (!m_excursionOn)
            return 0.0;
        // The last reading still carries the deviation: with 3 readings, the third sets the flag
        // and returns the value, and the fourth gets 0.
        if (m_excursionReadings > 0 && ++m_excursionReadingsPlayed >= m_excursionReadings)
            m_excursionOver = true;
        return m_excursionMv;
    }
    if (nowMs - m_sampleStartMs < m_excursionWhere)
        return 0.0;
    if (++m_excursionReadingsPlayed >= m_excursionCount)
        m_excursionOver = true;
    return m_excursionMv;
}

double BeakerModel::wanderMv()
{
    if (m_wander <= 0) {
        m_wanderStarted = false;
        return 0.0;
    }
    std::normal_distribution<double> gauss(0.0, 1.0);
    const double a = m_wanderCoefficient;
    if (!m_wanderStarted) {
        // Started from its stationary spread, so that the first readings are as wide as the rest.
        m_wanderStarted = true;
        m_wanderDeviation = m_wander * gauss(m_disturbanceRandom);
    } else {
        // The root keeps the spread constant, since a*a + (1 - a*a) = 1. With a = 0.99 the fresh
        // share is about 0.141 of m_wander.
        m_wanderDeviation = a * m_wanderDeviation + std::sqrt(1.0 - a * a) * m_wander * gauss(m_disturbanceRandom);
    }
    return m_wanderDeviation;
}

// Example: nominal 7.00 in group 0 at 25 degrees C gives 7.1114 - 0.1550 + 0.0405, about 6.997. An
// unknown pair gives NaN.
double BeakerModel::bufferPh(double nominal, int group, double celsius)
{
    for (const BufferRow &row : Buffers) {
        if (row.group != group || std::abs(row.nominal - nominal) > 1e-6)
            continue;
        // Three polynomials are written in the distance from 25 degrees C, the others in degrees
        // from 0. They are recognised by p0, so editing one of those values in the table also
        // requires editing it here.
        const bool fromTwentyFive = std::abs(row.p0 - 12.46) < 1e-4 || std::abs(row.p0 - 9.184) < 1e-4
                                    || std::abs(row.p0 - 6.8649) < 1e-4;
        const double w = fromTwentyFive ? celsius - 25.0 : celsius;
        return row.p0 + row.c1 * w + row.c2 * w * w + row.c3 * w * w * w;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double BeakerModel::acidBasePh() const
{
    const double v0 = m_params.value("v0");
    const double v = m_addedUl / 1000.0;
    const double total = v0 + v;
    // Net strong acid after dilution; negative once base is in excess. With the defaults it is
    // 0.01 at the start, pH 2, and reaches 0 at 5 mL, pH 7.
    const double strong = (m_params.value("strong") * v0 - m_params.value("titrant") * v) / total;
    const double weak = m_params.value("weak") * v0 / total;
    QList<double> logKa;
    for (const char *key : {"pka1", "pka2", "pka3"}) {
        const double pka = m_params.value(key);
        // An absent step is left out, so the number of entries is the number of protons the weak
        // acid can lose.
        if (pka > 0)
            logKa.append(-pka);
    }
    // Charge balance h + [cations] = Kw/h + [anions]: h - Kw/h - strong - weak * nbar(h) = 0,
    // increasing in h: bisect on log h.
    auto balance = [&](double logH) {
        const double h = std::pow(10.0, logH);
        double nbar = 0.0;
        if (weak > 0 && !logKa.isEmpty()) {
            const int n = logKa.size();
            QVector<double> logTerms(n + 1);
            double sumLogK = 0.0;
            for (int i = 0; i <= n; ++i) {
                if (i > 0)
                    sumLogK += logKa.at(i - 1);
                // Logarithm of the relative amount of the form that has lost i protons. With one
                // pKa of 4.76, both terms equal -4.76 at that pH and nbar becomes 0.5.
                logTerms[i] = (n - i) * logH + sumLogK;
            }
            // Dividing by the largest term keeps the powers from overflowing, and sum is at least
            // 1.
            double top = logTerms[0];
            for (double t : logTerms)
                top = std::max(top, t);
            double sum = 0.0, weighted = 0.0;
            for (int i = 0; i <= n; ++i) {
                const double t = std::pow(10.0, logTerms[i] - top);
                sum += t;
                weighted += i * t;
            }
            nbar = weighted / sum;
        }
        return h - Kw / h - strong - weak * nbar;
    };
    // Brackets the pH between -2 and 16; 80 halvings go beyond the precision of a double.
    double lo = -16.0, hi = 2.0;
    for (int i = 0; i < 80; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (balance(mid) > 0)
            hi = mid;
        else
            lo = mid;
    }
    return -0.5 * (lo + hi);
}

double BeakerModel::redoxMv() const
{
    // Amounts in mmol, so dilution drops out. The defaults give 0.5 mmol, oxidised by about 5 mL
    // of titrant.
    const double a = m_params.value("red") * m_params.value("v0");
    const double b = m_params.value("ox") * m_addedUl / 1000.0;
    const double k = nernst(m_temperature);
    const double e0s = m_params.value("e0s");
    const double e0t = m_params.value("e0t");
    // Electron balance: reduced species oxidised = oxidant reduced; increasing in E.
    auto balance = [&](double e) {
        const double oxidised = 1.0 / (1.0 + std::pow(10.0, (e0s - e) / k));
        const double reducedTitrant = 1.0 / (1.0 + std::pow(10.0, (e - e0t) / k));
        return a * (oxidised - InitialOxidisedFraction) - b * reducedTitrant;
    };
    // The result cannot leave this range, whatever formal potentials are given.
    double lo = -2000.0, hi = 2000.0;
    for (int i = 0; i < 80; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (balance(mid) > 0)
            hi = mid;
        else
            lo = mid;
    }
    return 0.5 * (lo + hi);
}

double BeakerModel::equilibriumPh() const
{
    if (m_model == QLatin1String("ph"))
        return m_params.value("ph");
    if (m_model == QLatin1String("buffer"))
        return bufferPh(m_params.value("nominal"), int(m_params.value("group")), m_temperature);
    if (m_model == QLatin1String("acid-base"))
        return acidBasePh();
    // equilibriumMv() handles the models without a pH before it calls this function.
    return std::numeric_limits<double>::quiet_NaN();
}

double BeakerModel::equilibriumMv() const
{
    if (m_model == QLatin1String("flat") || m_model == QLatin1String("redox-std"))
        return m_params.value("mv");
    if (m_model == QLatin1String("redox"))
        return redoxMv();
    if (m_model == QLatin1String("ise")) {
        const double v0 = m_params.value("v0");
        const double v = m_addedUl / 1000.0;
        const double c = (m_params.value("cx") * v0 + m_params.value("cs") * v) / (v0 + v);
        const double z = m_params.value("z");
        // Keeps the logarithm finite when sample, standard and floor are all zero.
        const double arg = std::max(c + m_params.value("floor"), 1e-30);
        return m_params.value("e0") + m_slope * (59.16 / z) * (m_temperature + 273.15) / 298.15
                                          * std::log10(arg);
    }
    const double ph = equilibriumPh();
    // At pH 4, 25 degrees C, full slope and no offset this gives 59.16 * 3 = 177.48 mV.
    return m_offset - m_slope * nernst(m_temperature) * (ph - 7.0);
}

double BeakerModel::sample(qint64 nowMs)
{
    const double target = equilibriumMv();
    // The first reading finds the electrode settled, with no lag from time 0.
    if (!m_started) {
        m_started = true;
        m_potential = target;
        m_lastMs = nowMs;
    }
    // A time earlier than the last reading counts as no time passed.
    const double dt = std::max<qint64>(0, nowMs - m_lastMs) / 1000.0;
    m_lastMs = nowMs;
    const double tau = m_tau * (m_stirring ? 1.0 : 3.0);
    // A time constant of 0 would divide by zero below. The exponential step is exact for a
    // constant target: one tau closes about 63 % of the gap, in one reading or in many.
    if (m_model == QLatin1String("flat") || tau <= 0)
        m_potential = target;
    else
        m_potential += (target - m_potential) * (1.0 - std::exp(-dt / tau));
    // From here on only the reported value changes, so disturbances never feed back into the lag.
    double reported = m_potential + m_drift * (nowMs - m_sampleStartMs) / 60000.0;
    if (m_noise > 0) {
        std::normal_distribution<double> gauss(0.0, m_noise);
        reported += gauss(m_random);
    }
    reported += excursionMv(nowMs) + wanderMv();
    return std::max(-2500.0, std::min(2500.0, reported));
}
