#pragma once

#include <QString>

#include <array>
#include <optional>

// The result formulas of a titration, a titrant standardisation and a blank run, in one
// place. Units: volumes mL, concentrations mol/L, amounts mmol, masses g (reagent, standard,
// sample weight), molecular weights g/mol, densities g/mL. A formula whose divisor is zero,
// negative or missing, or whose input is not a finite number, gives no result (nullopt):
// nothing derived from it may be stored or shown as a number.
namespace ConcentrationCalc {

// How a result unit relates to the sample amount S.
enum class Basis {
    PerVolume,   // S in mL
    PerWeight,   // S in g
    PerServing,  // S in servings
    Absolute,    // S is not used ("mg")
    Consumption, // titrant consumption, S is not used
};

struct Unit
{
    const char *name;
    double factor;           // applied to n / S (or to the consumption)
    bool molecularWeight;    // multiplied by the sample's molecular weight
    Basis basis;
    bool acidBaseNumber;     // TAN / TBN: mg KOH per g from the consumption
};

// The unit of that name ("M", "mg/L", "% w/w", "ppm(w)", "TAN", ...), or null.
const Unit *unit(const QString &name);
bool isPerWeight(const QString &unitName);
bool isPerVolume(const QString &unitName);

// The analyte amount n (mmol) expressed in the unit, for sample amount S and molecular
// weight MW; `consumption` (mmol, blank taken off) serves the consumption units, TAN and
// TBN, `factorF` the unit "F*Consumption mmol".
std::optional<double> inUnit(const QString &unitName, double analyteMmol, double consumptionMmol,
                             double sampleAmount, double molecularWeight, double factorF);
// A molar concentration expressed in the unit (known-addition results).
std::optional<double> fromMolar(const QString &unitName, double molar, double molecularWeight);

struct TitrationInputs
{
    bool backTitration = false;
    QString resultUnits;
    double factorF = 1;             // of "F*Consumption mmol"
    double blankMmol = 0;           // blank consumption taken off the titrant consumption
    double reactionRatio = 1;       // direct: mmol analyte per mmol titrant
    double reagentMmol = 0;         // back: reagent added
    double reagentReactionRatio = 1;
    double titrantReactionRatio = 1;
    double sampleAmount = 0;        // in the form the unit needs (S)
    double molecularWeight = 0;     // of the sample
};
// The result of one end point at volume V (mL) of titrant of concentration C (M).
std::optional<double> titration(const TitrationInputs &in, double volumeMl, double titrantMolar);

struct StandardInputs
{
    bool weighed = true;            // standard weighed (g) or measured by volume (mL)
    double amount = 0;              // g or mL
    double purity = 100;            // %
    double molecularWeight = 0;     // g/mol
    double concentrationMolar = 0;  // of a measured standard
    double reactionRatio = 1;
    QString resultUnits;            // "M" or "mM"
};
// The titrant concentration found by one end point of a standardisation.
std::optional<double> standardisation(const StandardInputs &in, double volumeMl);

// The consumption of a blank run, mmol.
std::optional<double> blank(double volumeMl, double titrantMolar);

// Reagent of a back titration weighed in: mmol from g, purity % and g/mol.
std::optional<double> weighedMmol(double grams, double purity, double molecularWeight);

// The results of one finished cycle: up to three end points, each with its volume (mL) and
// its result, or no result.
struct CycleResults
{
    int endPoints = 0;
    std::array<double, 3> volumes{{0, 0, 0}};
    std::array<std::optional<double>, 3> results;
    QString unit;
};

} // namespace ConcentrationCalc
