#pragma once

#include <initializer_list>
#include <map>
#include <utility>

// Electrode kinds and process-control modes that key the process-control tables.
namespace ElectrodeKind {
enum : int { PH = 0, Redox = 1, IseMonovalent = 2, IseDivalent = 3 };
}
namespace ProcessMode {
enum : int { Routine = 0, Quick = 1, Careful = 2, UserDefined = 3 };
}

// One process-control table: electrode kind -> mode -> value. A table holds rows only for some
// electrode kinds and, per row, entries only for some modes.
//
// Row resolution (lookup and write alike): the electrode's own row when present; else the
// monovalent ion-selective row for an ion-selective electrode when present; else the pH row.
// Mode resolution (lookup only): the mode itself when the row has it, else Routine.
class ProcessControlTable
{
public:
    using Row = std::map<int, double>;
    ProcessControlTable(std::initializer_list<std::pair<const int, Row>> rows) : m_rows(rows) {}

    int lookup(int electrode, int mode) const { return int(value(electrode, mode)); }
    float lookupFloat(int electrode, int mode) const { return float(value(electrode, mode)); }
    // Writes the User Defined entry of the resolved row, creating the row when missing.
    void setUserDefined(int electrode, int v) { m_rows[resolveRow(electrode)][3] = double(v); }
    void setUserDefinedFloat(int electrode, float v) { m_rows[resolveRow(electrode)][3] = double(v); }

    bool hasRow(int electrode) const { return m_rows.count(electrode) != 0; }

private:
    int resolveRow(int electrode) const;
    double value(int electrode, int mode) const;

    std::map<int, Row> m_rows;
};

// The parameter tables every titration algorithm object carries, with their built-in Routine,
// Quick and Careful values. The User Defined column (mode 3) is empty until the algorithm writes
// the method's own values into it.
struct ProcessControlTables
{
    // µL
    ProcessControlTable m_baseDoseTable{{0, {{0, 100}, {1, 200}, {2, 50}}}};
    // mV/s
    ProcessControlTable m_stabilityCriteriaTable{
        {0, {{0, double(0.133f)}, {1, double(0.167f)}, {2, double(0.083f)}}},
        {2, {{0, double(0.133f)}, {1, double(0.167f)}, {2, double(0.083f)}}},
        {3, {{0, double(0.0665f)}, {1, double(0.0835f)}, {2, double(0.0415f)}}}};
    // ms
    ProcessControlTable m_tMinTable{{0, {{0, 2000}}}};
    ProcessControlTable m_tMaxTable{{0, {{0, 8000}, {1, 5000}, {2, 10000}}}};
    ProcessControlTable m_preDoseTMinTable{{0, {{0, 3000}}}};
    ProcessControlTable m_preDoseTMaxTable{{0, {{0, 25000}, {1, 20000}, {2, 35000}}}};
    // (mV/µL)/µL
    ProcessControlTable m_secondDerivativeLimitTable{{0, {{0, double(0.0002f)}}}};
    // mV/µL
    ProcessControlTable m_thresholdTable{{0, {{0, double(0.2f)}}}};
    // mV
    ProcessControlTable m_deltaETable{{0, {{0, 10}, {1, 15}, {2, 6}}},
                                      {1, {{0, 10}, {1, 15}, {2, 6}}},
                                      {2, {{0, 10}, {1, 15}, {2, 6}}},
                                      {3, {{0, 5}, {1, 7.5}, {2, 3}}}};
    // µL
    ProcessControlTable m_deltaVmaxTable{{0, {{0, 400}, {1, 500}, {2, 200}}},
                                         {1, {{0, 200}, {1, 300}, {2, 100}}},
                                         {2, {{0, 400}, {1, 500}, {2, 200}}}};
    ProcessControlTable m_deltaVminTable{{0, {{0, 10}, {1, 20}, {2, 5}}},
                                         {1, {{0, 15}, {1, 25}, {2, 5}}}};
    ProcessControlTable m_firstDoseTable{{0, {{0, 10}, {1, 25}, {2, 8}}}};
    // mV
    ProcessControlTable m_endpointBandTable{{0, {{0, 1}, {1, 2}, {2, 0.5}}}};
    // Known addition. mV
    ProcessControlTable m_mkaIncrementTable{{2, {{0, 10}, {1, 6}, {2, 18}}},
                                            {3, {{0, 5}, {1, 3}, {2, 9}}}};
    // mV/s
    ProcessControlTable m_mkaStabilityTable{
        {2, {{0, double(0.05f)}, {1, double(0.0833f)}, {2, double(0.01667f)}}},
        {3, {{0, double(0.025f)}, {1, double(0.04165f)}, {2, double(0.008335f)}}}};
    // ms
    ProcessControlTable m_mkaTMinTable{{2, {{0, 15000}, {1, 10000}, {2, 20000}}}};
    ProcessControlTable m_mkaTMaxTable{{2, {{0, 90000}, {1, 60000}, {2, 120000}}}};
    // µL
    ProcessControlTable m_mkaDeltaVmaxTable{{2, {{0, 2000}, {1, 4000}, {2, 2000}}}};
    ProcessControlTable m_mkaDeltaVminTable{{2, {{0, 50}, {1, 100}, {2, 50}}}};
    // mV/decade
    ProcessControlTable m_mkaNominalSlopeTable{{2, {{0, double(59.2f)}}}, {3, {{0, double(29.6f)}}}};
    ProcessControlTable m_mkaMinSlopeTable{{2, {{0, 50}}}, {3, {{0, 25}}}};
    ProcessControlTable m_mkaMaxSlopeTable{{2, {{0, 60}}}, {3, {{0, 30}}}};
};
