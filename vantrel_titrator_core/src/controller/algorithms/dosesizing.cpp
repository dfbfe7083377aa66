/*
 * Bounds a proposed dose in floating point before the conversion to an integer, and cuts a dose
 * that would take the running total past the permitted volume.
 */
#include "dosesizing.h"

#include <algorithm>
#include <cmath>

namespace DoseSizing {

quint32 limit(double dose, quint32 previousDose, double growthFactor, quint32 minDose, quint32 maxDose)
{
    double d = std::min(dose, double(previousDose) * growthFactor);
    d = std::max(d, double(minDose));
    quint32 result = 0;
    if (std::isnan(d) || d <= 0.0)
        result = 0;
    else if (d >= 4294967295.0)
        result = 0xffffffffu;
    else
        result = quint32(d);
    result = std::min(result, maxDose);
    // Applied last, so minDose wins over a smaller maxDose, and a NaN dose, turned into 0 above,
    // leaves as minDose.
    result = std::max(result, minDose);
    return result;
}

quint32 cutToRemaining(quint32 dose, quint32 total, float maxVolume)
{
    if (float(total) + float(dose) > maxVolume) {
        const float remaining = maxVolume - float(total);
        return remaining > 0.0f ? quint32(remaining) : 0;
    }
    return dose;
}

} // namespace DoseSizing
