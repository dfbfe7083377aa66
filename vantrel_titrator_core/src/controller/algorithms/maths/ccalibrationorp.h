#pragma once

#include "calibrationbase.h"

// Redox member of the calibration family: the redox calibration itself is the redox
// calculator's one-point calibration, so every operation keeps the base behaviour.
class CCalibrationOrp : public CalibrationBase
{
    Q_OBJECT
public:
    explicit CCalibrationOrp(QObject *parent = nullptr);
};
