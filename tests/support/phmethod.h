#pragma once
// A pH titration method for runs against the simulated slave: one end point at pH 7, user-defined
// process control, 10 mL of sample titrated with 0.1 M titrant. The caller chooses how far it
// may dose and how long the doses wait.

#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QString>

struct PhMethod
{
    QString technique;
    float maxVolumeMl;
    float preDoseMl;
    int tMin;
    int tMax;
};

inline void setUpPhMethod(DataManagerBase *dm, const PhMethod &m)
{
    TitrationSetupModel *t = dm->titrationSetupModel();
    t->setTitrationTechnique(m.technique);
    t->setDisplayUnits(QStringLiteral("pH"));
    t->setNoOfEndPoints(1);
    t->setEndPointValues(7.0f);
    t->setMaxTotalTitrantVolume(m.maxVolumeMl);
    t->setPreDoseTitrantVolume(m.preDoseMl);
    t->setPreStirDuration(0.0f);
    t->setStirSpeed(QStringLiteral("Fast"));
    t->setTitrationProcessControl(QStringLiteral("User Defined"));
    t->setDeltaE(15.0f);
    t->setDeltaVmin(0.01f);
    t->setDeltaVmax(0.3f);
    t->setStablityCriteria(10.0f);
    t->setTMin(m.tMin);
    t->setTMax(m.tMax);
    t->setThreshold(100);
    t->setResultUnits(QStringLiteral("M"));
    t->setSampleAmount(QStringLiteral("Fixed Volume"));
    t->setSampleAmountValue(10.0f);
    t->setReactionRatio(1.0f);
    dm->titrantSetupModel()->setTitrantConcentrationValue(0.1f);
    dm->electrodeSetupModel()->setElectrodeType(QStringLiteral("pH"));
    dm->setDeviceMode(QStringLiteral("Titration"));
}
