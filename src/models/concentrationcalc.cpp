/*
 * Turns volumes, molarities and weighed amounts into results by way of one table of units, whose
 * rows hold a factor and the flags that pick a formula. A titration becomes mmol of titrant
 * consumed, then mmol of analyte, and inUnit brings that into the result unit; a standardisation
 * goes the other way, from a known standard to the titrant's molarity. The functions keep no state
 * between calls. Inputs are tested before the arithmetic and products that could overflow after
 * it, so an unusable value travels up as nullopt.
 */
#include "concentrationcalc.h"

#include <cmath>

namespace ConcentrationCalc {

// Factors start from mmol/mL, which equals mol/L, or from mmol/g, which equals mol/kg; times the
// molecular weight these are g/L or g/kg. So "mM" needs 1000, and "mg/100mL" needs 100 because 1
// g/L is 100 mg in 100 mL. Two spellings of one unit, such as "% w/w" and "%w/w", must keep equal
// factors.
static const Unit units[] = {
    {"M", 1, false, Basis::PerVolume, false},
    {"mM", 1000, false, Basis::PerVolume, false},
    {"mg/100mL", 100, true, Basis::PerVolume, false},
    {"mg/L", 1000, true, Basis::PerVolume, false},
    {"g/100mL", 0.1, true, Basis::PerVolume, false},
    {"g/L", 1, true, Basis::PerVolume, false},
    {"ppm", 1000, true, Basis::PerVolume, false},
    {"ppb", 1e6, true, Basis::PerVolume, false},
    {"oz/gal", 0.133526, true, Basis::PerVolume, false},
    {"% w/v", 0.1, true, Basis::PerVolume, false},
    {"mol/kg", 1, false, Basis::PerWeight, false},
    {"mmol/kg", 1000, false, Basis::PerWeight, false},
    {"mmol/g", 1, false, Basis::PerWeight, false},
    {"mg/100g", 100, true, Basis::PerWeight, false},
    {"mg/g", 1, true, Basis::PerWeight, false},
    {"mg/kg", 1000, true, Basis::PerWeight, false},
    {"g/100g", 0.1, true, Basis::PerWeight, false},
    {"g/kg", 1, true, Basis::PerWeight, false},
    {"ppm by weight", 1000, true, Basis::PerWeight, false},
    {"% w/w", 0.1, true, Basis::PerWeight, false},
    {"TAN", 56.106, false, Basis::PerWeight, true},
    {"TBN", 56.106, false, Basis::PerWeight, true},
    {"Consumption mmol", 1, false, Basis::Consumption, false},
    {"F*Consumption mmol", 1, false, Basis::Consumption, false},
    // the known-addition spellings and units
    {"%w/w", 0.1, true, Basis::PerWeight, false},
    {"ppm(w)", 1000, true, Basis::PerWeight, false},
    {"mg/serving", 1, true, Basis::PerServing, false},
    {"mg", 1, true, Basis::Absolute, false},
};

static bool finite(double v)
{
    return std::isfinite(v);
}

// For divisors and molecular weights. NaN already fails the comparison with 0, but infinity passes
// it and needs the isfinite test.
static bool positive(double v)
{
    return std::isfinite(v) && v > 0;
}

// Finite operands can still overflow to infinity, so testing the inputs alone would not be enough.
static std::optional<double> checked(double v)
{
    if (!finite(v))
        return std::nullopt;
    return v;
}

// The match is exact, case and spaces included. The pointer leads into the static table: it stays
// valid and must not be deleted.
const Unit *unit(const QString &name)
{
    for (const Unit &u : units) {
        if (name == QLatin1String(u.name))
            return &u;
    }
    return nullptr;
}

// An unknown name is false here and in isPerVolume too, so false from one does not mean true from
// the other.
bool isPerWeight(const QString &unitName)
{
    const Unit *u = unit(unitName);
    return u && u->basis == Basis::PerWeight;
}

bool isPerVolume(const QString &unitName)
{
    const Unit *u = unit(unitName);
    return u && u->basis == Basis::PerVolume;
}

std::optional<double> inUnit(const QString &unitName, double analyteMmol, double consumptionMmol,
                             double sampleAmount, double molecularWeight, double factorF)
{
    const Unit *u = unit(unitName);
    if (!u)
        return std::nullopt;
    // Returns before the analyte and the sample amount are looked at, so neither has to be valid
    // for these units.
    if (u->basis == Basis::Consumption) {
        if (!finite(consumptionMmol))
            return std::nullopt;
        if (unitName == QLatin1String("F*Consumption mmol")) {
            if (!finite(factorF))
                return std::nullopt;
            return checked(factorF * consumptionMmol);
        }
        return consumptionMmol;
    }
    // Must come before the general formula, which would use the analyte instead of the
    // consumption. For 0.1 mmol and 5 g: 0.1 * 56.106 / 5 = 1.12212.
    if (u->acidBaseNumber) {
        if (!finite(consumptionMmol) || !positive(sampleAmount))
            return std::nullopt;
        return checked(consumptionMmol * u->factor / sampleAmount);
    }
    if (!finite(analyteMmol))
        return std::nullopt;
    // For 0.5 mmol in 10 mL at 58.44 g/mol, "mg/100mL" gives 100 * 0.5 * 58.44 / 10 = 292.2.
    double value = u->factor * analyteMmol;
    if (u->molecularWeight) {
        if (!positive(molecularWeight))
            return std::nullopt;
        value *= molecularWeight;
    }
    if (u->basis != Basis::Absolute) {
        if (!positive(sampleAmount))
            return std::nullopt;
        value /= sampleAmount;
    }
    return checked(value);
}

std::optional<double> fromMolar(const QString &unitName, double molar, double molecularWeight)
{
    const Unit *u = unit(unitName);
    // A molarity is already an amount per mL, so no sample amount is asked for; units that rest on
    // the consumption cannot be derived from it. 0.002 M at 50 g/mol gives 1000 * 0.002 * 50 = 100
    // mg/L.
    if (!u || u->basis == Basis::Consumption || u->acidBaseNumber || !finite(molar))
        return std::nullopt;
    double value = u->factor * molar;
    if (u->molecularWeight) {
        if (!positive(molecularWeight))
            return std::nullopt;
        value *= molecularWeight;
    }
    return checked(value);
}

std::optional<double> titration(const TitrationInputs &in, double volumeMl, double titrantMolar)
{
    if (!finite(volumeMl) || volumeMl < 0 || !positive(titrantMolar) || !finite(in.blankMmol))
        return std::nullopt;
    // 12.5 mL at 0.1 M less a blank of 0.05 mmol leaves 1.2 mmol. A blank above the consumption
    // gives a negative number, not nullopt.
    const double consumption = volumeMl * titrantMolar - in.blankMmol;
    double analyte;
    if (in.backTitration) {
        if (!finite(in.reagentMmol) || !finite(in.titrantReactionRatio) || !finite(in.reagentReactionRatio))
            return std::nullopt;
        // The titrant measures the reagent left over. With 2 mmol added, 1.2 mmol consumed, a
        // titrant ratio of 1 and a reagent ratio of 0.5, the analyte is (2 - 1.2) * 0.5 = 0.4
        // mmol.
        const double excess = consumption * in.titrantReactionRatio;
        analyte = (in.reagentMmol - excess) * in.reagentReactionRatio;
    } else {
        if (!finite(in.reactionRatio))
            return std::nullopt;
        analyte = consumption * in.reactionRatio;
    }
    return inUnit(in.resultUnits, analyte, consumption, in.sampleAmount, in.molecularWeight, in.factorF);
}

std::optional<double> weighedMmol(double grams, double purity, double molecularWeight)
{
    if (!finite(grams) || !finite(purity) || !positive(molecularWeight))
        return std::nullopt;
    // 0.2 g of 99 % purity at 100 g/mol is 200 mg * 0.99 / 100 = 1.98 mmol.
    return checked(grams * 1000.0 * (purity / 100.0) / molecularWeight);
}

std::optional<double> standardisation(const StandardInputs &in, double volumeMl)
{
    if (!positive(volumeMl) || !finite(in.reactionRatio))
        return std::nullopt;
    std::optional<double> standardMmol;
    if (in.weighed) {
        standardMmol = weighedMmol(in.amount, in.purity, in.molecularWeight);
    } else if (finite(in.amount) && finite(in.concentrationMolar)) {
        standardMmol = in.amount * in.concentrationMolar;
    }
    if (!standardMmol)
        return std::nullopt;
    // mmol per mL is mol/L: 1 mmol of standard at ratio 1 and 9.8 mL gives about 0.10204 M, or
    // 102.04 for "mM".
    double molar = *standardMmol * in.reactionRatio / volumeMl;
    if (in.resultUnits == QLatin1String("mM"))
        molar *= 1000.0;
    return checked(molar);
}

// Zero volume is valid here and gives 0 mmol, while standardisation refuses it as a divisor.
std::optional<double> blank(double volumeMl, double titrantMolar)
{
    if (!finite(volumeMl) || volumeMl < 0 || !positive(titrantMolar))
        return std::nullopt;
    return checked(volumeMl * titrantMolar);
}

} // namespace ConcentrationCalc
