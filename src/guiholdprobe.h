#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QVector>

#include <atomic>

// How long the GUI thread keeps what arrives from outside waiting, for the start-up benchmark.
// A thread of its own posts a probe every millisecond (as a tap or a frame request would come)
// and, at the given times, taps; the GUI thread takes each when it next turns its event loop.
// The longest wait of a probe is the longest hold of the GUI thread, to a millisecond.
class GuiHoldProbe : public QObject
{
    Q_OBJECT
public:
    explicit GuiHoldProbe(QObject *parent = nullptr);
    ~GuiHoldProbe() override;

    // Starts probing; `tapsMs` are the times from now at which a tap is posted.
    void start(const QVector<int> &tapsMs);
    void stop();
    // The longest wait of a probe since the last reset, in ms.
    double longestWaitMs() const { return m_longestNs / 1e6; }
    void resetLongest() { m_longestNs = 0; }
    // Nanoseconds since start() (on any thread).
    qint64 nowNs() const { return m_clock.nsecsElapsed(); }

signals:
    // Tap `index` reached the GUI thread; it was posted at `postedNs`.
    void tapped(int index, qint64 postedNs);

protected:
    bool event(QEvent *event) override;

private:
    class Poster;
    QElapsedTimer m_clock;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    qint64 m_longestNs = 0;
};
