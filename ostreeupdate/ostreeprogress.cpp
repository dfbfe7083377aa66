#include "ostreeprogress.h"

OstreeProgress::OstreeProgress(std::function<void(int)> show, QObject *parent)
    : QObject(parent), m_show(std::move(show))
{
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &OstreeProgress::step);
}

void OstreeProgress::start()
{
    m_value = 0;
    m_show(0);
    m_timer.start();
}

void OstreeProgress::step()
{
    m_value += 5;
    if (m_value > 99)
        m_value = 0;
    m_show(m_value);
}

void OstreeProgress::stop()
{
    m_value = 0;
    m_timer.stop();
}
