/*
 * Measures how long the GUI thread leaves events waiting. start() launches a thread that posts
 * stamped events to the probe about once a millisecond, and event(), run when the receiving thread
 * reaches them, compares each stamp with the same clock and keeps the largest difference. stop()
 * ends the thread and is also run by start() and the destructor.
 */
#include "guiholdprobe.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
const QEvent::Type ProbeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type TapEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class StampedEvent : public QEvent
{
public:
    StampedEvent(Type type, qint64 posted, int index) : QEvent(type), posted(posted), index(index) {}
    const qint64 posted;
    const int index;
};
} // namespace

class GuiHoldProbe::Poster : public QThread
{
public:
    Poster(GuiHoldProbe *probe, const QVector<int> &tapsMs) : m_probe(probe), m_taps(tapsMs) {}

protected:
    void run() override
    {
        int nextTap = 0;
        while (!m_probe->m_stop.load()) {
            const qint64 now = m_probe->nowNs();
            QCoreApplication::postEvent(m_probe, new StampedEvent(ProbeEvent, now, -1));
            if (nextTap < m_taps.size() && now >= qint64(m_taps.at(nextTap)) * 1000000) {
                QCoreApplication::postEvent(m_probe, new StampedEvent(TapEvent, now, nextTap));
                ++nextTap;
            }
            QThread::usleep(1000);
        }
    }

private:
    GuiHoldProbe *m_probe;
    const QVector<int> m_taps;
};

GuiHoldProbe::GuiHoldProbe(QObject *parent) : QObject(parent)
{
}

GuiHoldProbe::~GuiHoldProbe()
{
    stop();
}

void GuiHoldProbe::start(const QVector<int> &tapsMs)
{
    stop();
    m_stop = false;
    m_longestNs = 0;
    m_clock.start();
    m_thread = new Poster(this, tapsMs);
    m_thread->start();
}

void GuiHoldProbe::stop()
{
    if (!m_thread)
        return;
    m_stop = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // Events still queued carry stamps of the run just ended; once start() has reset the clock
    // they would give false waits.
    QCoreApplication::removePostedEvents(this);
}

bool GuiHoldProbe::event(QEvent *event)
{
    if (event->type() != ProbeEvent && event->type() != TapEvent)
        return QObject::event(event);
    const auto *stamped = static_cast<StampedEvent *>(event);
    // While the GUI thread is held for 40 ms, the probe posted first waits about 40 ms and later
    // ones less, so the maximum is the hold.
    m_longestNs = qMax(m_longestNs, nowNs() - stamped->posted);
    if (event->type() == TapEvent)
        emit tapped(stamped->index, stamped->posted);
    return true;
}
