#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

class ReportController;

// The rows a method report leaves out and the values it fills in itself, applied to each row
// of the method report's template after its generic value.
struct MethodReportContext
{
    QJsonObject electrode;
    QJsonObject titrant;
    QJsonObject titration;
    QJsonObject setup;
    QJsonObject common;
    int endPointDecimals = 1;
    QDateTime standardisedAt;
    double averageTitrantConc = 0;
    int calibrationId = 0;
    int calibrationLogNo = 0;
    double averageSlope = 0;
    float averageOffset = 0;
    QDateTime calibratedAt;
    QDateTime updatedAt;
    QString methodName;
    QString titratorModel;
    QString buildNumber;
};

namespace MethodReportRules {

// False when the row is left out; otherwise label and value as they are written.
bool apply(int key, QString *label, QString *value, const MethodReportContext &c, ReportController &formats);

// The database values of the method: standardisation time and average titrant concentration,
// the newest pH calibration.
void lookUp(int methodId, MethodReportContext *c);

} // namespace MethodReportRules
