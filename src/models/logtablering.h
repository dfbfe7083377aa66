#pragma once

#include "tablemigration.h"

#include <QPair>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

// The ring that the four log tables (titration, standardisation, calibration, measurement)
// share. A log model keeps one of these for its table and drives a save with it:
//
//   1. probe(create)        in the constructor: looks for the row of the log's initial id and,
//                           when none comes back, creates the table (both results ignored);
//   2. insert(columns, ..)  the snapshot: one INSERT naming the columns in table order, each
//                           with the placeholder ":<column>"; gives the new row id, 0 on failure;
//   3. rowCount()           SELECT count(*), with the "row count" debug line; noticeDue() tells
//                           whether the nearly-full notice (noticeCode()) is to be sent;
//   4. trim(newId, ..)      when the new row's id is above the capacity, removes exactly one
//                           entry, the one with the lowest id: the caller gets that row (the
//                           columns it asked for) and deletes it with its own deleteRow and the
//                           rows of other tables that belong to it.
//
// The test for the trim is on the id, not on the count: ids grow with every save and are never
// reused, so once past the capacity every save removes the oldest entry. Each statement stands
// alone on the default connection; there is no transaction.
class LogTableRing
{
public:
    using Columns = QVector<QPair<QString, QVariant>>;
    using RemoveOldest = std::function<void(const QSqlRecord &oldest)>;

    LogTableRing(const QString &table, int initialId, int capacity, int noticeAbove, int noticeCode);

    QString table() const { return m_table; }
    int initialId() const { return m_initialId; }
    int capacity() const { return m_capacity; }
    int noticeAbove() const { return m_noticeAbove; }
    int noticeCode() const { return m_noticeCode; }

    // The table probe of every log model's constructor.
    void probe(const QString &createStatement) const;

    // Inserts one row; columns in table order, values already in their stored forms. Returns the
    // new row's id, or 0 after writing errorText and the statement's error as a debug line.
    int insert(const Columns &columns, const QString &errorText) const;

    // Number of rows, with the debug line "row count" N; -1 when no count comes back.
    int rowCount() const;
    // Whether a save that left rowCount rows sends the nearly-full notice.
    bool noticeDue(int rowCount, bool notificationOn) const
    {
        return notificationOn && rowCount > m_noticeAbove;
    }

    // When newId is above the capacity: selects `oldestColumns` of the lowest-id row and hands
    // it to removeOldest. Returns true when an entry was handed over.
    bool trim(int newId, const QString &oldestColumns, const RemoveOldest &removeOldest) const;

    // Runs one statement with named bindings on the default connection; a failure is written
    // as a debug line with the statement and its error. Returns whether it succeeded.
    static bool exec(const QString &statement, const QVariantMap &bindings = QVariantMap());

    // The migration step of a table that older versions lay out differently: the table is
    // dropped (a missing table counts as dropped) and the next construction creates it anew.
    static TableMigration::Step dropTableStep(const QString &model, const QString &table,
                                              const QString &version);
    // Whole migration of such a table: nothing for noMigrateList, the drop for dropVersions,
    // failure for any other version.
    static bool migrateByDrop(const QString &model, const QString &table, const QString &version,
                              const QStringList &noMigrateList, const QStringList &dropVersions);

private:
    QString m_table;
    int m_initialId;
    int m_capacity;
    int m_noticeAbove;
    int m_noticeCode;
};
