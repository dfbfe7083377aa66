#pragma once

#include "methodpartmodel.h"

// The titrant part of a method (titrantSetupTable): the titrant and its concentration, how
// that concentration is obtained (entered by hand or standardised against a standard), the
// standardisation's standard, end point, volumes and process control, and the concentration
// of a known-addition titrant.
class TitrantSetupModel : public MethodPartModel
{
    Q_OBJECT
    VANTREL_PROPERTY(QString, titrantName, setTitrantName, QStringLiteral("NaOH"))
    VANTREL_PROPERTY(QString, titrantName_userDefined, setTitrantName_userDefined, QString())
    VANTREL_PROPERTY(QString, titrantID, setTitrantID, QString())
    VANTREL_PROPERTY(QString, concInputMode, setConcInputMode, QStringLiteral("Manual Entry"))
    VANTREL_PROPERTY(float, concInputMode_manualEntry, setConcInputMode_manualEntry, 0.1f)
    VANTREL_PROPERTY(QString, concInputMode_Unit, setConcInputMode_Unit, QStringLiteral("M"))
    VANTREL_PROPERTY(float, nominalConc, setNominalConc, 0.1f)
    VANTREL_PROPERTY(QString, nominalConc_Unit, setNominalConc_Unit, QStringLiteral("M"))
    VANTREL_PROPERTY(float, titerRatio, setTiterRatio, 1.0f)
    VANTREL_PROPERTY(QString, standTechnique, setStandTechnique, QStringLiteral("Equivalence Pt."))
    VANTREL_PROPERTY(int, noOfEndPoints, setNoOfEndPoints, 1)
    VANTREL_PROPERTY(float, endPointsValues, setEndPointsValues, 7.0f)
    VANTREL_PROPERTY(float, endPointsValueSecond, setEndPointsValueSecond, 0.0f)
    VANTREL_PROPERTY(QString, endPoint_Unit, setEndPoint_Unit, QStringLiteral("pH"))
    VANTREL_PROPERTY(QString, resultUnits, setResultUnits, QStringLiteral("M"))
    VANTREL_PROPERTY(float, standReactionRatio, setStandReactionRatio, 1.0f)
    VANTREL_PROPERTY(QString, standardName, setStandardName, QString())
    VANTREL_PROPERTY(QString, standardName_userDefined, setStandardName_userDefined, QString())
    VANTREL_PROPERTY(QString, standAmount, setStandAmount, QStringLiteral("Fixed Weight"))
    VANTREL_PROPERTY(float, standAmount_Value, setStandAmount_Value, 1.0f)
    VANTREL_PROPERTY(QString, standAmount_Unit, setStandAmount_Unit, QStringLiteral("gram"))
    VANTREL_PROPERTY(float, standMolecularWeight, setStandMolecularWeight, 204.22f)
    VANTREL_PROPERTY(QString, standMolecularWeight_Unit, setStandMolecularWeight_Unit, QStringLiteral("g/mol"))
    VANTREL_PROPERTY(float, standardPurity, setStandardPurity, 100.0f)
    VANTREL_PROPERTY(QString, standardPurity_Unit, setStandardPurity_Unit, QStringLiteral("%"))
    VANTREL_PROPERTY(float, standConcentration, setStandConcentration, 0.1f)
    VANTREL_PROPERTY(QString, standConcentration_Unit, setStandConcentration_Unit, QStringLiteral("M"))
    VANTREL_PROPERTY(float, preDoseTitrantVolume, setPreDoseTitrantVolume, 0.0f)
    VANTREL_PROPERTY(QString, preDoseTitrantVolume_Unit, setPreDoseTitrantVolume_Unit, QStringLiteral("mL"))
    VANTREL_PROPERTY(float, maxTotalVolume, setMaxTotalVolume, 20.0f)
    VANTREL_PROPERTY(QString, maxTotalVolume_Unit, setMaxTotalVolume_Unit, QStringLiteral("mL"))
    VANTREL_PROPERTY(QString, standProcessControl, setStandProcessControl, QStringLiteral("Routine"))
    VANTREL_PROPERTY(float, deltaE, setDeltaE, 10.0f)
    VANTREL_PROPERTY(float, deltaVmin, setDeltaVmin, 0.02f)
    VANTREL_PROPERTY(float, deltaVmax, setDeltaVmax, 0.5f)
    VANTREL_PROPERTY(float, stablityCriteria, setStablityCriteria, 5.0f)
    VANTREL_PROPERTY(int, tMin, setTMin, 2)
    VANTREL_PROPERTY(int, tMax, setTMax, 10)
    VANTREL_PROPERTY(int, threshold, setThreshold, 100)
    VANTREL_PROPERTY(float, preStirDuration, setPreStirDuration, 10.0f)
    VANTREL_PROPERTY(QString, preStirDuration_Unit, setPreStirDuration_Unit, QStringLiteral("sec"))
    VANTREL_PROPERTY(QString, stirSpeed, setStirSpeed, QStringLiteral("Medium"))
    VANTREL_PROPERTY(QString, titrantConcentration, setTitrantConcentration, QStringLiteral("M"))
    VANTREL_PROPERTY(float, titrantConcentrationValue, setTitrantConcentrationValue, 1.0f)
    VANTREL_PROPERTY(float, titrantMolecularWeight, setTitrantMolecularWeight, 1.0f)
    Q_PROPERTY(QString titrantMolecularWeight_Unit READ titrantMolecularWeight_Unit WRITE setTitrantMolecularWeight_Unit NOTIFY valueChanged)
    // Not stored: the fixed standard amounts the pages edit, taken from standAmount_Value.
    VANTREL_PROPERTY(float, fixedStandAmountWeight, setFixedStandAmountWeight, 1.0f)
    VANTREL_PROPERTY(float, fixedStandAmountVolume, setFixedStandAmountVolume, 1.0f)
    Q_PROPERTY(bool isTitrantChanged READ isTitrantChanged WRITE setIsTitrantChanged NOTIFY valueChanged)

public:
    explicit TitrantSetupModel(QObject *parent = nullptr);

    QString titrantMolecularWeight_Unit() const { return m_titrantMolecularWeight_Unit; }
    // An empty text is ignored: the unit held stays.
    void setTitrantMolecularWeight_Unit(const QString &value);
    bool isTitrantChanged() const { return isChanged(); }
    void setIsTitrantChanged(bool value) { setChanged(value); }

    // The known-addition titrant's concentration in mol/L: mM / 1000, mg/L / (MW x 1000),
    // otherwise the value itself; 0 (with a debug line) when the molecular weight is not
    // positive for a "mg/L" titrant.
    Q_INVOKABLE float titrantConcentrationMolar() const;
    // The titrant concentration that results are computed with, in its own unit (the reports
    // state it so): the entered one for "Manual Entry"; otherwise titrantConcentrationValue in
    // the unit titrantConcentration, which its writers keep (the standardisation's result unit,
    // the nominal concentration's unit, a known-addition titrant's chosen unit).
    Q_INVOKABLE double concentrationInUse() const;
    Q_INVOKABLE QString concentrationInUseUnit() const;
    // The same in mol/L.
    Q_INVOKABLE double concentrationForResult() const;
    // The run goes on with the nominal concentration (the titrant was not standardised): it
    // becomes the concentration in use, with its unit, and is stored without a new update time.
    Q_INVOKABLE bool useNominalConcentration(const QString &electrodeType);
    // The standard: weighed ("Fixed Weight"/"Variable Weight") or measured by volume.
    bool isStandardWeighed() const;

    const char *baseTable() const override { return "titrantSetupTable"; }
    const PropertyRow::Columns &columns() const override { return tableColumns(); }
    static const PropertyRow::Columns &tableColumns();
    void resetToDefaults() override;

    static const QStringList noMigrateList;
    static bool migrate(const QString &version);

public slots:
    // Stores the setup as its method's row (update, else insert); with stampUpdate the
    // update time becomes now.
    bool setTitrantSetupValues(const QString &electrodeType, bool stampUpdate);
    // In memory: the defaults for that electrode kind.
    void resetTitrantValues(const QString &electrodeType);
    // Decimals of the value written with six significant digits; 0 without a point.
    int checkDecimal(float value) const;
    // Stores a standardised concentration, given in the result unit, for a method: in
    // titrantSetupTable as it is with its unit (the result unit), in methodSetupTable and
    // titrationSetupTable in mol/L, the unit those columns always hold (update times
    // unchanged); the objects in memory keep their values until the method is loaded again.
    bool updateMethodTable(int methodId, float concentration);

protected:
    void afterLoad() override;

private:
    QString m_titrantMolecularWeight_Unit = QStringLiteral("g/mol");
};
