#pragma once
// What the fuzz targets check with: an invariant that stops the run with the program's name,
// and a count of the warnings the code under test gave (the error texts of refused inputs).

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace FuzzCheck {

inline void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "%s: invariant broken: %s\n", program_invocation_short_name, what);
        std::abort();
    }
}

// Warnings and worse since the count was last set to 0.
inline int warnings = 0;

inline void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
}

} // namespace FuzzCheck
