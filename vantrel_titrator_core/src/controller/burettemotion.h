#pragma once

#include <utility>

// The manual burette motions a restart of the slave can stop, as the burette controller tells
// them to the pages (BuretteController::motionStoppedByRestart,
// TitrationControllerBase::dispenseStoppedByRestart). The pages read the same values as the QML
// singleton BuretteMotion (import Vantrel.Names 1.0): BuretteMotion.dose, BuretteMotion.refill,
// BuretteMotion.rinse.
namespace BuretteMotion {

// A manual dose or continuous dispense.
constexpr char Dose[] = "dose";
// The return home after one.
constexpr char Refill[] = "refill";
constexpr char Rinse[] = "rinse";

// Each value with the name the pages read it by.
constexpr std::pair<const char *, const char *> Values[] = {
    {"dose", Dose},
    {"refill", Refill},
    {"rinse", Rinse},
};

} // namespace BuretteMotion
