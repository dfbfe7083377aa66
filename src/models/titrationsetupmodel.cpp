/*
 * Holds a method's titration settings, kept in titrationSetupTable, and turns a titrant volume
 * into a result in the units the method asks for. tableColumns ties the properties to their
 * columns, and resetToDefaults gives the fields their starting values. titrationResult is where
 * the settings meet: it gathers the blank, the reagent, the ratios and the sample amount and hands
 * them to ConcentrationCalc::titration. Setters with side effects check isLoading first, so that
 * filling the object from its row neither recalculates fields nor writes back. storeAvgConc and
 * updateMethodTable update single columns by their own SQL, apart from the storing of the whole
 * setup.
 */
#include "titrationsetupmodel.h"

#include "clock.h"
#include "dbtext.h"

#include <QDebug>
#include <QSqlQuery>

const QStringList TitrationSetupModel::noMigrateList;

TitrationSetupModel::TitrationSetupModel(QObject *parent)
    : MethodPartModel(parent)
{
}

const PropertyRow::Columns &TitrationSetupModel::tableColumns()
{
    // Built once, on the first call, and shared from then on. Each entry gives the column name,
    // the property name and the SQL type. The first two differ only for avgConcentration, whose
    // property is avgConc; the UPDATE in storeAvgConc has to use the column name. The serving size
    // and unit are left out under the same build switch as in resetToDefaults, so the two blocks
    // must change together.
    static const PropertyRow::Columns columns = withPartColumns({
        {"titrantName", "titrantName", "varchar(50)"},
        {"titrationTechnique", "titrationTechnique", "varchar(30)"},
        {"noOfEndPoints", "noOfEndPoints", "integer"},
        {"endPointValues", "endPointValues", "float"},
        {"endPointValues_Second", "endPointValues_Second", "float"},
        {"endPointValues_Third", "endPointValues_Third", "float"},
        {"displayUnits", "displayUnits", "varchar(10)"},
        {"titrationType", "titrationType", "varchar(30)"},
        {"blankRequired", "blankRequired", "varchar(30)"},
        {"blankRequiredValue", "blankRequiredValue", "float"},
        {"blankConcentration", "blankConcentration", "float"},
        {"resultUnits", "resultUnits", "varchar(30)"},
        {"resultUnitsIndex", "resultUnitsIndex", "integer"},
        {"resultUnitsValue", "resultUnitsValue", "float"},
        {"reactionRatio", "reactionRatio", "float"},
        {"reagentAmount", "reagentAmount", "varchar(30)"},
        {"reagentAmountValue", "reagentAmountValue", "float"},
        {"reagentMolecularWeight", "reagentMolecularWeight", "float"},
        {"reagentPurity", "reagentPurity", "float"},
        {"reagentWeight", "reagentWeight", "float"},
        {"reagentWeightType", "reagentWeightType", "varchar(30)"},
        {"reagentVolume", "reagentVolume", "float"},
        {"reagentConcentration", "reagentConcentration", "float"},
        {"reagentReactionRatio", "reagentReactionRatio", "float"},
        {"titrantReactionRatio", "titrantReactionRatio", "float"},
        {"sampleMolecularWeight", "sampleMolecularWeight", "float"},
        {"sampleDensity", "sampleDensity", "float"},
        {"sampleAmount", "sampleAmount", "varchar(30)"},
        {"fixedSampleWeightValue", "fixedSampleWeightValue", "float"},
        {"fixedSampleVolumeValue", "fixedSampleVolumeValue", "float"},
        {"servingNo", "servingNo", "float"},
#if !VANTREL_HAS_SETUP_WITHOUT_SERVING
        {"servingSize", "servingSize", "float"},
        {"servingUnit", "servingUnit", "varchar(30)"},
#endif
        {"preDoseTitrantVolume", "preDoseTitrantVolume", "float"},
        {"maxTotalTitrantVolume", "maxTotalTitrantVolume", "float"},
        {"titrationProcessControl", "titrationProcessControl", "varchar(30)"},
        {"preStirDuration", "preStirDuration", "float"},
        {"stirSpeed", "stirSpeed", "varchar(30)"},
        {"sampleID", "sampleID", "varchar(30)"},
        {"sampleIDValue", "sampleIDValue", "varchar(50)"},
        {"deltaE", "deltaE", "float"},
        {"deltaVmin", "deltaVmin", "float"},
        {"deltaVmax", "deltaVmax", "float"},
        {"stablityCriteria", "stablityCriteria", "float"},
        {"tMin", "tMin", "integer"},
        {"tMax", "tMax", "integer"},
        {"threshold", "threshold", "integer"},
        // In mol/L, as methodSetupTable.titrantConcentration.
        {"titrantConcentration", "titrantConcentration", "float"},
        {"iseType", "iseType", "varchar(50)"},
        {"totalSolutionVolume", "totalSolutionVolume", "float"},
        {"mkaProcessControl", "mkaProcessControl", "varchar(30)"},
        {"mkaProcessControlConstant", "mkaProcessControlConstant", "float"},
        {"mkaProcessControlMeasurement", "mkaProcessControlMeasurement", "float"},
        {"mkaProcessControlPrecision", "mkaProcessControlPrecision", "float"},
        {"sampleAmountValue", "sampleAmountValue", "float"},
        {"avgConcentration", "avgConc", "varchar(50)"},
    });
    return columns;
}

void TitrationSetupModel::resetToDefaults()
{
    // The fields are assigned directly and not through their setters. Going through setAvgConc
    // would write the cleared average into the stored row, and setSampleAmountValue would derive
    // the fixed amounts from whichever sample kind was set at that moment.
    m_titrantName.clear();
    m_titrationTechnique = QStringLiteral("Equivalence Pt.");
    m_noOfEndPoints = 1;
    m_endPointValues = 7.0f;
    m_endPointValues_Second = 7.0f;
    m_endPointValues_Third = 7.0f;
    m_displayUnits = QStringLiteral("pH");
    m_titrationType = QStringLiteral("Direct Titration");
    m_blankRequired = QStringLiteral("No");
    m_blankRequiredValue = 0.0f;
    m_blankConcentration = 0.0f;
    m_resultUnits = QStringLiteral("M");
    m_resultUnitsIndex = 0;
    m_resultUnitsValue = 1.0f;
    m_reactionRatio = 1.0f;
    m_reagentAmount = QStringLiteral("Manual Calc.");
    m_reagentAmountValue = 1.0f;
    m_reagentMolecularWeight = 1.0f;
    m_reagentPurity = 100.0f;
    m_reagentWeight = 1.0f;
    m_reagentWeightType = QStringLiteral("Fixed Weight");
    m_reagentVolume = 1.0f;
    m_reagentConcentration = 1.0f;
    m_reagentReactionRatio = 1.0f;
    m_titrantReactionRatio = 1.0f;
    m_sampleMolecularWeight = 1.0f;
    m_sampleDensity = 1.0f;
    // Agrees with the amounts set below: a fixed volume of 1, a fixed weight of 1 and a sample
    // amount of 1, as setSampleAmountValue would leave them.
    m_sampleAmount = QStringLiteral("Fixed Volume");
    m_fixedSampleWeightValue = 1.0f;
    m_fixedSampleVolumeValue = 1.0f;
    m_servingNo = 1.0f;
#if !VANTREL_HAS_SETUP_WITHOUT_SERVING
    m_servingSize = 1.0f;
    m_servingUnit = QStringLiteral("g");
#endif
    m_preDoseTitrantVolume = 0.0f;
    m_maxTotalTitrantVolume = 20.0f;
    m_titrationProcessControl = QStringLiteral("Routine");
    m_preStirDuration = 10.0f;
    m_stirSpeed = QStringLiteral("Medium");
    m_sampleID = QStringLiteral("None");
    m_sampleIDValue.clear();
    m_deltaE = 10.0f;
    m_deltaVmin = 0.02f;
    m_deltaVmax = 0.5f;
    m_stablityCriteria = 5.0f;
    m_tMin = 2;
    m_tMax = 10;
    m_threshold = 100;
    m_titrantConcentration = 1.0f;
    m_iseType.clear();
    m_totalSolutionVolume = 1.0f;
    m_mkaProcessControl = QStringLiteral("Routine");
    m_mkaProcessControlConstant = 18.0f;
    m_mkaProcessControlMeasurement = 3.0f;
    m_mkaProcessControlPrecision = 2.0f;
    m_sampleAmountValue = 1.0f;
    m_avgConc.clear();
}

void TitrationSetupModel::resetTitrationValues()
{
    resetToDefaults();
}

void TitrationSetupModel::setSampleAmountValue(float value)
{
    m_sampleAmountValue = value;
    // While a row is being loaded the two fixed amounts come from their own columns, so they must
    // not be derived here and overwrite what was stored.
    if (isLoading())
        return;
    // The amount is copied to the field of the current sample kind and the other goes back to 1.
    // With "Fixed Volume" an amount of 25 gives volume 25 and weight 1; with a kind such as
    // "Serving No." both become 1. The sample kind therefore has to be set before the amount.
    if (m_sampleAmount == QLatin1String("Fixed Volume")) {
        m_fixedSampleVolumeValue = value;
        m_fixedSampleWeightValue = 1.0f;
    } else if (m_sampleAmount == QLatin1String("Fixed Weight")) {
        m_fixedSampleWeightValue = value;
        m_fixedSampleVolumeValue = 1.0f;
    } else {
        m_fixedSampleWeightValue = 1.0f;
        m_fixedSampleVolumeValue = 1.0f;
    }
}

void TitrationSetupModel::setAvgConc(const QString &value)
{
    // A property setter can't report failure, so the outcome is dropped here; a caller that needs
    // it uses storeAvgConc.
    storeAvgConc(value);
}

bool TitrationSetupModel::storeAvgConc(const QString &value)
{
    // The field takes the value even when the write below fails. The return value is false only
    // for a failed UPDATE: loading, a table that does not exist yet and an UPDATE that matches no
    // row all count as true.
    m_avgConc = value;
    bool stored = true;
    if (!isLoading() && PropertyRow::tableExists(table())) {
        QSqlQuery q;
        // An object with a row id updates just that row. Without one, the method id selects the
        // row, so methodId must be set by then.
        if (id() > 0) {
            q.prepare(QStringLiteral("UPDATE titrationSetupTable SET avgConcentration = :avg WHERE id = :key"));
            q.bindValue(QStringLiteral(":key"), id());
        } else {
            q.prepare(QStringLiteral("UPDATE titrationSetupTable SET avgConcentration = :avg WHERE methodId = :key"));
            q.bindValue(QStringLiteral(":key"), methodId());
        }
        q.bindValue(QStringLiteral(":avg"), value);
        if (!q.exec()) {
            PropertyRow::logError("TitrationSetupModel::storeAvgConc", q);
            stored = false;
        }
    }
    // Sent after a failed write too, because the field has changed either way.
    if (!isLoading())
        emit valueChanged();
    return stored;
}

bool TitrationSetupModel::isSampleByVolume() const
{
    // Matches any kind with "Volume" in its text. All other kinds, "Serving No." included, count
    // as weighed in the conversions that use this.
    return m_sampleAmount.contains(QLatin1String("Volume"));
}

float TitrationSetupModel::sampleAmountForResult() const
{
    // This unit is not per amount of sample, so the entered amount is left out and 1 stands in its
    // place.
    if (m_resultUnits == QLatin1String("mg"))
        return 1.0f;
    // Serving units are settled before the weight and volume conversion, so density plays no part
    // in them. An amount entered as servings is used as it is.
    if (m_resultUnits.contains(QLatin1String("/serving"))) {
        if (m_sampleAmount == QLatin1String("Serving No."))
            return m_sampleAmountValue;
#if VANTREL_HAS_SETUP_WITHOUT_SERVING
        // Without a serving size the amount counts as servings.
        return m_sampleAmountValue;
#else
        // Turns the amount into servings: 50 with a serving size of 25 gives 2. A size of zero or
        // below gives 0 instead of a division.
        return m_servingSize > 0 ? m_sampleAmountValue / m_servingSize : 0.0f;
#endif
    }
    const bool perWeight = ConcentrationCalc::isPerWeight(m_resultUnits);
    const bool byVolume = isSampleByVolume();
    // The amount must be of the kind the result unit is based on. A volume of 10 at density 1.2
    // becomes a weight of 12 for a per-weight unit.
    if (byVolume && perWeight)
        return m_sampleAmountValue * m_sampleDensity;
    // The reverse case: a weight of 12 at density 1.2 becomes a volume of 10. A density that is
    // not above 0 gives 0.
    if (!byVolume && !perWeight)
        return m_sampleDensity > 0 ? m_sampleAmountValue / m_sampleDensity : 0.0f;
    return m_sampleAmountValue;
}

#if VANTREL_HAS_MKA_SAMPLE_AS_VOLUME
float TitrationSetupModel::sampleAmountAsVolume() const
{
    if (isSampleByVolume())
        return m_sampleAmountValue;
    // Written as a negated comparison so that a NaN density is caught as well, which a test for <=
    // 0 would let through.
    if (!(m_sampleDensity > 0)) {
        qDebug().noquote() << "TitrationSetupModel::sampleAmountAsVolume: the sample is weighed and its density"
                           << m_sampleDensity << "is not above 0; no sample amount";
        return 0.0f;
    }
    return m_sampleAmountValue / m_sampleDensity;
}
#endif

std::optional<double> TitrationSetupModel::resultInUnits(double molar) const
{
    return ConcentrationCalc::fromMolar(m_resultUnits, molar, m_sampleMolecularWeight);
}

float TitrationSetupModel::convertToResultUnits(float molar) const
{
    // Here 0 can mean either a true zero or no result, with only the log telling them apart.
    // Callers that must distinguish them use resultInUnits, which returns an empty value.
    const auto r = resultInUnits(molar);
    if (!r) {
        qDebug().noquote() << "TitrationSetupModel: no result in" << m_resultUnits << "for" << molar << "M";
        return 0.0f;
    }
    return float(*r);
}

double TitrationSetupModel::blankMmol() const
{
    // Any other choice, "No" included, gives 0 even if blankRequiredValue still holds a number
    // from earlier.
    if (m_blankRequired == QLatin1String("Fixed") || m_blankRequired == QLatin1String("Variable"))
        return m_blankRequiredValue;
    return 0.0;
}

std::optional<double> TitrationSetupModel::reagentMmol() const
{
    // Volume in mL times concentration in mol/L gives mmol: 5 mL at 0.1 mol/L is 0.5 mmol. The
    // factors are widened first so the product is not rounded to float.
    if (m_reagentAmount == QLatin1String("Manual Volume"))
        return double(m_reagentVolume) * double(m_reagentConcentration);
    if (m_reagentAmount == QLatin1String("Manual Weight"))
        return ConcentrationCalc::weighedMmol(m_reagentWeight, m_reagentPurity, m_reagentMolecularWeight);
    if (m_reagentAmount == QLatin1String("Back Blank Titration"))
        return double(m_blankConcentration) * double(m_titrantReactionRatio);
    return double(m_reagentAmountValue); // "Manual Calc."
}

std::optional<double> TitrationSetupModel::titrationResult(double volumeMl, double titrantMolar) const
{
    ConcentrationCalc::TitrationInputs in;
    in.backTitration = isBackTitration();
    in.resultUnits = m_resultUnits;
    in.factorF = m_resultUnitsValue;
    in.blankMmol = blankMmol();
    in.reactionRatio = m_reactionRatio;
    in.reagentReactionRatio = m_reagentReactionRatio;
    in.titrantReactionRatio = m_titrantReactionRatio;
    // The reagent is worked out only for a back titration, so unusable reagent settings can't
    // block a direct one. When no reagent amount can be had, the result is empty and the
    // calculation is not started.
    if (in.backTitration) {
        const auto reagent = reagentMmol();
        if (!reagent)
            return std::nullopt;
        in.reagentMmol = *reagent;
    }
    in.sampleAmount = sampleAmountForResult();
    in.molecularWeight = m_sampleMolecularWeight;
    return ConcentrationCalc::titration(in, volumeMl, titrantMolar);
}

bool TitrationSetupModel::setTitrationSetupValues(const QString &electrodeType)
{
    Q_UNUSED(electrodeType)
    return storeForMethod(true);
}

bool TitrationSetupModel::updateMethodTable(int methodId, float blankConcentration)
{
    // One set of values serves both statements, so both rows get the same time stamp. The key is
    // the method's id, matched against id in methodSetupTable and against methodId in
    // titrationSetupTable.
    const QVariantMap values{{QStringLiteral(":value"), DbText::number(blankConcentration)},
                             {QStringLiteral(":now"), DbText::dateTime(Clock::now())},
                             {QStringLiteral(":key"), methodId}};
    // The setup row takes the blank twice: as blankConcentration, which reagentMmol uses for "Back
    // Blank Titration", and as blankRequiredValue, which blankMmol returns. Only the tables
    // change; the fields of an object already in memory keep their old values.
    return PropertyRow::execAll(
        "TitrationSetupModel::updateMethodTable",
        {{"methodSetupTable",
          "UPDATE methodSetupTable SET blankConcentration = :value, mupdatedAt = :now WHERE id = :key", values},
         {"titrationSetupTable",
          "UPDATE titrationSetupTable SET blankConcentration = :value, blankRequiredValue = :value,"
          " mupdatedAt = :now WHERE methodId = :key",
          values}});
}

bool TitrationSetupModel::migrate(const QString &version)
{
    // Works from the same column list as the rest of the class, so a new column belongs in
    // tableColumns.
    return migrateTable("TitrationSetupModel", "titrationSetupTable", tableColumns(), noMigrateList, version);
}
