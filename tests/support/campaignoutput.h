// What a seeded fault program prints: its own lines on standard output at once (so that a
// program killed in the middle has said where it was), the back end's messages only when an
// environment variable asks for them, fatal ones always.
#pragma once

#include <QString>
#include <QStringList>

namespace CampaignOutput {

void say(const QString &line);

// The whole number (0 or more) the environment variable holds, `otherwise` when it is not set.
// A value that is none (a misspelt setting) is told in a line "<failWord> NAME="value" is not a
// number" and sets *refused, so that the campaign stops before it runs rather than read it as 0.
int numberSetting(const char *variable, int otherwise, const char *failWord, bool *refused);

// Installs the message handler that drops the back end's messages unless `verboseVariable` is set.
void keepQuietUnless(const char *verboseVariable);

// A misspelt setting must not run a campaign other than the one asked for: the line that
// refuses the environment variables whose names begin with `prefix` and are not among `known`,
// listing the names known; empty when every such name is known.
QString refusalOfUnknownSettings(const QString &prefix, const QStringList &known);

} // namespace CampaignOutput
