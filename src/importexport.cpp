#include "importexport.h"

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
    for (const QString &t : tables)
        queries.append(QStringLiteral("SELECT * FROM %1").arg(quotedName(t)));
    return exportTables(tables, queries, suffix);
}

bool ImportExport::exportTables(const QVector<QString> &tables, const QVector<QString> &queries,
                                const QString &suffix)
{
    QJsonObject document;
    bool ok = tables.size() == queries.size();
    if (ok) {
        for (int i = 0; i < tables.size(); ++i)
            ok = exportTable(tables[i], queries[i], document, suffix) && ok;
    }
    return writeDocument(QJsonDocument(document)) && ok;
}

static QJsonValue jsonValue(const QVariant &v)
{
    if (v.isNull())
        return QString();
    switch (v.type()) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
    case QVariant::Bool:
        return v.toDouble();
    case QVariant::ByteArray: {
        const QByteArray bytes = v.toByteArray();
        const int end = bytes.indexOf('\0');
        const QString text = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
        return text.isEmpty() ? QJsonValue() : QJsonValue(text);
    }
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
        for (int i = 0; i < r.count(); ++i)
            row.insert(r.fieldName(i), jsonValue(r.value(i)));
        const int key = r.indexOf(m_keyColumn);
        rows.insert(key < 0 || r.isNull(key) ? QString() : r.value(key).toString(), row);
    }
    QString name = table;
    if (!suffix.isEmpty())
        name.remove(suffix);
    document.insert(name, rows);
    return true;
}

bool ImportExport::writeDocument(const QJsonDocument &document)
{
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    if (QFile::exists(m_fileName))
        QFile::remove(m_fileName);
    QFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "ImportExport: cannot write" << m_fileName << file.errorString();
        return false;
    }
    const QByteArray text = document.toJson(QJsonDocument::Indented);
    if (file.write(text) != text.size() || !file.flush()) {
        qWarning().noquote() << "ImportExport: writing" << m_fileName << "failed:" << file.errorString();
        return false;
    }
    return true;
}

void ImportExport::removeFile()
{
    QFile::remove(m_fileName);
}
