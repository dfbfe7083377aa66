#pragma once

// Collects calibration point pairs (a potential and a value) in three lists of five.
class CalibrationPointCollector
{
public:
    static constexpr int kListCount = 3;
    static constexpr int kPairsPerList = 5;

    CalibrationPointCollector();

    // Adds a pair to list 1, 2 or 3 when |first| < 1000 and |second| < 250 and the list has
    // room; returns the list's count afterwards (unchanged for a refused pair, -1 for a list
    // number outside 1..3).
    int push(int list, float first, float second);

    void clear(int list);
    void clearAll();

    int count(int list) const;
    // The running total of accepted pairs of a list (0 for a list number outside 1..3).
    int total(int list) const;
    // Pair `index` of a list; false when there is no such pair.
    bool pair(int list, int index, float &first, float &second) const;

    // The processing step chosen by the first list's total: 1 or 2, 3, 4, 5 or other. The steps
    // do nothing; the chosen branch is returned (2 for a total of 1 or 2, else the total, 0 for
    // other totals).
    int step() const;

private:
    struct List
    {
        float first[kPairsPerList];
        float second[kPairsPerList];
        int count;
        int total;
    };
    List *list(int number);
    const List *list(int number) const;

    List m_lists[kListCount];
};
