#pragma once

#include "clock.h"
#include "sandboxfixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QtTest>

// A fresh sandbox with the default database connection open on a file inside it, and the
// clock fixed at `now`; one per test case (create in init(), delete in cleanup()).
class ModelTestDb
{
public:
    explicit ModelTestDb(const QDateTime &now)
    {
        Clock::setFixed(now);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(m_sandbox.root() + QStringLiteral("/models.db"));
        m_open = m_sandbox.isValid() && db.open();
        if (m_open)
            QSqlQuery(QStringLiteral("PRAGMA synchronous=OFF"));   // quick rings; no crash to survive
    }
    ~ModelTestDb()
    {
        Clock::clearFixed();
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }
    bool isOpen() const { return m_open; }

    // "name type" of each column, in table order, as the database reports them (lower case:
    // SQLite spells the standard type names in capitals whatever the statement said).
    static QStringList layout(const QString &table)
    {
        QStringList out;
        QSqlQuery q;
        q.exec(QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info('%1')").arg(table));
        while (q.next()) {
            QString column = q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
            if (!q.value(2).isNull())
                column += QStringLiteral(" DEFAULT ") + q.value(2).toString();
            if (q.value(3).toInt())
                column += QStringLiteral(" PK");
            out << column.toLower();
        }
        return out;
    }

    static QStringList lower(QStringList columns)
    {
        for (QString &c : columns)
            c = c.toLower();
        return columns;
    }

    static bool tableExists(const QString &table)
    {
        return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='%1'")
                          .arg(table)).toInt() == 1;
    }

    static QVariant scalar(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

    static QSqlRecord row(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql) || !q.next())
            return QSqlRecord();
        return q.record();
    }

    static QList<int> ints(const QString &sql)
    {
        QList<int> out;
        QSqlQuery q(sql);
        while (q.next())
            out << q.value(0).toInt();
        return out;
    }

    static bool exec(const QString &sql)
    {
        QSqlQuery q;
        return q.exec(sql);
    }

private:
    SandboxFixture m_sandbox;
    bool m_open = false;
};
