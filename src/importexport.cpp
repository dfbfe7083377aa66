/*
 * Writes database tables to a JSON file and reads such files back into tables. The document holds
 * an object for each table, in it an object for each row under its key, and in that the column
 * values. An export collects the tables in memory and writes the file once at the end; an import
 * reads the file, checks each table name and inserts row by row, either into the table itself or
 * into a staging table with a suffix. Clearing and dropping staging tables go by that suffix.
 */
#include "importexport.h"

#include "folderhandle.h"
#include "propertyrow.h"
#include "wholefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

ImportExport::ImportExport(QObject *parent)
    : QObject(parent)
{
}

ImportExport::ImportExport(const QString &fileName)
    : QObject(nullptr)
    , m_fileName(fileName)
{
}

QString ImportExport::quotedName(const QString &name)
{
    // A quote inside the name is doubled, as SQL asks: a"b becomes "a""b". SQL cannot bind a table
    // or column name as a value, so names have to be quoted into the text.
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

bool ImportExport::exportDatabase()
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type='table'"))) {
        qWarning().noquote() << "ImportExport: cannot list the tables:" << q.lastError().text();
        return false;
    }
    QVector<QString> tables;
    while (q.next())
        tables.append(q.value(0).toString());
    if (tables.isEmpty())
        return false;
    return exportTables(tables, QString());
}

bool ImportExport::exportTables(const QVector<QString> &tables, const QString &suffix)
{
    QVector<QString> queries;
    queries.reserve(tables.size());
    for (const QString &t : tables) {
        QStringList columns;
        tableColumns(t, columns);
        // Rows of a table without the key column are told apart by their rowid.
        const bool keyed = columns.contains(m_keyColumn);
        queries.append((keyed ? QStringLiteral("SELECT * FROM %1") : QStringLiteral("SELECT rowid AS \"$rowid\", * FROM %1"))
                           .arg(quotedName(t)));
    }
    return exportTables(tables, queries, suffix);
}

bool ImportExport::exportTables(const QVector<QString> &tables, const QVector<QString> &queries,
                                const QString &suffix)
{
    QJsonObject document;
    bool ok = tables.size() == queries.size();
    if (ok) {
        // A table that fails is left out of the document and the rest still go into the file, with
        // false as the result. exportTable() stands before "&& ok" so that an earlier failure does
        // not skip it.
        for (int i = 0; i < tables.size(); ++i)
            ok = exportTable(tables[i], queries[i], document, suffix) && ok;
    }
    return writeDocument(QJsonDocument(document)) && ok;
}

static QJsonValue jsonValue(const QVariant &v)
{
    // Comes before the type switch because a null from the database can still carry a type, and
    // would otherwise be written as 0 or as empty text.
    if (v.isNull())
        return QJsonValue(QJsonValue::Null);
    switch (v.type()) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
    case QVariant::Bool:
        return v.toDouble();
    case QVariant::ByteArray:
        // Bytes are wrapped in an object, which keeps them apart from text: the two bytes 1 and 2
        // become {"$base64": "AQI="}.
        return QJsonObject{{QStringLiteral("$base64"), QString::fromLatin1(v.toByteArray().toBase64())}};
    default:
        return v.toString();
    }
}

bool ImportExport::exportTable(const QString &table, const QString &query, QJsonObject &document,
                               const QString &suffix)
{
    QSqlQuery q;
    q.setForwardOnly(true);
    if (!q.exec(query)) {
        qWarning().noquote() << "ImportExport: export of" << table << "failed:" << q.lastError().text();
        return false;
    }
    QJsonObject rows;
    while (q.next()) {
        const QSqlRecord r = q.record();
        QJsonObject row;
        // This is -1 when the query gave no "$rowid" column, and then no field is left out below.
        // Otherwise the alias serves as the key at most and stays out of the row, as it is no
        // column of the table.
        const int rowid = r.indexOf(QStringLiteral("$rowid"));
        for (int i = 0; i < r.count(); ++i) {
            if (i != rowid)
                row.insert(r.fieldName(i), jsonValue(r.value(i)));
        }
        int key = r.indexOf(m_keyColumn);
        if (key < 0)
            key = rowid;
        rows.insert(key < 0 || r.isNull(key) ? QString() : r.value(key).toString(), row);
    }
    QString name = table;
    // With "_temp" the rows of "methods_temp" are filed under "methods", the name an import looks
    // for.
    if (!suffix.isEmpty())
        name.remove(suffix);
    document.insert(name, rows);
    return true;
}

bool ImportExport::writeDocument(const QJsonDocument &document)
{
    FolderHandle::makePath(QFileInfo(m_fileName).absolutePath());
    // Whole or not at all (the old file stays until the new one is whole): a write cut short
    // (power lost, stick pulled, a stick full) leaves no truncated file under the name. The
    // rows of every table are readable by the application's user alone.
    m_writeError = WholeFile::write(m_fileName, document.toJson(QJsonDocument::Indented));
    if (m_writeError != WholeFile::NoError) {
        qWarning().noquote() << "ImportExport: writing" << m_fileName << "failed";
        return false;
    }
    return true;
}

void ImportExport::removeFile()
{
    QFile::remove(m_fileName);
}

bool ImportExport::readDocument(QJsonDocument &document) const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "ImportExport: cannot read" << m_fileName << "-" << file.errorString();
        return false;
    }
    return parseDocument(file.readAll(), m_fileName, document);
}

bool ImportExport::parseDocument(const QByteArray &bytes, const QString &name, QJsonDocument &document)
{
    QJsonParseError error;
    document = QJsonDocument::fromJson(bytes, &error);
    if (document.isNull()) {
        qWarning().noquote() << "ImportExport:" << name << "is not a table document:" << error.errorString()
                             << "at offset" << error.offset;
        return false;
    }
    if (document.isObject()) {
        qDebug() << "Found Object";
        return true;
    }
    if (document.isArray()) {
        qDebug() << "Found Array";
        return true;
    }
    return false;
}

QVariant ImportExport::boundValue(const QJsonValue &value)
{
    return PropertyRow::fromJson(value);
}

int ImportExport::tableColumns(const QString &table, QStringList &names)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(:table)"));
    q.bindValue(QStringLiteral(":table"), table);
    if (q.exec()) {
        while (q.next())
            names << q.value(0).toString();
    }
    return names.size();
}

// Returns a finished list, so that this read of sqlite_master is no longer open when a caller
// drops tables; SQLite refuses a drop while a read is in progress.
static QStringList allTables()
{
    QStringList names;
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
        while (q.next())
            names << q.value(0).toString();
    }
    return names;
}

QStringList ImportExport::applicationTables()
{
    QStringList out;
    for (const QString &t : allTables()) {
        if (t.startsWith(QLatin1String("sqlite_")) || t.endsWith(QLatin1String("_import")) || t.endsWith(QLatin1String("_temp")))
            continue;
        out << t;
    }
    return out;
}

static bool validStagingSuffix(const QString &suffix)
{
    return suffix.isEmpty() || suffix == QLatin1String("_import") || suffix == QLatin1String("_temp");
}

bool ImportExport::importAllTables(int mode, const QString &suffix, const QStringList &allowedTables)
{
    QJsonDocument document;
    if (!readDocument(document))
        return false;
    if (!document.isObject())
        return true;
    if (!validStagingSuffix(suffix)) {
        qWarning() << "ImportExport: refusing the staging suffix" << suffix;
        return false;
    }
    const QStringList existing = allTables();
    const QJsonObject top = document.object();
    bool ok = true;
    QStringList tables = top.keys();
    tables.sort();
    for (const QString &table : tables) {
        // The names come from the file, so each must be on the caller's list and also exist. A
        // skipped table is logged and does not make the result false.
        if (!allowedTables.contains(table) || !existing.contains(table)) {
            qWarning().noquote() << "ImportExport: skipping" << table.left(64) << "- not a table that is restored";
            continue;
        }
        const QJsonValue rowsValue = top.value(table);
        if (!rowsValue.isObject())
            continue;
        const QJsonObject rows = rowsValue.toObject();
        QStringList keys = rows.keys();
        keys.sort();
        for (const QString &key : keys) {
            if (rows.value(key).isObject())
                ok = importRow(table, rows.value(key).toObject(), suffix, mode) && ok;
        }
    }
    return ok;
}

bool ImportExport::importRow(const QString &table, const QJsonObject &row, const QString &suffix, int mode)
{
    if (mode != 0 && mode != 1)
        return false;
    if (!validStagingSuffix(suffix))
        return false;
    QStringList columns;
    if (tableColumns(table, columns) == 0) {
        qWarning().noquote() << "ImportExport: no table" << table.left(64);
        return false;
    }
    const QString target = quotedName(table + suffix);
    if (!suffix.isEmpty()) {
        QSqlQuery create;
        // Runs for each row: the first call makes the staging table, the later ones find it.
        // "WHERE 0" copies the columns without rows, and SQLite carries over no primary key or
        // unique rule this way, so in a staging table made here IGNORE and REPLACE both simply add
        // the row.
        if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 AS SELECT * FROM %2 WHERE 0").arg(target, quotedName(table)))) {
            qWarning().noquote() << "ImportExport: cannot create" << target << create.lastError().text();
            return false;
        }
    }
    for (const QString &member : row.keys()) {
        // Unknown members are just logged: the statement takes its column names from the table,
        // not from the file.
        if (!columns.contains(member))
            qDebug().noquote() << "ImportExport: skipping" << member.left(64) << "of" << table << "- no such column";
    }
    QStringList names, placeholders;
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        names << quotedName(columns.at(i));
        placeholders << QStringLiteral(":v%1").arg(i);
        values << boundValue(row.value(columns.at(i)));
    }
    QSqlQuery q;
    // For columns id and name of a table t, mode 0 without a suffix gives INSERT OR IGNORE INTO
    // "t" ("id","name") VALUES (:v0,:v1). The placeholders are numbered because a column name may
    // hold characters that a placeholder cannot.
    q.prepare(QStringLiteral("INSERT OR %1 INTO %2 (%3) VALUES (%4)")
                  .arg(mode == 0 ? QStringLiteral("IGNORE") : QStringLiteral("REPLACE"), target,
                       names.join(QLatin1Char(',')), placeholders.join(QLatin1Char(','))));
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(placeholders.at(i), values.at(i));
    if (!q.exec()) {
        qWarning().noquote() << q.lastQuery() << "Results: " << q.lastError().text();
        return false;
    }
    return true;
}

// Runs `statement` (with %1 the quoted table name) on every table whose name ends with the
// staging suffix; an empty suffix touches nothing.
static bool onStagingTables(const QString &suffix, const char *statement)
{
    // Every name ends with an empty suffix, so without this check the statement would run on all
    // tables.
    if (suffix.isEmpty())
        return false;
    bool ok = true;
    for (const QString &t : allTables()) {
        if (!t.endsWith(suffix) || t == suffix)
            continue;
        QSqlQuery q;
        ok = q.exec(QString::fromLatin1(statement).arg(ImportExport::quotedName(t))) && ok;
    }
    return ok;
}

bool ImportExport::clearTables(const QString &suffix)
{
    return onStagingTables(suffix, "DELETE FROM %1");
}

// After this the next importRow() with the suffix creates its staging table anew, with the columns
// the table has by then.
bool ImportExport::dropTables(const QString &suffix)
{
    return onStagingTables(suffix, "DROP TABLE %1");
}
