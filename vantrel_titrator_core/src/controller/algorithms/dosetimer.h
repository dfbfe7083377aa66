#pragma once

#include <QtGlobal>

// Monotonic milliseconds since the last start(): the waits after a dose. Replays and tests put
// in a source of their own (the time stamps of the replayed samples) with setSource().
class DoseTimer
{
public:
    using Source = qint64 (*)();

    void start() { m_start = now(); }
    qint64 elapsed() const { return now() - m_start; }

    // Null restores the steady clock.
    static void setSource(Source source);
    static qint64 now();

private:
    qint64 m_start = 0;
};
