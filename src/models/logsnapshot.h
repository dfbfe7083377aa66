#pragma once

#include "logtablering.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>

class QSqlRecord;

class CalibrationCycleModel;
class CalibrationModel;
class TitrationModel;

// The snapshot that the titration and standardisation logs take of a finished run, and the
// calibration log of a stored calibration: which record and property every column of their
// tables copies, and in which stored form. The column lists are the table layouts (readers
// take the rows by position).
//
// The records are read (and a stored entry read back) through their published properties,
// by the names the models give them; the calibration through its getters and setters.
namespace LogSnapshot {

enum class Source {
    Method, ElectrodeSetup, Calibration, CalibrationPoint, TitrantSetup, Run, TitrationSetup,
    Own,    // a value of the log model itself (AvgConc, RSD, standardizationId)
    Now,    // the time of the save
    Empty,  // always written as an empty text (the method password is never copied)
};
enum class Form {
    Integer,  // bound as an int
    String,   // the text
    DateTime, // ISO 8601 text to the millisecond
    Number,   // QString::number(value, 'g', 6)
    Decimal,  // an int as decimal text
};

struct Column {
    const char *name;
    const char *sqlType;
    Source source;
    const char *property;
    Form form;
};

// The columns after `id`, in table order: 142 of titrationLogTable, 97 of standardisationLogTable,
// 41 of calibrationLogTable.
const QVector<Column> &titrationLogColumns();
const QVector<Column> &standardisationLogColumns();
const QVector<Column> &calibrationLogColumns();
QString createStatement(const QString &table, const QVector<Column> &columns);

struct Records {
    const QObject *method = nullptr;
    const QObject *electrodeSetup = nullptr;
    const CalibrationModel *calibration = nullptr;   // null: no calibration of the kind
    const CalibrationCycleModel *calibrationPoint = nullptr;
    const QObject *titrantSetup = nullptr;
    const TitrationModel *run = nullptr;
    const QObject *titrationSetup = nullptr;
    QVariantMap own;                                  // by column name
    QDateTime now;
};

// The values of one entry, in the stored forms; a missing record gives NULL columns.
LogTableRing::Columns values(const QVector<Column> &columns, const Records &records);

// Where a stored entry is read back to (a log-list object's records).
struct Targets {
    QObject *method = nullptr;
    QObject *electrodeSetup = nullptr;
    CalibrationModel *calibration = nullptr;
    CalibrationCycleModel *calibrationPoint = nullptr;
    QObject *titrantSetup = nullptr;
    TitrationModel *run = nullptr;
    QObject *titrationSetup = nullptr;
};
// Reads a row of "SELECT * FROM <log table>" by position back into the records the save took
// the values from; the log's own columns (and logCreatedAt, logUpdatedAt) go to `own`.
// Unreadable numbers load as 0, with a debug line; the password column is not read.
void readRow(const QVector<Column> &columns, const QSqlRecord &row, const Targets &targets,
             const std::function<void(const Column &column, const QVariant &value)> &own);

// The newest stored calibration for an electrode setup, by the data manager's rule
// (CalibrationModel::newestStored). Loads it into `into` and returns true; false (and `into`
// untouched) when there is none.
bool findCalibration(const QString &electrodeType, const QString &iseType, CalibrationModel *into);

} // namespace LogSnapshot
