#pragma once

#include "vantrel_release.h"

// The application's version as a plain 8-bit text. The boot-time loader finds the installed
// version by searching the executable for the first text of the form V<d>.<d>.<d>, so this must
// stay a char literal (a QStringLiteral would be stored as UTF-16) and be the first such text in
// the program. Every place that shows or stores the version reads it from here.
constexpr char kAppVersion[] = VANTREL_APP_VERSION;
