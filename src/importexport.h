#pragma once

#include "wholefile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVector>

// Copies rows between the database and a JSON table document:
//   { "<table>": { "<key column value>": { "<column>": value, ... }, ... }, ... }
// written as indented JSON. Integers and reals become JSON numbers, text JSON strings, NULL
// JSON null and a blob {"$base64": "..."}; rows of a table without the key column are keyed by
// their rowid. Older files (NULL as "", blobs as text) still read.
//
// Imports write only into tables that exist, only their own columns (from PRAGMA table_info),
// with quoted identifiers and every value bound; anything else in a file is skipped and logged.
class ImportExport : public QObject
{
    Q_OBJECT
public:
    explicit ImportExport(QObject *parent = nullptr);
    explicit ImportExport(const QString &fileName);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString keyColumn() const { return m_keyColumn; }
    void setKeyColumn(const QString &column) { m_keyColumn = column; }

    // Every table of the database (sqlite_sequence included); false, writing nothing, when
    // there is none.
    bool exportDatabase();
    bool exportTables(const QVector<QString> &tables, const QString &suffix);
    bool exportTables(const QVector<QString> &tables, const QVector<QString> &queries,
                      const QString &suffix);
    bool exportTable(const QString &table, const QString &query, QJsonObject &document,
                     const QString &suffix);
    // The document as the file, whole or not at all (WholeFile); lastWriteError() tells why not.
    bool writeDocument(const QJsonDocument &document);
    WholeFile::Error lastWriteError() const { return m_writeError; }
    void removeFile();
    // Reads and parses the file; false (and a log line) when it is missing, empty or not JSON.
    bool readDocument(QJsonDocument &document) const;
    // Parses the bytes of a table document (`name` for the log); false when they are not JSON.
    static bool parseDocument(const QByteArray &bytes, const QString &name, QJsonDocument &document);

    // Inserts the rows of the file's tables named in `allowedTables` (each only when the table
    // exists) into those tables plus `suffix` (a staging copy made on first use); mode 0
    // INSERT OR IGNORE, 1 INSERT OR REPLACE. False when the file cannot be read or a row fails.
    bool importAllTables(int mode, const QString &suffix, const QStringList &allowedTables);
    bool importRow(const QString &table, const QJsonObject &row, const QString &suffix, int mode);
    // Column names of a table in order (appended to `names`); the list's new length.
    static int tableColumns(const QString &table, QStringList &names);
    // Empties / drops every table whose name ends with the staging suffix (an empty suffix
    // touches nothing).
    static bool clearTables(const QString &suffix);
    static bool dropTables(const QString &suffix);
    // The tables of the database, sqlite's own and staging copies left out.
    static QStringList applicationTables();
    // A JSON value of a table document as the value to bind.
    static QVariant boundValue(const QJsonValue &value);

    // A table name as an SQL identifier ("name", inner quotes doubled).
    static QString quotedName(const QString &name);

private:
    QString m_keyColumn = QStringLiteral("id");
    QString m_fileName;
    WholeFile::Error m_writeError = WholeFile::NoError;
};
