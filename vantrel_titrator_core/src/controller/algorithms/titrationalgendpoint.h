#pragma once

#include "titrationalgorithmbase.h"

// Titration to up to three preset end points (mV, or pH with the display unit pH): doses shrink
// as the signal approaches the end point aimed at; the run ends when the signal has passed the
// last one by the process-control band.
class TitrationAlgEndPoint : public TitrationAlgorithmBase
{
    Q_OBJECT
public:
    TitrationAlgEndPoint(TemporalDataStore *temporalStore, VolumetricDataStore *volumetricStore);

    bool isEndReached() override;
    std::array<double, 3> getEndpointResults() override;
    void initialize() override;

    const std::array<double, 3> &endpoints() const { return m_endpoints; }
    float deltaE() const { return m_deltaE; }

protected:
    quint32 getInitialDose() override { return 0; }
    quint32 computeDose() override;
    void setProcessControlParams() override;

private:
    double m_approachFactor = 0.2;
    double m_endpointBand = 0.0;
    std::array<double, 3> m_endpoints{{0.0, 0.0, 0.0}};
};
