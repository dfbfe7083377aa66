#pragma once

#include "vantrel_release.h"

#include "concentrationcalc.h"
#include "methodpartmodel.h"

// The titration part of a method (titrationSetupTable): technique and end points, direct or
// back titration with its reagent, blank, result unit, sample amount, volumes, process
// control, sample identifier, the known-addition settings, and the results computed from
// them.
class TitrationSetupModel : public MethodPartModel
{
    Q_OBJECT
    VANTREL_PROPERTY(QString, titrantName, setTitrantName, QString())
    VANTREL_PROPERTY(QString, titrationTechnique, setTitrationTechnique, QStringLiteral("Equivalence Pt."))
    VANTREL_PROPERTY(int, noOfEndPoints, setNoOfEndPoints, 1)
    VANTREL_PROPERTY(float, endPointValues, setEndPointValues, 7.0f)
    VANTREL_PROPERTY(float, endPointValues_Second, setEndPointValues_Second, 7.0f)
    VANTREL_PROPERTY(float, endPointValues_Third, setEndPointValues_Third, 7.0f)
    VANTREL_PROPERTY(QString, displayUnits, setDisplayUnits, QStringLiteral("pH"))
    VANTREL_PROPERTY(QString, titrationType, setTitrationType, QStringLiteral("Direct Titration"))
    VANTREL_PROPERTY(QString, blankRequired, setBlankRequired, QStringLiteral("No"))
    VANTREL_PROPERTY(float, blankRequiredValue, setBlankRequiredValue, 0.0f)
    VANTREL_PROPERTY(float, blankConcentration, setBlankConcentration, 0.0f)
    VANTREL_PROPERTY(QString, resultUnits, setResultUnits, QStringLiteral("M"))
    VANTREL_PROPERTY(int, resultUnitsIndex, setResultUnitsIndex, 0)
    VANTREL_PROPERTY(float, resultUnitsValue, setResultUnitsValue, 1.0f)
    VANTREL_PROPERTY(float, reactionRatio, setReactionRatio, 1.0f)
    VANTREL_PROPERTY(QString, reagentAmount, setReagentAmount, QStringLiteral("Manual Calc."))
    VANTREL_PROPERTY(float, reagentAmountValue, setReagentAmountValue, 1.0f)
    VANTREL_PROPERTY(float, reagentMolecularWeight, setReagentMolecularWeight, 1.0f)
    VANTREL_PROPERTY(float, reagentPurity, setReagentPurity, 100.0f)
    VANTREL_PROPERTY(float, reagentWeight, setReagentWeight, 1.0f)
    VANTREL_PROPERTY(QString, reagentWeightType, setReagentWeightType, QStringLiteral("Fixed Weight"))
    VANTREL_PROPERTY(float, reagentVolume, setReagentVolume, 1.0f)
    VANTREL_PROPERTY(float, reagentConcentration, setReagentConcentration, 1.0f)
    VANTREL_PROPERTY(float, reagentReactionRatio, setReagentReactionRatio, 1.0f)
    VANTREL_PROPERTY(float, titrantReactionRatio, setTitrantReactionRatio, 1.0f)
    VANTREL_PROPERTY(float, sampleMolecularWeight, setSampleMolecularWeight, 1.0f)
    VANTREL_PROPERTY(float, sampleDensity, setSampleDensity, 1.0f)
    VANTREL_PROPERTY(QString, sampleAmount, setSampleAmount, QStringLiteral("Fixed Volume"))
    VANTREL_PROPERTY(float, fixedSampleWeightValue, setFixedSampleWeightValue, 1.0f)
    VANTREL_PROPERTY(float, fixedSampleVolumeValue, setFixedSampleVolumeValue, 1.0f)
    VANTREL_PROPERTY(float, servingNo, setServingNo, 1.0f)
#if !VANTREL_HAS_SETUP_WITHOUT_SERVING
    VANTREL_PROPERTY(float, servingSize, setServingSize, 1.0f)
    VANTREL_PROPERTY(QString, servingUnit, setServingUnit, QStringLiteral("g"))
#endif
    VANTREL_PROPERTY(float, preDoseTitrantVolume, setPreDoseTitrantVolume, 0.0f)
    VANTREL_PROPERTY(float, maxTotalTitrantVolume, setMaxTotalTitrantVolume, 20.0f)
    VANTREL_PROPERTY(QString, titrationProcessControl, setTitrationProcessControl, QStringLiteral("Routine"))
    VANTREL_PROPERTY(float, preStirDuration, setPreStirDuration, 10.0f)
    VANTREL_PROPERTY(QString, stirSpeed, setStirSpeed, QStringLiteral("Medium"))
    VANTREL_PROPERTY(QString, sampleID, setSampleID, QStringLiteral("None"))
    VANTREL_PROPERTY(QString, sampleIDValue, setSampleIDValue, QString())
    VANTREL_PROPERTY(float, deltaE, setDeltaE, 10.0f)
    VANTREL_PROPERTY(float, deltaVmin, setDeltaVmin, 0.02f)
    VANTREL_PROPERTY(float, deltaVmax, setDeltaVmax, 0.5f)
    VANTREL_PROPERTY(float, stablityCriteria, setStablityCriteria, 5.0f)
    VANTREL_PROPERTY(int, tMin, setTMin, 2)
    VANTREL_PROPERTY(int, tMax, setTMax, 10)
    VANTREL_PROPERTY(int, threshold, setThreshold, 100)
    VANTREL_PROPERTY(float, titrantConcentration, setTitrantConcentration, 1.0f)
    VANTREL_PROPERTY(QString, iseType, setIseType, QString())
    VANTREL_PROPERTY(float, totalSolutionVolume, setTotalSolutionVolume, 1.0f)
    VANTREL_PROPERTY(QString, mkaProcessControl, setMkaProcessControl, QStringLiteral("Routine"))
    VANTREL_PROPERTY(float, mkaProcessControlConstant, setMkaProcessControlConstant, 18.0f)
    VANTREL_PROPERTY(float, mkaProcessControlMeasurement, setMkaProcessControlMeasurement, 3.0f)
    VANTREL_PROPERTY(float, mkaProcessControlPrecision, setMkaProcessControlPrecision, 2.0f)
    Q_PROPERTY(float sampleAmountValue READ sampleAmountValue WRITE setSampleAmountValue NOTIFY valueChanged)
    Q_PROPERTY(QString avgConc READ avgConc WRITE setAvgConc NOTIFY valueChanged)
    Q_PROPERTY(bool isTitrationChanged READ isTitrationChanged WRITE setIsTitrationChanged NOTIFY valueChanged)

public:
    explicit TitrationSetupModel(QObject *parent = nullptr);

    float sampleAmountValue() const { return m_sampleAmountValue; }
    // Also sets the fixed amounts: "Fixed Volume" takes the value as volume (weight 1),
    // "Fixed Weight" as weight (volume 1), any other kind sets both to 1.
    void setSampleAmountValue(float value);
    QString avgConc() const { return m_avgConc; }
    // Keeps the text and stores it at once as avgConcentration of the setup's row.
    void setAvgConc(const QString &value);
    bool isTitrationChanged() const { return isChanged(); }
    void setIsTitrationChanged(bool value) { setChanged(value); }

    // The sample is taken by volume: sampleAmount contains "Volume".
    Q_INVOKABLE bool isSampleByVolume() const;
    // The sample amount S in the form the result unit needs (0 when a density or serving
    // size it needs is not positive, which gives no result).
    Q_INVOKABLE float sampleAmountForResult() const;
#if VANTREL_HAS_MKA_SAMPLE_AS_VOLUME
    // The sample amount as a volume, as the known-addition result divides by it:
    // sampleAmountValue for a sample taken by volume, else the weight over sampleDensity.
    // 0 (with a debug line) when a weighed sample has a density of 0 or less, so that no
    // amount is there to divide by.
    Q_INVOKABLE float sampleAmountAsVolume() const;
#endif
    // A molar concentration in the selected result unit; 0 (with a debug line) when the
    // unit cannot be reached from a concentration. resultInUnits() tells no result apart.
    Q_INVOKABLE float convertToResultUnits(float molar) const;
    std::optional<double> resultInUnits(double molar) const;

    bool isBackTitration() const { return m_titrationType == QLatin1String("Back Titration"); }
    // The blank taken off the consumption, mmol: blankRequiredValue for "Fixed" and
    // "Variable", 0 for "No".
    double blankMmol() const;
    // The reagent of a back titration, mmol, by the reagent amount mode; no value when a
    // divisor is missing.
    std::optional<double> reagentMmol() const;
    // One end point's result for a titrant of that molar concentration.
    std::optional<double> titrationResult(double volumeMl, double titrantMolar) const;

    const char *baseTable() const override { return "titrationSetupTable"; }
    const PropertyRow::Columns &columns() const override { return tableColumns(); }
    static const PropertyRow::Columns &tableColumns();
    void resetToDefaults() override;

    static const QStringList noMigrateList;
    static bool migrate(const QString &version);

public slots:
    bool setTitrationSetupValues(const QString &electrodeType);
    void resetTitrationValues();
    // Stores a blank for a method: blankConcentration of its methodSetupTable row and
    // blankConcentration and blankRequiredValue of its titrationSetupTable row, stamped now.
    bool updateMethodTable(int methodId, float blankConcentration);
    // Keeps the text as avgConc and stores it as avgConcentration of the setup's row, like
    // the property's setter; false when the database refuses the write (the text is kept
    // either way, so that the caller decides what to show).
    bool storeAvgConc(const QString &value);

private:
    float m_sampleAmountValue = 1.0f;
    QString m_avgConc;
};
