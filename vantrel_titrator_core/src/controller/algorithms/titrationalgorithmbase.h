#pragma once

#include "dosetimer.h"
#include "processcontroltables.h"

#include <QObject>
#include <QString>

#include <array>

class DataManager;
class TemporalDataStore;
class VolumetricDataStore;

// The dosing brain of one titration: the common step machine (initial reading, pre-dose, settle,
// initial doses, dosing until the end test, final stabilisation), the stability test after a dose,
// the largest-slope bookkeeping that sizes doses, the end tests by volume and end-point count,
// and the process-control parameters of its tables. Doses and totals are in µL.
class TitrationAlgorithmBase : public QObject, protected ProcessControlTables
{
    Q_OBJECT
public:
    TitrationAlgorithmBase(TemporalDataStore *temporalStore, VolumetricDataStore *volumetricStore);
    ~TitrationAlgorithmBase() override;

    virtual quint32 getDispenseVolume();
    virtual bool isEndReached();
    virtual bool isTitrationComplete() const { return m_complete; }
    // End-point volumes (µL); 0.0 where none.
    virtual std::array<double, 3> getEndpointResults();
    virtual void initialize() {}

    quint32 getTotalDispensed() const { return m_total; }
    QString endReason() const { return m_endReason; }

    int step() const { return m_step; }
    double maxSlope() const { return m_maxSlope; }
    float stabilityThreshold() const { return m_stabilityThreshold; }
    quint32 fixedDose() const { return m_fixedDose; }
    quint32 minWait() const { return m_minWait; }
    quint32 maxWait() const { return m_maxWait; }
    int expectedEndpoints() const { return m_expectedEndpoints; }
    int endpointsReached() const { return m_endpointsReached; }
    float drift() const { return m_drift; }

public slots:
    // A dose has been delivered: the waits start again.
    void dispenseComplete();

protected:
    virtual void updateMaxSlope();
    virtual void recordDataPoint();
    virtual bool isSignalStable();
    virtual quint32 getInitialDose() { return 0; }
    virtual quint32 computeDose();
    virtual void setProcessControlParams();
    virtual void onDispenseComplete() {}

    bool isPreDoseComplete() const { return m_total >= preDoseMicroLitres(); }
    quint32 nextPreDoseChunk() const;

    // Helpers over the data manager's values.
    quint32 preDoseMicroLitres() const;
    float maxVolumeMicroLitres() const;
    bool displayUnitIsPH() const;
    double lastFilteredValue() const;
    double lastFirstTimeDerivative() const;
    // (unsigned)(value × 1000), a negative or undefined value giving 0.
    static quint32 toThousandths(float value);
    // The dose cap for a stale signal: 0.9 × threshold / |drift|, at most 0.9.
    float staleSignalFactor() const;

    QString m_endReason;
    TemporalDataStore *m_temporalStore;
    VolumetricDataStore *m_volumetricStore;
    DataManager *m_dataManager = nullptr;
    int m_electrode = 0;
    int m_processCtrl = 0;
    double m_maxSlope = 1.0;
    bool m_slopeAveraging = true;
    double m_doseGrowthFactor = 4.0;
    float m_drift = 0.0f;
    DoseTimer m_doseTimer;
    quint32 m_total = 0;
    float m_stabilityThreshold = 0.0f;
    quint32 m_fixedDose = 0;
    quint32 m_minWait = 0;
    quint32 m_maxWait = 0;
    // Dose series of the curve-following techniques (end point and millivolt curve).
    float m_deltaE = 0.0f;
    quint32 m_deltaVmax = 0;
    quint32 m_deltaVmin = 0;
    quint32 m_previousDose = 1;
    bool m_firstDose = true;
    // The next dose of such a series from its raw size (µL): grown when the signal waited too
    // long, limited by the growth factor and the dose bounds, cut to the remaining volume; the
    // first dose of a run is the fixed first dose.
    quint32 finishCurveDose(double dose);
    // Electrode, process control, the method's User Defined values and the dose-series values
    // of the curve-following techniques, from the data manager and the tables.
    void loadCurveProcessControl();

    quint8 m_expectedEndpoints = 0;
    quint8 m_endpointsReached = 0;
    bool m_complete = false;
    int m_step = 0;

private:
    void applyBaseProcessControlParams();
    DataManager *m_ownDataManager = nullptr;
};
