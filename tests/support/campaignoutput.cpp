/*
 * Splits a program's output in two, its own lines to standard output and Qt messages through a
 * filter to standard error, and checks the environment variables that steer it.
 */
#include "campaignoutput.h"

#include <QProcessEnvironment>
#include <QtGlobal>

#include <cstdio>

namespace {

const char *g_verboseVariable = "";

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || qEnvironmentVariableIsSet(g_verboseVariable))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

namespace CampaignOutput {

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    // Standard output to a pipe or file is buffered, so without the flush a kill would lose the
    // line.
    std::fflush(stdout);
}

int numberSetting(const char *variable, int otherwise, const char *failWord, bool *refused)
{
    if (!qEnvironmentVariableIsSet(variable))
        return otherwise;
    bool ok = false;
    // Base prefixes count: "0x10" gives 16 and "010" gives 8; a variable set but empty fails.
    const int n = qEnvironmentVariableIntValue(variable, &ok);
    if (!ok || n < 0) {
        say(QStringLiteral("%1 %2=\"%3\" is not a number")
                .arg(QLatin1String(failWord), QLatin1String(variable), QString::fromLocal8Bit(qgetenv(variable))));
        *refused = true;
    }
    // After a refusal this is 0 or the negative number, so check *refused, which is never cleared
    // here, before using it.
    return n;
}

void keepQuietUnless(const char *verboseVariable)
{
    // Only the pointer is kept, so the string must outlive the handler.
    g_verboseVariable = verboseVariable;
    qInstallMessageHandler(quiet);
}

QString refusalOfUnknownSettings(const QString &prefix, const QStringList &known)
{
    QStringList unknown;
    for (const QString &name : QProcessEnvironment::systemEnvironment().keys()) {
        if (name.startsWith(prefix) && !known.contains(name))
            unknown << name;
    }
    unknown.sort();
    if (unknown.isEmpty())
        return QString();
    return QStringLiteral("FAIL unknown setting%1 %2; the settings are %3")
        .arg(unknown.size() > 1 ? QStringLiteral("s") : QString(), unknown.join(QStringLiteral(", ")),
             known.join(QStringLiteral(", ")));
}

} // namespace CampaignOutput
