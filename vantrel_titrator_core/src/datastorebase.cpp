/*
 * Appends sample points to one vector and hands them back by index or counted from the newest. The
 * getters that fill references end in getPoint(), whose range check decides what an absent point
 * gives; the second-last and n-th-last lookups test the count themselves.
 */
#include "datastorebase.h"

DataStoreBase::DataStoreBase(QObject *parent)
    : QObject(parent)
{
}

void DataStoreBase::addPoint(int timeStamp, double x, double y)
{
    m_points.push_back(Point{timeStamp, x, y});
    // Emitted after the push, so a directly connected slot already finds the new point at count()
    // - 1.
    emit NewDataReceived();
}

bool DataStoreBase::getPoint(int index, int &timeStamp, double &x, double &y) const
{
    if (index < 0 || index >= int(m_points.size())) {
        timeStamp = -1;
        x = -1.0;
        y = -1.0;
        return false;
    }
    const Point &p = m_points[size_t(index)];
    timeStamp = p.timeStamp;
    x = p.x;
    y = p.y;
    return true;
}

int DataStoreBase::count() const
{
    return int(m_points.size());
}

bool DataStoreBase::getLastPoint(int &timeStamp, double &x, double &y) const
{
    return getPoint(count() - 1, timeStamp, x, y);
}

bool DataStoreBase::getPointXY(int index, double &x, double &y) const
{
    int t = 0;
    return getPoint(index, t, x, y);
}

bool DataStoreBase::getTimeStamp(int index, int &timeStamp) const
{
    double x = 0.0, y = 0.0;
    return getPoint(index, timeStamp, x, y);
}

bool DataStoreBase::getLastXY(double &x, double &y) const
{
    int t = 0;
    return getLastPoint(t, x, y);
}

double DataStoreBase::getLastY() const
{
    double x = 0.0, y = 0.0;
    // The call overwrites the 0.0, so an empty store gives -1.0.
    getLastXY(x, y);
    return y;
}

double DataStoreBase::getLastX() const
{
    double x = 0.0, y = 0.0;
    getLastXY(x, y);
    return x;
}

double DataStoreBase::getSecondLastX() const
{
    return count() < 2 ? 0.0 : at(count() - 2).x;
}

double DataStoreBase::getXFromEnd(int n) const
{
    // With 5 points, n = 1 gives index 3, the second newest; n = -1 would give 5, past the end.
    const int index = count() - (n + 1);
    if (n < 0 || index < 0)
        return 0.0;
    return at(index).x;
}
