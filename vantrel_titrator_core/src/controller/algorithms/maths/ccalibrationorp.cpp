/*
 * Only passes the parent on; the base supplies the behaviour.
 */
#include "ccalibrationorp.h"

CCalibrationOrp::CCalibrationOrp(QObject *parent) : CalibrationBase(parent) {}
