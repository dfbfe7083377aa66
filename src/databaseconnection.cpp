/*
 * Opens and closes Qt's default SQLite connection, narrowing the file's permissions before SQLite
 * opens it. A repeated open reuses the registered connection, so it can switch to another file.
 */
#include "databaseconnection.h"

#include "platformroot.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

// Failures here only log a warning; open() still goes on to try the database.
void DatabaseConnection::keepPrivate(const QString &path)
{
    // SQLite gives its journal the mode of the database file, so the file is made first, or
    // set again when an older release left it readable to all.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // WriteOnly truncates, so opening an existing database this way would erase its contents.
    if (!QFileInfo::exists(path)) {
        QFile created(path);
        if (!created.open(QIODevice::WriteOnly))
            qWarning().noquote() << "DatabaseConnection: cannot create" << path << created.errorString();
    }
    // For data.db this also covers data.db-journal, data.db-wal and data.db-shm.
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString name = path + suffix;
        if (QFileInfo::exists(name) && QFile::permissions(name) != ownerOnly && !QFile::setPermissions(name, ownerOnly))
            qWarning().noquote() << "DatabaseConnection: cannot restrict" << name;
    }
}

bool DatabaseConnection::open(const QString &file)
{
    const QString path = file.isEmpty() ? PlatformRoot::databaseFile() : file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Passing false fetches the connection without opening it on its former file name.
    QSqlDatabase db = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
        ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // A new database name takes effect only when the connection is next opened.
    if (db.isOpen())
        db.close();
    keepPrivate(path);
    db.setDatabaseName(path);
    if (!db.open()) {
        qWarning() << "DatabaseConnection: cannot open" << path << db.lastError().text();
        return false;
    }
    return true;
}

void DatabaseConnection::close()
{
    if (!QSqlDatabase::contains(QSqlDatabase::defaultConnection))
        return;
    {
        // The handle must go out of scope before removeDatabase(), or Qt warns that the connection
        // is still in use.
        QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}
