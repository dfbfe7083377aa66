#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <optional>

// The statistics of a run's results, as the result summaries show and store them (titration,
// known addition, standardisation): for each end point the average and the relative standard
// deviation (sample standard deviation over the average) of the counted cycles that have a
// result at that end point. A cycle without one (no end point found: its result is not a
// number) counts for no average and no deviation.
namespace ResultStatistics {

struct EndPoint
{
    int found = 0;                  // counted cycles with a result
    double average = 0;             // NaN when counted cycles exist and none has a result
    std::optional<double> rsd;      // none with fewer than two results; NaN where undefined
};

struct Summary
{
    int counted = 0;                // cycles whose include flag is set
    QVector<EndPoint> endPoints;
};

// `results`: one list per end point, entry i belonging to row i; `included`: the flag of each
// row. The rows considered are those of the first list; an entry missing in another list is a
// result that does not exist. With no counted row every average is 0.
Summary compute(const QVector<QVector<double>> &results, const QVector<bool> &included);

// The same for the pages: lists of numbers (anything else is no result) and flags in, the map
// { counted, found: [..], averages: [..], rsds: [.. or null] } out.
QVariantMap summarise(const QVariantList &results, const QVariantList &included);

} // namespace ResultStatistics
