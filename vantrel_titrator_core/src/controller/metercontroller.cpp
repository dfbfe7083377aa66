/*
 * Turns the slave's millivolt readings into measurement and calibration results. Once a start
 * method has connected mspNewDataSignal, each reading reaches execute(), which runs it through the
 * measurement context, copies the outcome to the DataManager and signals whether it is stable. The
 * start methods disconnect that signal, take over the probe settings, load the stored calibration
 * into the context, then reconnect and set the running state. A calibration goes from
 * qmlStartCalPoint() to accptCalibration() for each point, with calEdit() or
 * qmlOverrideCalibration() in between if wanted, and ends in calDone(), which stores the result.
 * The state m_meterState gates the readings, while the DataManager's device mode decides whether
 * they count as measurement or calibration.
 */
#include "metercontroller.h"

#include "cmeasurementcontext.h"
#include "datamanager.h"
#include "mspcontroller.h"

#include <QDebug>
#include <QVector>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int ProbePh = 0;
constexpr int ProbeIse = 1;
constexpr int ProbeRedox = 2;
// These two size the stack arrays in reInitializeCalibration(); the qMin() there keeps the copy
// loops inside them, so array and limit must go on using the same constant.
constexpr int MaxPhPoints = 5;
constexpr int MaxIsePoints = 6;
constexpr float NernstSlope = -59.16f;
// Written as the live point's value when the context reports the reading out of range, in place of
// a computed value.
constexpr float OutOfRange = 9999.0f;
// Calibration status codes of the measurement context.
constexpr int CalPhSlopeError = 2;
constexpr int CalPhPointTooClose = 8;
constexpr int CalRedoxOutOfRange = 9;
constexpr int CalIsePointTooClose = 10;
} // namespace

// Built on the first call and kept without a parent; nothing here deletes it. As a QObject it
// belongs to the thread that makes that first call.
MeterController *MeterController::mcPtr()
{
    static MeterController *instance = new MeterController;
    return instance;
}

// A null link falls back to the shared mspController. The context is also published through the
// DataManager, so other code may reach the same object; the destructor takes that pointer back.
MeterController::MeterController(mspController *link, QObject *parent)
    : QObject(parent)
    , m_msp(link ? link : mspController::mspcPtr())
{
    m_measContext = new CMeasurementContext(this);
    if (DataManager *d = dm())
        d->m_MeasContext = m_measContext;
    // These two connections last as long as the controller, unlike the one for readings, which
    // startMeterConnection() and stopMeterConnection() make and break.
    connect(m_msp, &mspController::slaveSilentChanged, this, &MeterController::slaveSilentChanged);
    connect(m_msp, &mspController::slaveRestarted, this, &MeterController::slaveRestarted);
}

// Acts only when the slave falls silent during a run: the stability gathered so far is dropped, so
// that old readings cannot pass for a stable value. Nothing is needed when the slave speaks again,
// since the next execute() sets the flags afresh.
void MeterController::slaveSilentChanged(bool silent)
{
    if (!silent || m_meterState != METER_RUNNING)
        return;
    m_measContext->ResetStability();
    if (DataManager *d = dm()) {
        if (d->deviceMode() != QLatin1String("Measurement"))
            d->setCalibrationStability(false);
    }
    emit qmlUnStableCalibration();
}

// A running measurement goes on and the pages are only told. A calibration loses its accepted
// points, because they must all come from one uninterrupted run. After calDone() m_isCalibrating
// is false, so a restart then leaves the finished calibration alone.
void MeterController::slaveRestarted()
{
    if (!m_isCalibrating) {
        const DataManager *d = dm();
        if (m_meterState == METER_RUNNING && d && d->deviceMode() == QLatin1String("Measurement"))
            emit measurementRestarted();
        return;
    }
    qWarning() << "MeterController: the calibration starts over, the slave restarted";
    // Nothing accepted so far is kept: the calibration begins again from its first point.
    m_measContext->StartCalibration();
    m_calDonePoint = 0;
    m_slopeErrorOnAccept = false;
    emit calibrationStoppedByRestart();
}

MeterController::~MeterController()
{
    if (DataManager *d = dm()) {
        // Cleared only while it still points to this controller's context: another controller may
        // have published its own since.
        if (d->m_MeasContext == m_measContext)
            d->m_MeasContext = nullptr;
    }
}

DataManager *MeterController::dm() const
{
    return DataManager::instance();
}

void MeterController::startMeterConnection()
{
    // A second connect() to the same slot would make Qt call execute() twice for each reading, so
    // the flag lets only one connection stand.
    if (m_isConnected)
        return;
    connect(m_msp, &mspController::mspNewDataSignal, this, &MeterController::execute);
    m_isConnected = true;
}

void MeterController::stopMeterConnection()
{
    if (!m_isConnected)
        return;
    disconnect(m_msp, &mspController::mspNewDataSignal, this, &MeterController::execute);
    m_isConnected = false;
}

// Handles one reading. The time is not used; the temperature comes from the DataManager, not with
// the signal.
void MeterController::execute(long time, double mV)
{
    Q_UNUSED(time)
    DataManager *d = dm();
    if (!d)
        return;
    const float temperature = d->getTemperature();
    if (m_executeLogCount == 0) {
        ++m_executeLogCount;
        qDebug() << "-- execute -- m_meterProbeType: " << m_meterProbeType << " m_meterIseProbeType: "
                 << m_meterIseProbeType;
    }
    // Stopping only sets the idle state and leaves the signal connected, so readings still arrive
    // and are dropped here. This also keeps an edited or overridden point value on display, as no
    // later reading writes over it.
    if (m_meterState == METER_IDLE)
        return;
    if (m_meterState != METER_RUNNING) {
        qDebug() << "ERROR: Unknown Meter State!  Halting!";
        return;
    }
    // The millivolts and the temperature go in before UpdateMeasurement(), and the flags are read
    // after it, so that they tell of this reading and not the one before.
    m_measContext->SetRawMv(mV);
    m_measContext->SetTemperatuteDegreC(double(temperature));
    m_measContext->UpdateMeasurement();
    const bool stable = m_measContext->IsStable() != 0;
    const bool outOfRange = m_measContext->IsOutOfRange() != 0;

    if (d->deviceMode() == QLatin1String("Measurement")) {
        const float stableMv = float(m_measContext->GetStableMv());
        d->setMeasurementReading(float(m_measContext->GetMeasuredValue()), stableMv, stable);
        d->setMillivolts(stableMv);
        if (stable)
            emit qmlStableCalibration();
        else
            emit qmlUnStableCalibration();
        return;
    }

    // The calibration reading screen shows the temperature that goes with the point.
    d->setReadingTemperature(temperature);
    d->setCalibrationStability(stable);
    // A stable point shows the value the context assigns to it, with the stable millivolts. Out of
    // range it shows 9999 instead and no stable signal goes out.
    if (stable) {
        const float value = float(m_measContext->GetCalibrationPointValue());
        d->setLivePointCalValue(outOfRange ? OutOfRange : value);
        d->setLivePointVoltage(float(m_measContext->GetStableMv()));
        if (!outOfRange)
            emit qmlStableCalibration();
        return;
    }
    d->setLivePointCalValue(float(m_measContext->GetMeasuredValue()));
    d->setLivePointVoltage(float(mV));
    d->setMillivolts(float(mV));
    // Replaces the value and voltage just set; the millivolts set above stay the raw reading.
    if (outOfRange) {
        d->setLivePointCalValue(OutOfRange);
        d->setLivePointVoltage(float(m_measContext->GetStableMv()));
    }
    emit qmlUnStableCalibration();
}

void MeterController::measEngProbeUpdate(const QString &probeType, const QString &iseType, float resolution,
                                         int significantDigits)
{
    // Any type that starts with "ISE", in any case, is kept as plain "ISE", because
    // reInitializeCalibration() and calDone() compare the type exactly. A change to another probe
    // type clears the ion type, so none is left over from the earlier probe.
    if (probeType.startsWith(QLatin1String("ISE"), Qt::CaseInsensitive)) {
        const QString ise = QStringLiteral("ISE");
        if (ise != m_meterProbeType || iseType != m_meterIseProbeType) {
            m_meterProbeType = ise;
            m_meterIseProbeType = iseType;
        }
    } else if (probeType != m_meterProbeType) {
        m_meterProbeType = probeType;
        m_meterIseProbeType.clear();
    }
    m_resolution = resolution;
    m_significantDigits = significantDigits;
}

void MeterController::qmlStartMeasure()
{
    DataManager *d = dm();
    stopMeterConnection();
    const DataManager::ProbeSettings probe = d ? d->measurementProbe() : DataManager::ProbeSettings();
    applyProbe(probe);
    // Must come before reInitializeCalibration(), which takes the record and its points from the
    // DataManager.
    if (d)
        d->loadLastCalibration(m_meterProbeType, m_meterIseProbeType);
    reInitializeCalibration(m_meterProbeType, m_meterIseProbeType);
    startMeterConnection();
    m_meterState = METER_RUNNING;
    qDebug() << "Measurement Started";
    m_measContext->ResetStability();
    m_isCalibrating = false;
}

void MeterController::applyProbe(const DataManager::ProbeSettings &probe)
{
    measEngProbeUpdate(probe.probeType, probe.iseType, probe.resolution, probe.significantDigits);
    // Only "USA" gives 0; any other text, an empty one included, gives 1. The fallback in
    // qmlStartCalibration() turns 0 back into "USA" and the rest into "DIN", so the group survives
    // the round trip.
    m_bufferGroup = probe.bufferGroup == QLatin1String("USA") ? 0 : 1;
}

void MeterController::qmlStopMeasure()
{
    if (m_meterState != METER_IDLE) {
        m_meterState = METER_IDLE;
        qDebug() << "Measurement Stopped";
    }
}

void MeterController::qmlStartCalibration()
{
    DataManager *d = dm();
    stopMeterConnection();
    DataManager::ProbeSettings probe;
    if (!d || !d->calibrationProbe(&probe)) {
        // No calibration record was prepared: the probe of the measurement settings stays.
        qWarning() << "MeterController: a calibration started without a calibration record";
        probe.probeType = m_meterProbeType;
        probe.iseType = m_meterIseProbeType;
        probe.resolution = m_resolution;
        probe.significantDigits = m_significantDigits;
        probe.bufferGroup = m_bufferGroup == 0 ? QStringLiteral("USA") : QStringLiteral("DIN");
    }
    applyProbe(probe);
    reInitializeCalibration(m_meterProbeType, m_meterIseProbeType);
    startMeterConnection();
    m_meterState = METER_RUNNING;
    qDebug() << "Calibration Started";
    m_measContext->StartCalibration();
    m_calDonePoint = 0;
    m_isCalibrating = true;
    m_calibrationFinished = false;
}

void MeterController::qmlStopCalibration()
{
    if (m_meterState != METER_IDLE) {
        m_meterState = METER_IDLE;
        qDebug() << "Calibration Stopped";
    }
    m_isCalibrating = false;
}

// Sets the context up for the probe and then loads one of three things: defaults when there is no
// record, a blank start when the record has no points yet, or the stored points. The message is
// cleared first, so "Please Calibrate" shows only if this call sets it again.
void MeterController::reInitializeCalibration(const QString &probeType, const QString &iseType)
{
    DataManager *d = dm();
    qDebug() << " -- reInitialize calibration --- probeType: " << probeType << " iseType: " << iseType;
    if (d)
        d->setMeasureMessage(QString());
    DataManager::ProbeSettings calibration;
    const bool hasRecord = d && d->calibrationProbe(&calibration);
    const QVector<DataManager::CalibrationPoint> points = hasRecord ? d->calibrationPoints()
                                                                    : QVector<DataManager::CalibrationPoint>();

    if (probeType == QLatin1String("pH")) {
        m_measContext->SetProbeType(ProbePh);
        m_measContext->SetupPhMeasurement(m_bufferGroup, m_resolution, 7.0);
        if (!hasRecord) {
            qDebug() << " -- pH cal USING DEFAULT - (nothing to load)";
            m_measContext->ResetCalibration();
        } else if (points.isEmpty()) {
            qDebug() << " -- Loading pH cal DEFAULT (probably starting pH cal)";
            m_measContext->LoadPhCalibration(nullptr, nullptr, nullptr, NernstSlope, nullptr, nullptr, nullptr, 0);
        } else {
            // The calculator holds five points; a longer stored list keeps its first five.
            const int n = qMin(points.size(), MaxPhPoints);
            float mV[MaxPhPoints], slope[MaxPhPoints], offset[MaxPhPoints], temperature[MaxPhPoints],
                buffer[MaxPhPoints], nominal[MaxPhPoints];
            for (int i = 0; i < n; ++i) {
                const DataManager::CalibrationPoint &p = points.at(i);
                mV[i] = p.voltage;
                // The record holds pH slopes as a percentage of the Nernst slope: 98 becomes 0.98
                // * -59.16, about -57.98. The average slope below is converted the same way, while
                // the ISE slopes are passed on as stored.
                slope[i] = p.slope / 100.0f * NernstSlope;
                offset[i] = p.offset;
                temperature[i] = p.temperature;
                buffer[i] = p.calValue;
                nominal[i] = p.buffer;
            }
            const float averageSlope = d->calibrationAvgSlope() / 100.0f * NernstSlope;
            qDebug() << " -- Loading pH cal: " << n << " points";
            m_measContext->LoadPhCalibration(mV, slope, offset, averageSlope, temperature, buffer, nominal, n);
        }
    } else if (probeType == QLatin1String("Redox")) {
        m_measContext->SetProbeType(ProbeRedox);
        m_measContext->SetupOrpMeasurement(0.001f, 7.0);
        if (!hasRecord) {
            qDebug() << " -- Loading Redox cal DEFAULT - (nothing to load)";
            m_measContext->SetOrpOffset(0);
        } else if (points.isEmpty()) {
            qDebug() << " -- Loading Redox cal DEFAULT (starting Redox cal)";
            m_measContext->SetOrpOffset(0);
        } else {
            // A redox calibration is one offset: calDone() stores a single point, and only its
            // offset is needed here.
            m_measContext->SetOrpOffset(double(points.first().offset));
            qDebug() << " -- Loading Redox cal: " << points.first().offset;
        }
    } else if (probeType == QLatin1String("ISE")) {
        m_measContext->SetProbeType(ProbeIse);
        m_measContext->SetupIseMeasurement(m_significantDigits, 1.0);
        m_measContext->SetIseType(iseType);
        if (!hasRecord) {
            qDebug() << " -- ISE cal USING DEFAULT - (nothing to load)";
            if (d)
                d->setMeasureMessage(QStringLiteral(QT_TRANSLATE_NOOP("MeterController", "Please Calibrate ")));
            m_measContext->ResetCalibration();
        } else if (points.isEmpty()) {
            qDebug() << " -- Loading ISE cal DEFAULT (probably starting ISE cal)";
        } else {
            const int n = qMin(points.size(), MaxIsePoints);
            float mV[MaxIsePoints], slope[MaxIsePoints], offset[MaxIsePoints], temperature[MaxIsePoints],
                standard[MaxIsePoints];
            for (int i = 0; i < n; ++i) {
                const DataManager::CalibrationPoint &p = points.at(i);
                mV[i] = p.voltage;
                slope[i] = p.slope;
                offset[i] = p.offset;
                temperature[i] = p.temperature;
                standard[i] = p.calValue;
            }
            const float averageSlope = d->calibrationAvgSlope();
            const QString measureUnit = d->measurementProbe().directMeasureUnit;
            qDebug() << " -- Loading ISE cal: " << n << " points";
            qDebug() << "cal-directMeasureUnit(): " << calibration.directMeasureUnit
                     << " meas-directMeasurementUnit(): " << measureUnit;
            // Slope and offset hold only for the unit the standards were entered in. With a
            // calibration in one unit and a measurement in another, the points are not loaded and
            // the user is asked to calibrate, as if there were no record.
            if (calibration.directMeasureUnit == measureUnit) {
                // The arguments are ordered differently from LoadPhCalibration(): the standards
                // come second and the offsets after the average slope. The arrays are all float,
                // so the compiler would not notice a mix-up.
                m_measContext->LoadIseCalibration(mV, standard, slope, averageSlope, offset, temperature, iseType, n);
            } else {
                d->setMeasureMessage(QStringLiteral(QT_TRANSLATE_NOOP("MeterController", "Please Calibrate ")));
                m_measContext->ResetCalibration();
            }
        }
    }
}

// The common end of a refused point or calibration: the context is reset, the error flag set and
// the page told. The reason goes only to the log, and null logs nothing.
void MeterController::calibrationRejected(const char *why)
{
    m_measContext->ResetCalibration();
    m_slopeErrorOnAccept = true;
    if (why)
        qDebug() << why;
    emit showQmlSlopeError();
}

void MeterController::accptCalibration(bool userEdited)
{
    // The context still holds the last reading from before the silence, which must not become a
    // point. The state is left as it was.
    if (m_msp->isSlaveSilent()) {
        qWarning() << "MeterController: no calibration point from a reading of a silent slave";
        return;
    }
    m_measContext->AcceptCalibrationPoint(userEdited);
    const int status = m_measContext->GetCalibrationStatus();
    // CalPhSlopeError does not refuse a point here; calDone() judges it once the calibration is
    // finished.
    if (status == CalPhPointTooClose || status == CalRedoxOutOfRange || status == CalIsePointTooClose) {
        calibrationRejected(nullptr);
    } else {
        m_slopeErrorOnAccept = false;
        // Taken from the context rather than counted up, so an accept that adds no row does not
        // raise it.
        m_calDonePoint = m_measContext->GetResultCount();
    }
    // Readings flow again after either outcome, also when calEdit() had stopped them.
    m_meterState = METER_RUNNING;
}

void MeterController::qmlOverrideCalibration()
{
    if (m_msp->isSlaveSilent()) {
        qWarning() << "MeterController: no override from a reading of a silent slave";
        return;
    }
    float value = 0;
    float mV = 0;
    bool produced = false;
    m_measContext->OverrideCalibrationPoint(value, mV, produced);
    // Unlike calibrationRejected(), this leaves the context as it is and only reports the error.
    if (!produced) {
        m_slopeErrorOnAccept = true;
        emit showQmlSlopeError();
        return;
    }
    m_slopeErrorOnAccept = false;
    // Idle before the values are set, so that the next reading does not replace the overridden
    // point.
    m_meterState = METER_IDLE;
    if (DataManager *d = dm()) {
        d->setLivePointCalValue(value);
        d->setLivePointVoltage(mV);
    }
    emit qmlStableCalibration();
}

// FinishCalibration() must run first, as the status, the rows and the average slope are read after
// it. A rejected pH or ISE calibration hands over no rows.
void MeterController::calDone()
{
    DataManager *d = dm();
    m_measContext->FinishCalibration();
    auto handOverRows = [this, d]() {
        for (int i = 0; i < m_measContext->GetResultCount(); ++i) {
            float mV = 0, value = 0, nominal = 0, temperature = 0, slope = 0, offset = 0;
            // GetResultRow() gives the temperature before slope and offset,
            // updateCalibrationPoint() takes it last. A row the context does not deliver is
            // skipped.
            if (m_measContext->GetResultRow(i, mV, value, nominal, temperature, slope, offset) && d)
                d->updateCalibrationPoint(mV, value, nominal, slope, offset, temperature);
        }
    };
    if (m_meterProbeType == QLatin1String("pH")) {
        const int status = m_measContext->GetCalibrationStatus();
        if (status == CalPhSlopeError || status == CalPhPointTooClose) {
            calibrationRejected("T Slope Error");
        } else {
            m_slopeErrorOnAccept = false;
            handOverRows();
            if (d)
                d->setCalibrationAvgSlope(float(m_measContext->GetAverageSlope()));
            qDebug() << "Average Slope" << m_measContext->GetAverageSlope();
        }
    } else if (m_meterProbeType == QLatin1String("Redox")) {
        if (d) {
            d->updateCalibrationPoint(m_measContext->GetPointMv(), m_measContext->GetPointValue(), 0, 0,
                                      float(m_measContext->GetOrpOffset()), d->getTemperature());
            // Redox has no slope, so its offset is also stored where the other probes keep their
            // average slope.
            d->setCalibrationAvgSlope(float(m_measContext->GetOrpOffset()));
        }
        m_slopeErrorOnAccept = false;
        qDebug() << "Offset (Average Slope column)" << m_measContext->GetOrpOffset();
    } else if (m_meterProbeType == QLatin1String("ISE")) {
        // A rejected ion-selective calibration is handled like a rejected pH one: its points
        // are not handed over as if it were good.
        if (m_measContext->IsCalibrationRejected()) {
            calibrationRejected("ISE Slope Error");
        } else {
            m_slopeErrorOnAccept = false;
            handOverRows();
            if (d)
                d->setCalibrationAvgSlope(float(m_measContext->GetAverageSlope()));
            qDebug() << "Average Slope" << m_measContext->GetAverageSlope();
        }
    }
    m_isCalibrating = false;
    // Set after a rejection too, so the next qmlStartCalPoint() begins a new calibration in either
    // case.
    m_calibrationFinished = true;
}

void MeterController::beginNextCalibration()
{
    qDebug() << "Calibration Started again after a finished one";
    if (DataManager *d = dm())
        d->beginNextCalibration();
    m_measContext->StartCalibration();
    m_calDonePoint = 0;
    m_slopeErrorOnAccept = false;
    m_isCalibrating = true;
    m_calibrationFinished = false;
}

void MeterController::calEdit(float value)
{
    // Stops readings from overwriting the typed value; accptCalibration() or the next
    // qmlStartCalPoint() starts them again.
    m_meterState = METER_IDLE;
    m_measContext->EditCalibrationValue(double(value));
    if (DataManager *d = dm())
        d->setLivePointCalValue(value);
}

void MeterController::qmlStartCalPoint()
{
    // The chemist may calibrate again from the first page of a finished calibration (its
    // slope page left with back): that calibration's points are its own, never added to.
    if (m_calibrationFinished)
        beginNextCalibration();
    m_measContext->StartCalibrationPoint();
    m_meterState = METER_RUNNING;
}

int MeterController::isMeasureOutOfRange() const
{
    return m_measContext->IsOutOfRange();
}

// Only drops further readings: connection, probe and loaded calibration stay until the next start.
void MeterController::reInitiateMeterModel()
{
    m_meterState = METER_IDLE;
}

// Tells whether two floats lie at most maxUlps representable steps apart. 1.0f has the bits
// 0x3F800000 and the next float 0x3F800001, so they are one step apart and equal for maxUlps 1.
// Infinities and NaNs are compared by their bits like any other value.
bool almostEqualUlps(float a, float b, int maxUlps)
{
    int32_t ia = 0;
    int32_t ib = 0;
    std::memcpy(&ia, &a, sizeof ia);
    std::memcpy(&ib, &b, sizeof ib);
    // Negative floats have bits that grow with magnitude, so they are mirrored to run in numeric
    // order through zero: -0.0 (0x80000000) becomes 0, the same as +0.0, and 0x80000001 becomes
    // -1. The subtraction is unsigned because a signed one could overflow.
    if (ia < 0)
        ia = int32_t(0x80000000u - uint32_t(ia));
    if (ib < 0)
        ib = int32_t(0x80000000u - uint32_t(ib));
    // Widened to 64 bits, since the distance between a large positive and a large negative float
    // does not fit in 32.
    return std::llabs(int64_t(ia) - int64_t(ib)) <= maxUlps;
}
