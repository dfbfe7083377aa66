// What a seeded fault program prints: its own lines on standard output at once (so that a
// program killed in the middle has said where it was), the back end's messages only when an
// environment variable asks for them, fatal ones always.
#pragma once

#include <QString>

namespace CampaignOutput {

void say(const QString &line);

// Installs the message handler that drops the back end's messages unless `verboseVariable` is set.
void keepQuietUnless(const char *verboseVariable);

} // namespace CampaignOutput
