/*
 * Gives a model test an SQLite database of its own and short helpers to look into it. open()
 * closes what the default connection held and starts the next numbered file in the sandbox; the
 * static helpers run their SQL on that same connection, so open() has to succeed before a helper
 * or a model is used. A failed statement comes back as -1, an invalid QVariant, an empty list or
 * false.
 */
#pragma once

#include "sandboxfixture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QtTest>

// A fresh database file inside the test's sandbox for every test function, opened on the
// default connection the models use.
class RunTestDb
{
public:
    bool open()
    {
        close();
        const QString file = m_sandbox.root() + QStringLiteral("/db-%1.sqlite").arg(++m_count);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(file);
        if (!db.open())
            return false;
        QSqlQuery(QStringLiteral("PRAGMA synchronous = OFF"));
        return true;
    }
    void close()
    {
        if (!QSqlDatabase::contains(QSqlDatabase::defaultConnection))
            return;
        // The false asks for the connection without opening it. The handle is a temporary, gone
        // before the next statement, because removeDatabase() warns about a connection still in
        // use.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }
    ~RunTestDb() { close(); }

    // "name type" of every column in table order, the type in lower case.
    static QStringList columns(const QString &table)
    {
        QStringList out;
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(:t) ORDER BY cid"));
        q.bindValue(QStringLiteral(":t"), table);
        if (q.exec())
            while (q.next())
                out << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString().toLower();
        return out;
    }
    static int count(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }
    static QVariant value(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    static bool exec(const QString &sql)
    {
        QSqlQuery q;
        const bool ok = q.exec(sql);
        if (!ok)
            qWarning() << sql << q.lastError().text();
        return ok;
    }

private:
    SandboxFixture m_sandbox;
    int m_count = 0;
};
