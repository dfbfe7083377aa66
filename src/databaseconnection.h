#pragma once

#include <QString>

// The application's one database connection: Qt's default "QSQLITE" connection on the
// instrument's database file.
class DatabaseConnection
{
public:
    // Opens the default connection on the database file (under the sandbox root when one is
    // set), creating its folder when missing. False, with a warning, when it cannot be opened.
    static bool open(const QString &file = QString());
    static void close();
};
