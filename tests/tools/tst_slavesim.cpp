// The simulated slave: its chemistry and burette models, its protocol answers and faults, and
// the program itself on a pseudo-terminal with its control channel and transcript.
#include "beakermodel.h"
#include "burettemodel.h"
#include "sandboxfixture.h"
#include "slavefirmware.h"
#include "slavesimharness.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using Params = QHash<QString, double>;
// Makes a parameter set usable as a column of test data. The alias keeps the comma of
// QHash<QString, double> out of the macro, which would take it for two arguments.
Q_DECLARE_METATYPE(Params)

class TestSlaveSim : public QObject
{
    Q_OBJECT
private slots:
    void acidBaseCurves_data();
    void acidBaseCurves();
    void phToPotential();
    void buffers();
    void redoxTitration();
    void knownAdditions();
    void dynamicsAndNoise();
    void excursionAtAVolumeOrATime();
    void excursionOverTheLink();
    void wanderFromASeed();
    void unknownModelsAreRefused();

    void buretteMotions();
    void stopAbortsADose();

    void protocolAnswers_data();
    void protocolAnswers();
    void probeRecords();
    void printedClock_data();
    void printedClock();
    void faults();
    void silenceLosesCommandsToo();
    void refusedMotions_data();
    void refusedMotions();

    void programOnAPseudoTerminal();
    void restartOnTheSameRoot();
    void clockFromTheCommandLine();
    void disturbancesFromTheCommandLine();

private:
    static QByteArray exchange(SlaveFirmware &fw, const QByteArray &command);
};

// A refused parameter set is only logged here: QVERIFY leaves its function with a bare return,
// which a function that returns a model cannot use.
static BeakerModel acidBase(QHash<QString, double> params)
{
    BeakerModel b;
    QString error;
    if (!b.setModel("acid-base", params, &error))
        qWarning() << error;
    return b;
}

// The expected values can be checked by hand, since the parameters are concentrations in mol/L and
// v0 is in mL. A row is one point of a curve: the titrant added, the pH there and how far the
// model may be off, wider where the curve is steep or the textbook formula is only approximate.
void TestSlaveSim::acidBaseCurves_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<double>("ml");
    QTest::addColumn<double>("ph");
    QTest::addColumn<double>("tolerance");
    // 50 mL of 0.01 M strong acid hold 0.5 mmol, which 0.1 M titrant neutralises at 5.00 mL. At
    // 4.9 mL there is 0.01 mmol of acid left in 54.9 mL, about 1.8e-4 M or pH 3.74, inside 3.71 ±
    // 0.05; 5.1 mL is its mirror image on the basic side.
    const Params hcl = {{"strong", 0.01}, {"titrant", 0.1}, {"v0", 50}};
    QTest::newRow("HCl start") << hcl << 0.0 << 2.0 << 0.01;
    QTest::newRow("HCl 4.9 mL") << hcl << 4.9 << 3.71 << 0.05;
    QTest::newRow("HCl equivalence 5.00 mL") << hcl << 5.0 << 7.0 << 0.01;
    QTest::newRow("HCl 5.1 mL") << hcl << 5.1 << 10.29 << 0.05;
    // The sign turns the titration round: a negative "strong" is a strong base and a negative
    // "titrant" an acid, so the curve begins at pH 12 and comes down to 7 at the same 5 mL.
    const Params naoh = {{"strong", -0.01}, {"titrant", -0.1}, {"v0", 50}};
    QTest::newRow("NaOH start") << naoh << 0.0 << 12.0 << 0.01;
    QTest::newRow("NaOH equivalence") << naoh << 5.0 << 7.0 << 0.01;
    // At 2.5 mL half of the weak acid is neutralised and the pH equals pka1. At 5 mL its salt is
    // about 0.0091 M, which gives 7 + (4.76 - 2.04) / 2 = 8.36 by the usual approximation, inside
    // 8.2 ± 0.2.
    const Params acetic = {{"strong", 0}, {"weak", 0.01}, {"pka1", 4.76}, {"titrant", 0.1}, {"v0", 50}};
    QTest::newRow("acetic half-equivalence") << acetic << 2.5 << 4.76 << 0.03;
    QTest::newRow("acetic equivalence") << acetic << 5.0 << 8.2 << 0.2;
    // Each proton takes 5 mL, so the halves lie at 2.5 and 7.5 mL with the pH at pka1 and pka2.
    // Between them, at 5 mL, the pH is the mean of the two, (4 + 9) / 2 = 6.5.
    const Params diprotic = {{"strong", 0}, {"weak", 0.01}, {"pka1", 4}, {"pka2", 9}, {"titrant", 0.1}, {"v0", 50}};
    QTest::newRow("diprotic first half") << diprotic << 2.5 << 4.0 << 0.05;
    QTest::newRow("diprotic first equivalence") << diprotic << 5.0 << 6.5 << 0.1;
    QTest::newRow("diprotic second half") << diprotic << 7.5 << 9.0 << 0.05;
}

void TestSlaveSim::acidBaseCurves()
{
    QFETCH(Params, params);
    QFETCH(double, ml);
    QFETCH(double, ph);
    QFETCH(double, tolerance);
    BeakerModel b = acidBase(params);
    // The table is in mL and the beaker counts in uL: 4.9 becomes 4900.
    b.add(ml * 1000.0);
    QVERIFY2(std::abs(b.equilibriumPh() - ph) <= tolerance, qPrintable(QString::number(b.equilibriumPh())));
}

// Follows one pH through the electrode equation, changing one influence at a time. pH 4 lies 3
// units below the zero point at pH 7, so at 25 °C it gives 3 * 59.16 = 177.48 mV. At 37 °C the
// slope grows with the absolute temperature, by 310.15 / 298.15, to about 184.6 mV.
void TestSlaveSim::phToPotential()
{
    BeakerModel b;
    QString error;
    QVERIFY(b.setModel("ph", {{"ph", 4.0}}, &error));
    QCOMPARE(b.equilibriumMv(), 3 * 59.16);
    b.setTemperature(37.0);
    QVERIFY(std::abs(b.equilibriumMv() - 3 * 59.16 * 310.15 / 298.15) < 1e-9);
    // Back to 25 °C first, so that only slope and offset act: -10 + 0.95 * 177.48 = 158.6 mV.
    b.setTemperature(25.0);
    b.setSlope(0.95);
    b.setOffset(-10.0);
    QVERIFY(std::abs(b.equilibriumMv() - (-10.0 + 0.95 * 3 * 59.16)) < 1e-9);
}

void TestSlaveSim::buffers()
{
    // A buffer's pH depends on its temperature and need not equal its nominal value even at 25 °C.
    // The second argument is the group the buffer belongs to; a nominal value that the group does
    // not have gives NaN, as 5.5 does.
    QVERIFY(std::abs(BeakerModel::bufferPh(7.00, 0, 25.0) - 6.9969) < 1e-3);
    QVERIFY(std::abs(BeakerModel::bufferPh(9.18, 1, 25.0) - 9.184) < 1e-9);
    QVERIFY(std::abs(BeakerModel::bufferPh(4.01, 0, 25.0) - 4.0096) < 1e-3);
    QVERIFY(std::isnan(BeakerModel::bufferPh(5.5, 0, 25.0)));
    // Each buffer's potential falls in its recognition window.
    struct Window { double nominal; int group; double lower, upper; };
    // Each window is 120 mV wide and lies around the ideal potential of about 59.16 * (7 -
    // nominal). For 4.01 that is 176.9 mV, hence 116.9 to 236.9; for 9.18 it is about -129 mV.
    const Window windows[] = {{12.46, 0, -382.4, -262.4}, {10.01, 0, -238.1, -118.1}, {7.00, 0, -60, 60},
                              {4.01, 0, 116.9, 236.9}, {1.68, 0, 254.8, 374.8}, {9.18, 1, -189.3, -69.3},
                              {6.86, 1, -52, 68}};
    for (const Window &w : windows) {
        BeakerModel b;
        QString error;
        QVERIFY(b.setModel("buffer", {{"nominal", w.nominal}, {"group", w.group}}, &error));
        // Temperature moves both the buffer's pH and the electrode's slope, so a buffer in the
        // middle of its window at 25 °C could still leave it at 15 or 35.
        for (double t : {15.0, 25.0, 35.0}) {
            b.setTemperature(t);
            const double mv = b.equilibriumMv();
            QVERIFY2(mv > w.lower && mv < w.upper, qPrintable(QString("%1 at %2: %3").arg(w.nominal).arg(t).arg(mv)));
        }
    }
}

// Walks one titration through its landmarks. 50 mL of 0.01 M sample hold 0.5 mmol, so 0.1 M
// titrant reaches equivalence at 5000 uL; the stops are the start, half of that, the crossing and
// twice that volume.
void TestSlaveSim::redoxTitration()
{
    BeakerModel b;
    QString error;
    QVERIFY(b.setModel("redox", {{"red", 0.01}, {"ox", 0.1}, {"v0", 50}}, &error));
    const double start = b.equilibriumMv();
    b.add(2500);
    QVERIFY(std::abs(b.equilibriumMv() - 572.0) < 1.0); // half-way: the sample's formal potential
    // The potential crosses the mid-point of the two formal potentials at equivalence.
    b.add(2480);
    // Goes on from 4980 uL in steps of 1 uL up to the mid-point, (572 + 1241) / 2 = 906.5 mV. The
    // limit of 5100 uL ends the loop for a curve that does not cross it, and the check on the
    // volume then fails.
    while (b.equilibriumMv() < (572.0 + 1241.0) / 2 && b.addedUl() < 5100)
        b.add(1);
    QVERIFY2(std::abs(b.addedUl() - 5000) <= 6, qPrintable(QString::number(b.addedUl())));
    // Tops up to 10000 uL in all, wherever the loop stopped. Half of the titrant has then reacted
    // and half has not, so the potential is the titrant's own formal potential.
    b.add(10000 - b.addedUl());
    QVERIFY(std::abs(b.equilibriumMv() - 1241.0) < 1.0); // twice the equivalence volume
    QVERIFY(start < 572.0 - 100);
    QVERIFY(b.equilibriumMv() < 2000);
}

// Compares an ion-selective electrode with the Nernst equation for a cation, an anion and a
// divalent ion. The first has log10(1e-3) = -3 and so 100 - 3 * 59.16 = -77.48 mV.
void TestSlaveSim::knownAdditions()
{
    BeakerModel cation;
    QString error;
    QVERIFY(cation.setModel("ise", {{"e0", 100}, {"z", 1}, {"cx", 1e-3}, {"cs", 0.1}, {"v0", 50}}, &error));
    QVERIFY(std::abs(cation.equilibriumMv() - (100 - 3 * 59.16)) < 1e-9);
    cation.add(500);
    // The added standard counts with its own dilution: 0.05 mmol in the sample and 0.05 mmol in
    // 500 uL of standard, in 50.5 mL, make about 1.98e-3 M and -59.9 mV.
    const double c = (1e-3 * 50 + 0.1 * 0.5) / 50.5;
    QVERIFY(std::abs(cation.equilibriumMv() - (100 + 59.16 * std::log10(c))) < 1e-9);
    BeakerModel anion;
    QVERIFY(anion.setModel("ise", {{"z", -1}, {"cx", 1e-3}, {"cs", 0.1}}, &error));
    const double before = anion.equilibriumMv();
    anion.add(500);
    QVERIFY(anion.equilibriumMv() < before); // anions fall with additions
    BeakerModel divalent;
    // Charge 2 halves the slope to 29.58 mV per decade, and the floor adds to the sample's
    // concentration: 1e-4 + 1e-4 = 2e-4. With "e0" left out the model uses 100 mV, as the expected
    // value shows.
    QVERIFY(divalent.setModel("ise", {{"z", 2}, {"cx", 1e-4}, {"floor", 1e-4}}, &error));
    QVERIFY(std::abs(divalent.equilibriumMv() - (100 + 29.58 * std::log10(2e-4))) < 1e-9);
    divalent.newSample();
    QCOMPARE(divalent.addedUl(), 0.0);
}

void TestSlaveSim::dynamicsAndNoise()
{
    QString error;
    BeakerModel lag;
    QVERIFY(lag.setModel("acid-base", {{"strong", 0.01}}, &error)); // starts at equilibrium
    lag.setTau(1.0);
    // The first reading has no earlier one to lag behind, so it is the equilibrium itself; the
    // later steps are measured from it.
    const double e0 = lag.sample(0);
    QCOMPARE(e0, lag.equilibriumMv());
    lag.add(4990); // a titrant step: the electrode lags behind with its time constant
    const double target = lag.equilibriumMv();
    // One time constant after the step, the reading has covered 1 - 1/e of the way, about 63 %,
    // whatever the height of the step.
    const double e1 = lag.sample(1000);
    QVERIFY(std::abs((e1 - e0) / (target - e0) - (1 - std::exp(-1.0))) < 1e-6);
    lag.setStirring(false); // unstirred: three times slower
    lag.add(20);
    const double target2 = lag.equilibriumMv();
    // 3 s have passed since the reading at 1000 ms. With the time constant tripled to 3 s, that
    // must again be 63 % of the remaining way.
    const double e2 = lag.sample(4000);
    QVERIFY(std::abs((e2 - e1) / (target2 - e1) - (1 - std::exp(-1.0))) < 1e-6);

    BeakerModel noisy;
    // pH 7 stands for 0 mV, so the readings are the noise alone. The scatter of a sigma taken from
    // 4000 readings is about 0.05 / sqrt(8000) = 0.0006, far below the tolerance of 0.005, and the
    // fixed seed makes the run repeatable.
    QVERIFY(noisy.setModel("ph", {{"ph", 7.0}}, &error));
    noisy.setNoise(0.05);
    noisy.seed(3);
    double sum = 0, sum2 = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const double e = noisy.sample(i * 250);
        sum += e;
        sum2 += e * e;
    }
    const double sigma = std::sqrt(sum2 / n - (sum / n) * (sum / n));
    QVERIFY2(std::abs(sigma - 0.05) < 0.005, qPrintable(QString::number(sigma)));
    BeakerModel flat;
    QVERIFY(flat.setModel("flat", {{"mv", 25}}, &error));
    QCOMPARE(flat.sample(0), 25.0);
    QCOMPARE(flat.sample(5000), 25.0);
}

// An excursion is added to the readings at the stands it is set for and to no other: from the
// first reading that finds its volume in the beaker until titrant enters again (the doses-th
// time), or on its readings from its time; each sample plays it once.
void TestSlaveSim::excursionAtAVolumeOrATime()
{
    QString error;
    BeakerModel b;
    QVERIFY(b.setModel("flat", {{"mv", 25}}, &error));
    // Three readings a stand after each 50 uL dose; the 40th dose reaches 2 mL.
    auto stands = [&b](int doses, qint64 *t) {
        // Gives one entry per reading, so the first three belong to the first dose. The clock
        // comes in by pointer and goes on from call to call, which keeps the time of the readings
        // rising across samples.
        QVector<double> readings;
        for (int d = 0; d < doses; ++d) {
            b.add(50);
            for (int r = 0; r < 3; ++r)
                readings.append(b.sample((*t += 250)));
        }
        return readings;
    };
    qint64 t = 0;
    b.setExcursionAtVolume(-10, 2.0, 1);
    // 45 doses give 135 readings. i / 3 is the dose, counted from 0, so 39 is the 40th, at 40 * 50
    // = 2000 uL: readings 117 to 119 are 10 mV low and the rest are not.
    QVector<double> r = stands(45, &t);
    for (int i = 0; i < r.size(); ++i)
        QVERIFY2(r.at(i) == (i / 3 == 39 ? 15.0 : 25.0), qPrintable(QString("reading %1: %2").arg(i).arg(r.at(i))));
    r = stands(10, &t); // once a sample
    QVERIFY(std::all_of(r.cbegin(), r.cend(), [](double e) { return e == 25.0; }));

    // Three stands, and a dose under way over several readings is one dose.
    b.newSample();
    // 0.1 mL is reached by the second dose, so the first stand still reads 25 and the three
    // shifted stands begin at 100 uL.
    b.setExcursionAtVolume(8, 0.1, 3);
    QCOMPARE(stands(1, &t), QVector<double>({25, 25, 25}));
    QCOMPARE(stands(1, &t), QVector<double>({33, 33, 33}));
    // 20 and 30 uL with a reading in between make up the second of the three stands. Were they
    // counted as two doses, the excursion would be used up at 150 uL and the next stand would
    // already read 25.
    b.add(20);
    QCOMPARE(b.sample(t += 250), 33.0);
    b.add(30);
    QCOMPARE(b.sample(t += 250), 33.0);
    QCOMPARE(b.sample(t += 250), 33.0); // at rest
    QCOMPARE(stands(2, &t), QVector<double>({33, 33, 33, 25, 25, 25}));
    // Played again by the next sample.
    b.newSample();
    QCOMPARE(stands(3, &t), QVector<double>({25, 25, 25, 33, 33, 33, 33, 33, 33}));

    // So many readings of the stand at that volume, or fewer where the next dose comes first.
    b.newSample();
    // The fourth argument limits the readings: 2 of the 3 at this stand are shifted.
    b.setExcursionAtVolume(-4, 0.05, 1, 2);
    QCOMPARE(stands(2, &t), QVector<double>({21, 21, 25, 25, 25, 25}));
    b.newSample();
    // 5 readings are asked for but the stand has only 3; the next dose ends the excursion early
    // and the remainder is not carried over.
    b.setExcursionAtVolume(-4, 0.05, 1, 5);
    QCOMPARE(stands(2, &t), QVector<double>({21, 21, 21, 25, 25, 25}));

    // At a time after the sample began: so many readings, whatever the burette does.
    b.newSample();
    // The new sample's time counts from the last reading, at t. Readings follow every 250 ms, so
    // the fourth, at 1000 ms, is the first to be shifted and the fifth the last.
    b.setExcursionAtTime(-6, 1.0, 2);
    QVector<double> timed;
    for (int i = 1; i <= 8; ++i)
        timed.append(b.sample(t + i * 250));
    QCOMPARE(timed, QVector<double>({25, 25, 25, 19, 19, 25, 25, 25}));
    // The new sample and a reading 3 s later would play the timed excursion again if it were still
    // set.
    b.clearExcursion();
    b.newSample();
    QCOMPARE(b.sample(t + 3000), 25.0);
}

// The control line and a dose over the link: the readings of the stand at 0.1 mL are off.
void TestSlaveSim::excursionOverTheLink()
{
    SlaveFirmware fw;
    // Each line breaks a rule of its own: the size or the place is missing, volume and time are
    // given together, doses go with a time or with a count of readings, or a number is zero,
    // negative, fractional or not a number.
    for (const char *refused : {"excursion", "excursion mv=5", "excursion ml=1", "excursion mv=5 ml=1 doses=2 readings=2",
                                "excursion mv=5 ml=1 s=3",
                                "excursion mv=5 s=3 doses=2", "excursion mv=5 ml=1 doses=0", "excursion mv=5 ml=-1",
                                "excursion mv=5 ml=1 doses=1.5", "excursion mv=x ml=1"})
        QVERIFY2(fw.control(refused).startsWith("ERR"), refused);
    QCOMPARE(fw.control("model flat mv=25"), QString("OK"));
    QCOMPARE(fw.control("excursion mv=-10 ml=0.1"), QString("OK"));
    // At normal speed 50 uL take 100 ms; a thousand times faster, a dose is over almost at once.
    fw.burette().setTimeScale(1000);
    // Field 1 of an MG record is the potential, field 5 the flag that the last dose is done.
    auto potential = [&fw] { return exchange(fw, "MG\r\n").split(' ').at(1); };
    auto dose = [&fw] {
        exchange(fw, "BDS 50\r\n");
        // Every poll takes a reading as well. The excursion here lasts for a whole stand, so the
        // number of polls does not use it up.
        QTRY_COMPARE(exchange(fw, "MG\r\n").split(' ').at(5), QByteArray("1"));
    };
    dose();
    QCOMPARE(potential(), QByteArray("25.000"));
    dose();
    QCOMPARE(potential(), QByteArray("15.000"));
    QCOMPARE(potential(), QByteArray("15.000"));
    dose();
    QCOMPARE(potential(), QByteArray("25.000"));
    QCOMPARE(fw.control("excursion off"), QString("OK"));
    // Starts the volume from 0 again, so that the two doses that follow come back to 0.1 mL, where
    // an excursion still set would show.
    QCOMPARE(fw.control("sample"), QString("OK"));
    dose();
    dose();
    QCOMPARE(potential(), QByteArray("25.000"));
}

// The wander from a seed: its stationary size and its coefficient from reading to reading, the
// same readings again from the same seed, and the white noise of that seed as it is without it.
void TestSlaveSim::wanderFromASeed()
{
    QString error;
    // Takes n readings, 250 ms apart, of a beaker whose true potential is 0 mV, so what comes back
    // is noise and wander only. A coefficient of 0 leaves the model's own in place.
    auto readings = [&error](double wander, double coefficient, unsigned seed, int n) {
        BeakerModel b;
        if (!b.setModel("ph", {{"ph", 7.0}}, &error))
            qWarning() << error;
        b.setNoise(0.05);
        b.setWander(wander);
        if (coefficient > 0)
            b.setWanderCoefficient(coefficient);
        b.seed(seed);
        QVector<double> e(n);
        for (int i = 0; i < n; ++i)
            e[i] = b.sample(qint64(i) * 250);
        return e;
    };
    struct Case
    {
        double wander, coefficient;
    };
    for (const Case &c : {Case{0.5, 0.99}, Case{1.0, 0.9}, Case{0.3, 0.995}}) {
        // Neighbouring readings of a wander are alike: at 0.995, two readings 200 apart are still
        // correlated by 0.995^200, about 0.37. It takes a long run to measure its size to within a
        // tenth.
        const int n = 200000;
        const QVector<double> noisy = readings(c.wander, c.coefficient, 11, n);
        const QVector<double> white = readings(0.0, c.coefficient, 11, n);
        // A shorter run must be the beginning of the longer one, which also shows that the
        // sequence does not depend on how many readings follow. The next line asks that another
        // seed gives another sequence.
        QCOMPARE(readings(c.wander, c.coefficient, 11, 1000), noisy.mid(0, 1000));
        QVERIFY(readings(c.wander, c.coefficient, 12, 1000) != noisy.mid(0, 1000));
        double sum = 0, sum2 = 0, lagged = 0;
        QVector<double> w(n);
        // Both runs have the same seed and so the same white noise; the difference leaves the
        // wander alone.
        for (int i = 0; i < n; ++i)
            w[i] = noisy.at(i) - white.at(i);
        for (int i = 0; i < n; ++i) {
            sum += w.at(i);
            sum2 += w.at(i) * w.at(i);
            if (i > 0)
                lagged += w.at(i) * w.at(i - 1);
        }
        const double mean = sum / n;
        const double variance = sum2 / n - mean * mean;
        const double sigma = std::sqrt(variance);
        // The correlation of each reading with the one before it, which for a wander of this kind
        // is the coefficient itself.
        const double a = (lagged / (n - 1) - mean * mean) / variance;
        const QString seen = QString("wander %1 at %2: sigma %3, coefficient %4").arg(c.wander).arg(c.coefficient).arg(sigma).arg(a, 0, 'f', 4);
        QVERIFY2(std::abs(sigma - c.wander) < 0.1 * c.wander, qPrintable(seen));
        QVERIFY2(std::abs(a - c.coefficient) < 0.003, qPrintable(seen));
        // The white noise of the seed is left as it is: what remains is the wander's alone,
        // whose steps are smaller than the noise's by far.
        double step2 = 0;
        for (int i = 1; i < n; ++i)
            step2 += (w.at(i) - w.at(i - 1)) * (w.at(i) - w.at(i - 1));
        // For a wander of size s and coefficient a, the step from reading to reading is s * sqrt(2
        // * (1 - a)); 0.5 and 0.99 give 0.071 mV. If the two runs had unrelated white noise, its
        // steps of 0.1 mV would come on top and make 0.12, well outside the 5 %.
        const double expectedStep = c.wander * std::sqrt(2 * (1 - c.coefficient));
        QVERIFY2(std::abs(std::sqrt(step2 / (n - 1)) - expectedStep) < 0.05 * expectedStep, qPrintable(seen));
    }
    SlaveFirmware fw;
    QCOMPARE(fw.control("set wander 0.5"), QString("OK"));
    QCOMPARE(fw.control("set wander-coefficient 0.95"), QString("OK"));
    QCOMPARE(fw.beaker().wanderCoefficient(), 0.95);
    // The coefficient must be at least 0 and below 1: at 1 the wander would forget nothing and
    // have no stationary size. A refused value leaves the 0.95 in force.
    QVERIFY(fw.control("set wander-coefficient 1").startsWith("ERR"));
    QVERIFY(fw.control("set wander-coefficient -0.1").startsWith("ERR"));
    QCOMPARE(fw.beaker().wanderCoefficient(), 0.95);
}

// One refusal of each kind: a model that does not exist, a parameter the model does not have, a
// volume of 0 and a buffer that is in no group.
void TestSlaveSim::unknownModelsAreRefused()
{
    BeakerModel b;
    QString error;
    QVERIFY(!b.setModel("soup", {}, &error));
    QVERIFY(!b.setModel("flat", {{"ph", 3}}, &error));
    QVERIFY(error.contains("unknown parameter"));
    QVERIFY(!b.setModel("acid-base", {{"v0", 0}}, &error));
    QVERIFY(!b.setModel("buffer", {{"nominal", 5}}, &error));
    // The refused calls for "acid-base" and "buffer" have not replaced the model.
    QCOMPARE(b.model(), QString("flat"));
}

// Drives the burette by hand: each call carries its own time in ms and advance() moves the model
// to that time, so nothing waits. Position 2 is full, 0 empty and 1 anything between; 10 mL in 20
// s make 500 uL per second.
void TestSlaveSim::buretteMotions()
{
    BuretteModel b; // 10 mL, 20 s per burette, 10 s per stroke
    QCOMPARE(b.position(), 2);
    QCOMPARE(b.dose(0, 11000), QString("OOR"));
    QCOMPARE(b.dose(0, -1), QString("OOR"));
    QCOMPARE(b.done(), 0);
    // A dose of 0 is accepted and done at once, unlike the two refused before it, which leave done
    // at 0.
    QCOMPARE(b.dose(0, 0), QString());
    QCOMPARE(b.done(), 1);
    // Accepting a dose clears done, and a second one during the motion is refused with CIP.
    QCOMPARE(b.dose(0, 1000), QString()); // 2 s
    QCOMPARE(b.done(), 0);
    QCOMPARE(b.dose(500, 100), QString("CIP"));
    b.advance(1000);
    QVERIFY(b.busy());
    QCOMPARE(b.position(), 1);
    QCOMPARE(b.takeDosed(), 500.0); // titrant enters progressively
    b.advance(2000);
    QVERIFY(!b.busy());
    QCOMPARE(b.done(), 1);
    QCOMPARE(b.content(), 9000.0);
    // takeDosed() hands out what has entered since it was last called: 500 uL at half time and the
    // other 500 now, not 1000.
    QCOMPARE(b.takeDosed(), 500.0);
    // 1000 uL are missing, so the refill lasts 1 s: still busy at 2999 ms, full at 3000.
    b.home(2000); // a tenth of a stroke: 1 s
    b.advance(2999);
    QVERIFY(b.busy());
    b.advance(3000);
    QCOMPARE(b.position(), 2);
    b.home(3000); // already there: still a short motion
    QVERIFY(b.busy());
    b.advance(3100);
    QVERIFY(!b.busy());
    // A full stroke takes 10 s, from 3100 to 13100 ms, and the whole content counts as waste.
    b.empty(3100);
    b.advance(13100);
    QCOMPARE(b.position(), 0);
    QCOMPARE(b.wasteTotal(), 10000.0);
    BuretteModel fast;
    fast.setTimeScale(10);
    fast.setUnhomed(true);
    QCOMPARE(fast.position(), 1); // unknown until the first homing
    fast.dose(0, 10000);
    // Ten times faster, 10 mL take 2 s instead of 20.
    fast.advance(2000);
    QCOMPARE(fast.done(), 1);
    fast.setCapacityMl(20);
    QCOMPARE(fast.capacityMl(), 20);
    // The stroke takes 1 s at this speed for 20 mL too: its time does not grow with the size of
    // the burette.
    fast.home(2000);
    fast.advance(3000);
    QCOMPARE(fast.content(), 20000.0);
    QCOMPARE(fast.position(), 2);
}

// 4000 uL would take 8 s; the stop at 2 s leaves 1000 uL in the beaker and goes straight on to the
// refill, which is over well before 4000 ms. done stays 0 to the end, so an aborted dose cannot be
// taken for a finished one.
void TestSlaveSim::stopAbortsADose()
{
    BuretteModel b;
    b.dose(0, 4000); // 8 s
    b.stopAndHome(2000);
    QCOMPARE(b.done(), 0);
    QCOMPARE(b.takeDosed(), 1000.0);
    QVERIFY(b.busy());
    b.advance(4000);
    QCOMPARE(b.position(), 2);
    QCOMPARE(b.done(), 0);
}

// Returns what the firmware puts out while it receives the command, joined into one string. An
// answer that comes later, such as the second half of a split one, is not in it; a test of those
// keeps a spy of its own.
QByteArray TestSlaveSim::exchange(SlaveFirmware &fw, const QByteArray &command)
{
    QSignalSpy out(&fw, &SlaveFirmware::output);
    fw.receive(command);
    QByteArray all;
    for (const auto &args : out)
        all += args.at(0).toByteArray();
    return all;
}

// Commands that set something are silent when they succeed, so a row with a setting and a query
// expects the query's answer alone. A value outside the range gives OOR, a missing or malformed
// number CE and an unknown keyword NSC. Commands end with CR LF, answers with CR.
void TestSlaveSim::protocolAnswers_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("identity") << QByteArray("SYSTEM\r\n") << QByteArray("SYSTEM VSLAVE 2 1.23 0 0 0 VT2026000417\r");
    QTest::newRow("burette at rest") << QByteArray("BBG\r\n") << QByteArray("BBG 0 2\r");
    QTest::newRow("burette size") << QByteArray("BSS 20\r\nBSG\r\n") << QByteArray("BSG 20\r");
    QTest::newRow("size out of range") << QByteArray("BSS 0\r\n") << QByteArray("BSS ERROR OOR\r");
    QTest::newRow("stirrer") << QByteArray("SSS 4\r\nSSG\r\n") << QByteArray("SSG 4\r");
    QTest::newRow("stirrer out of range") << QByteArray("SSS 6\r\n") << QByteArray("SSS ERROR OOR\r");
    QTest::newRow("backlight") << QByteArray("BLS 7\r\nBLG\r\n") << QByteArray("BLG 7\r");
    QTest::newRow("valve") << QByteArray("VS 1\r\nVG\r\n") << QByteArray("VG 1\r");
    // One more than the 10000 uL a full burette holds.
    QTest::newRow("dose beyond content") << QByteArray("BDS 10001\r\n") << QByteArray("BDS ERROR OOR\r");
    QTest::newRow("negative dose") << QByteArray("BDS -5\r\n") << QByteArray("BDS ERROR OOR\r");
    QTest::newRow("dose without volume") << QByteArray("BDS\r\n") << QByteArray("BDS ERROR CE\r");
    QTest::newRow("dose not a number") << QByteArray("BDS 1.5\r\n") << QByteArray("BDS ERROR CE\r");
    QTest::newRow("dose") << QByteArray("BDS 100\r\n") << QByteArray();
    QTest::newRow("unknown") << QByteArray("HELLO\r\n") << QByteArray("HELLO ERROR NSC\r");
    QTest::newRow("lower case") << QByteArray("mg\r\n") << QByteArray("mg ERROR NSC\r");
    QTest::newRow("in order") << QByteArray("BSG\r\nBBG\r\nXX\r\n") << QByteArray("BSG 10\rBBG 0 2\rXX ERROR NSC\r");
    // Without its line end the command is only kept, not answered.
    QTest::newRow("split over reads") << QByteArray("BB") << QByteArray();
    // The over-long line is dropped without an answer, and the command after it must still be read
    // properly.
    QTest::newRow("over-long") << QByteArray(400, 'B') + "\r\nBSG\r\n" << QByteArray("BSG 10\r");
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n\n") << QByteArray();
}

void TestSlaveSim::protocolAnswers()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    SlaveFirmware fw;
    QCOMPARE(exchange(fw, command), answer);
}

// Reads the MG record field by field. A record has 11 fields separated by spaces, and the CR stays
// on the last one, which is why that is compared with "0\r".
void TestSlaveSim::probeRecords()
{
    SlaveFirmware fw;
    QCOMPARE(fw.control("model flat mv=25"), QString("OK"));
    fw.receive("BB");
    QCOMPARE(exchange(fw, "G\r\n"), QByteArray("BBG 0 2\r"));
    qint64 last = -1;
    for (int i = 0; i < 5; ++i) {
        const QList<QByteArray> f = exchange(fw, "MG\r\n").split(' ');
        QCOMPARE(f.size(), 11);
        QCOMPARE(f.at(0), QByteArray("MG"));
        QCOMPARE(f.at(1), QByteArray("25.000"));
        QCOMPARE(f.at(2), QByteArray("25.00"));
        // The polls follow each other without a pause, yet no two records may carry the same time.
        QVERIFY(f.at(4).toLongLong() > last); // strictly increasing time stamps
        last = f.at(4).toLongLong();
        QCOMPARE(f.at(7), f.at(1));
        QCOMPARE(f.at(10), QByteArray("0\r"));
    }
    // Without a temperature probe the record still has its temperature field, now with 125.00 in
    // it.
    QCOMPARE(fw.control("set probe absent"), QString("OK"));
    QCOMPARE(exchange(fw, "MG\r\n").split(' ').at(2), QByteArray("125.00"));
    // Done after a dose, until the next dose command.
    fw.burette().setTimeScale(1000);
    exchange(fw, "BDS 10\r\n");
    QTest::qWait(20);
    QCOMPARE(exchange(fw, "MG\r\n").split(' ').at(5), QByteArray("1"));
    // 20000 uL are more than the burette holds, so this dose is refused; it clears the flag all
    // the same.
    exchange(fw, "BDS 20000\r\n");
    QCOMPARE(exchange(fw, "MG\r\n").split(' ').at(5), QByteArray("0"));
}

// The clock of the probe records set near the top of a 32-bit range goes on across it as the
// print asks (signed, unsigned or as counted), and counts from 0 again after a restart.
void TestSlaveSim::printedClock_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<qint64>("first");      // the first stamp no lower than this
    QTest::addColumn<qint64>("afterLow");   // past the top: a stamp from here ...
    QTest::addColumn<qint64>("afterHigh");  // ... to here
    // The clock starts 48 counts below 2^31, so the crossing comes soon after the start. The
    // signed print then goes on from -2147483648; the windows of all rows are more than 80000
    // counts wide, to leave room for a slow machine.
    QTest::newRow("signed across 2^31") << "clock 2147483600 signed" << qint64(2147483600)
                                        << qint64(-2147483648LL) << qint64(-2147400000LL);
    QTest::newRow("unsigned across 2^31") << "clock 2147483600 unsigned" << qint64(2147483600)
                                          << qint64(2147483648LL) << qint64(2147600000LL);
    // 96 counts below 2^32: the unsigned print begins again at 0, while the counted one in the
    // next row goes on to 4294967296 and above.
    QTest::newRow("unsigned across 2^32") << "clock 4294967200 unsigned" << qint64(4294967200LL) << qint64(0)
                                          << qint64(100000);
    QTest::newRow("counted across 2^32") << "clock 4294967200 counted" << qint64(4294967200LL)
                                         << qint64(4294967296LL) << qint64(4295100000LL);
}

void TestSlaveSim::printedClock()
{
    QFETCH(QString, control);
    QFETCH(qint64, first);
    QFETCH(qint64, afterLow);
    QFETCH(qint64, afterHigh);
    SlaveFirmware fw;
    QCOMPARE(fw.control("model flat mv=25"), QString("OK"));
    QVERIFY(fw.control(control).startsWith("OK clock="));
    auto stamp = [&fw] { return exchange(fw, "MG\r\n").split(' ').at(4).toLongLong(); };
    QVERIFY(stamp() >= first);
    // Each try takes one stamp and checks both limits against it; calling stamp() once per limit
    // would compare two different records.
    QTRY_VERIFY([&] {
        const qint64 t = stamp();
        return t >= afterLow && t <= afterHigh;
    }());
    QCOMPARE(fw.control("restart keep-line 0"), QString("OK"));
    QVERIFY(stamp() < 1000);
    // The third word of the control line is the way of printing, such as "signed". It outlasts the
    // restart, although the count does not.
    QVERIFY(fw.control("clock").endsWith(control.section(' ', 2)));
    QVERIFY(fw.control("clock soon").startsWith("ERR"));
}

// Goes through the faults a test can order on the control line, each followed by the answer it
// spoils. An ordered error or a shortened answer spoils one answer; "mute" lasts until it is
// switched off.
void TestSlaveSim::faults()
{
    SlaveFirmware fw;
    QCOMPARE(fw.control("fault error BBG NA"), QString("OK"));
    QCOMPARE(exchange(fw, "BBG\r\n"), QByteArray("BBG ERROR NA\r"));
    QCOMPARE(exchange(fw, "BBG\r\n"), QByteArray("BBG 0 2\r")); // one answer only
    QCOMPARE(fw.control("fault short SYSTEM"), QString("OK"));
    QCOMPARE(exchange(fw, "SYSTEM\r\n"), QByteArray("SYSTEM VSLAVE 2\r"));
    QCOMPARE(fw.control("fault mute on"), QString("OK"));
    QCOMPARE(exchange(fw, "BBG\r\n"), QByteArray());
    QCOMPARE(fw.control("fault mute off"), QString("OK"));
    QCOMPARE(fw.control("fault inject MG\\s1\\x00\\r"), QString("OK"));

    QCOMPARE(fw.control("set split-delay 30"), QString("OK"));
    QCOMPARE(fw.control("fault split 1"), QString("OK"));
    QSignalSpy out(&fw, &SlaveFirmware::output);
    // Two commands in one go. The first half of the first answer comes at once, the rest after the
    // delay, and the second answer has to wait behind it, or it would land in the middle of the
    // first.
    fw.receive("BSG\r\nBBG\r\n");
    QCOMPARE(out.count(), 1);
    QCOMPARE(out.at(0).at(0).toByteArray(), QByteArray("BSG"));
    QTRY_COMPARE(out.count(), 3); // the second half, then the answer queued behind it
    QCOMPARE(out.at(1).at(0).toByteArray(), QByteArray(" 10\r"));
    QCOMPARE(out.at(2).at(0).toByteArray(), QByteArray("BBG 0 2\r"));

    // A fresh spy, so that its entries count from 0 without the three answers above.
    QSignalSpy raw(&fw, &SlaveFirmware::output);
    QCOMPARE(fw.control("fault garbage 64"), QString("OK"));
    QCOMPARE(raw.at(0).at(0).toByteArray().size(), 64);
    QCOMPARE(fw.control("fault longline 5000"), QString("OK"));
    QCOMPARE(raw.at(1).at(0).toByteArray().size(), 5001);
    // The length is given because the expected bytes end in a NUL, at which a plain string would
    // be cut off: a, space, b, CR, LF, A and NUL are 7.
    QCOMPARE(SlaveFirmware::unescape("a\\sb\\r\\n\\x41\\0"), QByteArray("a b\r\nA\0", 7));
    QCOMPARE(SlaveFirmware::escape(QByteArray("A\r\n\x01", 4)), QString("A\\r\\n\\x01"));
    QVERIFY(fw.control("fault nonsense").startsWith("ERR"));
    QVERIFY(fw.control("set temperature warm").startsWith("ERR"));
    QVERIFY(fw.control("model ph ph=abc").startsWith("ERR"));
}

// During a silence the firmware neither answers nor takes in commands, so a dose sent then is not
// made up for later. The dosed volume in the state line proves it: it goes 0, 200, 300, without
// the 500 uL of the first dose.
void TestSlaveSim::silenceLosesCommandsToo()
{
    SlaveFirmware fw;
    fw.burette().setTimeScale(100);
    QCOMPARE(fw.control("fault silence on"), QString("OK"));
    QCOMPARE(exchange(fw, "MG\r\n"), QByteArray());
    QCOMPARE(exchange(fw, "BDS 500\r\n"), QByteArray());
    QCOMPARE(fw.control("fault silence off"), QString("OK"));
    // The dose sent during the silence never reached the firmware.
    QCOMPARE(exchange(fw, "BBG\r\n"), QByteArray("BBG 0 2\r"));
    QVERIFY(fw.control("state").contains(" dosed_ul=0.0 "));

    // A timed silence ends by itself; a motion started before it goes on through it.
    QCOMPARE(exchange(fw, "BDS 200\r\n"), QByteArray());
    // At a hundredfold speed the 200 uL take 4 ms, so the motion ends within the 300 ms of
    // silence.
    QCOMPARE(fw.control("fault silence 300"), QString("OK"));
    QVERIFY(fw.control("state").contains(" silent=1 "));
    QCOMPARE(exchange(fw, "MG\r\n"), QByteArray());
    QTRY_VERIFY(fw.control("state").contains(" silent=0 "));
    QVERIFY(exchange(fw, "MG\r\n").startsWith("MG "));
    QTRY_VERIFY(fw.control("state").contains(" dosed_ul=200.0 "));
    QVERIFY(fw.control("fault silence soon").startsWith("ERR"));

    // Commands of one keyword lost on the way, as many as asked; the others are read.
    QCOMPARE(fw.control("fault lose BDS 2"), QString("OK"));
    // The dose is lost but BBG is answered: at rest (0), and between the ends (1) because 200 uL
    // are gone from the burette.
    QCOMPARE(exchange(fw, "BDS 100\r\nBBG\r\n"), QByteArray("BBG 0 1\r"));
    // The first dose here is the second to be lost, the other one runs: BBG reports motion, and
    // the total grows by 100 uL, not 300.
    QCOMPARE(exchange(fw, "BDS 100\r\nBDS 100\r\nBBG\r\n"), QByteArray("BBG 1 1\r"));
    QTRY_VERIFY(fw.control("state").contains(" dosed_ul=300.0 "));
    QVERIFY(fw.control("fault lose BDS none").startsWith("ERR"));
}

void TestSlaveSim::refusedMotions_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("dose") << QByteArray("BDS 500") << "fault refuse BDS OOR" << QByteArray("BDS ERROR OOR\r");
    // With no code given, the refusal answers NA.
    QTest::newRow("rinse stroke") << QByteArray("BES") << "fault refuse BES" << QByteArray("BES ERROR NA\r");
    QTest::newRow("refill") << QByteArray("BHS") << "fault refuse BHS CIP" << QByteArray("BHS ERROR CIP\r");
}

void TestSlaveSim::refusedMotions()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, fault);
    QFETCH(QByteArray, answer);
    SlaveFirmware fw;
    QCOMPARE(fw.control(fault), QString("OK"));
    QCOMPARE(exchange(fw, command + "\r\n"), answer);
    // Not carried out: nothing moves, a dose is not done.
    QCOMPARE(exchange(fw, "BBG\r\n"), QByteArray("BBG 0 2\r"));
    QVERIFY(fw.control("state").contains(" done=0 "));
    // One command only: the next one is carried out.
    QCOMPARE(exchange(fw, command + "\r\n"), QByteArray());
    // Only the motion flag is compared, since the position after it depends on which command is
    // under way.
    QCOMPARE(exchange(fw, "BBG\r\n").left(5), QByteArray("BBG 1"));
    // Only motions can be refused this way; MG moves nothing.
    QVERIFY(fw.control("fault refuse MG").startsWith("ERR"));
}

// The program's clock options: the count it starts from and how it prints it; a wrong value
// stops it with a message.
void TestSlaveSim::clockFromTheCommandLine()
{
    SandboxFixture sandbox;
    SlaveSimHarness sim(sandbox.root());
    // The start is 296 counts below 2^32, so the clock may have begun again at 0 by the time it is
    // asked for.
    QVERIFY(sim.start({"--model", "flat mv=1", "--clock-start", "4294967000", "--clock-print", "unsigned"}));
    const QString reply = sim.control("clock");
    QVERIFY2(reply.startsWith("OK clock=") && reply.endsWith(" print=unsigned"), qPrintable(reply));
    // From "OK clock=123 print=unsigned" the part after the first "=" is "123 print", and its
    // first word is the number.
    const qint64 count = reply.section('=', 1, 1).section(' ', 0, 0).toLongLong();
    QVERIFY2(count >= 4294967000LL || count < 60000, qPrintable(reply)); // or already past the top
    sim.stop();
    QProcess wrong;
    wrong.start(QStringLiteral(VANTREL_SLAVE_SIM), {"--root", sandbox.root(), "--clock-print", "hex"});
    // A program that accepted the value would keep running, and the wait would fail here.
    QVERIFY(wrong.waitForFinished(20000));
    QVERIFY(wrong.exitCode() != 0);
    QVERIFY(wrong.readAllStandardError().contains("--clock-print"));
}

void TestSlaveSim::disturbancesFromTheCommandLine()
{
    SandboxFixture sandbox;
    {
        SlaveSimHarness sim(sandbox.root());
        QVERIFY(sim.start({"--model", "flat mv=1", "--wander", "0.5", "--wander-coefficient", "0.9", "--excursion",
                           "mv=-10 ml=2 doses=2"}));
        QCOMPARE(sim.control("ping"), QString("OK"));
        sim.stop();
    }
    // Pairs of arguments and the text that stderr must contain, so that the message names the
    // option at fault. An excursion without a volume or a time is refused here as on the control
    // line.
    const QList<QPair<QStringList, QByteArray>> wrong = {
        {{"--wander", "x"}, "--wander"},
        {{"--wander-coefficient", "1"}, "--wander-coefficient"},
        {{"--excursion", "mv=-10"}, "--excursion"},
        {{"--excursion", "mv=-10 ml=2 doses=0"}, "--excursion"}};
    for (const auto &w : wrong) {
        QProcess sim;
        sim.start(QStringLiteral(VANTREL_SLAVE_SIM), QStringList{"--root", sandbox.root()} + w.first);
        QVERIFY(sim.waitForFinished(20000));
        QVERIFY2(sim.exitCode() != 0, qPrintable(w.first.join(' ')));
        QVERIFY2(sim.readAllStandardError().contains(w.second), qPrintable(w.first.join(' ')));
    }
}

void TestSlaveSim::restartOnTheSameRoot()
{
    // The firmware comes back in its power-up state.
    SlaveFirmware fw;
    // None of these is a power-up value, so that the state after the restart shows each of them
    // put back.
    QCOMPARE(exchange(fw, "SSS 3\r\nBLS 7\r\nBSS 20\r\n"), QByteArray());
    QCOMPARE(fw.control("fault silence on"), QString("OK"));
    QSignalSpy restarted(&fw, &SlaveFirmware::restartRequested);
    QCOMPARE(fw.control("restart 250"), QString("OK"));
    // The firmware itself only announces how long the line is to be gone; taking the line away is
    // up to the program that runs it, tested further down.
    QCOMPARE(restarted.count(), 1);
    QCOMPARE(restarted.at(0).at(0).toInt(), 250);
    const QString state = fw.control("state");
    // Position 1, not the 2 of a newly made firmware: after a power-up the burette's place is
    // unknown until it is homed.
    QVERIFY2(state.contains(" position=1 ") && state.contains(" stir=0 ") && state.contains(" backlight=0 ")
                 && state.contains(" capacity_ml=10 ") && state.contains(" silent=0 "),
             qPrintable(state));
    QVERIFY(fw.now() < 1000);
    QVERIFY(fw.control("restart -1").startsWith("ERR"));

    // The program's line goes away and comes back on the same path.
    SandboxFixture sandbox;
    SlaveSimHarness sim(sandbox.root());
    QVERIFY(sim.start({"--model", "flat mv=12.5", "--time-scale", "50"}));
    QCOMPARE(sim.control("restart 300"), QString("OK"));
    QVERIFY(!QFileInfo::exists(sim.devicePath()));
    // exists() follows the link, so the two checks together ask for a link that leads to a
    // terminal which is really there.
    QTRY_VERIFY(QFileInfo(sim.devicePath()).isSymLink() && QFileInfo(sim.devicePath()).exists());
    QCOMPARE(sim.state("position"), QString("1"));
    sim.stop();
}

void TestSlaveSim::programOnAPseudoTerminal()
{
    SandboxFixture sandbox;
    SlaveSimHarness sim(sandbox.root());
    QVERIFY(sim.start({"--model", "flat mv=12.5", "--time-scale", "50"}));
    QVERIFY(QFileInfo(sim.devicePath()).isSymLink());

    const int fd = ::open(sim.devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(fd >= 0);
    termios tio;
    // Without raw mode the terminal would turn the CR of an answer into a newline and echo bytes
    // back to the simulator.
    tcgetattr(fd, &tio);
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
    // Writes a command and reads until the CR that ends an answer. The reply may come in several
    // pieces; a command without one returns empty after poll() has waited 1 s.
    auto ask = [fd](const QByteArray &command) {
        [[maybe_unused]] const ssize_t w = ::write(fd, command.constData(), size_t(command.size()));
        QByteArray reply;
        pollfd p{fd, POLLIN, 0};
        while (!reply.endsWith('\r') && ::poll(&p, 1, 1000) > 0) {
            char buf[256];
            const ssize_t n = ::read(fd, buf, sizeof(buf));
            if (n <= 0)
                break;
            reply.append(buf, int(n));
        }
        return reply;
    };
    QCOMPARE(ask("SYSTEM\r\n"), QByteArray("SYSTEM VSLAVE 2 1.23 0 0 0 VT2026000417\r"));
    QVERIFY(ask("MG\r\n").startsWith("MG 12.500 25.00 0.01 "));
    QCOMPARE(ask("BDS 500\r\n"), QByteArray()); // no answer
    // 500 uL take 1 s, or 20 ms at the time scale of 50.
    QTRY_COMPARE(sim.state("done"), QString("1"));
    QCOMPARE(sim.state("dosed_ul"), QString("500.0"));
    ::close(fd);

    // The transcript holds every command and answer with its time.
    const QList<SlaveSimHarness::Line> lines = sim.transcript();
    QStringList rx, tx;
    for (const auto &l : lines) {
        if (l.kind == "RX")
            rx << l.text;
        if (l.kind == "TX")
            tx << l.text;
    }
    QCOMPARE(rx.mid(0, 3), QStringList({"SYSTEM", "MG", "BDS 500"}));
    // The transcript is escaped text: the CR shows as a backslash and an r.
    QVERIFY(tx.at(0).endsWith("\\r"));
    for (int i = 1; i < lines.size(); ++i)
        QVERIFY(lines.at(i).ms >= lines.at(i - 1).ms);

    // The program is also its own control client.
    QProcess client;
    client.start(VANTREL_SLAVE_SIM, {"--root", sandbox.root(), "--control", "set temperature 30"});
    QVERIFY(client.waitForFinished(5000));
    QCOMPARE(client.exitCode(), 0);
    QCOMPARE(client.readAllStandardOutput().trimmed(), QByteArray("OK"));
    client.start(VANTREL_SLAVE_SIM, {"--root", sandbox.root(), "--control", "bogus"});
    QVERIFY(client.waitForFinished(5000));
    // 2 stands for a command the simulator refused, against 0 for one it carried out, so a script
    // can tell them apart.
    QCOMPARE(client.exitCode(), 2);
    // The running simulator has taken the value from the client, and the bogus command has not
    // disturbed it.
    QCOMPARE(sim.state("temperature"), QString("30.00"));

    sim.stop();
    QVERIFY(!QFileInfo::exists(sim.devicePath())); // the link goes with the program
    QVERIFY(!QFileInfo::exists(sim.socketPath()));
}

// Runs the tests under a QCoreApplication: timers, child processes and waits get an event loop
// without a display.
QTEST_GUILESS_MAIN(TestSlaveSim)
#include "tst_slavesim.moc"
