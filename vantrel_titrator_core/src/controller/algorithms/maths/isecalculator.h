#pragma once

#include "decimalrounder.h"

#include <QByteArray>
#include <QMap>

// Ion-selective electrode arithmetic: the concentration of an ion from the potential through a
// multi-point calibration (up to six standards) with significant-digit rounding, and the
// calibration itself (segment slopes in mV per decade, intercepts, average slope, acceptance
// against the ion's charge). The default slope of an uncalibrated electrode is 59.16 mV per
// decade divided by the ion's charge.
class IseCalculator
{
public:
    static constexpr int kMaxPoints = 6;

    IseCalculator();

    // Concentration, rounded to n + 1 significant digits (decimals receives the decimals used);
    // outOfRange 2 below 0, 1 above 19999. A potential or slope that cannot be used gives 9999
    // flagged above the range. tflag 1 compensates the slope for the temperature and applies
    // the factor; bflag subtracts the blank value.
    float concentrationFromMv(int n, unsigned char &outOfRange, int tflag, double mV,
                              double temperature, double factor, int bflag, int &decimals,
                              float &slopeUsed) const;

    // Installs a stored calibration (count entries of each array, at most six) and commits it.
    void loadCalibration(const float *e0, const float *slope, const float *mV, float averageSlope,
                         const float *temperature, const float *standard,
                         const QByteArray &ionName, int count);
    // The current ion; a name outside the ion table is refused (false) and the ion kept. While
    // a set holds no points its default slopes follow the new ion.
    bool setIonName(const QByteArray &name);
    QByteArray ionName() const { return m_ionName; }
    // Charge of the current ion.
    int charge() const;
    static int chargeOf(const QByteArray &name, bool *known = nullptr);
    static QList<QByteArray> ionNames();
    float defaultSlope() const;

    void resetCalibration();
    void clearCalibrationPoints();
    // Accepts a standard (status 10 when it is within 5 mV or 20 % of a held one, not above 0,
    // or its potential or temperature cannot be used). A seventh point restarts the set.
    void addCalibrationPoint(int tag, int &status, double mV, double temperature, float standard);
    // Computes the calibration in progress: status 0, 6 (slope sign or size) or 10 (a zero
    // standard); on 6 and 10 the last added point is dropped. Returns the average slope.
    float calculateCalibration(int &status);
    void commitCalibration();

    // The active points, at most `rows` of them (the tag as a float); count receives the number
    // of rows copied.
    void getCalibrationResults(int &count, float *mV, float *standard, float *tag, float *slope,
                               float *e0, float *temperature, int rows) const;
    float activeAverageSlope() const { return m_activeAverageSlope; }
    float workingAverageSlope() const { return m_workingAverageSlope; }
    int activeCount() const { return m_activeCount; }
    int workingCount() const { return m_workingCount; }

private:
    struct PointSet
    {
        float e0[kMaxPoints];
        float slope[kMaxPoints];
        float temperature[kMaxPoints];
        float standard[kMaxPoints];
        float mV[kMaxPoints];
        int tag[kMaxPoints];
    };
    void clearSet(PointSet &set) const;
    void dropLastAddedPoint();

    float m_lastAddedStandard;
    PointSet m_active;
    PointSet m_working;
    float m_blankValue;
    int m_activeCount;
    float m_activeAverageSlope;
    int m_workingCount;
    float m_workingAverageSlope;
    bool m_editFlag;
    QByteArray m_ionName;
    DecimalRounder m_rounder;
};
