#pragma once

#include <QDebug>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

// The rows of a run's child table (its cycles, its known additions) as new records, in the order
// of `statement` (which selects by the placeholder :ID); the caller owns them. A failed
// statement gives none, with the warning `failure`, the run's id and the statement's error.
namespace RunRows {

template <typename Record>
QList<Record *> load(const QString &statement, int titrationId, const char *failure)
{
    QList<Record *> records;
    QSqlQuery q;
    q.prepare(statement);
    q.bindValue(QStringLiteral(":ID"), titrationId);
    if (!q.exec()) {
        qWarning() << failure << titrationId << q.lastError().text();
        return records;
    }
    while (q.next()) {
        auto *record = new Record;
        record->readRow(q.record());
        records.append(record);
    }
    return records;
}

} // namespace RunRows
