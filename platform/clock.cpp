#include "clock.h"

#include <QElapsedTimer>

namespace {
struct ClockState {
    bool initialised = false;
    bool fixed = false;
    bool frozen = true;
    QDateTime at;
    QElapsedTimer since;
    bool steadyHeld = false;
    qint64 steadyAt = 0;
    QElapsedTimer steady;
};

ClockState &state()
{
    static ClockState s;
    if (!s.initialised) {
        s.initialised = true;
        s.steady.start();
        const QString env = qEnvironmentVariable(Clock::EnvVariable);
        if (!env.isEmpty()) {
            const QDateTime t = QDateTime::fromString(env, Qt::ISODateWithMs);
            if (t.isValid()) {
                s.fixed = true;
                s.frozen = false;
                s.at = t;
                s.since.start();
            }
        }
    }
    return s;
}
} // namespace

QDateTime Clock::now()
{
    ClockState &s = state();
    if (!s.fixed)
        return QDateTime::currentDateTime();
    return s.frozen ? s.at : s.at.addMSecs(s.since.elapsed());
}

void Clock::setFixed(const QDateTime &at, bool frozen)
{
    ClockState &s = state();
    s.fixed = true;
    s.frozen = frozen;
    s.at = at;
    s.since.start();
}

void Clock::clearFixed()
{
    state().fixed = false;
}

bool Clock::isFixed()
{
    return state().fixed;
}

qint64 Clock::steadyMs()
{
    ClockState &s = state();
    return s.steadyHeld ? s.steadyAt : s.steady.elapsed();
}

void Clock::setSteadyMs(qint64 ms)
{
    ClockState &s = state();
    s.steadyHeld = true;
    s.steadyAt = ms;
}

void Clock::advanceSteadyMs(qint64 ms)
{
    ClockState &s = state();
    if (!s.steadyHeld)
        setSteadyMs(s.steady.elapsed());
    s.steadyAt += ms;
}

void Clock::releaseSteady()
{
    state().steadyHeld = false;
}
