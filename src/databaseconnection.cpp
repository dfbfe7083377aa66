#include "databaseconnection.h"

#include "platformroot.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

bool DatabaseConnection::open(const QString &file)
{
    const QString path = file.isEmpty() ? PlatformRoot::databaseFile() : file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSqlDatabase db = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
        ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    if (db.isOpen())
        db.close();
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
        QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}
