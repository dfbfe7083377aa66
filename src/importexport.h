#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVector>

// Copies rows between the database and a JSON table document:
//   { "<table>": { "<key column value>": { "<column>": value, ... }, ... }, ... }
// written as indented JSON. Integers and reals become JSON numbers, text JSON strings, NULL the
// empty string; a blob becomes its bytes read as UTF-8 up to the first zero byte (null when
// that text is empty).
//
// This is the export side, used by the database backup before a wipe; the import side (rows
// read back into tables, staging copies) joins it with the system services.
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
    bool writeDocument(const QJsonDocument &document);
    void removeFile();

    // A table name as an SQL identifier ("name", inner quotes doubled).
    static QString quotedName(const QString &name);

private:
    QString m_keyColumn = QStringLiteral("id");
    QString m_fileName;
};
