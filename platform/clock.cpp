#include "clock.h"

#include <QElapsedTimer>

namespace {
struct ClockState {
    bool initialised = false;
    bool fixed = false;
    bool frozen = true;
    QDateTime at;
    QElapsedTimer since;
};

ClockState &state()
{
    static ClockState s;
    if (!s.initialised) {
        s.initialised = true;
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
