/*
 * Holds a method's titrant settings in memory, maps them to titrantSetupTable and converts titrant
 * concentrations to mol/L. The fields are filled with defaults or from a stored row, and afterLoad
 * derives the two fixed amounts that have no column. The concentration getters choose between the
 * entered value and the kept one, and toMolar converts for them and for updateMethodTable. That
 * method writes directly to three tables, while setTitrantSetupValues stores the held fields
 * through the base class.
 */
#include "titrantsetupmodel.h"
#include "clock.h"
#include "vantrel_release.h"

#include "dbtext.h"

#include <QDebug>

// Empty, so the list exempts no version and migrate() hands each one to migrateTable with the
// column list.
const QStringList TitrantSetupModel::noMigrateList;

TitrantSetupModel::TitrantSetupModel(QObject *parent)
    : MethodPartModel(parent)
{
}

// Each entry gives the column name, the property name and the SQL type. The first two differ for
// titrantConcentration_Value, whose property is titrantConcentrationValue; updateMethodTable
// spells the column name in its SQL, so a rename has to be made in both places. The list is built
// once, on the first call, and shared by all objects and by migrate().
const PropertyRow::Columns &TitrantSetupModel::tableColumns()
{
    static const PropertyRow::Columns columns = withPartColumns({
        {"titrantName", "titrantName", "varchar(50)"},
        {"titrantName_userDefined", "titrantName_userDefined", "varchar(50)"},
        {"titrantID", "titrantID", "varchar(50)"},
        {"concInputMode", "concInputMode", "varchar(30)"},
        {"concInputMode_manualEntry", "concInputMode_manualEntry", "float"},
        {"concInputMode_Unit", "concInputMode_Unit", "varchar(10)"},
        {"nominalConc", "nominalConc", "float"},
        {"nominalConc_Unit", "nominalConc_Unit", "varchar(10)"},
        {"titerRatio", "titerRatio", "float"},
        {"standTechnique", "standTechnique", "varchar(30)"},
        {"noOfEndPoints", "noOfEndPoints", "integer"},
        {"endPointsValues", "endPointsValues", "float"},
        {"endPointsValueSecond", "endPointsValueSecond", "float"},
        {"endPoint_Unit", "endPoint_Unit", "varchar(10)"},
        {"resultUnits", "resultUnits", "varchar(30)"},
        {"standReactionRatio", "standReactionRatio", "float"},
        {"standardName", "standardName", "varchar(50)"},
        {"standardName_userDefined", "standardName_userDefined", "varchar(50)"},
        {"standAmount", "standAmount", "varchar(30)"},
        {"standAmount_Value", "standAmount_Value", "float"},
        {"standAmount_Unit", "standAmount_Unit", "varchar(10)"},
        {"standMolecularWeight", "standMolecularWeight", "float"},
        {"standMolecularWeight_Unit", "standMolecularWeight_Unit", "varchar(10)"},
        {"standardPurity", "standardPurity", "float"},
        {"standardPurity_Unit", "standardPurity_Unit", "varchar(10)"},
        {"standConcentration", "standConcentration", "float"},
        {"standConcentration_Unit", "standConcentration_Unit", "varchar(10)"},
        {"preDoseTitrantVolume", "preDoseTitrantVolume", "float"},
        {"preDoseTitrantVolume_Unit", "preDoseTitrantVolume_Unit", "varchar(10)"},
        {"maxTotalVolume", "maxTotalVolume", "float"},
        {"maxTotalVolume_Unit", "maxTotalVolume_Unit", "varchar(10)"},
        {"standProcessControl", "standProcessControl", "varchar(30)"},
        {"deltaE", "deltaE", "float"},
        {"deltaVmin", "deltaVmin", "float"},
        {"deltaVmax", "deltaVmax", "float"},
        {"stablityCriteria", "stablityCriteria", "float"},
        {"tMin", "tMin", "integer"},
        {"tMax", "tMax", "integer"},
        {"threshold", "threshold", "integer"},
        {"preStirDuration", "preStirDuration", "float"},
        {"preStirDuration_Unit", "preStirDuration_Unit", "varchar(10)"},
        {"stirSpeed", "stirSpeed", "varchar(30)"},
        {"titrantConcentration", "titrantConcentration", "varchar(10)"},
        {"titrantConcentration_Value", "titrantConcentrationValue", "float"},
        {"titrantMolecularWeight", "titrantMolecularWeight", "float"},
        {"titrantMolecularWeight_Unit", "titrantMolecularWeight_Unit", "varchar(10)"},
    });
    return columns;
}

// Writes the members directly instead of going through the setters. The same values stand in the
// property declarations and in the initialiser of m_titrantMolecularWeight_Unit, so a changed
// default has to be changed there too, or a new object and a reset one would differ.
void TitrantSetupModel::resetToDefaults()
{
    m_titrantName = QStringLiteral("NaOH");
    m_titrantName_userDefined.clear();
    m_titrantID.clear();
    m_concInputMode = QStringLiteral("Manual Entry");
    m_concInputMode_manualEntry = 0.1f;
    m_concInputMode_Unit = QStringLiteral("M");
    m_nominalConc = 0.1f;
    m_nominalConc_Unit = QStringLiteral("M");
    m_titerRatio = 1.0f;
    m_standTechnique = QStringLiteral("Equivalence Pt.");
    m_noOfEndPoints = 1;
    m_endPointsValues = 7.0f;
    m_endPointsValueSecond = 0.0f;
    m_endPoint_Unit = QStringLiteral("pH");
    m_resultUnits = QStringLiteral("M");
    m_standReactionRatio = 1.0f;
    m_standardName.clear();
    m_standardName_userDefined.clear();
    m_standAmount = QStringLiteral("Fixed Weight");
    m_standAmount_Value = 1.0f;
    m_standAmount_Unit = QStringLiteral("gram");
    m_standMolecularWeight = 204.22f;
    m_standMolecularWeight_Unit = QStringLiteral("g/mol");
    m_standardPurity = 100.0f;
    m_standardPurity_Unit = QStringLiteral("%");
    m_standConcentration = 0.1f;
    m_standConcentration_Unit = QStringLiteral("M");
    m_preDoseTitrantVolume = 0.0f;
    m_preDoseTitrantVolume_Unit = QStringLiteral("mL");
    m_maxTotalVolume = 20.0f;
    m_maxTotalVolume_Unit = QStringLiteral("mL");
    m_standProcessControl = QStringLiteral("Routine");
    m_deltaE = 10.0f;
    m_deltaVmin = 0.02f;
    m_deltaVmax = 0.5f;
    m_stablityCriteria = 5.0f;
    m_tMin = 2;
    m_tMax = 10;
    m_threshold = 100;
    m_preStirDuration = 10.0f;
    m_preStirDuration_Unit = QStringLiteral("sec");
    m_stirSpeed = QStringLiteral("Medium");
    m_titrantConcentration = QStringLiteral("M");
    m_titrantConcentrationValue = 1.0f;
    m_titrantMolecularWeight = 1.0f;
    m_titrantMolecularWeight_Unit = QStringLiteral("g/mol");
    // These two have no column, so they are set here to match the standard amount of 1.0 above.
    m_fixedStandAmountWeight = 1.0f;
    m_fixedStandAmountVolume = 1.0f;
}

void TitrantSetupModel::resetTitrantValues(const QString &electrodeType)
{
    // This must come first: it writes the pH end point and the M concentration that the branches
    // below replace.
    resetToDefaults();
    if (electrodeType != QLatin1String("pH")) {
        m_endPoint_Unit = QStringLiteral("mV");
        m_endPointsValues = 0.0f;
    }
    // An ISE-MKA electrode has already taken the branch above, so it ends with an end point of 0
    // mV as well as a titrant of 1000 mg/L.
    if (electrodeType == QLatin1String("ISE-MKA")) {
        m_titrantConcentration = QStringLiteral("mg/L");
        m_titrantConcentrationValue = 1000.0f;
    }
}

// The build flag decides what an empty text does: with it the held unit stays, without it the
// empty text is stored.
void TitrantSetupModel::setTitrantMolecularWeight_Unit(const QString &value)
{
#if VANTREL_HAS_TITRANT_UNIT_KEEPS_TEXT
    if (value.isEmpty())
        return;
#endif
    m_titrantMolecularWeight_Unit = value;
}

// The amount goes to the field that matches its kind and the other gets 1. A stored "Fixed Weight"
// of 2.5 gives weight 2.5 and volume 1; a variable amount gives 1 for both.
void TitrantSetupModel::afterLoad()
{
    m_fixedStandAmountWeight = m_standAmount == QLatin1String("Fixed Weight") ? m_standAmount_Value : 1.0f;
    m_fixedStandAmountVolume = m_standAmount == QLatin1String("Fixed Volume") ? m_standAmount_Value : 1.0f;
}

// Only the exact texts "mM" and "mg/L" are converted; a value in any other unit, an empty one
// included, comes back unchanged as if it were mol/L. For example, 100 mM gives 0.1, and 1000 mg/L
// with a molecular weight of 50 gives 1000 / (50 x 1000) = 0.02.
static double toMolar(double value, const QString &unit, double molecularWeight)
{
    if (unit == QLatin1String("mM"))
        return value / 1000.0;
    if (unit == QLatin1String("mg/L")) {
        // Written as a negated comparison so that NaN is caught together with zero and negative
        // weights; "molecularWeight <= 0" would let NaN through to the division.
        if (!(molecularWeight > 0)) {
            qDebug() << "TitrantSetupModel: no molecular weight for a mg/L titrant; concentration 0";
            return 0.0;
        }
        return value / (molecularWeight * 1000.0);
    }
    return value;
}

// Reads the titrantConcentration pair whatever the input mode, unlike concentrationForResult,
// which follows the mode.
float TitrantSetupModel::titrantConcentrationMolar() const
{
    return float(toMolar(m_titrantConcentrationValue, m_titrantConcentration, m_titrantMolecularWeight));
}

// The mode test must stay the same as in concentrationInUseUnit, otherwise a value would be paired
// with the other source's unit.
double TitrantSetupModel::concentrationInUse() const
{
    if (m_concInputMode == QLatin1String("Manual Entry"))
        return m_concInputMode_manualEntry;
    return m_titrantConcentrationValue;
}

QString TitrantSetupModel::concentrationInUseUnit() const
{
    if (m_concInputMode == QLatin1String("Manual Entry"))
        return m_concInputMode_Unit;
    // When no unit is held with the concentration, the standardisation's result unit stands in for
    // it.
    return m_titrantConcentration.isEmpty() ? m_resultUnits : m_titrantConcentration;
}

// A manual entry of 50 with unit mM gives 0.05. A manual entry in mg/L is converted with the
// titrant's molecular weight, the same one used for the kept concentration.
double TitrantSetupModel::concentrationForResult() const
{
    return toMolar(concentrationInUse(), concentrationInUseUnit(), m_titrantMolecularWeight);
}

bool TitrantSetupModel::useNominalConcentration(const QString &electrodeType)
{
    // Value and unit are both set before the store, so the row receives them as a pair. The input
    // mode is left alone, and concentrationInUse reads this value only when the mode is not
    // "Manual Entry".
    setTitrantConcentrationValue(m_nominalConc);
    setTitrantConcentration(m_nominalConc_Unit);
    return setTitrantSetupValues(electrodeType, false);
}

bool TitrantSetupModel::isStandardWeighed() const
{
    // The match is case-sensitive and covers both the fixed and the variable weight; any other
    // text counts as measured by volume.
    return m_standAmount.contains(QLatin1String("Weight"));
}

// The electrode type has no influence on what is stored; stampUpdate alone is passed on.
bool TitrantSetupModel::setTitrantSetupValues(const QString &electrodeType, bool stampUpdate)
{
    Q_UNUSED(electrodeType)
    return storeForMethod(stampUpdate);
}

// Counts the characters after the point in the stored text form: "0.125" has its point at index 1
// and length 5, so the result is 5 - 1 - 1 = 3.
int TitrantSetupModel::checkDecimal(float value) const
{
    const QString text = DbText::number(value);
    const int point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : text.size() - point - 1;
}

// Converts with the result unit and molecular weight held by this object, so these must be the
// settings of the method named by methodId. With result unit mM, a concentration of 100 is stored
// as 100 and "mM" in titrantSetupTable and as 0.1 in the other two tables.
bool TitrantSetupModel::updateMethodTable(int methodId, float concentration)
{
#if !VANTREL_HAS_STANDARDISATION_SINCE_TITRANT
    // The rows take a new update time with the standardised concentration (a standardisation
    // counts by its existence alone, so the stamp takes nothing away from it).
    const QVariantMap values{{QStringLiteral(":value"), DbText::number(concentration)},
                             {QStringLiteral(":key"), methodId},
                             {QStringLiteral(":newmupdatedAt"), DbText::dateTime(Clock::now())}};
    // The standardised concentration is in the standardisation's result unit in the titrant's
    // row (with the unit), in mol/L in the method's and the titration's.
    QVariantMap withUnit = values;
    // Only the titrantSetupTable statement has a :unit placeholder, so the unit goes into a map of
    // its own.
    withUnit.insert(QStringLiteral(":unit"), m_resultUnits);
    QVariantMap molar = values;
    // Inserting under an existing key replaces its value, so this map keeps the key and the time
    // but carries the mol/L figure.
    molar.insert(QStringLiteral(":value"), DbText::number(toMolar(concentration, m_resultUnits, m_titrantMolecularWeight)));
    return PropertyRow::execAll(
        "TitrantSetupModel::updateMethodTable",
        {{"titrationSetupTable",
          "UPDATE titrationSetupTable SET titrantConcentration = :value,  mupdatedAt=:newmupdatedAt WHERE methodId = :key",
          molar},
         {"titrantSetupTable",
          "UPDATE titrantSetupTable SET titrantConcentration_Value = :value, titrantConcentration = :unit,  "
          "mupdatedAt=:newmupdatedAt WHERE methodId = :key",
          withUnit},
         {"methodSetupTable",
          "UPDATE methodSetupTable SET titrantConcentration = :value,  mupdatedAt=:newmupdatedAt WHERE id = :key", molar}});
#else
    // In this build the statements set no update time, so the map has no time entry.
    const QVariantMap values{{QStringLiteral(":value"), DbText::number(concentration)},
                             {QStringLiteral(":key"), methodId}};
    // The standardised concentration is in the standardisation's result unit in the titrant's
    // row (with the unit), in mol/L in the method's and the titration's.
    QVariantMap withUnit = values;
    withUnit.insert(QStringLiteral(":unit"), m_resultUnits);
    QVariantMap molar = values;
    // For a mg/L result with no positive molecular weight toMolar gives 0, and that is what these
    // two tables then receive.
    molar.insert(QStringLiteral(":value"), DbText::number(toMolar(concentration, m_resultUnits, m_titrantMolecularWeight)));
    return PropertyRow::execAll(
        "TitrantSetupModel::updateMethodTable",
        {{"methodSetupTable", "UPDATE methodSetupTable SET titrantConcentration = :value WHERE id = :key", molar},
         {"titrantSetupTable",
          "UPDATE titrantSetupTable SET titrantConcentration_Value = :value, titrantConcentration = :unit WHERE methodId = :key",
          withUnit},
         {"titrationSetupTable", "UPDATE titrationSetupTable SET titrantConcentration = :value WHERE methodId = :key",
          molar}});
#endif
}

bool TitrantSetupModel::migrate(const QString &version)
{
    return migrateTable("TitrantSetupModel", "titrantSetupTable", tableColumns(), noMigrateList, version);
}
