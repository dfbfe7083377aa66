// Worked result cases, computed by hand, for every result unit of the titration setup, the
// known-addition units, direct and back titrations with and without blank, standardisation
// and blank runs, and the cases that give no result.
#include "concentrationcalc.h"
#include "methodmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QtTest>

#include <cmath>

namespace {

// Relative tolerance above 1 and absolute below it: an expected 4000 allows a difference of 0.04,
// an expected 0.04 allows 0.00001. The setters take floats, so exact equality with hand-computed
// doubles can't be asked for. The second argument is the expected value, which sets the scale. A
// NaN result fails, since comparisons with NaN are false.
bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(b));
}

// A direct titration method: titrant 0.1 M entered by hand, reaction ratio 1, sample
// molecular weight 100 g/mol, one end point.
void directMethod(MethodModel &m)
{
    // Writes into the setup models that belong to the method, so a test calls this first and then
    // overrides single fields. Result unit and sample amount are left to the caller.
    TitrantSetupModel *t = m.titrantSetupModel();
    t->setConcInputMode(QStringLiteral("Manual Entry"));
    t->setConcInputMode_manualEntry(0.1f);
    t->setConcInputMode_Unit(QStringLiteral("M"));
    TitrationSetupModel *s = m.titrationSetupModel();
    s->setTitrationType(QStringLiteral("Direct Titration"));
    s->setBlankRequired(QStringLiteral("No"));
    s->setReactionRatio(1.0f);
    s->setSampleMolecularWeight(100.0f);
    // At 1 g/mL a volume in mL and a weight in g are the same number, so density changes a result
    // just in the cases that set another one.
    s->setSampleDensity(1.0f);
    s->setNoOfEndPoints(1);
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row;
// blankRun and threeEndPoints have no table and run once. Every test builds its own models, so no
// state passes from one row to the next.
class TstConcentrationCalc : public QObject
{
    Q_OBJECT

private slots:
    void resultUnits_data();
    void resultUnits();
    void titrationCases_data();
    void titrationCases();
    void standardisation_data();
    void standardisation();
    void blankRun();
    void threeEndPoints();
    void titrantConcentration_data();
    void titrantConcentration();
    void concentrationInUse_data();
    void concentrationInUse();
    void knownAdditionConversion_data();
    void knownAdditionConversion();
    void sampleAmountForResult_data();
    void sampleAmountForResult();
};

// V = 10 mL of 0.1 M titrant: 1 mmol consumed, 1 mmol analyte (ratio 1), MW 100 g/mol.
// By volume: 25 mL of sample; by weight: 2 g of sample.
void TstConcentrationCalc::resultUnits_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("sampleAmount");
    QTest::addColumn<double>("sampleValue");
    QTest::addColumn<double>("expected");

    const QString vol = QStringLiteral("Fixed Volume"), wt = QStringLiteral("Fixed Weight");
    // resultUnitsModel, by index
    QTest::newRow("0 M") << "M" << vol << 25.0 << 0.04;
    // The 1 mmol in 0.025 L gives 40 mmol/L.
    QTest::newRow("1 mM") << "mM" << vol << 25.0 << 40.0;
    // The 1 mmol weighs 100 mg at 100 g/mol; 100 mg in 25 mL is 400 mg in 100 mL.
    QTest::newRow("2 mg/100mL") << "mg/100mL" << vol << 25.0 << 400.0;
    QTest::newRow("3 mg/L") << "mg/L" << vol << 25.0 << 4000.0;
    QTest::newRow("4 g/100mL") << "g/100mL" << vol << 25.0 << 0.4;
    QTest::newRow("5 g/L") << "g/L" << vol << 25.0 << 4.0;
    // Has the same number as mg/L, and ppb is 1000 times that.
    QTest::newRow("6 ppm") << "ppm" << vol << 25.0 << 4000.0;
    QTest::newRow("7 ppb") << "ppb" << vol << 25.0 << 4.0e6;
    // The 4 g/L times 0.133526, the ounces per gallon in one g/L.
    QTest::newRow("8 oz/gal") << "oz/gal" << vol << 25.0 << 0.534104;
    QTest::newRow("9 % w/v") << "% w/v" << vol << 25.0 << 0.4;
    // From here to TBN the sample is a weight: 1 mmol in 2 g is 0.5 mmol/g, which equals 0.5
    // mol/kg.
    QTest::newRow("10 mol/kg") << "mol/kg" << wt << 2.0 << 0.5;
    QTest::newRow("11 mmol/kg") << "mmol/kg" << wt << 2.0 << 500.0;
    QTest::newRow("12 mmol/g") << "mmol/g" << wt << 2.0 << 0.5;
    // The 100 mg in 2 g of sample are 50 mg per gram, so 5000 mg per 100 g and 50000 mg per kg.
    QTest::newRow("13 mg/100g") << "mg/100g" << wt << 2.0 << 5000.0;
    QTest::newRow("14 mg/g") << "mg/g" << wt << 2.0 << 50.0;
    QTest::newRow("15 mg/kg") << "mg/kg" << wt << 2.0 << 50000.0;
    QTest::newRow("16 g/100g") << "g/100g" << wt << 2.0 << 5.0;
    QTest::newRow("17 g/kg") << "g/kg" << wt << 2.0 << 50.0;
    QTest::newRow("18 ppm by weight") << "ppm by weight" << wt << 2.0 << 50000.0;
    QTest::newRow("19 % w/w") << "% w/w" << wt << 2.0 << 5.0;
    // Acid and base numbers are stated as mg of KOH per gram of sample: 1 mmol x 56.106 mg/mmol /
    // 2 g. The molecular weight of the sample plays no part.
    QTest::newRow("20 TAN") << "TAN" << wt << 2.0 << 28.053;
    QTest::newRow("21 TBN") << "TBN" << wt << 2.0 << 28.053;
    // The sample amount does not enter here: the result is the titrant consumed, 10 mL x 0.1 M.
    QTest::newRow("22 Consumption mmol") << "Consumption mmol" << vol << 25.0 << 1.0;
    QTest::newRow("23 F*Consumption mmol") << "F*Consumption mmol" << vol << 25.0 << 2.5; // F = 2.5
    // known-addition units
    QTest::newRow("mg") << "mg" << wt << 2.0 << 100.0;
    // The weight is first turned into servings: 2 g / 0.5 g = 4, and 100 mg / 4 = 25 mg.
    QTest::newRow("mg/serving, 2 g of 0.5 g servings") << "mg/serving" << wt << 2.0 << 25.0;
    // The sample value is already the number of servings, so the serving size of 0.5 that the test
    // sets must not be applied again.
    QTest::newRow("mg/serving, 4 servings") << "mg/serving" << "Serving No." << 4.0 << 25.0;
    QTest::newRow("%w/w") << "%w/w" << wt << 2.0 << 5.0;
    QTest::newRow("ppm(w)") << "ppm(w)" << wt << 2.0 << 50000.0;
    // the density converts between the sample's form and the unit's basis
    QTest::newRow("mg/g of 25 mL at 1.2 g/mL") << "mg/g" << vol << 25.0 << 100.0 / 30.0;
    // The weight becomes a volume by division: 2 g / 0.8 g/mL = 2.5 mL, and 100 mg in 2.5 mL is
    // 40000 mg/L. The row before multiplies instead: 25 mL x 1.2 g/mL = 30 g.
    QTest::newRow("mg/L of 2 g at 0.8 g/mL") << "mg/L" << wt << 2.0 << 40000.0;
}

void TstConcentrationCalc::resultUnits()
{
    QFETCH(QString, unit);
    QFETCH(QString, sampleAmount);
    QFETCH(double, sampleValue);
    QFETCH(double, expected);

    MethodModel m;
    directMethod(m);
    TitrationSetupModel *s = m.titrationSetupModel();
    s->setResultUnits(unit);
    // This is the factor F. It is set for every unit, so the rows also show that units other than
    // F*Consumption ignore it.
    s->setResultUnitsValue(2.5f);
    s->setSampleAmount(sampleAmount);
    s->setSampleAmountValue(float(sampleValue));
    s->setServingSize(0.5f);
    // The density is chosen by the name of the row, so renaming such a row silently leaves it at
    // 1. The 1.2 g/mL case would then compute 100 / 25 = 4 mg/g instead of 3.33.
    if (QByteArray(QTest::currentDataTag()).contains("1.2 g/mL"))
        s->setSampleDensity(1.2f);
    if (QByteArray(QTest::currentDataTag()).contains("0.8 g/mL"))
        s->setSampleDensity(0.8f);

    const auto r = m.completeTitration({10.0}, QStringLiteral("Titration"), false);
    QCOMPARE(r.endPoints, 1);
    QCOMPARE(r.unit, unit);
    // Must come before the value is read, because dereferencing an empty optional is undefined. A
    // failed QVERIFY returns from the test.
    QVERIFY(r.results[0].has_value());
    QVERIFY2(close(*r.results[0], expected), qPrintable(QString::number(*r.results[0], 'g', 10)));
    QCOMPARE(r.volumes[0], 10.0);
}

// Each row: the setup beyond the direct method above, V (mL), and the result or none.
void TstConcentrationCalc::titrationCases_data()
{
    // The keys are property names of the titration setup; a key that starts with "titrant." goes
    // to the titrant setup instead.
    QTest::addColumn<QVariantMap>("setup");
    QTest::addColumn<double>("volume");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<double>("expected");

    const QVariantMap mgL25{{"resultUnits", "mg/L"}, {"sampleAmount", "Fixed Volume"}, {"sampleAmountValue", 25.0}};
    // Takes the base by value, so the shared maps stay unchanged. A key present in both gets the
    // value from the second map, which is how a row replaces the unit or the sample amount.
    auto with = [](QVariantMap base, const QVariantMap &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            base.insert(it.key(), it.value());
        return base;
    };
    // blank 0.2 mmol: 1 - 0.2 = 0.8 mmol -> 1000 * 0.8 * 100 / 25
    QTest::newRow("direct, fixed blank") << with(mgL25, {{"blankRequired", "Fixed"}, {"blankRequiredValue", 0.2}})
                                         << 10.0 << true << 3200.0;
    // Once the blank value is set, a variable blank is subtracted just like a fixed one.
    QTest::newRow("direct, variable blank") << with(mgL25, {{"blankRequired", "Variable"}, {"blankRequiredValue", 0.2}})
                                            << 10.0 << true << 3200.0;
    // A blank value left over from an earlier setting must have no effect: 1000 x 1 x 100 / 25 =
    // 4000, not 3200.
    QTest::newRow("direct, no blank ignores the value")
        << with(mgL25, {{"blankRequired", "No"}, {"blankRequiredValue", 0.2}}) << 10.0 << true << 4000.0;
    // The ratio multiplies the consumed amount: 1 mmol x 2 = 2 mmol of analyte in 25 mL is 0.08 M.
    QTest::newRow("direct, reaction ratio 2, M")
        << with(mgL25, {{"resultUnits", "M"}, {"reactionRatio", 2.0}}) << 10.0 << true << 0.08;
    // reagent 20 mL x 0.1 M = 2 mmol; excess 1 mmol; (2 - 1) x 0.5 = 0.5 mmol -> 2000 mg/L
    const QVariantMap back{{"titrationType", "Back Titration"}, {"titrantReactionRatio", 1.0}, {"reagentReactionRatio", 0.5}};
    // The reagent ratio of 0.5 comes from the shared back-titration map; the later rows override
    // it with 1.
    QTest::newRow("back, manual volume")
        << with(with(mgL25, back), {{"reagentAmount", "Manual Volume"}, {"reagentVolume", 20.0}, {"reagentConcentration", 0.1}})
        << 10.0 << true << 2000.0;
    // 0.5 g x 1000 x 0.8 / 100 = 4 mmol; excess 1 x 2 = 2; n = 2 mmol -> 2/25 M
    QTest::newRow("back, manual weight")
        << with(with(mgL25, back), {{"resultUnits", "M"}, {"reagentAmount", "Manual Weight"}, {"reagentWeight", 0.5},
                                    {"reagentPurity", 80.0}, {"reagentMolecularWeight", 100.0},
                                    {"titrantReactionRatio", 2.0}, {"reagentReactionRatio", 1.0}})
        << 10.0 << true << 0.08;
    // 3 mmol; blank 0.2: consumption 0.8, excess 0.8; n = 2.2 mmol -> 88 mM
    QTest::newRow("back, manual calc., with blank")
        << with(with(mgL25, back), {{"resultUnits", "mM"}, {"reagentAmount", "Manual Calc."}, {"reagentAmountValue", 3.0},
                                    {"reagentReactionRatio", 1.0}, {"blankRequired", "Fixed"}, {"blankRequiredValue", 0.2}})
        << 10.0 << true << 88.0;
    // the blank run consumed 1.5 mmol: n = 1.5 - 1 = 0.5 mmol -> 0.02 M
    QTest::newRow("back, back blank titration")
        << with(with(mgL25, back), {{"resultUnits", "M"}, {"reagentAmount", "Back Blank Titration"},
                                    {"blankConcentration", 1.5}, {"reagentReactionRatio", 1.0}})
        << 10.0 << true << 0.02;
    // The amount is a divisor, so zero has to give no result instead of infinity.
    QTest::newRow("no sample amount") << with(mgL25, {{"sampleAmountValue", 0.0}}) << 10.0 << false << 0.0;
    QTest::newRow("no molecular weight") << with(mgL25, {{"sampleMolecularWeight", 0.0}}) << 10.0 << false << 0.0;
    // A volume can be related to a per-gram unit only through the density, so a density of zero
    // leaves no result. The mg/L rows do not need it for a sample given by volume.
    QTest::newRow("no density for a weight unit of a volume")
        << with(mgL25, {{"resultUnits", "mg/g"}, {"sampleDensity", 0.0}}) << 10.0 << false << 0.0;
    QTest::newRow("no density for a volume unit of a weight")
        << with(mgL25, {{"sampleAmount", "Fixed Weight"}, {"sampleDensity", 0.0}}) << 10.0 << false << 0.0;
    QTest::newRow("TAN of no sample") << with(mgL25, {{"resultUnits", "TAN"}, {"sampleAmountValue", 0.0}}) << 10.0 << false << 0.0;
    // The 25 g can't be counted in servings of zero size.
    QTest::newRow("no serving size") << with(mgL25, {{"resultUnits", "mg/serving"}, {"sampleAmount", "Fixed Weight"},
                                                     {"servingSize", 0.0}})
                                     << 10.0 << false << 0.0;
    // The cast is needed because NAN is a float constant and Qt Test requires the streamed type to
    // match the column type, here double.
    QTest::newRow("missing volume") << mgL25 << double(NAN) << false << 0.0;
    QTest::newRow("negative volume") << mgL25 << -1.0 << false << 0.0;
    QTest::newRow("unknown unit") << with(mgL25, {{"resultUnits", "furlongs"}}) << 10.0 << false << 0.0;
    // The titrant is entered as 0 M, so any volume would mean a consumption of nothing; this
    // counts as missing input, not as a result of zero.
    QTest::newRow("no titrant concentration")
        << with(mgL25, {{"titrant.concInputMode_manualEntry", 0.0}}) << 10.0 << false << 0.0;
    // An end point the run did not find (volume 0): no result is computed from it.
    QTest::newRow("no end point, direct") << mgL25 << 0.0 << false << 0.0;
    // Zero mmol could be computed without a division by zero, but volume 0 stands for an end point
    // that was not found, so the result must be absent.
    QTest::newRow("no end point, consumption") << with(mgL25, {{"resultUnits", "Consumption mmol"}}) << 0.0 << false << 0.0;
    // The case where a wrong number would look most plausible: with nothing consumed, the whole
    // reagent would count as reacted, (1 - 0) x 0.5 = 0.5 mmol, and show as 2000 mg/L.
    QTest::newRow("no end point, back titration")
        << with(with(mgL25, back), {{"reagentAmount", "Manual Calc."}, {"reagentAmountValue", 1.0}}) << 0.0 << false << 0.0;
    // The reagent's amount is its weight divided by its molecular weight, so zero here leaves the
    // amount unknown.
    QTest::newRow("no reagent molecular weight")
        << with(with(mgL25, back), {{"reagentAmount", "Manual Weight"}, {"reagentMolecularWeight", 0.0}})
        << 10.0 << false << 0.0;
}

void TstConcentrationCalc::titrationCases()
{
    QFETCH(QVariantMap, setup);
    QFETCH(double, volume);
    QFETCH(bool, hasResult);
    QFETCH(double, expected);

    MethodModel m;
    directMethod(m);
    // The map yields its keys in sorted order, not in the order written in the row, so a row can't
    // rely on one property being set before another.
    for (auto it = setup.begin(); it != setup.end(); ++it) {
        QObject *target = m.titrationSetupModel();
        QString name = it.key();
        // The dot is part of the prefix: titrantReactionRatio starts with the same word but
        // belongs to the titration setup. The prefix has 8 characters, which mid(8) cuts off.
        if (name.startsWith(QLatin1String("titrant."))) {
            target = m.titrantSetupModel();
            name = name.mid(8);
        }
        // setProperty returns false for a name the class does not declare, so a misspelt key fails
        // the row instead of being passed over.
        QVERIFY2(target->setProperty(qPrintable(name), it.value()), qPrintable(name));
    }
    const auto r = m.completeTitration({volume}, QStringLiteral("Titration"), false);
    // Compared before the value is read, so an unexpectedly empty result ends the test here. Rows
    // without a result have nothing further to check.
    QCOMPARE(r.results[0].has_value(), hasResult);
    if (hasResult)
        QVERIFY2(close(*r.results[0], expected), qPrintable(QString::number(*r.results[0], 'g', 10)));
}

void TstConcentrationCalc::standardisation_data()
{
    QTest::addColumn<QString>("standAmount");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("volume");
    QTest::addColumn<QString>("resultUnits");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<double>("expected");
    // 0.20422 g of a 204.22 g/mol standard, 100 %: 1 mmol; ratio 1; 10 mL -> 0.1 M
    QTest::newRow("weighed, M") << "Fixed Weight" << 0.20422 << 10.0 << "M" << true << 0.1;
    // The same run as the row above in another unit: 1 mmol in 10 mL is 0.1 M or 100 mM. It also
    // covers the variable weight, which is computed like the fixed one.
    QTest::newRow("weighed, mM") << "Variable Weight" << 0.20422 << 10.0 << "mM" << true << 100.0;
    // 10 mL of 50 mM standard, ratio 2: 1 mmol; 8 mL -> 0.125 M
    QTest::newRow("by volume") << "Fixed Volume" << 10.0 << 8.0 << "M" << true << 0.125;
    // The consumed volume is the divisor in a standardisation, so a missing end point can't give a
    // concentration.
    QTest::newRow("zero volume") << "Fixed Weight" << 0.20422 << 0.0 << "M" << false << 0.0;
}

void TstConcentrationCalc::standardisation()
{
    QFETCH(QString, standAmount);
    QFETCH(double, amount);
    QFETCH(double, volume);
    QFETCH(QString, resultUnits);
    QFETCH(bool, hasResult);
    QFETCH(double, expected);

    MethodModel m;
    // Here the titrant's concentration is what is sought, so directMethod, which enters one by
    // hand, is not used.
    TitrantSetupModel *t = m.titrantSetupModel();
    t->setStandAmount(standAmount);
    t->setStandAmount_Value(float(amount));
    t->setStandardPurity(100.0f);
    t->setStandMolecularWeight(204.22f);
    // The concentration of the standard is set for the weighed rows too; their expected values
    // come from weight, purity and molecular weight alone.
    t->setStandConcentration(50.0f);
    t->setStandConcentration_Unit(QStringLiteral("mM"));
    // The ratio depends on the row's kind of amount: 10 mL x 50 mM = 0.5 mmol, times 2 gives the 1
    // mmol that the 8 mL of titrant consumed.
    t->setStandReactionRatio(standAmount.contains(QLatin1String("Volume")) ? 2.0f : 1.0f);
    t->setResultUnits(resultUnits);
    t->setNoOfEndPoints(1);

    const auto r = m.completeTitration({volume}, QStringLiteral("Standardization"), false);
    // The unit reported is the one chosen in the titrant setup, not the one in the titration
    // setup.
    QCOMPARE(r.unit, resultUnits);
    QCOMPARE(r.results[0].has_value(), hasResult);
    if (hasResult)
        QVERIFY2(close(*r.results[0], expected), qPrintable(QString::number(*r.results[0], 'g', 10)));
}

void TstConcentrationCalc::blankRun()
{
    MethodModel m;
    directMethod(m);
    // Three end points are set and three volumes given, so the single result below is due to the
    // blank flag and not to a lack of input.
    m.titrationSetupModel()->setNoOfEndPoints(3);
    // a blank run reports the consumption of its first end point: 2 mL x 0.1 M
    const auto r = m.completeTitration({2.0, 5.0, 7.0}, QStringLiteral("Titration"), true);
    QCOMPARE(r.endPoints, 1);
    QCOMPARE(r.unit, QStringLiteral("mmol"));
    QVERIFY(close(*r.results[0], 0.2));
    // The slot for a second end point exists but stays empty, so readers of the results go by
    // endPoints or by has_value.
    QVERIFY(!r.results[1].has_value());
}

void TstConcentrationCalc::threeEndPoints()
{
    MethodModel m;
    directMethod(m);
    TitrationSetupModel *s = m.titrationSetupModel();
    s->setResultUnits(QStringLiteral("Consumption mmol"));
    s->setNoOfEndPoints(3);
    // Each volume is taken as the total up to its end point: 2 mL gives 0.2 mmol, not the 0.1 mmol
    // of the step from 1 to 2 mL. The consumption unit keeps the sample out of the calculation.
    const auto r = m.completeTitration({1.0, 2.0, 3.0}, QStringLiteral("Titration"), false);
    QCOMPARE(r.endPoints, 3);
    QVERIFY(close(*r.results[0], 0.1));
    QVERIFY(close(*r.results[1], 0.2));
    QVERIFY(close(*r.results[2], 0.3));
    // fewer volumes than end points: only those
    QCOMPARE(m.completeTitration({1.0}, QStringLiteral("Titration"), false).endPoints, 1);
}

void TstConcentrationCalc::titrantConcentration_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("molecularWeight");
    QTest::addColumn<float>("molar");
    QTest::newRow("M") << "M" << 0.2f << 1.0f << 0.2f;
    QTest::newRow("mM") << "mM" << 50.0f << 1.0f << 0.05f;
    // The 1703 mg/L divided by 17.03 g/mol are 100 mmol/L, so 0.1 M.
    QTest::newRow("mg/L") << "mg/L" << 1703.0f << 17.03f << 0.1f;
    // Without a molecular weight the conversion gives 0, not infinity; the titration cases treat a
    // concentration of 0 as no result.
    QTest::newRow("mg/L without molecular weight") << "mg/L" << 1703.0f << 0.0f << 0.0f;
}

void TstConcentrationCalc::titrantConcentration()
{
    QFETCH(QString, unit);
    QFETCH(float, value);
    QFETCH(float, molecularWeight);
    QFETCH(float, molar);
    TitrantSetupModel t;
    // Despite its name this setter takes the unit; the number goes in through the next one.
    t.setTitrantConcentration(unit);
    t.setTitrantConcentrationValue(value);
    t.setTitrantMolecularWeight(molecularWeight);
    QVERIFY(close(t.titrantConcentrationMolar(), molar));
    QVERIFY(std::isfinite(t.titrantConcentrationMolar()));
    // a standardised titrant gives results with this concentration; an entered one with its own
    t.setConcInputMode(QStringLiteral("Standardization"));
    QVERIFY(close(t.concentrationForResult(), molar));
    // Switching the mode on the same object shows that the choice is made when the value is asked
    // for: 100 mM entered gives 0.1 M, while the standardised value is still stored beside it.
    t.setConcInputMode(QStringLiteral("Manual Entry"));
    t.setConcInputMode_manualEntry(100.0f);
    t.setConcInputMode_Unit(QStringLiteral("mM"));
    QVERIFY(close(t.concentrationForResult(), 0.1));
}

// The concentration the results use, as the reports state it: the entered one, a standardised
// one in the standardisation's result unit, the nominal one the run went on with in its unit.
void TstConcentrationCalc::concentrationInUse_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<float>("entered");
    QTest::addColumn<QString>("enteredUnit");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("nominal");
    QTest::addColumn<double>("inUse");
    QTest::addColumn<QString>("inUseUnit");
    QTest::addColumn<double>("molar");
    // The standardised value of 1 M in this row must be ignored, since the mode says the
    // concentration was entered.
    QTest::newRow("entered 0.05 M") << "Manual Entry" << 0.05f << "M" << 1.0f << "M" << false << 0.05 << "M" << 0.05;
    QTest::newRow("entered 50 mM") << "Manual Entry" << 50.0f << "mM" << 1.0f << "M" << false << 50.0 << "mM" << 0.05;
    QTest::newRow("standardised 0.1021 M") << "Standardization" << 0.1f << "M" << 0.1021f << "M" << false << 0.1021 << "M" << 0.1021;
    // The number is stated in the unit of the standardisation, 102.1 mM, while the results are
    // computed with its molar form, 0.1021.
    QTest::newRow("standardised 102.1 mM") << "Standardization" << 0.1f << "M" << 102.1f << "mM" << false << 102.1 << "mM" << 0.1021;
    // The 1 M held as the standardised value gives way to the nominal 100 mM, both in the stated
    // number and unit and in the molar value.
    QTest::newRow("nominal 100 mM") << "Standardization" << 0.1f << "M" << 1.0f << "M" << true << 100.0 << "mM" << 0.1;
}

void TstConcentrationCalc::concentrationInUse()
{
    QFETCH(QString, mode);
    QFETCH(float, entered);
    QFETCH(QString, enteredUnit);
    QFETCH(float, value);
    QFETCH(QString, unit);
    QFETCH(bool, nominal);
    TitrantSetupModel t;
    t.setConcInputMode(mode);
    t.setConcInputMode_manualEntry(entered);
    t.setConcInputMode_Unit(enteredUnit);
    t.setTitrantConcentrationValue(value);
    t.setTitrantConcentration(unit);
    // Set for every row, so the rows without the nominal flag show that a nominal value alone
    // changes nothing until it is put to use.
    t.setNominalConc(100.0f);
    t.setNominalConc_Unit(QStringLiteral("mM"));
    // Comes after the setters, because it has to find the nominal value and replace what the row
    // stored as the standardised one.
    if (nominal)
        t.useNominalConcentration(QStringLiteral("pH"));  // stored too where a database is open
    QFETCH(double, inUse);
    QVERIFY(close(t.concentrationInUse(), inUse));
    // QTEST compares with the named column directly, so this column needs no QFETCH.
    QTEST(t.concentrationInUseUnit(), "inUseUnit");
    QFETCH(double, molar);
    QVERIFY(close(t.concentrationForResult(), molar));
}

void TstConcentrationCalc::knownAdditionConversion_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("expected");
    // 0.001 M of a 17 g/mol ion
    QTest::newRow("M") << "M" << 0.001f;
    QTest::newRow("mM") << "mM" << 1.0f;
    // The 0.001 mol/L times 17 g/mol is 0.017 g/L, so 17 mg/L; the rows down to g/L are this
    // amount in other units.
    QTest::newRow("mg/L") << "mg/L" << 17.0f;
    QTest::newRow("ppm") << "ppm" << 17.0f;
    QTest::newRow("ppb") << "ppb" << 17000.0f;
    QTest::newRow("mg/100mL") << "mg/100mL" << 1.7f;
    QTest::newRow("g/L") << "g/L" << 0.017f;
    // 17 mg per kg is 0.0017 g per 100 g.
    QTest::newRow("%w/w") << "%w/w" << 0.0017f;
    QTest::newRow("ppm(w)") << "ppm(w)" << 17.0f;
    QTest::newRow("consumption has no molar form") << "Consumption mmol" << 0.0f;
}

void TstConcentrationCalc::knownAdditionConversion()
{
    QFETCH(QString, unit);
    QFETCH(float, expected);
    TitrationSetupModel s;
    s.setResultUnits(unit);
    s.setSampleMolecularWeight(17.0f);
    QVERIFY2(close(s.convertToResultUnits(0.001f), expected), qPrintable(QString::number(s.convertToResultUnits(0.001f))));
    // The two calls differ in how they say that there is no value: convertToResultUnits returns 0,
    // resultInUnits an empty optional. An expected 0 in the table therefore doubles as the mark
    // for no result.
    QCOMPARE(s.resultInUnits(0.001).has_value(), expected != 0.0f);
}

void TstConcentrationCalc::sampleAmountForResult_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("sampleAmount");
    QTest::addColumn<float>("expected");
    // sample value 10, density 2, serving size 4
    QTest::newRow("mg is absolute") << "mg" << "Fixed Weight" << 1.0f;
    // The sample form matches the basis of the unit, so neither density nor serving size may
    // change the 10.
    QTest::newRow("volume, per volume") << "mg/L" << "Variable Volume" << 10.0f;
    // From mL to g by multiplication, 10 x 2 = 20; the next row goes from g to mL by division, 10
    // / 2 = 5.
    QTest::newRow("volume, per weight") << "mg/g" << "Fixed Volume" << 20.0f;
    QTest::newRow("weight, per volume") << "mg/L" << "Fixed Weight" << 5.0f;
    QTest::newRow("weight, per weight") << "% w/w" << "Variable Weight" << 10.0f;
    // The 10 g make 10 / 4 = 2.5 servings, while in the next row 10 is already the count and the
    // serving size is left out.
    QTest::newRow("per serving") << "mg/serving" << "Fixed Weight" << 2.5f;
    QTest::newRow("servings") << "mg/serving" << "Serving No." << 10.0f;
}

void TstConcentrationCalc::sampleAmountForResult()
{
    QFETCH(QString, unit);
    QFETCH(QString, sampleAmount);
    QFETCH(float, expected);
    TitrationSetupModel s;
    s.setResultUnits(unit);
    s.setSampleAmount(sampleAmount);
    s.setSampleAmountValue(10.0f);
    s.setSampleDensity(2.0f);
    s.setServingSize(4.0f);
    // Samples given by weight and by number of servings must both answer no here; the density
    // conversion depends on this distinction.
    QCOMPARE(s.isSampleByVolume(), sampleAmount.contains(QLatin1String("Volume")));
    QCOMPARE(s.sampleAmountForResult(), expected);
}

QTEST_GUILESS_MAIN(TstConcentrationCalc)
#include "tst_concentrationcalc.moc"
