#include "firfilter.h"
#include "knownadditionfit.h"
#include "processcontroltables.h"
#include "volumetricmath.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

namespace {
// A plain point series for the curve arithmetic.
class Series : public PointSeries
{
public:
    Series() = default;
    Series(double from, double step, int n, const std::function<double(double)> &e)
    {
        for (int i = 0; i < n; ++i)
            add(from + i * step, e(from + i * step));
    }
    void add(double x, double y) { m_points.push_back({x, y}); }
    int size() const override { return int(m_points.size()); }
    bool getPointXY(int i, double &x, double &y) const override
    {
        if (i < 0 || i >= size()) {
            x = y = -1.0;
            return false;
        }
        x = m_points[size_t(i)].first;
        y = m_points[size_t(i)].second;
        return true;
    }

private:
    std::vector<std::pair<double, double>> m_points;
};
} // namespace

class TestCurveMaths : public QObject
{
    Q_OBJECT
private slots:
    void firFilter()
    {
        const double half[2] = {0.5, 0.5};
        FirFilter f(1, half);
        QCOMPARE(f.filter(4.0), 2.0); // the missing sample counts as 0
        QCOMPARE(f.filter(6.0), 5.0);
        QCOMPARE(f.filter(10.0), 8.0);

        // Coefficient 0 weights the oldest sample.
        const double ramp[3] = {1.0, 10.0, 100.0};
        FirFilter g(2, ramp);
        g.filter(1.0);
        g.filter(2.0);
        QCOMPARE(g.filter(3.0), 1.0 * 1 + 2.0 * 10 + 3.0 * 100);
        QCOMPARE(g.filter(4.0), 2.0 * 1 + 3.0 * 10 + 4.0 * 100);

        const double store[4] = {-0.003058780395146781, 0.5030587803951466, 0.5030587803951468,
                                 -0.003058780395146781};
        FirFilter t(3, store);
        t.fill(250.0);
        QVERIFY(std::fabs(t.filter(250.0) - 250.0) < 1e-12);
    }

    void polynomials()
    {
        QCOMPARE(VolumetricMath::derivativeCoefficients({7.0}), VolumetricMath::Coefficients({0.0}));
        const VolumetricMath::Coefficients c{1.0, 2.0, 3.0, 4.0};
        QCOMPARE(VolumetricMath::derivativeCoefficients(c), VolumetricMath::Coefficients({2.0, 6.0, 12.0, 0.0}));
        QCOMPARE(VolumetricMath::derivativeCoefficients(VolumetricMath::derivativeCoefficients(c)),
                 VolumetricMath::Coefficients({6.0, 24.0, 0.0, 0.0}));
        QCOMPARE(VolumetricMath::evaluatePolynomial(c, 2.0), 1.0 + 4.0 + 12.0 + 32.0);
    }

    void fits()
    {
        // Volumes in µL, fits in mL.
        const Series line(0, 100, 5, [](double v) { return 20.0 + 0.3 * v; });
        const auto l = VolumetricMath::fitLine(line, 1);
        QVERIFY(std::fabs(l[0] - 20.0) < 1e-9 && std::fabs(l[1] - 300.0) < 1e-9);
        QCOMPARE(VolumetricMath::fitLine(line, 3), VolumetricMath::Coefficients({0.0, 0.0}));
        QCOMPARE(VolumetricMath::fitLine(line, -1), VolumetricMath::Coefficients({0.0, 0.0}));

        auto cubic = [](double v) { const double m = v / 1000; return 5 - 2 * m + 3 * m * m - 0.5 * m * m * m; };
        const Series curve(0, 250, 6, cubic);
        const auto c4 = VolumetricMath::fitCubic4(curve, 2);
        const auto c5 = VolumetricMath::fitCubic5(curve, 1);
        const VolumetricMath::Coefficients expected{5, -2, 3, -0.5};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(std::fabs(c4[i] - expected[i]) < 1e-8);
            QVERIFY(std::fabs(c5[i] - expected[i]) < 1e-8);
        }
        QCOMPARE(VolumetricMath::fitCubic4(curve, 3), VolumetricMath::Coefficients(4, 0.0));
        QCOMPARE(VolumetricMath::fitCubic5(curve, 2), VolumetricMath::Coefficients(4, 0.0));
    }

    // The inflection of the least-squares cubic: exact on a cubic, also over 1 uL steps at 19 mL
    // (a fit on the volumes themselves loses it there); none outside the points, or on fewer than
    // five.
    void cubicInflection()
    {
        double volume = 0.0;
        auto cubic = [](double v) { const double u = (v - 19012.5) / 1000; return 300 * u - 400 * u * u * u; };
        const Series fine(19000, 1, 30, cubic);
        QVERIFY(VolumetricMath::cubicInflection(fine, 0, 29, volume));
        QVERIFY2(std::fabs(volume - 19012.5) < 1e-3, qPrintable(QString::number(volume, 'f', 4)));
        QVERIFY(VolumetricMath::cubicInflection(fine, 10, 16, volume));
        QVERIFY2(std::fabs(volume - 19012.5) < 1e-3, qPrintable(QString::number(volume, 'f', 4)));
        QVERIFY(!VolumetricMath::cubicInflection(fine, 0, 10, volume)); // 19012.5 lies past point 10
        QVERIFY(!VolumetricMath::cubicInflection(fine, 0, 3, volume));
        QVERIFY(!VolumetricMath::cubicInflection(fine, 25, 30, volume));
        const Series line(0, 100, 8, [](double v) { return 3 * v; });
        QVERIFY(!VolumetricMath::cubicInflection(line, 0, 7, volume));
    }

    void volumeAtSignal_data()
    {
        QTest::addColumn<double>("slope");   // mV per µL
        QTest::addColumn<double>("target");  // mV
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("volume");  // µL
        QTest::newRow("rising, inside") << 0.25 << 162.3 << true << (162.3 - 100) / 0.25;
        QTest::newRow("falling, inside") << -0.25 << 37.7 << true << (100 - 37.7) / 0.25;
        QTest::newRow("first pair, linear fallback") << 0.25 << 110.0 << true << 40.0;
        QTest::newRow("below every point") << 0.25 << 50.0 << false << 0.0;
        QTest::newRow("above every point") << 0.25 << 1000.0 << false << 0.0;
    }
    void volumeAtSignal()
    {
        QFETCH(double, slope);
        QFETCH(double, target);
        QFETCH(bool, found);
        QFETCH(double, volume);
        const Series line(0, 50, 20, [slope](double v) { return 100 + slope * v; });
        double result = -1;
        QCOMPARE(VolumetricMath::volumeAtSignal(line, target, result), found);
        if (found)
            QVERIFY2(std::fabs(result - volume) <= 0.1, qPrintable(QString::number(result)));
    }

    void volumeAtSignalOnACurve()
    {
        // The cubic search resolves a curved bracket to 0.1 µL.
        auto e = [](double v) { return 100 + 300 * std::tanh((v - 1010) / 120); };
        const Series curve(0, 50, 40, e);
        double result = 0;
        QVERIFY(VolumetricMath::volumeAtSignal(curve, e(930.0), result));
        QVERIFY2(std::fabs(result - 930.0) < 1.0, qPrintable(QString::number(result)));
        QVERIFY(VolumetricMath::volumeAtSignalLinear(curve, e(930.0), result));
        QVERIFY(std::fabs(result - 930.0) < 10.0);
    }

    void processControlTables()
    {
        ProcessControlTables t;
        using namespace ElectrodeKind;
        // Routine, pH.
        QCOMPARE(t.m_baseDoseTable.lookup(PH, 0), 100);
        QCOMPARE(t.m_stabilityCriteriaTable.lookupFloat(PH, 0), 0.133f);
        QCOMPARE(t.m_tMinTable.lookup(PH, 0), 2000);
        QCOMPARE(t.m_tMaxTable.lookup(PH, 0), 8000);
        QCOMPARE(t.m_preDoseTMinTable.lookup(PH, 0), 3000);
        QCOMPARE(t.m_preDoseTMaxTable.lookup(PH, 0), 25000);
        // Careful, divalent: own row, monovalent row, pH row.
        QCOMPARE(t.m_stabilityCriteriaTable.lookupFloat(IseDivalent, 2), 0.0415f);
        QCOMPARE(t.m_deltaETable.lookupFloat(IseDivalent, 2), 3.0f);
        QCOMPARE(t.m_deltaVmaxTable.lookup(IseDivalent, 2), 200);
        QCOMPARE(t.m_deltaVminTable.lookup(IseDivalent, 2), 5);
        // A single Routine entry answers every mode.
        QCOMPARE(t.m_tMinTable.lookup(PH, 2), 2000);
        QCOMPARE(t.m_firstDoseTable.lookup(PH, 3), 10);
        // User Defined, redox: ΔE into the redox row, stability into the pH row.
        t.m_deltaETable.setUserDefinedFloat(Redox, 12.5f);
        t.m_stabilityCriteriaTable.setUserDefinedFloat(Redox, 6.0f / 60);
        QCOMPARE(t.m_deltaETable.lookupFloat(Redox, 3), 12.5f);
        QCOMPARE(t.m_deltaETable.lookupFloat(PH, 3), 10.0f);
        QCOMPARE(t.m_stabilityCriteriaTable.lookupFloat(PH, 3), 0.1f);
        QVERIFY(!t.m_stabilityCriteriaTable.hasRow(Redox));
        // Tables are per object.
        ProcessControlTables other;
        QCOMPARE(other.m_deltaETable.lookupFloat(Redox, 3), 10.0f);
        // A known-addition table asked for a pH electrode answers from its first row instead of
        // failing the run.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no row for electrode kind 0"));
        QCOMPARE(t.m_mkaTMinTable.lookup(PH, 0), 15000);
    }

    void knownAdditionRecoversItsModel()
    {
        KnownAdditionModel model;
        model.sampleVolume = 50;
        model.standardConcentration = 0.1;
        Eigen::MatrixXd volumes(4, 1);
        volumes << 0, 0.3, 0.9, 1.8;
        const Eigen::Vector3d truth(0.002, 150, 57);
        const Eigen::VectorXd potentials = model.evaluate(truth, volumes);
        Eigen::VectorXd p = Eigen::Vector3d(0.0015, 140, 59.2);
        const Eigen::Vector3d lower(1e-9, -1024, 50), upper(2.0, 1024, 60);
        FitOptions options;
        QCOMPARE(fitKnownAddition(options, model, volumes, potentials, p, lower, upper), 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(std::fabs(p(i) - truth(i)) <= 1e-6 * std::fabs(truth(i)), qPrintable(QString::number(p(i), 'g', 12)));

        // Already fitted: no update at all.
        Eigen::VectorXd q = truth;
        QCOMPARE(fitKnownAddition(options, model, volumes, potentials, q, lower, upper), 0);
        QCOMPARE(Eigen::VectorXd(q), Eigen::VectorXd(truth));

        // A start outside the bounds is clamped first; the fixed-slope form has two parameters.
        model.slopeFixed = true;
        model.fixedSlope = 57;
        Eigen::VectorXd two = Eigen::Vector2d(5.0, 140);
        QCOMPARE(fitKnownAddition(options, model, volumes, potentials, two, lower.head(2), upper.head(2)), 0);
        QVERIFY(std::fabs(two(0) - 0.002) < 1e-9 && std::fabs(two(1) - 150) < 1e-6);
    }

    void knownAdditionModelFloors()
    {
        KnownAdditionModel model;
        model.sampleVolume = 50;
        model.standardConcentration = 0.1;
        Eigen::MatrixXd volumes(2, 1);
        volumes << 0, 0.5;
        const Eigen::VectorXd e = model.evaluate(Eigen::Vector3d(-1.0, 100, 59.2), volumes);
        QVERIFY(std::fabs(e(0) - (100 + 59.2 * -9)) < 1e-9); // floor 1e-9
        QVERIFY(std::isfinite(e(1)));
        const Eigen::MatrixXd j = numericalJacobian(FitOptions(), model, Eigen::Vector3d(0.001, 100, 59.2), volumes);
        QCOMPARE(j.rows(), Eigen::Index(2));
        QVERIFY(std::fabs(j(0, 1) - 1.0) < 1e-3); // dE/dE0
    }

    // Three readings of 1 mM in 50 mL (0.1 M standard, E0 100 mV, 59.16 mV per decade) about a
    // millivolt off, as a noisy or not yet settled electrode gives them: three points for three
    // parameters. Undamped Gauss-Newton steps from the single-addition estimate threw the
    // concentration onto its lower bound (1e-9 to 1e-5 M, a residual of 1e4 to 1e5 mV^2). The fit
    // finds the least-squares estimate near the sample's 1 mM from any start value, and nothing
    // in the bounds fits better.
    void knownAdditionFitOfThreeNoisyPoints_data()
    {
        QTest::addColumn<QVector<double>>("volumes");
        QTest::addColumn<QVector<double>>("potentials");
        QTest::newRow("1") << QVector<double>{0, 0.244, 0.640} << QVector<double>{-76.36, -68.42, -56.96};
        QTest::newRow("2") << QVector<double>{0, 0.243, 0.710} << QVector<double>{-77.40, -68.38, -52.61};
        QTest::newRow("3") << QVector<double>{0, 0.163, 0.451} << QVector<double>{-78.56, -72.85, -62.55};
        QTest::newRow("4") << QVector<double>{0, 0.188, 0.737} << QVector<double>{-75.49, -70.39, -56.33};
    }

    void knownAdditionFitOfThreeNoisyPoints()
    {
        QFETCH(QVector<double>, volumes);
        QFETCH(QVector<double>, potentials);
        KnownAdditionModel model;
        model.sampleVolume = 50;
        model.standardConcentration = 0.1;
        Eigen::MatrixXd v(3, 1);
        Eigen::VectorXd e(3);
        for (int i = 0; i < 3; ++i) {
            v(i, 0) = volumes[i];
            e(i) = potentials[i];
        }
        const Eigen::Vector3d lower(1e-9, -1024, 50), upper(2.0, 1024, 60);
        const double r = 50 / (volumes[1] + 50);
        const double single = std::fabs((1 - r) * 0.1 / (std::pow(10.0, (e(1) - e(0)) / 59.2) - r));
        Eigen::VectorXd first;
        for (double start : {single, 1e-9, 1.9}) {
            Eigen::VectorXd p = Eigen::Vector3d(start, e(0) - 59.2 * std::log10(start), 59.2);
            QCOMPARE(fitKnownAddition(FitOptions(), model, v, e, p, lower, upper), int(FitOk));
            QVERIFY2(p(0) > 0.8e-3 && p(0) < 1.35e-3, qPrintable(QString::number(p(0), 'g', 6)));
            if (first.size() == 0)
                first = p;
            for (int k = 0; k < 3; ++k)
                QVERIFY(std::fabs(p(k) - first(k)) <= 1e-7 * std::fabs(first(k)));
        }
        // No point of a fine grid over the bounds (E0 at its best for each) fits better.
        const double ssr = (e - model.evaluate(first, v)).squaredNorm();
        QVERIFY2(ssr < 5.0, qPrintable(QString::number(ssr)));
        for (double u = -9.0; u <= std::log10(2.0); u += 0.005) {
            for (double s = 50.0; s <= 60.0; s += 0.05) {
                Eigen::VectorXd q = Eigen::Vector3d(std::pow(10.0, u), 0.0, s);
                q(1) = (e - model.evaluate(q, v)).mean();
                QVERIFY((e - model.evaluate(q, v)).squaredNorm() >= ssr - 1e-9);
            }
        }
    }

    // Potentials of a sample whose concentration lies outside the fit's bounds (1e-9 to 2 M): the
    // best concentration in the bounds is a bound, which is no estimate of the sample, so the fit
    // says it is undetermined and keeps the start values. Inside, near either bound, it fits.
    // Far below the lower bound the residual still falls towards it in a valley so flat that
    // the search stops just short of the bound (a fit of 1.000e-9 M): with the potentials as the
    // fit's own model gives them (their first reading floored at 1e-9 M), and with additions
    // only (no reading before them, the concentration hardly matters).
    void knownAdditionConcentrationOnItsBound_data()
    {
        QTest::addColumn<double>("sample");      // mol/L, the concentration the potentials come from
        QTest::addColumn<QVector<double>>("volumes");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("floor");       // of the concentration the potentials come from
        QTest::addColumn<bool>("slopeFixed");
        QTest::addColumn<bool>("fits");
        const QVector<double> spread{0, 0.5, 1.0, 2.0, 4.0};
        const QVector<double> even{0, 0.5, 1.0, 1.5, 2.0, 2.5};   // five additions of 0.5 mL
        const QVector<double> additions{0.5, 1.0, 1.5, 2.0, 2.5};
        QTest::newRow("1e-12 M, below the bounds") << 1e-12 << spread << 57.0 << 1e-15 << false << false;
        QTest::newRow("1e-12 M, below the bounds, slope fixed") << 1e-12 << spread << 57.0 << 1e-15 << true << false;
        QTest::newRow("5 M, above the bounds") << 5.0 << spread << 57.0 << 1e-15 << false << false;
        QTest::newRow("5 M, above the bounds, slope fixed") << 5.0 << spread << 57.0 << 1e-15 << true << false;
        QTest::newRow("1e-8 M, inside near the lower bound") << 1e-8 << spread << 57.0 << 1e-15 << false << true;
        QTest::newRow("1.5 M, inside near the upper bound") << 1.5 << spread << 57.0 << 1e-15 << false << true;
        QTest::newRow("1.5 M, inside near the upper bound, slope fixed") << 1.5 << spread << 57.0 << 1e-15 << true << true;
        QTest::newRow("0.5 mL steps: 1e-14 M, far below") << 1e-14 << even << 59.2 << 1e-15 << false << false;
        QTest::newRow("0.5 mL steps: 1e-14 M, far below, floored at 1e-9 M") << 1e-14 << even << 59.2 << 1e-9 << false << false;
        QTest::newRow("0.5 mL steps: 1e-14 M, far below, floored, slope fixed") << 1e-14 << even << 59.2 << 1e-9 << true << false;
        QTest::newRow("0.5 mL steps: 1e-14 M, far below, additions only") << 1e-14 << additions << 59.2 << 1e-15 << false << false;
        QTest::newRow("0.5 mL steps: 1e-9 M, on the bound") << 1e-9 << even << 59.2 << 1e-15 << false << false;
        QTest::newRow("0.5 mL steps: 1.001e-9 M, just inside") << 1.001e-9 << even << 59.2 << 1e-15 << false << true;
        QTest::newRow("0.5 mL steps: 1e-8 M, inside") << 1e-8 << even << 59.2 << 1e-15 << false << true;
        QTest::newRow("0.5 mL steps: 1.9 M, inside near the upper bound") << 1.9 << even << 59.2 << 1e-15 << false << true;
        QTest::newRow("0.5 mL steps: 5 M, above") << 5.0 << even << 59.2 << 1e-15 << false << false;
    }

    void knownAdditionConcentrationOnItsBound()
    {
        QFETCH(double, sample);
        QFETCH(QVector<double>, volumes);
        QFETCH(double, slope);
        QFETCH(double, floor);
        QFETCH(bool, slopeFixed);
        QFETCH(bool, fits);
        KnownAdditionModel truth;
        truth.sampleVolume = 50;
        truth.standardConcentration = 0.1;
        truth.minConcentration = floor;
        Eigen::MatrixXd v(volumes.size(), 1);
        for (int i = 0; i < volumes.size(); ++i)
            v(i, 0) = volumes[i];
        const Eigen::VectorXd potentials = truth.evaluate(Eigen::Vector3d(sample, 100, slope), v);

        KnownAdditionModel model = truth;
        model.minConcentration = 1e-9;
        model.slopeFixed = slopeFixed;
        model.fixedSlope = slope;
        const Eigen::Vector3d lower(1e-9, -1024, 50), upper(2.0, 1024, 60);
        const Eigen::VectorXd start = slopeFixed ? Eigen::VectorXd(Eigen::Vector2d(0.001, 150))
                                                 : Eigen::VectorXd(Eigen::Vector3d(0.001, 150, 59.2));
        const int parameters = int(start.size());
        Eigen::VectorXd p = start;
        if (!fits)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("best concentration lies on its bound"));
        const int rc = fitKnownAddition(FitOptions(), model, v, potentials, p, lower.head(parameters),
                                        upper.head(parameters));
        if (!fits) {
            QVERIFY2(rc == int(FitUndetermined), qPrintable(QString("%1, Cx %2").arg(rc).arg(p(0), 0, 'g', 10)));
            QCOMPARE(p, start);
            // Nor are start values kept that sit a hair above the bound.
            Eigen::VectorXd near = start;
            near(0) = sample < 1e-9 ? 1.0000001e-9 : 1.9999999;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("best concentration lies on its bound"));
            QCOMPARE(fitKnownAddition(FitOptions(), model, v, potentials, near, lower.head(parameters),
                                      upper.head(parameters)), int(FitUndetermined));
            return;
        }
        QCOMPARE(rc, int(FitOk));
        QVERIFY2(std::fabs(p(0) - sample) <= 1e-4 * sample, qPrintable(QString::number(p(0), 'g', 10)));
        QVERIFY2(std::fabs(p(1) - 100) <= 1e-3, qPrintable(QString::number(p(1), 'g', 10)));
        if (!slopeFixed)
            QVERIFY2(std::fabs(p(2) - slope) <= 1e-3, qPrintable(QString::number(p(2), 'g', 10)));

        // The same estimate as start values is kept as it is.
        Eigen::VectorXd again = p;
        QCOMPARE(fitKnownAddition(FitOptions(), model, v, potentials, again, lower.head(parameters),
                                  upper.head(parameters)), int(FitOk));
        QCOMPARE(again, p);
    }

    // A flat curve (every potential the same, zero slope) makes the normal matrix singular. The
    // estimate must stay finite: the last finite values, never NaN or infinity.
    void singularFitKeepsTheLastFiniteEstimate()
    {
        KnownAdditionModel model;
        model.sampleVolume = 50;
        model.standardConcentration = 0.1;
        Eigen::MatrixXd volumes(3, 1);
        volumes << 0, 0.5, 1.0;
        Eigen::VectorXd potentials(3);
        potentials << 120, 120, 120;
        Eigen::VectorXd p = Eigen::Vector3d(0.001, 100, 0.0);
        const Eigen::Vector3d lower(1e-9, -1024, -60), upper(2.0, 1024, 60);
        QTest::ignoreMessage(QtWarningMsg, "fitKnownAddition: the potentials do not determine the concentration; keeping the start values");
        const int rc = fitKnownAddition(FitOptions(), model, volumes, potentials, p, lower, upper);
        QCOMPARE(rc, int(FitUndetermined));
        QVERIFY(p.allFinite());
        QCOMPARE(Eigen::VectorXd(p), Eigen::VectorXd(Eigen::Vector3d(0.001, 100, 0.0)));
    }
};

QTEST_GUILESS_MAIN(TestCurveMaths)
#include "tst_curvemaths.moc"
