#pragma once

#include "titrationalgorithmbase.h"

// Equivalence-point titration by the millivolt curve: each dose aims at a target potential step;
// the volume-ordered store finds the inflections live; the run ends at the expected number (at
// most two) or at the maximum volume; each equivalence point is then refined by a local cubic.
class TitrationAlgMillivolt : public TitrationAlgorithmBase
{
    Q_OBJECT
public:
    TitrationAlgMillivolt(TemporalDataStore *temporalStore, VolumetricDataStore *volumetricStore);

    std::array<double, 3> getEndpointResults() override;

protected:
    quint32 getInitialDose() override { return 0; }
    quint32 computeDose() override;
    void setProcessControlParams() override;

private:
};
