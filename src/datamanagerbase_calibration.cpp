// DataManagerBase: the calibration record and its points, started, taken, stored and loaded
// (the class and the other files: datamanagerbase.h).
#include "datamanagerbase.h"

#include "clock.h"
#include "electrodesetupmodel.h"
#include "measurementlogmodel.h"
#include "methodmodel.h"
#include "setupmodel.h"

#include <QDebug>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

// --- Calibration records: the calibration and its points ------------------------------------

QQmlListProperty<CalibrationCycleModel> DataManagerBase::calibrationcycles()
{
    // Only a count and an element function are given, without append or clear, so QML can read the
    // points but cannot change the list. It works on the live m_calibrationCycles, not on a copy.
    return QQmlListProperty<CalibrationCycleModel>(
        this, &m_calibrationCycles,
        [](QQmlListProperty<CalibrationCycleModel> *list) {
            return static_cast<QList<CalibrationCycleModel *> *>(list->data)->size();
        },
        [](QQmlListProperty<CalibrationCycleModel> *list, int i) {
            // value() answers an index outside the list with a null pointer, where at() would need
            // a valid one.
            return static_cast<QList<CalibrationCycleModel *> *>(list->data)->value(i);
        });
}

// Ends the present calibration in memory; stored rows are not touched. Each start and load calls
// it first, so pointers to the former record or its points are invalid afterwards.
void DataManagerBase::clearCalibration()
{
    qDeleteAll(m_calibrationCycles);
    // qDeleteAll() frees the points but leaves their pointers in the list, so the list has to be
    // emptied as well.
    m_calibrationCycles.clear();
    delete m_calibrationModel;
    // beginNextCalibration() and insertCalibrationValue() test this pointer to learn whether there
    // is a calibration, so it must not keep the deleted address.
    m_calibrationModel = nullptr;
}

namespace {
// When a calibration point was taken, as the calibration pages show it: "21/12/2026 | 10:41 AM".
QString pointTimestamp()
{
    // The C locale keeps the text independent of the device language. With "a" in the format, hh
    // counts in 12 hours, and toUpper() turns am/pm into capitals: 22:41 becomes "10:41 PM".
    return QLocale::c().toString(Clock::now(), QStringLiteral("dd/MM/yyyy | hh:mm a")).toUpper();
}
} // namespace

// Adds one point in memory; nothing reaches the database until insertCalibrationValue() runs.
void DataManagerBase::updateCalibrationPoint(float fmV, float pH, float Buff, float Slope,
                                             float Offset, float Temp)
{
    auto *point = new CalibrationCycleModel(this);
    point->setCalValue(pH);
    point->setSlope(Slope);
    point->setVoltage(fmV);
    point->setOffset(Offset);
    point->setBuffer(Buff);
    point->setTemperature(Temp);
    point->setTimestamp(pointTimestamp());
    // The probe is asked for at each point, so one calibration can hold both ATC and MAN points if
    // it is plugged in or removed in between.
    point->setTemperatureMode(temperatureProbePresent() ? QStringLiteral("ATC") : QStringLiteral("MAN"));
    point->setResolution(m_calibrationCycleModel->resolution());
    // Counted before the append, hence the + 1: with two points in the list the new one becomes
    // number 3.
    point->setCycleNo(m_calibrationCycles.size() + 1);
    m_calibrationCycles.append(point);
}

namespace {
// The points stored for a calibration, in the order they were taken, numbered from 1.
QList<CalibrationCycleModel *> loadCalibrationPoints(int calibrationId, QObject *parent)
{
    QList<CalibrationCycleModel *> points;
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM calibrationCycleTable WHERE calibrationID = :calId "
                                 "ORDER BY datetime(mcreatedAt)"));
    query.bindValue(QStringLiteral(":calId"), QString::number(calibrationId));
    // A failed query gives the same empty list as a calibration without points; the caller cannot
    // tell them apart.
    if (!query.exec())
        return points;
    while (query.next()) {
        auto *point = new CalibrationCycleModel(parent);
        point->loadFromRecord(query.record());
        // Set after loadFromRecord(), so the position in the sorted result decides the number,
        // whatever the row held.
        point->setCycleNo(points.size() + 1);
        points.append(point);
    }
    return points;
}
} // namespace

void DataManagerBase::loadLastCalibration(const QString &probeType, const QString &iseType)
{
    clearCalibration();
    const QSqlRecord newest = CalibrationModel::newestStored(probeType, iseType);
    // With nothing stored for this probe and ISE type, the record stays null and the list empty,
    // and insertCalibrationValue() then refuses to store.
    if (newest.isEmpty())
        return;
    m_calibrationModel = new CalibrationModel(this);
    m_calibrationModel->loadFromRecord(newest);
    m_calibrationCycles = loadCalibrationPoints(m_calibrationModel->id(), this);
}

// Callers must go by the return value: when the id is not found, a new, unfilled record is left in
// m_calibrationModel, not null as after loadLastCalibration().
bool DataManagerBase::getCalibrationCyclesFromDb(int calId)
{
    clearCalibration();
    m_calibrationModel = new CalibrationModel(this);
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM calibrationTable WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), calId);
    if (!query.exec() || !query.next()) {
        qDebug() << "DataManagerBase: no stored calibration" << calId;
        return false;
    }
    m_calibrationModel->loadFromRecord(query.record());
    m_calibrationCycles = loadCalibrationPoints(calId, this);
    return true;
}

// The other starters end here. The former record is deleted first, so the source has to be
// complete before the call.
void DataManagerBase::startCalibration(const CalibrationSource &source)
{
    clearCalibration();
    m_calibrationModel = new CalibrationModel(this);
    m_calibrationModel->setElectrodeName(source.electrodeName);
    m_calibrationModel->setElectrodeType(source.electrodeType);
    m_calibrationModel->setBufferGroup(source.bufferGroup);
    m_calibrationModel->setResolution(source.resolution);
    m_calibrationModel->setIseType(source.iseType);
    m_calibrationModel->setSignificantDigits(source.significantDigits);
    m_calibrationModel->setDirectMeasureUnit(source.directMeasureUnit);
    m_calibrationModel->setIsCalibrationRunning(true);
}

void DataManagerBase::beginNextCalibration()
{
    if (!m_calibrationModel)
        return;
    const CalibrationModel &c = *m_calibrationModel;
    // The source is filled from c before startCalibration() deletes the record that c refers to; c
    // must not be used after this call.
    startCalibration({c.electrodeName(), c.electrodeType(), c.bufferGroup(), float(c.resolution()), c.iseType(),
                      c.significantDigits(), c.directMeasureUnit()});
}

void DataManagerBase::initiateCalibrationModelFromMeasure()
{
    const MeasurementModel &m = *m_measurementModel;
    // The values go in by position. readMode() stands where the other starters pass
    // electrodeType(), so the measurement's read mode becomes the calibration's electrode type.
    startCalibration({m.sensorName(), m.readMode(), m.bufferGroup(), m.resolution(), m.iseType(),
                      m.significantDigits(), m.directMeasurementUnit()});
}

void DataManagerBase::initiateCalibrationModelFromTitration()
{
    const ElectrodeSetupModel &e = *electrodeSetupModel();
    startCalibration({e.electrodeName(), e.electrodeType(), e.bufferGroup(), e.resolution(), e.iseType(),
                      e.significantDigits(), e.directMeasureUnit()});
    qDebug() << "DataManagerBase: calibration from the method:" << e.electrodeType() << e.iseType();
}

void DataManagerBase::getLastCalibrationTimeForTitration()
{
    // For other electrodes only the visible flag changes. Time and slope keep their former values,
    // so they count only while the flag is true.
    if (electrodeSetupModel()->electrodeType() != QLatin1String("pH")) {
        m_lastTitrationCalVisible = false;
        return;
    }
    m_lastTitrationCalibrationTime = m_setupModel->pHLastCalibrationTime();
    // One decimal is shown: an average of 98.46 reads "98.5% Avg Slope". Only %1 is replaced; the
    // second percent sign is plain text.
    m_lastTitrationCalAvg = SHOWN_TEXT("DataManagerBase", "%1% Avg Slope")
                                .arg(QString::number(m_setupModel->pHLastCalibrationAvg(), 'f', 1));
    m_lastTitrationCalVisible = m_lastTitrationCalibrationTime.isValid();
}

bool DataManagerBase::insertCalibrationValue()
{
    if (!m_calibrationModel) {
        qDebug() << "DataManagerBase: no calibration to store";
        return false;
    }
    if (!m_calibrationModel->setCalibrationValues(false, m_calibrationCycles, QStringLiteral("INSERT")))
        return false;
    // The current method's electrode is now calibrated: its calibration prompt and the
    // measurement screen's last-calibration line follow.
    const ElectrodeSetupModel &e = *electrodeSetupModel();
    // The method is updated only if this calibration fits its electrode. A failure here is just
    // logged, and the result stays true because the calibration itself is already stored.
    if (m_calibrationModel->calibrates(e.electrodeType(), e.iseType())
        && !m_methodModel->recordCalibration(m_calibrationModel->mcreatedAt()))
        qWarning() << "DataManagerBase: the method's last calibration is not kept in its row";
    return true;
}

// Stores a calibration of a single point at once, dropping whatever calibration was in progress.
// It bypasses startCalibration(), so the record is not marked as running, and it leaves the
// method's last calibration alone.
bool DataManagerBase::insertATCCalibrationValues(float probeTemperature, float tempInputATC, float offset)
{
    clearCalibration();
    auto *point = new CalibrationCycleModel(this);
    point->setCalValue(probeTemperature);
    point->setTemperature(tempInputATC);
    point->setOffset(offset);
    point->setTimestamp(pointTimestamp());
    m_calibrationCycles.append(point);
    m_calibrationModel = new CalibrationModel(this);
    m_calibrationModel->setElectrodeType(QStringLiteral("ATC"));
    return m_calibrationModel->setCalibrationValues(false, m_calibrationCycles, QStringLiteral("INSERT"));
}
