#pragma once

#include <QDateTime>

// The one source of "now" for every date and time the application stores or shows. Tests fix
// it with setFixed() or, for a whole process, with VANTREL_FIXED_CLOCK (ISO 8601 local time);
// a fixed clock still advances with real time from the moment it was set unless frozen.
class Clock
{
public:
    static constexpr const char *EnvVariable = "VANTREL_FIXED_CLOCK";

    static QDateTime now();
    static QDate today() { return now().date(); }

    static void setFixed(const QDateTime &at, bool frozen = true);
    static void clearFixed();
    static bool isFixed();

    // Milliseconds of a steady clock (never set, never jumps with the date): for time-outs and
    // intervals. Tests take it over with setSteadyMs() and move it with advanceSteadyMs().
    static qint64 steadyMs();
    static void setSteadyMs(qint64 ms);
    static void advanceSteadyMs(qint64 ms);
    static void releaseSteady();
};
