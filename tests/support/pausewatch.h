#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The longest pause of this thread's event loop while it runs: a 5 ms timer and the largest
// gap between two of its ticks.
class PauseWatch : public QObject
{
public:
    // A wait for an external program or a device shows as a pause of about its length;
    // ordinary work stays well below this even on a loaded machine.
    static constexpr qint64 LongestAllowedMs = 500;

    PauseWatch()
    {
        m_timer.setInterval(5);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = qMax(m_longest, m_sinceTick.restart());
        });
    }
    void start()
    {
        m_longest = 0;
        m_sinceTick.start();
        m_timer.start();
    }
    // The longest gap so far, the one still open included.
    qint64 longestMs() const { return qMax(m_longest, m_timer.isActive() ? m_sinceTick.elapsed() : 0); }
    void stop() { m_longest = longestMs(); m_timer.stop(); }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};
