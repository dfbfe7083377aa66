/*
 * Sifts the messages of the whole process for QML error texts: the handler keeps the matching ones
 * in g_errors, which errors() and clear() work on, and passes every message on to the handler that
 * was there before, or to stderr.
 */
#include "qmlerrorguard.h"

#include <QtGlobal>

#include <cstdio>

namespace {
QStringList g_errors;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QmlErrorGuard::isQmlError(message))
        g_errors.append(message);
    if (g_previous)
        g_previous(type, context, message);
    else
        fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

void QmlErrorGuard::install()
{
    g_previous = qInstallMessageHandler(handler);
}

bool QmlErrorGuard::isQmlError(const QString &message)
{
    // A case-sensitive substring match, so a message from any source that contains one of these
    // texts counts.
    static const char *const markers[] = {
        "ReferenceError", "TypeError", "is not a type", "failed to load", "Cannot assign",
        "is not defined", "Unable to assign", "module \"", "SyntaxError", "Type error",
        "Cannot read property", "Non-existent attached object", "Invalid property assignment",
    };
    for (const char *m : markers) {
        if (message.contains(QLatin1String(m)))
            return true;
    }
    return false;
}

QStringList QmlErrorGuard::errors()
{
    return g_errors;
}

void QmlErrorGuard::clear()
{
    g_errors.clear();
}
