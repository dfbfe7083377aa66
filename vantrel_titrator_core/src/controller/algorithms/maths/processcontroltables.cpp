#include "processcontroltables.h"

#include <QDebug>

int ProcessControlTable::resolveRow(int electrode) const
{
    if (m_rows.count(electrode))
        return electrode;
    if ((electrode == 2 || electrode == 3) && m_rows.count(2))
        return 2;
    return 0;
}

double ProcessControlTable::value(int electrode, int mode) const
{
    auto row = m_rows.find(resolveRow(electrode));
    if (row == m_rows.end()) {
        // An electrode kind the table has no row for (a known-addition table asked for a pH or
        // redox electrode): take the table's first row rather than fail the run.
        qWarning() << "Process-control table has no row for electrode kind" << electrode
                   << "- using its first row";
        row = m_rows.begin();
        if (row == m_rows.end())
            return 0.0;
    }
    auto entry = row->second.find(mode);
    if (entry == row->second.end())
        entry = row->second.find(0);
    if (entry == row->second.end()) {
        qWarning() << "Process-control table has no Routine entry for electrode kind" << electrode;
        return row->second.empty() ? 0.0 : row->second.begin()->second;
    }
    return entry->second;
}
