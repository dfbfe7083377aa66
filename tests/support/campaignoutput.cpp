#include "campaignoutput.h"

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
    std::fflush(stdout);
}

int numberSetting(const char *variable, int otherwise, const char *failWord, bool *refused)
{
    if (!qEnvironmentVariableIsSet(variable))
        return otherwise;
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(variable, &ok);
    if (!ok || n < 0) {
        say(QStringLiteral("%1 %2=\"%3\" is not a number")
                .arg(QLatin1String(failWord), QLatin1String(variable), QString::fromLocal8Bit(qgetenv(variable))));
        *refused = true;
    }
    return n;
}

void keepQuietUnless(const char *verboseVariable)
{
    g_verboseVariable = verboseVariable;
    qInstallMessageHandler(quiet);
}

} // namespace CampaignOutput
