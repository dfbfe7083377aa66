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

void keepQuietUnless(const char *verboseVariable)
{
    g_verboseVariable = verboseVariable;
    qInstallMessageHandler(quiet);
}

} // namespace CampaignOutput
