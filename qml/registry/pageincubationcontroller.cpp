/*
 * Incubates in timed slices, each queued by a zero timer when objects start to wait or remain
 * after a slice.
 */
#include "pageincubationcontroller.h"

#include <QTimer>

PageIncubationController::PageIncubationController(QObject *parent) : QObject(parent)
{
}

void PageIncubationController::setBudgetMs(int ms)
{
    m_budgetMs = qMax(1, ms);
}

void PageIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0)
        schedule();
}

void PageIncubationController::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, &PageIncubationController::slice);
}

void PageIncubationController::slice()
{
    // Cleared before incubating, so that a count change during the slice can queue the next one.
    m_scheduled = false;
    if (!engine() || incubatingObjectCount() == 0)
        return;
    m_inSlice = true;
    incubateFor(m_budgetMs);
    m_inSlice = false;
    if (incubatingObjectCount() > 0)
        schedule();
}
