#pragma once

#include "vantrel_release.h"

#if VANTREL_HAS_ISE_CALIBRATION_CLASS
#include "calibrationbase.h"

// Ion-selective member of the calibration family. The ion-selective calibration is the ISE
// calculator's own, so the class keeps every base operation as it is; nothing creates one. It
// declares no meta-object of its own: at run time it is a CalibrationBase.
class CCalibrationIse : public CalibrationBase
{
public:
    CCalibrationIse();
    ~CCalibrationIse() override;
};
#endif
