#pragma once

#include <QStringList>

// Installs a message handler that records every QML error the engine reports
// ("ReferenceError", "TypeError", "is not a type", "failed to load", "Cannot assign", ...) and
// makes the test program fail on them. Messages still reach the console.
class QmlErrorGuard
{
public:
    static void install();
    static bool isQmlError(const QString &message);
    static QStringList errors();
    static void clear();
};
