/*
 * Forwards each calibration operation to the attached pH calculator and fills in the temperature,
 * isopotential point, buffer group and resolution stored in the base. Without a calculator the
 * operations do nothing, and those with a return value give 0. Points are added, edited and sorted
 * first; CalculateCalibration then turns them into the active calibration.
 */
#include "calibrationph.h"

#include "phcalculator.h"

CalibrationPH::CalibrationPH(QObject *parent) : CalibrationBase(parent) {}

void CalibrationPH::CalculateCalibration(int &status)
{
    if (!m_phCalc)
        return;
    // The commit has to follow the calculation, since it takes over what that produced. Last, the
    // first-copy selection made by AttachPhCalculator is dropped. The status is not tested here,
    // so the caller has to look at it.
    m_phCalc->calculateCalibration(0, status, float(m_isoPotentialPoint));
    m_phCalc->commitCalibration();
    m_phCalc->clearUseFirstCopy();
}

void CalibrationPH::GetCalibrationPoints(int &count, float *mV, float *value, float *nominal,
                                         float *temperature)
{
    // With no calculator count and the arrays keep what the caller put in them.
    if (m_phCalc)
        m_phCalc->getCalibrationPoints(count, mV, value, nominal, temperature);
}

void CalibrationPH::GetCalibrationResults(int &count, float *mV, float *buffer, float *nominal,
                                          float *slope, float *offset, float *temperature)
{
    if (m_phCalc)
        m_phCalc->getCalibrationResults(count, mV, buffer, nominal, slope, offset, temperature);
}

float CalibrationPH::GetAverageSlope()
{
    return m_phCalc ? m_phCalc->getAverageSlope() : 0.0f;
}

float CalibrationPH::RecognizeBuffer(int &status, unsigned char &outOfRange, float &nominal,
                                     float mV)
{
    if (!m_phCalc)
        return 0.0f;
    // The result is also kept for recognitionResult(); a call without a calculator leaves the
    // previous one there. The settings are doubles and are narrowed to float for the calculator.
    m_recognitionResult = m_phCalc->recognizeBuffer(m_bufferGroup, status, outOfRange, mV,
                                                    float(m_temperature), float(m_isoPotentialPoint),
                                                    nominal, m_resolutionIndex);
    return m_recognitionResult;
}

void CalibrationPH::AddCalibrationPoint(int &status, float mV, float value)
{
    // The point is stored with the temperature set at this moment, so SetTemperature has to come
    // before it.
    if (m_phCalc)
        m_phCalc->addCalibrationPoint(status, mV, float(m_temperature), value);
}

void CalibrationPH::EditCalibrationPoint(int &status, float oldValue, float newValue, float mV)
{
    if (m_phCalc)
        m_phCalc->editCalibrationPoint(status, oldValue, newValue, mV, float(m_temperature));
}

void CalibrationPH::SortCalibrationPoints()
{
    if (m_phCalc)
        m_phCalc->sortCalibrationPoints();
}

void CalibrationPH::LoadCalibration(const float *mV, const float *slope, const float *offset,
                                    float averageSlope, const float *temperature,
                                    const float *buffer, const float *nominal, int count)
{
    if (m_phCalc)
        m_phCalc->loadCalibration(mV, slope, offset, averageSlope, temperature, buffer, nominal,
                                  count);
}
