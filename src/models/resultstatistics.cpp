/*
 * Computes averages and relative standard deviations per end point from the included rows.
 * summarise() converts the loosely typed lists of the pages into numbers and flags, lets compute()
 * do the arithmetic and packs the outcome into a map. NaN marks a missing result throughout, which
 * keeps entries aligned with their rows.
 */
#include "resultstatistics.h"

#include <cmath>
#include <limits>

namespace ResultStatistics {

Summary compute(const QVector<QVector<double>> &results, const QVector<bool> &included)
{
    Summary out;
    const int rows = results.isEmpty() ? 0 : results.first().size();
    for (int i = 0; i < rows; ++i) {
        // A row beyond the end of the flags counts as not included.
        if (i < included.size() && included.at(i))
            ++out.counted;
    }
    for (const QVector<double> &list : results) {
        EndPoint e;
        QVector<double> values;
        for (int i = 0; i < rows; ++i) {
            if (i >= included.size() || !included.at(i) || i >= list.size() || !std::isfinite(list.at(i)))
                continue;
            values.append(list.at(i));
        }
        e.found = values.size();
        double sum = 0;
        for (double v : values)
            sum += v;
        if (e.found > 0)
            e.average = sum / e.found;
        else if (out.counted > 0)
            e.average = std::numeric_limits<double>::quiet_NaN();
        if (e.found >= 2) {
            double ss = 0;
            for (double v : values)
                ss += (v - e.average) * (v - e.average);
            // Divides by n - 1. Results 10 and 12 give average 11, squares summing to 2 and sqrt(2
            // / 1) / 11, about 0.129: a fraction, not a percentage.
            const double rsd = std::sqrt(ss / (e.found - 1)) / e.average;
            e.rsd = e.average != 0 && std::isfinite(rsd) ? rsd : std::numeric_limits<double>::quiet_NaN();
        }
        out.endPoints.append(e);
    }
    return out;
}

QVariantMap summarise(const QVariantList &results, const QVariantList &included)
{
    QVector<QVector<double>> lists;
    for (const QVariant &list : results) {
        QVector<double> values;
        for (const QVariant &v : list.toList()) {
            // A number, or the text of one (a record's stored form); nothing else is a result.
            bool ok = false;
            const double d = v.type() == QVariant::String ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
            // A bool would convert to 0 or 1, so it is ruled out by type. NaN is appended rather
            // than the entry skipped, as later entries would otherwise move to the wrong row.
            values.append(ok && v.type() != QVariant::Bool ? d : std::numeric_limits<double>::quiet_NaN());
        }
        lists.append(values);
    }
    QVector<bool> flags;
    // Only a real bool sets the flag; a number 1 or a text "true" leaves the row out.
    for (const QVariant &f : included)
        flags.append(f.type() == QVariant::Bool && f.toBool());
    const Summary s = compute(lists, flags);
    QVariantList found, averages, rsds;
    for (const EndPoint &e : s.endPoints) {
        found.append(e.found);
        averages.append(e.average);
        rsds.append(e.rsd ? QVariant(*e.rsd) : QVariant());
    }
    return {{QStringLiteral("counted"), s.counted}, {QStringLiteral("found"), found},
            {QStringLiteral("averages"), averages}, {QStringLiteral("rsds"), rsds}};
}

} // namespace ResultStatistics
