#pragma once

#include <utility>

// The kinds of log the pages hand to the report controller (what a report is exported or
// printed of, which report folder of the stick, a log transfer's "exportOf"), in the texts the
// requests carry. The pages read the same values as the QML singleton
// LogKind (import Vantrel.Names 1.0): LogKind.titration, LogKind.titrant, ...; its names are
// those of the table below.
namespace LogKind {

constexpr char Titration[] = "Titration Log";
constexpr char Titrant[] = "Titrant Log";
constexpr char Calibration[] = "Calibration Log";
constexpr char DirectMeasure[] = "Direct Measure Log";
// Every log at once (a log transfer only).
constexpr char AllLogs[] = "All Logs";

// Each value with the name the pages read it by.
constexpr std::pair<const char *, const char *> Values[] = {
    {"titration", Titration},
    {"titrant", Titrant},
    {"calibration", Calibration},
    {"directMeasure", DirectMeasure},
    {"allLogs", AllLogs},
};

} // namespace LogKind
