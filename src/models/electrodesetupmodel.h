#pragma once

#include "methodpartmodel.h"

// The electrode part of a method (electrodeSetupTable): electrode kind and name, buffer
// group, display resolution, ion-selective electrode type, significant digits and the unit
// of direct measurements.
class ElectrodeSetupModel : public MethodPartModel
{
    Q_OBJECT
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    VANTREL_PROPERTY(QString, electrodeName, setElectrodeName, QString())
    VANTREL_PROPERTY(QString, bufferGroup, setBufferGroup, QStringLiteral("USA"))
    VANTREL_PROPERTY(float, resolution, setResolution, 0.001f)
    VANTREL_PROPERTY(QString, iseType, setIseType, QStringLiteral("Ammonia (NH3)"))
    VANTREL_PROPERTY(int, significantDigits, setSignificantDigits, 4)
    VANTREL_PROPERTY(QString, directMeasureUnit, setDirectMeasureUnit, QStringLiteral("ppm"))
    Q_PROPERTY(bool isElectrodeChanged READ isElectrodeChanged WRITE setIsElectrodeChanged NOTIFY valueChanged)

public:
    explicit ElectrodeSetupModel(QObject *parent = nullptr);

    QString electrodeType() const { return m_electrodeType; }
    void setElectrodeType(const QString &value);
    bool isElectrodeChanged() const { return isChanged(); }
    void setIsElectrodeChanged(bool value) { setChanged(value); }

    const char *baseTable() const override { return "electrodeSetupTable"; }
    const PropertyRow::Columns &columns() const override { return tableColumns(); }
    static const PropertyRow::Columns &tableColumns();
    void resetToDefaults() override;

    static const QStringList noMigrateList;
    static bool migrate(const QString &version);

public slots:
    // Stores the setup as its method's row of electrodeSetupTable (update, else insert).
    bool setElectrodeSetupValues();
    // In memory only; the electrode kind stays.
    void resetElectrodeValues();

private:
    QString m_electrodeType = QStringLiteral("pH");
};
