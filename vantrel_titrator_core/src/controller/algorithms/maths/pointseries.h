#pragma once

// Read access to an ordered series of (x, y) points, as the curve arithmetic needs it: the
// volume-ordered sample store offers its points through this interface.
class PointSeries
{
public:
    virtual ~PointSeries() = default;
    virtual int size() const = 0;
    // False, with x and y -1.0, when the index is absent.
    virtual bool getPointXY(int index, double &x, double &y) const = 0;
};
