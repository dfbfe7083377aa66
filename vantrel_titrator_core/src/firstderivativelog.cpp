/*
 * Finds the volume at the steepest slope between neighbouring points of a store, writing each
 * slope it examines to a cyclic log file. The file is only a trace: the result is computed from
 * the store alone.
 */
#include "volumetricmath.h"

#if VANTREL_HAS_FIRST_DERIVATIVE_LOG
#include "datastorebase.h"
#include "logmanager.h"

#include <cmath>

namespace {
QString number(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

double VolumetricMath::writeFirstDerivativeLog(const DataStoreBase &store)
{
    LogManager log;
    log.setLogfileDir(QStringLiteral("logFiles/derivativeLogs"));
    log.setLogfileBasename(QStringLiteral("first_derivative"));
    log.newCyclicLogfile(100);
    const QString line = QStringLiteral("%1,%2,%3,%4,%5,%6\n");
    // A file that could not be opened only loses the lines; the result stands.
    log.writeLogLine(line.arg(QStringLiteral("Sample"), QStringLiteral("X1"), QStringLiteral("X2"),
                              QStringLiteral("Y1"), QStringLiteral("Y2"), QStringLiteral("Slope")));

    double bestSlope = 0.0;
    double volume = 0.0;
    for (int i = 0; i < store.size() - 2; ++i) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        store.getPointXY(i, x1, y1);
        store.getPointXY(i + 1, x2, y2);
        const double slope = (y2 - y1) / (x2 - x1);
        // A repeated volume divides by zero; that infinite or NaN slope is logged but never
        // chosen. The strict comparison keeps the first of equal slopes. From (1.0, 100) to (1.2,
        // 140) the slope is 200 and the volume 1.1.
        if (std::isfinite(slope) && std::fabs(slope) > std::fabs(bestSlope)) {
            bestSlope = slope;
            volume = (x1 + x2) * 0.5;
        }
        log.writeLogLine(line.arg(QString::number(i), number(x1), number(x2), number(y1), number(y2), number(slope)));
    }
    log.writeLogLine(QStringLiteral("Max change: %1 @ Vol: %2\n").arg(number(bestSlope), number(volume)));
    log.closeLogfile();
    return volume;
}
#endif
