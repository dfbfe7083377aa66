/*
 * Supplies the electrode-specific columns and defaults to the shared machinery of MethodPartModel,
 * which does the storing and migrating. The column list, the properties and the defaults describe
 * the same fields and have to change together.
 */
#include "electrodesetupmodel.h"


#include <QDebug>

const QStringList ElectrodeSetupModel::noMigrateList;

ElectrodeSetupModel::ElectrodeSetupModel(QObject *parent)
    : MethodPartModel(parent)
{
}

const PropertyRow::Columns &ElectrodeSetupModel::tableColumns()
{
    // Built on the first call and then shared, so the returned reference stays valid.
    static const PropertyRow::Columns columns = withPartColumns({
        {"electrodeName", "electrodeName", "varchar(50)"},
        {"electrodeType", "electrodeType", "varchar(30)"},
        {"bufferGroup", "bufferGroup", "varchar(30)"},
        {"resolution", "resolution", "float"},
        {"iseType", "iseType", "varchar(50)"},
        {"significantDigits", "significantDigits", "integer"},
        {"directMeasureUnit", "directMeasureUnit", "varchar(30)"},
    });
    return columns;
}

void ElectrodeSetupModel::setElectrodeType(const QString &value)
{
    qDebug().noquote() << "setter electrode type " + value;
    m_electrodeType = value;
}

void ElectrodeSetupModel::resetElectrodeValues()
{
    // resetToDefaults also puts the kind back to "pH", so it is saved first and restored
    // afterwards.
    const QString type = m_electrodeType;
    resetToDefaults();
    m_electrodeType = type;
}

// These values repeat the defaults in the property declarations; a change to one side alone would
// make a reset object differ from a new one.
void ElectrodeSetupModel::resetToDefaults()
{
    m_electrodeType = QStringLiteral("pH");
    m_electrodeName.clear();
    m_bufferGroup = QStringLiteral("USA");
    m_resolution = 0.001f;
    m_iseType = QStringLiteral("Ammonia (NH3)");
    m_significantDigits = 4;
    m_directMeasureUnit = QStringLiteral("ppm");
}

bool ElectrodeSetupModel::setElectrodeSetupValues()
{
    return storeForMethod(true);
}

bool ElectrodeSetupModel::migrate(const QString &version)
{
    return migrateTable("ElectrodeSetupModel", "electrodeSetupTable", tableColumns(), noMigrateList, version);
}
