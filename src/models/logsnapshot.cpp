/*
 * Flattens the records behind a run or a calibration into one wide log row, and spreads such a row
 * over record objects again. Column lists drive both directions: an entry gives the table column,
 * its SQL type, the record and property it comes from and the form it is stored in. Writing runs
 * from values through rawValue, which fetches, to stored, which formats; reading runs from readRow
 * through readBack to the setters. One table needs the same list for creating, writing and
 * reading, because reading goes by position and not by name.
 */
#include "logsnapshot.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "dbtext.h"
#include "titrationmodel.h"

#include <QDebug>
#include <QSqlRecord>

namespace LogSnapshot {

// The columns every snapshot log begins with (positions 1 to 39): the method, electrode setup,
// calibration and calibration point records.
static QVector<Column> calibrationRecordColumns()
{
    // position in the table after each entry
    return {
    {"methodId", "integer", Source::Method, "id", Form::Integer}, // 1
    {"methodName", "varchar(30)", Source::Method, "methodName", Form::String}, // 2
    {"methodPassword", "varchar(30)", Source::Empty, "methodPassword", Form::String}, // 3
    {"method_CreatedAt", "DATETIME", Source::Method, "mcreatedAt", Form::DateTime}, // 4
    {"method_UpdatedAt", "DATETIME", Source::Method, "mupdatedAt", Form::DateTime}, // 5
    {"electrodeSetup_Id", "integer", Source::ElectrodeSetup, "id", Form::Integer}, // 6
    {"electrodeSetup_Name", "varchar(30)", Source::ElectrodeSetup, "electrodeName", Form::String}, // 7
    {"electrodeSetup_Type", "varchar(30)", Source::ElectrodeSetup, "electrodeType", Form::String}, // 8
    {"electrodeSetup_BufferGroup", "varchar(30)", Source::ElectrodeSetup, "bufferGroup", Form::String}, // 9
    {"electrodeSetup_Resolution", "varchar(30)", Source::ElectrodeSetup, "resolution", Form::Number}, // 10
    {"electrodeSetup_IseType", "varchar(30)", Source::ElectrodeSetup, "iseType", Form::String}, // 11
    {"electrodeSetup_SignificantDigits", "varchar(30)", Source::ElectrodeSetup, "significantDigits", Form::Decimal}, // 12
    {"electrodeSetup_DirectMeasureUnit", "varchar(30)", Source::ElectrodeSetup, "directMeasureUnit", Form::String}, // 13
    {"electrodeSetup_MethodId", "integer", Source::ElectrodeSetup, "methodId", Form::Integer}, // 14
    {"electrodeSetup_CreatedAt", "DATETIME", Source::ElectrodeSetup, "mcreatedAt", Form::DateTime}, // 15
    {"electrodeSetup_UpdatedAt", "DATETIME", Source::ElectrodeSetup, "mupdatedAt", Form::DateTime}, // 16
    {"calibration_Id", "integer", Source::Calibration, "id", Form::Integer}, // 17
    {"calibration_ElectrodeSetup_Id", "varchar(30)", Source::Calibration, "electrodeSetupId", Form::Decimal}, // 18
    {"calibration_ElectrodeName", "varchar(30)", Source::Calibration, "electrodeName", Form::String}, // 19
    {"calibration_ElectrodeType", "varchar(30)", Source::Calibration, "electrodeType", Form::String}, // 20
    {"calibration_BufferGroup", "varchar(30)", Source::Calibration, "bufferGroup", Form::String}, // 21
    {"calibration_Resolution", "varchar(30)", Source::Calibration, "resolution", Form::Number}, // 22
    {"calibration_IseType", "varchar(30)", Source::Calibration, "iseType", Form::String}, // 23
    {"calibration_SignificantDigits", "varchar(30)", Source::Calibration, "significantDigits", Form::Decimal}, // 24
    {"calibration_DirectMeasureUnit", "varchar(30)", Source::Calibration, "directMeasureUnit", Form::String}, // 25
    {"calibration_MethodId", "varchar(30)", Source::Calibration, "methodId", Form::Decimal}, // 26
    {"calibration_CalNo", "varchar(30)", Source::Calibration, "calNo", Form::Decimal}, // 27
    {"calibration_SampleId", "varchar(30)", Source::Calibration, "sampleId", Form::String}, // 28
    {"calibration_StirSpeed", "varchar(30)", Source::Calibration, "stirSpeed", Form::Decimal}, // 29
    {"calibration_CreatedAt", "DATETIME", Source::Calibration, "mcreatedAt", Form::DateTime}, // 30
    {"calibration_UpdatedAt", "DATETIME", Source::Calibration, "mupdatedAt", Form::DateTime}, // 31
    {"calibrationCycle_Id", "integer", Source::CalibrationPoint, "id", Form::Integer}, // 32
    {"calibrationCycle_Timestamp", "varchar(30)", Source::CalibrationPoint, "timestamp", Form::String}, // 33
    {"calibrationCycle_Voltage", "varchar(30)", Source::CalibrationPoint, "voltage", Form::Number}, // 34
    {"calibrationCycle_Volume", "varchar(30)", Source::CalibrationPoint, "volume", Form::Number}, // 35
    {"calibrationCycle_Slope", "varchar(30)", Source::CalibrationPoint, "slope", Form::Number}, // 36
    {"calibrationCycle_CalValue", "varchar(30)", Source::CalibrationPoint, "calValue", Form::Number}, // 37
    {"calibrationCycle_CreatedAt", "DATETIME", Source::CalibrationPoint, "mcreatedAt", Form::DateTime}, // 38
    {"calibrationCycle_UpdatedAt", "DATETIME", Source::CalibrationPoint, "mupdatedAt", Form::DateTime}, // 39
    };
}

// The columns both run logs go on with (positions 40 to 93): the titrant setup and run records.
static QVector<Column> titrantAndRunColumns()
{
    // The unit columns 76 to 82 stand after the titrant setup's dates and not beside their values,
    // and have to stay there because readRow takes fields by position. A column and its property
    // can differ in name: titrantSetup_titrantConcentration_Value is filled from
    // titrantConcentrationValue. The prefixes keep equal property names of different records
    // apart, as a table cannot have two columns of one name.
    return {
    {"titrantSetup_Id", "integer", Source::TitrantSetup, "id", Form::Integer}, // 40
    {"titrantSetup_titrantName", "varchar(30)", Source::TitrantSetup, "titrantName", Form::String}, // 41
    {"titrantSetup_titrantName_userDefined", "varchar(30)", Source::TitrantSetup, "titrantName_userDefined", Form::String}, // 42
    {"titrantSetup_titrantID", "varchar(30)", Source::TitrantSetup, "titrantID", Form::String}, // 43
    {"titrantSetup_concInputMode", "varchar(30)", Source::TitrantSetup, "concInputMode", Form::String}, // 44
    {"titrantSetup_concInputMode_manualEntry", "varchar(30)", Source::TitrantSetup, "concInputMode_manualEntry", Form::Number}, // 45
    {"titrantSetup_concInputMode_Unit", "varchar(30)", Source::TitrantSetup, "concInputMode_Unit", Form::String}, // 46
    {"titrantSetup_nominalConc", "varchar(30)", Source::TitrantSetup, "nominalConc", Form::Number}, // 47
    {"titrantSetup_nominalConc_Unit", "varchar(30)", Source::TitrantSetup, "nominalConc_Unit", Form::String}, // 48
    {"titrantSetup_titerRatio", "varchar(30)", Source::TitrantSetup, "titerRatio", Form::Number}, // 49
    {"titrantSetup_standTechnique", "varchar(30)", Source::TitrantSetup, "standTechnique", Form::String}, // 50
    {"titrantSetup_noOfEndPoints", "varchar(30)", Source::TitrantSetup, "noOfEndPoints", Form::Decimal}, // 51
    {"titrantSetup_endPointsValues", "varchar(30)", Source::TitrantSetup, "endPointsValues", Form::Number}, // 52
    {"titrantSetup_endPointsValueSecond", "varchar(30)", Source::TitrantSetup, "endPointsValueSecond", Form::Number}, // 53
    {"titrantSetup_endPoint_Unit", "varchar(30)", Source::TitrantSetup, "endPoint_Unit", Form::String}, // 54
    {"titrantSetup_resultUnits", "varchar(30)", Source::TitrantSetup, "resultUnits", Form::String}, // 55
    {"titrantSetup_standReactionRatio", "varchar(30)", Source::TitrantSetup, "standReactionRatio", Form::Number}, // 56
    {"titrantSetup_standardName", "varchar(30)", Source::TitrantSetup, "standardName", Form::String}, // 57
    {"titrantSetup_standardName_userDefined", "varchar(30)", Source::TitrantSetup, "standardName_userDefined", Form::String}, // 58
    {"titrantSetup_standAmount", "varchar(30)", Source::TitrantSetup, "standAmount", Form::String}, // 59
    {"titrantSetup_standAmount_Value", "varchar(30)", Source::TitrantSetup, "standAmount_Value", Form::Number}, // 60
    {"titrantSetup_standAmount_Unit", "varchar(30)", Source::TitrantSetup, "standAmount_Unit", Form::String}, // 61
    {"titrantSetup_standMolecularWeight", "varchar(30)", Source::TitrantSetup, "standMolecularWeight", Form::Number}, // 62
    {"titrantSetup_standardPurity", "varchar(30)", Source::TitrantSetup, "standardPurity", Form::Number}, // 63
    {"titrantSetup_standConcentration", "varchar(30)", Source::TitrantSetup, "standConcentration", Form::Number}, // 64
    {"titrantSetup_preDoseTitrantVolume", "varchar(30)", Source::TitrantSetup, "preDoseTitrantVolume", Form::Number}, // 65
    {"titrantSetup_maxTotalVolume", "varchar(30)", Source::TitrantSetup, "maxTotalVolume", Form::Number}, // 66
    {"titrantSetup_standProcessControl", "varchar(30)", Source::TitrantSetup, "standProcessControl", Form::String}, // 67
    {"titrantSetup_preStirDuration", "varchar(30)", Source::TitrantSetup, "preStirDuration", Form::Number}, // 68
    {"titrantSetup_stirSpeed", "varchar(30)", Source::TitrantSetup, "stirSpeed", Form::String}, // 69
    {"titrantSetup_titrantConcentration", "varchar(30)", Source::TitrantSetup, "titrantConcentration", Form::String}, // 70
    {"titrantSetup_titrantConcentration_Value", "varchar(30)", Source::TitrantSetup, "titrantConcentrationValue", Form::Number}, // 71
    {"titrantSetup_titrantMolecularWeight", "varchar(30)", Source::TitrantSetup, "titrantMolecularWeight", Form::Number}, // 72
    {"titrantSetup_methodId", "integer", Source::TitrantSetup, "methodId", Form::Integer}, // 73
    {"titrantSetup_CreatedAt", "DATETIME", Source::TitrantSetup, "mcreatedAt", Form::DateTime}, // 74
    {"titrantSetup_UpdatedAt", "DATETIME", Source::TitrantSetup, "mupdatedAt", Form::DateTime}, // 75
    {"titrantSetup_standMolecularWeight_Unit", "varchar(30)", Source::TitrantSetup, "standMolecularWeight_Unit", Form::String}, // 76
    {"titrantSetup_standardPurity_Unit", "varchar(30)", Source::TitrantSetup, "standardPurity_Unit", Form::String}, // 77
    {"titrantSetup_standConcentration_Unit", "varchar(30)", Source::TitrantSetup, "standConcentration_Unit", Form::String}, // 78
    {"titrantSetup_preDoseTitrantVolume_Unit", "varchar(30)", Source::TitrantSetup, "preDoseTitrantVolume_Unit", Form::String}, // 79
    {"titrantSetup_maxTotalVolume_Unit", "varchar(30)", Source::TitrantSetup, "maxTotalVolume_Unit", Form::String}, // 80
    {"titrantSetup_preStirDuration_Unit", "varchar(30)", Source::TitrantSetup, "preStirDuration_Unit", Form::String}, // 81
    {"titrantSetup_titrantMolecularWeight_Unit", "varchar(30)", Source::TitrantSetup, "titrantMolecularWeight_Unit", Form::String}, // 82
    {"titration_Id", "integer", Source::Run, "id", Form::Integer}, // 83
    {"titration_titrationType", "varchar(30)", Source::Run, "titrationType", Form::String}, // 84
    {"titration_titrationDateTime", "varchar(30)", Source::Run, "titrationDateTime", Form::String}, // 85
    {"titration_methodName", "varchar(30)", Source::Run, "methodName", Form::String}, // 86
    {"titration_titrantName", "varchar(30)", Source::Run, "titrantName", Form::String}, // 87
    {"titration_titrantPercentage", "varchar(30)", Source::Run, "titrantPercentage", Form::Number}, // 88
    {"titration_sensorName", "varchar(30)", Source::Run, "sensorName", Form::String}, // 89
    {"titration_cycleno", "integer", Source::Run, "cycleno", Form::Integer}, // 90
    {"titration_methodId", "integer", Source::Run, "methodId", Form::Integer}, // 91
    {"titration_CreatedAt", "DATETIME", Source::Run, "mcreatedAt", Form::DateTime}, // 92
    {"titration_UpdatedAt", "DATETIME", Source::Run, "mupdatedAt", Form::DateTime}, // 93
    };
}

// 39 calibration columns, 54 titrant and run columns and 49 more make 142, or 143 fields with the
// id. AvgConc and RSD have the String form, so the caller's text is stored without the six-digit
// rounding that Number applies. A further column belongs after standardizationId: anywhere earlier
// it would shift those behind it, and rows of an existing table would be read into the wrong
// properties.
const QVector<Column> &titrationLogColumns()
{
    // Joined once, on the first call; later calls return the same vector, so references to it and
    // to its entries stay valid.
    static const QVector<Column> columns = calibrationRecordColumns() + titrantAndRunColumns() + QVector<Column>{
    {"titrationSetup_Id", "integer", Source::TitrationSetup, "id", Form::Integer}, // 94
    {"titrationSetup_TitrantName", "varchar(30)", Source::TitrationSetup, "titrantName", Form::String}, // 95
    {"titrationSetup_TitrationTechnique", "varchar(30)", Source::TitrationSetup, "titrationTechnique", Form::String}, // 96
    {"titrationSetup_NoOfEndPoints", "varchar(30)", Source::TitrationSetup, "noOfEndPoints", Form::Decimal}, // 97
    {"titrationSetup_EndPointValues", "varchar(30)", Source::TitrationSetup, "endPointValues", Form::Number}, // 98
    {"titrationSetup_EndPointValues_Second", "varchar(30)", Source::TitrationSetup, "endPointValues_Second", Form::Number}, // 99
    {"titrationSetup_EndPointValues_Third", "varchar(30)", Source::TitrationSetup, "endPointValues_Third", Form::Number}, // 100
    {"titrationSetup_DisplayUnits", "varchar(30)", Source::TitrationSetup, "displayUnits", Form::String}, // 101
    {"titrationSetup_TitrationType", "varchar(30)", Source::TitrationSetup, "titrationType", Form::String}, // 102
    {"titrationSetup_BlankRequired", "varchar(30)", Source::TitrationSetup, "blankRequired", Form::String}, // 103
    {"titrationSetup_BlankRequiredValue", "varchar(30)", Source::TitrationSetup, "blankRequiredValue", Form::Number}, // 104
    {"titrationSetup_ResultUnits", "varchar(30)", Source::TitrationSetup, "resultUnits", Form::String}, // 105
    {"titrationSetup_ResultUnitsValue", "varchar(30)", Source::TitrationSetup, "resultUnitsValue", Form::Number}, // 106
    {"titrationSetup_ReactionRatio", "varchar(30)", Source::TitrationSetup, "reactionRatio", Form::Number}, // 107
    {"titrationSetup_ReagentAmount", "varchar(30)", Source::TitrationSetup, "reagentAmount", Form::String}, // 108
    {"titrationSetup_ReagentAmountValue", "varchar(30)", Source::TitrationSetup, "reagentAmountValue", Form::Number}, // 109
    {"titrationSetup_ReagentMolecularWeight", "varchar(30)", Source::TitrationSetup, "reagentMolecularWeight", Form::Number}, // 110
    {"titrationSetup_ReagentPurity", "varchar(30)", Source::TitrationSetup, "reagentPurity", Form::Number}, // 111
    {"titrationSetup_ReagentWeight", "varchar(30)", Source::TitrationSetup, "reagentWeight", Form::Number}, // 112
    {"titrationSetup_ReagentVolume", "varchar(30)", Source::TitrationSetup, "reagentVolume", Form::Number}, // 113
    {"titrationSetup_ReagentConcentration", "varchar(30)", Source::TitrationSetup, "reagentConcentration", Form::Number}, // 114
    {"titrationSetup_SampleMolecularWeight", "varchar(30)", Source::TitrationSetup, "sampleMolecularWeight", Form::Number}, // 115
    {"titrationSetup_SampleDensity", "varchar(30)", Source::TitrationSetup, "sampleDensity", Form::Number}, // 116
    {"titrationSetup_PreDoseTitrantVolume", "varchar(30)", Source::TitrationSetup, "preDoseTitrantVolume", Form::Number}, // 117
    {"titrationSetup_MaxTotalTitrantVolume", "varchar(30)", Source::TitrationSetup, "maxTotalTitrantVolume", Form::Number}, // 118
    {"titrationSetup_TitrationProcessControl", "varchar(30)", Source::TitrationSetup, "titrationProcessControl", Form::String}, // 119
    {"titrationSetup_PreStirDuration", "varchar(30)", Source::TitrationSetup, "preStirDuration", Form::Number}, // 120
    {"titrationSetup_StirSpeed", "varchar(30)", Source::TitrationSetup, "stirSpeed", Form::String}, // 121
    {"titrationSetup_SampleID", "varchar(30)", Source::TitrationSetup, "sampleID", Form::String}, // 122
    {"titrationSetup_SampleIDValue", "varchar(30)", Source::TitrationSetup, "sampleIDValue", Form::String}, // 123
    {"titrationSetup_SampleAmount", "varchar(30)", Source::TitrationSetup, "sampleAmount", Form::String}, // 124
    {"titrationSetup_SampleAmountValue", "varchar(30)", Source::TitrationSetup, "sampleAmountValue", Form::Number}, // 125
    {"titrationSetup_ReagentReactionRatio", "varchar(30)", Source::TitrationSetup, "reagentReactionRatio", Form::Number}, // 126
    {"titrationSetup_TitrantReactionRatio", "varchar(30)", Source::TitrationSetup, "titrantReactionRatio", Form::Number}, // 127
    {"titrationSetup_IseType", "varchar(30)", Source::TitrationSetup, "iseType", Form::String}, // 128
    {"titrationSetup_TotalSolutionVolume", "varchar(30)", Source::TitrationSetup, "totalSolutionVolume", Form::Number}, // 129
    {"titrationSetup_MkaProcessControl", "varchar(30)", Source::TitrationSetup, "mkaProcessControl", Form::String}, // 130
    {"titrationSetup_MkaProcessControlConstant", "varchar(30)", Source::TitrationSetup, "mkaProcessControlConstant", Form::Number}, // 131
    {"titrationSetup_MkaProcessControlMeasurement", "varchar(30)", Source::TitrationSetup, "mkaProcessControlMeasurement", Form::Number}, // 132
    {"titrationSetup_MkaProcessControlPrecision", "varchar(30)", Source::TitrationSetup, "mkaProcessControlPrecision", Form::Number}, // 133
    {"titrationSetup_MethodId", "integer", Source::TitrationSetup, "methodId", Form::Integer}, // 134
    {"titrationSetup_CreatedAt", "DATETIME", Source::TitrationSetup, "mcreatedAt", Form::DateTime}, // 135
    {"titrationSetup_UpdatedAt", "DATETIME", Source::TitrationSetup, "mupdatedAt", Form::DateTime}, // 136
    {"titrationSetup_blankConcentration", "varchar(30)", Source::TitrationSetup, "blankConcentration", Form::Number}, // 137
    {"AvgConc", "varchar(30)", Source::Own, "AvgConc", Form::String}, // 138
    {"RSD", "varchar(30)", Source::Own, "RSD", Form::String}, // 139
    {"logCreatedAt", "DATETIME", Source::Now, "", Form::DateTime}, // 140
    {"logUpdatedAt", "DATETIME", Source::Now, "", Form::DateTime}, // 141
    {"standardizationId", "integer", Source::Own, "standardizationId", Form::Integer}, // 142
    };
    return columns;
}

// 93 shared columns and four more make 97. AvgConc is at position 94 here but at 138 in the
// titration log, so a row can only be read with the list its table was created from.
const QVector<Column> &standardisationLogColumns()
{
    static const QVector<Column> columns = calibrationRecordColumns() + titrantAndRunColumns() + QVector<Column>{
    {"AvgConc", "varchar(30)", Source::Own, "AvgConc", Form::String}, // 94
    {"RSD", "varchar(30)", Source::Own, "RSD", Form::String}, // 95
    {"logCreatedAt", "DATETIME", Source::Now, "", Form::DateTime}, // 96
    {"logUpdatedAt", "DATETIME", Source::Now, "", Form::DateTime}, // 97
    };
    return columns;
}

// Leaves out the titrant and run columns, so the log's own dates follow directly at positions 40
// and 41. A column added to the shared calibration list would move these dates, and the later
// columns of both run logs as well.
const QVector<Column> &calibrationLogColumns()
{
    static const QVector<Column> columns = calibrationRecordColumns() + QVector<Column>{
    {"logCreatedAt", "DATETIME", Source::Now, "", Form::DateTime}, // 40
    {"logUpdatedAt", "DATETIME", Source::Now, "", Form::DateTime}, // 41
    };
    return columns;
}

// The id comes first, at position 0, which is why the first list entry is at position 1. The table
// name goes into the SQL as it is and must be a plain identifier. An existing table is left alone,
// so a longer list does not add columns to it.
QString createStatement(const QString &table, const QVector<Column> &columns)
{
    // With AUTOINCREMENT, SQLite does not give the id of a deleted row to a new one.
    QStringList parts{QStringLiteral("id integer primary key AUTOINCREMENT")};
    for (const Column &c : columns)
        parts << QLatin1String(c.name) + QLatin1Char(' ') + QLatin1String(c.sqlType);
    // Both placeholders are filled in a single pass, so a percent sign in the table name could not
    // be taken for the second one.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, parts.join(QStringLiteral(", ")));
}

// The calibration fields, typed: several of them are not published as properties.
static QVariant calibrationField(const CalibrationModel &c, const QByteArray &name)
{
    // The names must match the property entries of the calibration columns, 15 in all, and
    // setCalibrationField has to know the same ones. A column added to the list needs a branch in
    // both functions.
    if (name == "id") return c.id();
    if (name == "electrodeSetupId") return c.electrodeSetupId();
    if (name == "electrodeName") return c.electrodeName();
    if (name == "electrodeType") return c.electrodeType();
    if (name == "bufferGroup") return c.bufferGroup();
    if (name == "resolution") return c.resolution();
    if (name == "iseType") return c.iseType();
    if (name == "significantDigits") return c.significantDigits();
    if (name == "directMeasureUnit") return c.directMeasureUnit();
    if (name == "methodId") return c.methodId();
    if (name == "calNo") return c.calNo();
    if (name == "sampleId") return c.sampleId();
    if (name == "stirSpeed") return c.stirSpeed();
    if (name == "mcreatedAt") return c.mcreatedAt();
    if (name == "mupdatedAt") return c.mupdatedAt();
    // The column is still written, but as null, so this warning is the sign that a branch is
    // absent.
    qWarning() << "LogSnapshot: no calibration field" << name;
    return QVariant();
}

// Fetches by name through Qt's property system. A record that is not there and a name it does not
// know both give an invalid variant, which stored turns into null; only the second case leaves a
// debug line, since a log may well lack a record.
static QVariant propertyOf(const QObject *record, const char *name)
{
    if (!record)
        return QVariant();
    const QVariant v = record->property(name);
    if (!v.isValid())
        qDebug() << "LogSnapshot:" << record->metaObject()->className() << "has no value" << name;
    return v;
}

// Picks the record by the column's source and returns the value unformatted. The switch has no
// default label, so compilers that check enum switches can point out a new Source without a case.
static QVariant rawValue(const Column &c, const Records &r)
{
    switch (c.source) {
    case Source::Method: return propertyOf(r.method, c.property);
    case Source::ElectrodeSetup: return propertyOf(r.electrodeSetup, c.property);
    case Source::Calibration:
        // Tested before the other fields, because the id alone has a value when there is no
        // calibration: 0, while the remaining calibration columns become null. Reading relies on
        // this 0 to tell such an entry apart.
        if (qstrcmp(c.property, "id") == 0)
            return r.calibration ? r.calibration->id() : 0;   // 0: no calibration found
        return r.calibration ? calibrationField(*r.calibration, c.property) : QVariant();
    case Source::CalibrationPoint:
        // The id is taken from the method and not from the property system. Without a point this
        // test fails, and propertyOf then returns an invalid variant for the id as well.
        if (r.calibrationPoint && qstrcmp(c.property, "id") == 0)
            return r.calibrationPoint->id();
        return propertyOf(r.calibrationPoint, c.property);
    case Source::TitrantSetup: return propertyOf(r.titrantSetup, c.property);
    case Source::Run: return propertyOf(r.run, c.property);
    case Source::TitrationSetup: return propertyOf(r.titrationSetup, c.property);
    // Looked up by column name, not by property, so the caller has to fill own under names such as
    // "AvgConc" and "standardizationId".
    case Source::Own: return r.own.value(QLatin1String(c.name));
    // The same moment serves logCreatedAt and logUpdatedAt, so both are equal in a new row.
    case Source::Now: return r.now;
    case Source::Empty: return QString(QLatin1String(""));
    }
    return QVariant();
}

// Brings a fetched value into the form its column holds. Number and Decimal both give text for
// varchar columns: Number with up to six significant digits, Decimal as a whole number, so 4
// becomes "4". Integer stays a number.
static QVariant stored(const QVariant &v, Form form)
{
    // Has to come first: the conversions below would turn an absent value into 0 or an empty text,
    // and the row could no longer show that the record was not there.
    if (!v.isValid())
        return QVariant();
    switch (form) {
    case Form::Integer: return v.toInt();
    case Form::String: return v.toString();
    case Form::DateTime: return DbText::dateTime(v.toDateTime());
    // Six digits also hide the error of widening a float: a resolution of 0.001f is about
    // 0.00100000005 as a double and is stored as "0.001".
    case Form::Number: return DbText::number(v.toDouble());
    case Form::Decimal: return QString::number(v.toInt());
    }
    return QVariant();
}

// Gives one name and value pair per column, in list order, including those whose value is null.
// The id is not among them, so the database assigns it on insert. The values are copies: a method
// edited later does not change an entry already written.
LogTableRing::Columns values(const QVector<Column> &columns, const Records &records)
{
    LogTableRing::Columns out;
    out.reserve(columns.size());
    for (const Column &c : columns)
        out.append({QLatin1String(c.name), stored(rawValue(c, records), c.form)});
    return out;
}

// The counterpart of calibrationField, converting each value to the type its setter takes. Apart
// from the id, a value is set even when it is 0 or empty, so what the target held before is
// replaced.
static void setCalibrationField(CalibrationModel &c, const QByteArray &name, const QVariant &v)
{
    if (name == "id") {
        if (v.toInt() > 0)   // 0: the entry had no calibration; the record stays without one
            c.setId(v.toInt());
    } else if (name == "electrodeSetupId") c.setElectrodeSetupId(v.toInt());
    else if (name == "electrodeName") c.setElectrodeName(v.toString());
    else if (name == "electrodeType") c.setElectrodeType(v.toString());
    else if (name == "bufferGroup") c.setBufferGroup(v.toString());
    else if (name == "resolution") c.setResolution(v.toFloat());
    else if (name == "iseType") c.setIseType(v.toString());
    else if (name == "significantDigits") c.setSignificantDigits(v.toInt());
    else if (name == "directMeasureUnit") c.setDirectMeasureUnit(v.toString());
    else if (name == "methodId") c.setMethodId(v.toInt());
    else if (name == "calNo") c.setCalNo(v.toInt());
    else if (name == "sampleId") c.setSampleId(v.toString());
    else if (name == "stirSpeed") c.setStirSpeed(v.toInt());
    else if (name == "mcreatedAt") c.setMcreatedAt(v.toDateTime());
    else if (name == "mupdatedAt") c.setMupdatedAt(v.toDateTime());
    else qWarning() << "LogSnapshot: no calibration field" << name;
}

// Undoes stored by the column's form. The column name is passed along so that a debug line can say
// which column held unusable text. Null does not survive the way back: it comes out as 0, an empty
// text or an invalid date-time, so a reader cannot tell an absent record from one with such
// values.
static QVariant readBack(const QVariant &v, const Column &c)
{
    switch (c.form) {
    // Both forms hold whole numbers, one as a number and one as text; toInt parses the text of
    // either, so 4 and "4" give the same result.
    case Form::Integer:
    case Form::Decimal: return DbText::toInt(v, 0, c.name);
    case Form::String: return v.toString();
    case Form::DateTime: return DbText::toDateTime(v, c.name);
    // Returns what was stored, not what was measured: 12.3456789 was written as "12.3457" and
    // comes back as 12.3457.
    case Form::Number: return DbText::toDouble(v, 0, c.name);
    }
    return QVariant();
}

static void setPropertyOf(QObject *record, const char *name, const QVariant &v)
{
    // Qt converts the variant to the declared type of the property, so a double can fill a float.
    // A name that is not declared raises no error: setProperty then creates a dynamic property on
    // the object, so the names in the lists have to match exactly.
    if (record)
        record->setProperty(name, v);
}

// Spreads one stored row over the targets that are given; a null target is skipped, so a caller
// can ask for some of the records only. The row must hold the fields in table order with the id
// first, as a SELECT * returns them. The function own has to be callable, since each of the three
// lists ends with columns that are handed to it, and calling an empty std::function throws.
void readRow(const QVector<Column> &columns, const QSqlRecord &row, const Targets &t,
             const std::function<void(const Column &, const QVariant &)> &own)
{
    // Entry i is field i + 1, because field 0 is the id, which is not passed on. For a calibration
    // log the last entry, i = 40, reads field 41 of 42. A row with fewer fields than the list ends
    // the loop early, and the properties behind that point keep their values.
    for (int i = 0; i < columns.size() && i + 1 < row.count(); ++i) {
        const Column &c = columns.at(i);
        const QVariant v = readBack(row.value(i + 1), c);
        switch (c.source) {
        case Source::Method: setPropertyOf(t.method, c.property, v); break;
        case Source::ElectrodeSetup: setPropertyOf(t.electrodeSetup, c.property, v); break;
        case Source::Calibration:
            // Checked here because setCalibrationField takes a reference and cannot be given a
            // null record.
            if (t.calibration)
                setCalibrationField(*t.calibration, c.property, v);
            break;
        case Source::CalibrationPoint:
            // Mirrors rawValue, where the id also bypasses the property system. A null point takes
            // the else branch, where setPropertyOf ignores it.
            if (t.calibrationPoint && qstrcmp(c.property, "id") == 0)
                t.calibrationPoint->setId(v.toInt());
            else
                setPropertyOf(t.calibrationPoint, c.property, v);
            break;
        case Source::TitrantSetup: setPropertyOf(t.titrantSetup, c.property, v); break;
        case Source::Run: setPropertyOf(t.run, c.property, v); break;
        case Source::TitrationSetup: setPropertyOf(t.titrationSetup, c.property, v); break;
        // Neither kind belongs to a target record. The callback receives the column as well, so it
        // can tell AvgConc from logCreatedAt by name.
        case Source::Own:
        case Source::Now: own(c, v); break;
        // Nothing is copied back, so the method record keeps the property it has.
        case Source::Empty: break;
        }
    }
}

// Loads the newest stored calibration for the electrode type and ion-selective type into the given
// record. The pointer must not be null, as it is used without a test once a calibration is found.
bool findCalibration(const QString &electrodeType, const QString &iseType, CalibrationModel *into)
{
    const QSqlRecord newest = CalibrationModel::newestStored(electrodeType, iseType);
    // A record without fields means that nothing was found. The target is left as it was, so the
    // caller has to look at the result before using it.
    if (newest.isEmpty())
        return false;
    into->loadFromRecord(newest);
    return true;
}

} // namespace LogSnapshot
