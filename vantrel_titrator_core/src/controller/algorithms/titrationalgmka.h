#pragma once

#include "knownadditionfit.h"
#include "logmanager.h"
#include "titrationalgorithmbase.h"

#include <QList>
#include <QVariant>

#include <Eigen/Dense>

// Multiple known addition for ion-selective electrodes: standard is added in steps; after each
// settled addition the sample concentration, E0 and the slope are estimated again (single-
// addition formula after the first, the model fit after every later one). The run ends when the
// spread of the last three concentrations is below the method's precision level, after the fifth
// addition at the latest, or at the maximum titrant volume. Points and result go to the run page
// through the two signals and to logFiles/mkaLogs/mkalog-NNN.txt.
class TitrationAlgMKA : public TitrationAlgorithmBase
{
    Q_OBJECT
public:
    TitrationAlgMKA(TemporalDataStore *temporalStore, VolumetricDataStore *volumetricStore);

    quint32 getDispenseVolume() override;
    bool isEndReached() override;

    int state() const { return m_mkaState; }
    int additionCount() const { return m_additionCount; }
    int topUpCount() const { return m_topUpCount; }
    double concentration() const { return m_concentration; }
    float precision() const { return m_precision; }
    float spikeRecovery() const { return m_spikeRecovery; }
    const Eigen::VectorXd &params() const { return m_params; }
    const Eigen::VectorXd &lowerBounds() const { return m_lowerBounds; }
    const Eigen::VectorXd &upperBounds() const { return m_upperBounds; }
    double nominalSlope() const { return m_nominalSlope; }
    float constantIncrement() const { return m_constantIncrement; }
    quint32 maxDose() const { return m_maxDose; }
    quint32 minDose() const { return m_minDose; }
    float blank() const { return m_blank; }
    QList<double> concentrationHistory() const { return m_concentrationHistory; }
    QString logFileName() const { return m_mkaLog.currentFileName(); }

    // The classical single-addition estimate (mol/L) and the standard potential of E at c.
    static double singleAdditionConcentration(double v0, double v, double e1, double e0, double slope,
                                              double cs);
    static double standardPotential(double e, double slope, double c);
    // Spread (%) of the last three values against the newest; 999 with fewer than three.
    static float precisionOf(const QList<double> &history);

signals:
    void sigMKAPointsToUI(QVariant volume, QVariant mV, QVariant calConc, QVariant precision,
                          QVariant drift, QVariant slope, QVariant E0);
    void sigMKACompleteToUI(QVariant avgConc, QVariant slope, QVariant spike);

protected:
    void recordDataPoint() override;
    quint32 computeDose() override;
    void setProcessControlParams() override;

private:
    void writeUserDefinedParams();
    void readMethodParameters();
    void setParameterBounds();
    int responseSign() const;
    double potentialChange() const;
    quint32 limitDose(double dose) const;
    quint32 topUpVolume() const;
    quint32 nextAdditionVolume() const;
    quint32 cutToRemaining(quint32 dose) const;
    double toResultUnits(double cx) const;
    void updatePrecision();
    void computeSpikeRecovery();
    void reportAddition();
    void reportCompletion();
    // Ends the run with an error when no usable estimate exists.
    void failRun(const QString &reason);

    float m_constantIncrement = 0.0f;
    quint32 m_maxDose = 0;
    quint32 m_minDose = 0;
    int m_mkaState = 0;
    int m_additionCount = 0;
    KnownAdditionModel m_model;
    FitOptions m_fitOptions;
    Eigen::VectorXd m_params;
    Eigen::VectorXd m_lowerBounds;
    Eigen::VectorXd m_upperBounds;
    Eigen::MatrixXd m_volumes;
    Eigen::VectorXd m_potentials;
    float m_totalSolutionVolume = 0.0f;
    float m_sampleAmount = 0.0f;
    float m_precisionLimit = 0.0f;
    float m_precision = 999.0f;
    double m_concentration = 0.0;
    float m_standardConcentration = 0.0f;
    double m_nominalSlope = 0.0;
    double m_maxElectrodeSlope = 0.0;
    double m_minElectrodeSlope = 0.0;
    float m_blank = 0.0f;
    float m_spikeRecovery = 0.0f;
    LogManager m_mkaLog;
    QList<double> m_concentrationHistory;
    // Top-up doses of the addition in progress; every run starts its own count.
    int m_topUpCount = 0;
};
