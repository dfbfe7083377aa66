#pragma once

#include <QString>

// The application's one database connection: Qt's default "QSQLITE" connection on the
// instrument's database file.
class DatabaseConnection
{
public:
    // Opens the default connection on the database file (under the sandbox root when one is
    // set), creating its folder when missing. False, with a warning, when it cannot be opened.
    // The file and its journal are readable and writable by the application's user alone
    // (0600, as the JSON backup of the same rows).
    static bool open(const QString &file = QString());
    static void close();
    // Creates the file when missing and gives it (and a journal beside it) the owner's rights alone.
    static void keepPrivate(const QString &path);
};
