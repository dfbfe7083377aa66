/*
 * Creates the table of stored reports unless it exists, so repeated calls are harmless to its
 * rows. A table of an older schema is left as it is; ReportModel::migrate() changes those.
 */
#include "reportsetuptable.h"

#include <QSqlQuery>

bool ReportSetupTable::create()
{
    QSqlQuery query;
    // SQLite does not enforce the varchar lengths, so longer texts are stored whole.
    return query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS reportSetupTable ("
        "id integer primary key AUTOINCREMENT, "
        "reportType varchar(20), "
        "titrationId integer, "
        "reportString varchar(20000), "
        "cycleImage1 BLOB, "
        "cycleImage2 BLOB, "
        "cycleImage3 BLOB, "
        "cycleImage4 BLOB, "
        "cycleImage5 BLOB, "
        "logTimeStamp DATETIME, "
        "graphString varchar(2000), "
        "mcreatedAt DATETIME, "
        "mupdatedAt DATETIME, "
        "measurementId integer, "
        "calibrationId integer, "
        "dateFormat integer, "
        "timeFormat integer, "
        "standardizationId integer)"));
}
