#pragma once

#include <QtGlobal>

// The dose limits shared by the end-point and the millivolt algorithm: at most growth × the
// previous dose, within the smallest and largest dose, and cut to what remains of the permitted
// volume.
namespace DoseSizing {
quint32 limit(double dose, quint32 previousDose, double growthFactor, quint32 minDose, quint32 maxDose);
quint32 cutToRemaining(quint32 dose, quint32 total, float maxVolume);
} // namespace DoseSizing
