#include "ccalibrationise.h"

#if VANTREL_HAS_ISE_CALIBRATION_CLASS
// A parent is never passed on: the object is owned by whoever makes it.
CCalibrationIse::CCalibrationIse() : CalibrationBase(nullptr) {}

CCalibrationIse::~CCalibrationIse() = default;
#endif
