/*
 * Takes the time from the installed source, or from one shared QElapsedTimer, started on first
 * use, when none is set.
 */
#include "dosetimer.h"

#include <QElapsedTimer>

namespace {
DoseTimer::Source g_source = nullptr;

qint64 steadyNow()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}
} // namespace

void DoseTimer::setSource(Source source)
{
    g_source = source;
}

qint64 DoseTimer::now()
{
    return g_source ? g_source() : steadyNow();
}
