/*
 * Holds the settings that calibrations share and supplies a do-nothing default for each virtual
 * operation, so a derived class overrides just what it supports. The calculators are plain
 * pointers that may be null, and each use here tests them first.
 */
#include "calibrationbase.h"

#include "orpcalculator.h"
#include "phcalculator.h"

#include "decimalrounder.h"

#include <cmath>

CalibrationBase::CalibrationBase(QObject *parent)
    : QObject(parent),
      m_temperature(25.0),
      m_isoPotentialPoint(7.0),
      m_bufferGroup(0),
      m_temperatureFlag(0),
      m_spare1(0),
      m_resolutionIndex(3),
      m_spare2(0),
      m_orpCalc(nullptr),
      m_phCalc(nullptr),
      m_recognitionResult(0.0f)
{
}

void CalibrationBase::CalculateCalibration(int &) {}
// The default getters write none of their outputs, so a caller has to initialise count and the
// arrays before the call.
void CalibrationBase::GetCalibrationPoints(int &, float *, float *, float *, float *) {}
void CalibrationBase::GetCalibrationResults(int &, float *, float *, float *, float *, float *,
                                            float *)
{
}
float CalibrationBase::GetAverageSlope() { return 0.0f; }
float CalibrationBase::RecognizeBuffer(int &, unsigned char &, float &, float) { return 0.0f; }
void CalibrationBase::AddCalibrationPoint(int &, float, float) {}
void CalibrationBase::EditCalibrationPoint(int &, float, float, float) {}
void CalibrationBase::SortCalibrationPoints() {}
void CalibrationBase::LoadCalibration(const float *, const float *, const float *, float,
                                      const float *, const float *, const float *, int)
{
}
void CalibrationBase::Hook() {}

void CalibrationBase::SetTemperature(double celsius)
{
    m_temperature = celsius;
    // This form also clears a flag that an earlier two-argument call stored.
    m_temperatureFlag = 0;
}

void CalibrationBase::SetTemperature(double celsius, int flag)
{
    m_temperature = celsius;
    m_temperatureFlag = flag;
}

void CalibrationBase::SetResolutionIndex(int index)
{
    if (index >= 0 && index <= 4)
        m_resolutionIndex = index;
}

void CalibrationBase::SetResolution(float step)
{
    // The index comes from the rounder and skips the range check of SetResolutionIndex.
    m_resolutionIndex = DecimalRounder::indexForStep(step);
}

void CalibrationBase::AttachPhCalculator(PhCalculator *calculator)
{
    // Attaching null just drops the pointer; the calculator attached before keeps its first-copy
    // setting.
    m_phCalc = calculator;
    if (m_phCalc)
        m_phCalc->setUseFirstCopy(true);
}

void CalibrationBase::Reset()
{
    // Each calculator is tested on its own, so either may be missing.
    if (m_phCalc)
        m_phCalc->resetCalibration();
    if (m_orpCalc)
        m_orpCalc->resetCalibration();
}
