/*
 * Stores the report of a run in reportSetupTable and brings that table over from older schema
 * versions. Constructing a model creates the table if needed; the property setters then fill the
 * members, and setReportValues() writes them out as an UPDATE of the row already kept for the log
 * entry or as an INSERT of a new one. dateValue() and imageValue() turn absent values into SQL
 * NULL on the way. All statements go through the default database connection, and failures are
 * logged rather than returned, except in migrate(), which reports success as its result.
 */
#include "reportmodel.h"

#include "clock.h"
#include "dbtext.h"
#include "reportsetuptable.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>

// For these versions migrate() returns true before it runs any SQL.
const QStringList ReportModel::noMigrateList = {QStringLiteral("1.7"), QStringLiteral("1.6")};

ReportModel::ReportModel(QObject *parent)
    : QObject(parent)
{
    // The table has to exist before setReportValues() queries it. This call also rebuilds it after
    // migrate() has dropped it, provided the model is constructed after the migration.
    ReportSetupTable::create();
}

namespace {
// An invalid date-time becomes a null QVariant of string type, which is bound as NULL, so the
// column never receives an empty text from here.
QVariant dateValue(const QDateTime &value)
{
    return value.isValid() ? QVariant(DbText::dateTime(value)) : QVariant(QVariant::String);
}

QVariant imageValue(const QByteArray &image)
{
    // The pages write the number 0 where a cycle has no image: stored as NULL.
    if (image.isEmpty() || image == QByteArrayLiteral("0"))
        return QVariant(QVariant::ByteArray);
    return image;
}
} // namespace

// The report string, graph string, images and format indexes must be set before the call, since it
// stores what the members hold at that moment. The ids, type and time stamps are overwritten here
// first, so values set for them earlier are not stored. There is no result: a failed statement is
// only logged, and the members keep the new values.
void ReportModel::setReportValues(int logId, const QString &reportType, const QDateTime &titrationTimeStamp)
{
    m_titrationId = logId;
    m_standardizationId = logId;
    m_reportType = reportType;
    m_logTimeStamp = titrationTimeStamp;
    // The clock is read once, so both stamps of a save are identical.
    m_mcreatedAt = Clock::now();
    m_mupdatedAt = m_mcreatedAt;

    // Stays empty for every type but these two, which skips the lookup and leads straight to the
    // INSERT.
    QString idColumn;
    if (reportType == QLatin1String("Titration"))
        idColumn = QStringLiteral("titrationId");
    else if (reportType == QLatin1String("Standardization"))
        idColumn = QStringLiteral("standardizationId");

    bool found = false;
    if (!idColumn.isEmpty()) {
        QSqlQuery lookup;
        // A column name cannot be a bound parameter, so it is put in with arg(); it is one of the
        // two literals above, while the id itself is bound.
        lookup.prepare(QStringLiteral("SELECT id FROM reportSetupTable WHERE %1 = :id").arg(idColumn));
        lookup.bindValue(QStringLiteral(":id"), logId);
        found = lookup.exec() && lookup.next();
    }

    if (found) {
        QSqlQuery update;
        // Images, graph string and logTimeStamp are not in the SET list: the row keeps those of
        // its first save. m_id is not changed on this path either.
        update.prepare(QStringLiteral("UPDATE reportSetupTable SET reportString = :reportString, "
                                      "mcreatedAt = :mcreatedAt, mupdatedAt = :mupdatedAt, "
                                      "dateFormat = :dateFormat, timeFormat = :timeFormat WHERE %1 = :id")
                           .arg(idColumn));
        update.bindValue(QStringLiteral(":reportString"), m_reportString);
        update.bindValue(QStringLiteral(":mcreatedAt"), dateValue(m_mcreatedAt));
        update.bindValue(QStringLiteral(":mupdatedAt"), dateValue(m_mupdatedAt));
        update.bindValue(QStringLiteral(":dateFormat"), m_dateFormat);
        update.bindValue(QStringLiteral(":timeFormat"), m_timeFormat);
        update.bindValue(QStringLiteral(":id"), logId);
        if (!update.exec())
            qDebug().noquote() << "ReportModel: update failed:" << update.lastError().text();
        return;
    }

    // Clears the placeholder in the members too, so that after an insert the image properties read
    // as empty instead of "0".
    for (QByteArray &image : m_images) {
        if (image == QByteArrayLiteral("0"))
            image.clear();
    }
    const bool measurement = reportType == QLatin1String("Measurement");
    const bool calibration = reportType == QLatin1String("Calibration");
    const bool titration = reportType == QLatin1String("Titration");
    QSqlQuery insert;
    insert.prepare(QStringLiteral(
        "INSERT INTO reportSetupTable (reportType, titrationId, reportString, cycleImage1, cycleImage2, "
        "cycleImage3, cycleImage4, cycleImage5, logTimeStamp, graphString, mcreatedAt, mupdatedAt, "
        "measurementId, calibrationId, dateFormat, timeFormat, standardizationId) VALUES (:reportType, "
        ":titrationId, :reportString, :cycleImage1, :cycleImage2, :cycleImage3, :cycleImage4, :cycleImage5, "
        ":logTimeStamp, :graphString, :mcreatedAt, :mupdatedAt, :measurementId, :calibrationId, :dateFormat, "
        ":timeFormat, :standardizationId)"));
    insert.bindValue(QStringLiteral(":reportType"), m_reportType);
    // The log id goes into the one column that belongs to the type and the others get 0. Log entry
    // 7 of type "Calibration" gives calibrationId 7 and titrationId, measurementId and
    // standardizationId 0, so a later lookup of titration 7 does not match this row.
    insert.bindValue(QStringLiteral(":titrationId"), titration ? logId : 0);
    insert.bindValue(QStringLiteral(":reportString"), m_reportString);
    for (int i = 0; i < 5; ++i)
        insert.bindValue(QStringLiteral(":cycleImage%1").arg(i + 1), imageValue(m_images[i]));
    insert.bindValue(QStringLiteral(":logTimeStamp"), dateValue(m_logTimeStamp));
    insert.bindValue(QStringLiteral(":graphString"), m_graphString);
    insert.bindValue(QStringLiteral(":mcreatedAt"), dateValue(m_mcreatedAt));
    insert.bindValue(QStringLiteral(":mupdatedAt"), dateValue(m_mupdatedAt));
    insert.bindValue(QStringLiteral(":measurementId"), measurement ? logId : 0);
    insert.bindValue(QStringLiteral(":calibrationId"), calibration ? logId : 0);
    insert.bindValue(QStringLiteral(":dateFormat"), m_dateFormat);
    insert.bindValue(QStringLiteral(":timeFormat"), m_timeFormat);
    // Any type other than the three named ones lands here with its log id.
    insert.bindValue(QStringLiteral(":standardizationId"), (measurement || calibration || titration) ? 0 : logId);
    if (!insert.exec()) {
        qDebug().noquote() << "ReportModel: insert failed:" << insert.lastError().text();
        return;
    }
    m_id = insert.lastInsertId().toInt();
}

// Returns true when the table needs no change or every step succeeded, and false for a failed
// statement or a version not handled here.
bool ReportModel::migrate(const QString &version)
{
    qDebug() << "static bool ReportModel::migrate(const QString&)";
    if (noMigrateList.contains(version)) {
        qDebug().noquote() << "Nothing to be done for " + version;
        return true;
    }
    auto run = [](const QString &statement) {
        QSqlQuery query;
        const bool ok = query.exec(statement);
        if (!ok)
            qDebug().noquote() << statement << query.lastError().text();
        return ok;
    };
    if (version == QLatin1String("1.1") || version == QLatin1String("1.2") || version == QLatin1String("1.3")) {
        qDebug().noquote() << "Migrating schema from " + version;
        // Dropping the table discards all stored reports of these versions;
        // ReportSetupTable::create() makes the current form afterwards.
        return run(QStringLiteral("DROP TABLE reportSetupTable"));
    }
    if (version == QLatin1String("1.4") || version == QLatin1String("1.5")) {
        qDebug().noquote() << "Migrating schema from " + version;
        // A database that never stored a report has no table: the model makes it whole later.
        const QSqlRecord columns = QSqlDatabase::database().record(QStringLiteral("reportSetupTable"));
        if (columns.isEmpty())
            return true;
        // SQLite refuses to add a column that exists, so the check lets a migration that stopped
        // halfway be run again. ALTER TABLE runs only when the column is absent.
        const bool added = columns.indexOf(QStringLiteral("standardizationId")) >= 0
            || run(QStringLiteral("ALTER TABLE reportSetupTable ADD COLUMN standardizationId integer"));
        // Each result goes into its own variable so that both deletions run even if an earlier
        // step failed; joining the calls directly with && would skip the rest.
        const bool titrations = run(QStringLiteral("DELETE FROM reportSetupTable WHERE reportType = 'Titration'"));
        const bool stands = run(QStringLiteral("DELETE FROM reportSetupTable WHERE reportType = 'Standardization'"));
        return added && titrations && stands;
    }
    qDebug().noquote() << "Migration failed for unknown version " + version;
    return false;
}
