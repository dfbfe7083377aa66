// DataManagerBase: the titration results and run flags, a run's stored cycles and the
// standardisation state (the class and the other files: datamanagerbase.h).
#include "datamanagerbase.h"

#include "dbtext.h"
#include "droppedrecord.h"
#include "electrodesetupmodel.h"
#include "measurementlogmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "titrationcyclemodel.h"
#include "methodmodel.h"
#include "setupmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QDebug>

// --- Titration results and run flags --------------------------------------------------------

int DataManagerBase::titrationCycleCount() const
{
    return m_titrationModel->titrationCyclesCount();
}

// Each of the three setups keeps its own change flag. All are cleared together, so that the method
// as a whole counts as unchanged.
void DataManagerBase::clearMethodChangedFlags()
{
    electrodeSetupModel()->setIsElectrodeChanged(false);
    titrantSetupModel()->setIsTitrantChanged(false);
    titrationSetupModel()->setIsTitrationChanged(false);
}

void DataManagerBase::addCurvePoint(double volumeMl, float reading)
{
    qDebug() << "Titration mode started titration Id " << m_titrationModel->id();
    m_titrationModel->setDirectMeasureData();
    m_titrationModel->setMethodId(m_methodModel->id());
    TitrationCycleModel *cycle = m_titrationModel->currentTitrationCycle();
    // Without a current cycle the point is dropped. By then the run's record already has its
    // measurement data and method id.
    if (!cycle)
        return;
    cycle->setCycleNo(m_titrationModel->cycleno());
    qDebug() << "cycle no " << m_titrationModel->cycleno();
    // The exact comparison is meant for the point taken before any titrant is dosed: a volume of
    // 0.0 stores the current scaled value as the start value, and a point at 0.01 leaves it alone.
    if (volumeMl == 0.0)
        cycle->setInitialpH(DbText::number(double(getScaledVal())));
    cycle->setSampleId(titrationSetupModel()->sampleID());
    cycle->setTitrationId(m_titrationModel->id());
    cycle->addPoint(float(volumeMl), reading, electrodeSetupModel()->resolution(), titrationSetupModel()->displayUnits());
}

// The base class stores the value first, because epResult2() must already return it when both
// results go to the record. The first result is taken as it stands, so it has to be set before
// this call.
void DataManagerBase::setEpResult2(float value)
{
    DataManager::setEpResult2(value);
    m_titrationModel->updateEndPointValues(epResult1(), epResult2());
}

void DataManagerBase::titrationCompleted()
{
    qDebug() << "Titration Completed" << deviceMode();
    const std::array<double, 3> ul = getResultArray();
    // The result array is in microlitres and the calculation takes millilitres: 12500 becomes
    // 12.5.
    const QVector<double> ml{ul[0] / 1000.0, ul[1] / 1000.0, ul[2] / 1000.0};
    const ConcentrationCalc::CycleResults r = m_methodModel->completeTitration(ml, deviceMode(), m_blankTitrationMode);
    // The method model calculates and the titration record stores. The second argument is true for
    // a standardisation and for a blank run, and false for a normal titration.
    m_titrationModel->applyCycleResults(r, inStandardization() || m_blankTitrationMode);
}

void DataManagerBase::getMeasureFromDB()
{
    if (!m_measurementModel->loadNewestStored())
        qDebug() << "DataManagerBase: no stored measurement settings";
    // The old object is deleted only when control returns to the event loop, since a page may
    // still be using it. The new one is in place before valueChanged() makes the pages read again.
    if (m_measure)
        m_measure->deleteLater();
    m_measure = new MeasurementModel(this);
    emit valueChanged();
}

// --- Stored cycles of a run ------------------------------------------------------------------

namespace {
// The records read replace the list's; those it held are freed once no page shows them.
template <typename T>
void replaceOwned(QList<T *> &list, const QList<T *> &loaded, QObject *owner)
{
    // The old list is copied before it is overwritten; comparing the two is how the dropped
    // records are found.
    const QList<T *> before = list;
    list = loaded;
    // The parent owns the records from here on, so they live until they are released or the owner
    // goes.
    for (T *record : list)
        record->setParent(owner);
    DroppedRecord::releaseDropped(before, list, owner);
}
} // namespace

// Reading this property has a side effect: the flag set by getTitrationCycleLogFromDb() holds for
// one read only. The first read after it gives the logged cycles, the next one the live run's
// cycles again.
QQmlListProperty<TitrationCycleModel> DataManagerBase::titrationcycles()
{
    if (m_cyclesFromLog) {
        m_cyclesFromLog = false;
        return QQmlListProperty<TitrationCycleModel>(this, &m_loggedCycles);
    }
    return m_titrationModel->titrationCycleList();
}

QQmlListProperty<MKATitrationCycleModel> DataManagerBase::mkaTitrationCycle()
{
    return QQmlListProperty<MKATitrationCycleModel>(this, &m_mkaCycles);
}

QQmlListProperty<MKAadditionModel> DataManagerBase::mkaAdditionCycle()
{
    return QQmlListProperty<MKAadditionModel>(this, &m_mkaAdditions);
}

void DataManagerBase::getTitrationCycleLogFromDb(int titrationId)
{
    replaceOwned(m_loggedCycles, TitrationCycleModel::loadForRun(titrationId), this);
    // Set after the load, so that the one read it allows finds the new records.
    m_cyclesFromLog = true;
}

void DataManagerBase::getMKAtitrationCycleFromDB(int titrationId)
{
    replaceOwned(m_mkaCycles, MKATitrationCycleModel::loadForRun(titrationId), this);
}

void DataManagerBase::getMKAadditionFromDB(int titrationId)
{
    replaceOwned(m_mkaAdditions, MKAadditionModel::loadForRun(titrationId), this);
}

// --- Standardisation state ------------------------------------------------------------------

void DataManagerBase::getStandardizedFetch(int id)
{
    const bool standardised = TitrationModel::isMethodStandardised(id);
    // valueChanged() is sent only when the state really changes, so repeated fetches do not make
    // the pages read everything again.
    if (standardised == m_isStandardizedVal)
        return;
    m_isStandardizedVal = standardised;
    emit valueChanged();
}
