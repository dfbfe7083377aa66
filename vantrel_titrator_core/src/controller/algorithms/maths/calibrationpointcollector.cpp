/*
 * Keeps three fixed-size lists of value pairs, addressed by the numbers 1 to 3 and stored at the
 * indexes 0 to 2. The list() helpers do that conversion and return null for any other number,
 * which each public method checks before it touches a list.
 */
#include "calibrationpointcollector.h"

#include <cmath>

CalibrationPointCollector::CalibrationPointCollector()
{
    clearAll();
}

CalibrationPointCollector::List *CalibrationPointCollector::list(int number)
{
    return number >= 1 && number <= kListCount ? &m_lists[number - 1] : nullptr;
}

const CalibrationPointCollector::List *CalibrationPointCollector::list(int number) const
{
    return number >= 1 && number <= kListCount ? &m_lists[number - 1] : nullptr;
}

int CalibrationPointCollector::push(int number, float first, float second)
{
    List *l = list(number);
    if (!l)
        return -1;
    // NaN fails both comparisons and is refused with the out-of-window values.
    const bool inWindow = std::fabs(first) < 1000.0f && std::fabs(second) < 250.0f;
    // The limits themselves are refused, so a first value of exactly 1000 is not stored. A full
    // list gives the same answer as a bad value, so a caller has to compare the count before and
    // after to notice a refusal.
    if (!inWindow || l->count >= kPairsPerList)
        return l->count;
    l->first[l->count] = first;
    l->second[l->count] = second;
    ++l->count;
    // total rises and is cleared together with count, so it stays within 0 to 5.
    ++l->total;
    return l->count;
}

void CalibrationPointCollector::clear(int number)
{
    List *l = list(number);
    if (!l)
        return;
    for (int i = 0; i < kPairsPerList; ++i) {
        l->first[i] = 0.0f;
        l->second[i] = 0.0f;
    }
    l->count = 0;
    l->total = 0;
}

void CalibrationPointCollector::clearAll()
{
    for (int n = 1; n <= kListCount; ++n)
        clear(n);
}

int CalibrationPointCollector::count(int number) const
{
    const List *l = list(number);
    return l ? l->count : 0;
}

int CalibrationPointCollector::total(int number) const
{
    const List *l = list(number);
    return l ? l->total : 0;
}

bool CalibrationPointCollector::pair(int number, int index, float &first, float &second) const
{
    const List *l = list(number);
    if (!l || index < 0 || index >= l->count)
        return false;
    first = l->first[index];
    second = l->second[index];
    return true;
}

int CalibrationPointCollector::step() const
{
    // Only the first list decides: two pairs give 2, four give 4, and an empty list falls to the
    // default.
    switch (m_lists[0].total) {
    case 1:
    case 2:
        return 2;
    case 3:
    case 4:
    case 5:
        return m_lists[0].total;
    default:
        return 0;
    }
}
