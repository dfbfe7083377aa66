#pragma once

#include <QObject>
#include <QString>

class CMeasurementIse;
class CMeasurementOrp;
class CMeasurementPH;
class CStabilityISE;
class CStabilityORP;
class CStabilityPH;
class MeasurementBase;

// The one facade through which the system reaches the electrode arithmetic. It owns one
// measurement per electrode kind, routes every call to the current probe (0 pH, 1 ion-selective,
// 2 redox; any other value is an "other" type), and carries a calibration from its start to its
// result table. Status codes are those of measurementconstants.h.
class CMeasurementContext : public QObject
{
    Q_OBJECT
public:
    // Rows of the result table: every point a calculator can hold (five pH buffers, six
    // ion-selective standards).
    static constexpr int kResultRows = 6;
    enum ResultColumn { ColMv = 0, ColValue, ColNominal, ColTemperature, ColSlope, ColOffset,
                        ResultColumns };

    explicit CMeasurementContext(QObject *parent = nullptr);
    ~CMeasurementContext() override;

    void SetDisplayResolutionInFloat(float step);
    void SetTemperatuteDegreC(double celsius);
    void SetInsoPotentialPoint(double pH);
    void SetRawMv(double mV);
    void UpdateMeasurement();
    double GetMeasuredValue();
    double GetStableMv();
    double Get_Mv_From_pH(double pH, double celsius);
    void SetProbeType(int probeType) { m_probeType = probeType; }
    int GetProbeType() const { return m_probeType; }

    void SetupPhMeasurement(int bufferGroup, float resolutionStep, double isoPotential);
    void SetupIseMeasurement(int significantDigits, double factor);
    void SetupOrpMeasurement(float resolutionStep, double isoPotential);

    // Stored calibrations; `count` entries of each array are read (at most five for pH, six
    // for ion-selective).
    void LoadPhCalibration(const float *mV, const float *slope, const float *offset,
                           float averageSlope, const float *temperature, const float *buffer,
                           const float *nominal, int count);
    void LoadIseCalibration(const float *mV, const float *standard, const float *slope,
                            float averageSlope, const float *offset, const float *temperature,
                            const QString &ionName, int count);
    void SetOrpOffset(double mV);
    double GetOrpOffset() const;
    void SetIseType(const QString &ionName);

    int IsStable() const;
    int IsOutOfRange() const;
    void ResetStability();

    void ResetCalibration();
    void StartCalibration();
    void StartCalibrationPoint();
    double GetCalibrationPointValue();
    void OverrideCalibrationPoint(float &value, float &mV, bool &produced);
    void EditCalibrationValue(double value);
    void AcceptCalibrationPoint(bool userEdited);
    void FinishCalibration();
    double GetAverageSlope() const;

    int GetResultCount() const { return m_resultCount; }
    int GetCalibrationStatus() const { return m_calStatus; }
    // True when the status rejects the point or the calibration: a pH slope error or point too
    // close, an ion-selective slope error or point too close, a redox standard out of range.
    // A rejected finished calibration leaves no result rows.
    bool IsCalibrationRejected() const;
    // One result row; false for a row outside the result count.
    bool GetResultRow(int row, float &mV, float &value, float &nominal, float &temperature,
                      float &slope, float &offset) const;
    float GetResult(int row, int column) const;
    float GetPointMv() const { return m_pointMv; }
    float GetPointValue() const { return m_pointValue; }
    float GetRecognisedBuffer() const { return m_recognisedBuffer; }
    bool IsPointTaken() const { return m_pointTaken; }
    int GetResolutionIndex() const;
    int GetOutOfRangeCode() const;

    CMeasurementPH *phMeasurement() const { return m_ph; }
    CMeasurementOrp *orpMeasurement() const { return m_orp; }
    CMeasurementIse *iseMeasurement() const { return m_ise; }

private:
    MeasurementBase *current() const;
    float recognisePoint();
    void clearResults();

    CMeasurementPH *m_ph;
    CMeasurementOrp *m_orp;
    CMeasurementIse *m_ise;
    int m_probeType;
    bool m_pointTaken;
    int m_calStatus;
    float m_orpStandardValue;
    float m_recognisedBuffer;
    float m_pointMv;
    float m_pointValue;
    int m_resultCount;
    float m_results[kResultRows][ResultColumns];

    CStabilityPH *m_phStability;
    CStabilityORP *m_orpStability;
    CStabilityISE *m_iseStability;
};
