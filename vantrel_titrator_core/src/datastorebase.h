#pragma once

#include "pointseries.h"

#include <QObject>

#include <vector>

// An ordered list of sample points (time stamp in ms, x, y) with a change signal. Indexes are
// 0, 1, 2, ... in insertion order; points are never removed or replaced.
class DataStoreBase : public QObject, public PointSeries
{
    Q_OBJECT
public:
    struct Point {
        int timeStamp = 0;
        double x = 0.0;
        double y = 0.0;
    };

    explicit DataStoreBase(QObject *parent = nullptr);

    // Stores the point under the next index and emits NewDataReceived().
    virtual void addPoint(int timeStamp, double x, double y);
    // False, with -1, -1.0, -1.0, when the index is absent.
    virtual bool getPoint(int index, int &timeStamp, double &x, double &y) const;
    virtual int count() const;
    // False, with -1, -1.0, -1.0, when the store is empty.
    virtual bool getLastPoint(int &timeStamp, double &x, double &y) const;

    int size() const override { return count(); }
    bool getPointXY(int index, double &x, double &y) const override;
    bool getTimeStamp(int index, int &timeStamp) const;
    bool getLastXY(double &x, double &y) const;
    double getLastY() const;
    double getLastX() const;
    // x of the point before the newest; 0.0 with fewer than two points.
    double getSecondLastX() const;
    // x of the point n places before the newest (0: the newest); 0.0 when there is none.
    double getXFromEnd(int n) const;

signals:
    void NewDataReceived();

protected:
    // Unchecked access for indexes the point count guarantees.
    const Point &at(int index) const { return m_points[size_t(index)]; }

private:
    std::vector<Point> m_points;
};
