#include "mspcontroller.h"

#include "clock.h"
#include "datamanager.h"
#include "serialport.h"
#include "slavelinkmonitor.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int DaqIntervalMs = 250;
// The identity is asked again no sooner than this until both parts of it have come.
constexpr qint64 IdentityRetryMs = 1000;
}

mspController *mspController::mspcPtr()
{
    static mspController *instance = new mspController;
    return instance;
}

mspController::mspController(QObject *parent)
    : QObject(parent)
{
    msp = new mspDriver(this);
    m_port = new serialPort(this);
    msp->setDevice(m_port->port());
    connect(m_port, &serialPort::packetReady, this, &mspController::parseMspPacket);
    m_identityAskedMs = Clock::steadyMs();
    queryMspVersion();
    m_daqTimer = new QTimer(this);
    connect(m_daqTimer, &QTimer::timeout, this, &mspController::execute);
    m_daqTimer->start(DaqIntervalMs);
    m_daqState = DaqInitial;
    connect(msp, &mspDriver::mspProbeDataSignal, this, &mspController::storeData);
    connect(msp, &mspDriver::settingReported, this, &mspController::settingReported);
    connect(msp, &mspDriver::commandRefused, this, [this](const QString &command, const QString &) {
        // Refused, not lost: not sent again.
        for (Setting *s : {&m_stirrer, &m_backlight}) {
            if (command == QLatin1String(s->command))
                s->confirmed = true;
        }
    });

    m_monitor = new SlaveLinkMonitor(this);
    connect(msp, &mspDriver::answerReceived, m_monitor, &SlaveLinkMonitor::answerReceived);
    connect(msp, &mspDriver::buretteReported, m_monitor,
            [this](bool, int position) { m_monitor->buretteReported(position); });
    connect(msp, &mspDriver::requestsLost, m_monitor, &SlaveLinkMonitor::requestsLost);
    connect(msp, &mspDriver::requestsSettled, m_monitor, &SlaveLinkMonitor::requestsSettled);
    connect(m_port, &serialPort::portClosed, m_monitor, &SlaveLinkMonitor::portClosed);
    connect(m_port, &serialPort::portOpened, this, [this] {
        msp->forgetRequests();
        m_monitor->portOpened();
    });
    // A silence forgets nothing in flight: a busy slave answers it all, only later.
    connect(m_monitor, &SlaveLinkMonitor::silentChanged, this, &mspController::slaveSilentChanged);
    connect(m_monitor, &SlaveLinkMonitor::positionWanted, msp, &mspDriver::queryBurette);
    connect(m_monitor, &SlaveLinkMonitor::settlingWanted, msp, &mspDriver::querySettling);
    connect(m_monitor, &SlaveLinkMonitor::motionEndsHeldChanged, msp, &mspDriver::holdMotionEnds);
    connect(m_monitor, &SlaveLinkMonitor::slaveRestarted, this, &mspController::onSlaveRestarted);
    connect(m_monitor, &SlaveLinkMonitor::settingsWanted, this, &mspController::slaveSettingsWanted);
    connect(m_monitor, &SlaveLinkMonitor::powerUpWanted, this, &mspController::askPowerUp);
}

void mspController::notePowerUpTells()
{
    m_monitor->setPowerUpTells(m_backlight.held && m_backlight.wanted != 0);
}

void mspController::askPowerUp()
{
    // Any "BLG" answer read from now on was made after what the watch judged: the slave as it
    // is now, reset or not. Asked with each clock until it comes: one lost, or muted, is settled
    // by the next one's answer (taken for the oldest waiting), and its value is what counts.
    m_powerUpAsked = true;
    msp->queryBacklight();
}

void mspController::onSlaveRestarted()
{
    m_powerUpAsked = false;
    for (Setting *s : {&m_stirrer, &m_backlight})
        s->held = false; // the slave holds its power-up settings
    notePowerUpTells();
    msp->forgetSlaveState();
    // A new controller may be behind the port (one replaced on the board): ask who it is.
    m_identityKnown = false;
    msp->clearSerialNumReceived();
    askIdentity();
    emit slaveRestarted();
}

void mspController::askIdentity()
{
    m_identityAskedMs = Clock::steadyMs();
    queryMspVersion();
}

bool mspController::isSlaveSilent() const
{
    return m_monitor->isSilent();
}

mspController::~mspController() = default;

DataManager *mspController::dm() const
{
    // Looked up on each use: the registered data manager lives as long as the process in the
    // application, and a test may register another.
    return DataManager::instance();
}

void mspController::mspStartDAQ()
{
    m_daqState = DaqRunning;
    m_monitor->setPolling(true);
}

void mspController::mspStopDAQ()
{
    m_daqState = DaqStopped;
    m_monitor->setPolling(false);
}

void mspController::execute()
{
    switch (m_daqState) {
    case DaqInitial:
        m_daqState = DaqRunning;
        break;
    case DaqRunning:
        queryProbeData();
        break;
    default:
        break;
    }
    // An identity answer lost (a silence at start, a busy slave) is asked for again.
    if (!m_identityKnown && m_port->isOpen() && Clock::steadyMs() - m_identityAskedMs >= IdentityRetryMs)
        askIdentity();
    // A setting's answer lost: asked again once no request of it waits any more (a later
    // answer settled it as lost).
    for (Setting *s : {&m_stirrer, &m_backlight}) {
        if (s->confirmed || msp->requests().waiting(RequestsInFlight::Kind(s->kind)) > 0)
            continue;
        if (++s->asks > SettingAsks) {
            qWarning().noquote() << QStringLiteral("Slave link: the slave does not report the %1").arg(QLatin1String(s->name));
            s->confirmed = true;
            continue;
        }
        (msp->*s->query)();
    }
}

void mspController::sendSetting(Setting &setting, int value)
{
    setting.wanted = value;
    setting.confirmed = false;
    setting.resends = 0;
    setting.asks = 0;
    setting.held = false;
    notePowerUpTells();
    (msp->*setting.set)(value);
    (msp->*setting.query)();
}

void mspController::settingReported(int kind, int value, bool afterItWasSet)
{
    Setting *s = kind == m_stirrer.kind ? &m_stirrer : kind == m_backlight.kind ? &m_backlight : nullptr;
    if (!s)
        return;
    settingAnswered(*s, value, afterItWasSet);
    // Told once the answer was taken: what the watch decides may send the settings again.
    if (s == &m_backlight && m_powerUpAsked) {
        m_powerUpAsked = false;
        qWarning().noquote() << QStringLiteral("Slave link: the slave reports the backlight at %1, %2 as set")
                                    .arg(value).arg(m_backlight.wanted);
        m_monitor->powerUpReported(value == 0);
    }
}

void mspController::settingAnswered(Setting &setting, int value, bool afterItWasSet)
{
    Setting *s = &setting;
    if (s->confirmed || !afterItWasSet)
        return;
    if (value == s->wanted) {
        s->held = true;
        notePowerUpTells();
        s->confirmed = true;
        setNotTaken(*s, false);
        return;
    }
    if (s->resends >= SettingResends) {
        qWarning().noquote() << QStringLiteral("Slave link: the slave keeps the %1 at %2, not %3, sent %4 times - not taken")
                                    .arg(QLatin1String(s->name)).arg(value).arg(s->wanted).arg(s->resends + 1);
        s->confirmed = true;
        setNotTaken(*s, true);
        return;
    }
    // Lost on the way: the slave never read it.
    ++s->resends;
    qWarning().noquote() << QStringLiteral("Slave link: the slave reports the %1 at %2, not %3 - sent again")
                                .arg(QLatin1String(s->name)).arg(value).arg(s->wanted);
    (msp->*s->set)(s->wanted);
    (msp->*s->query)();
}

void mspController::setNotTaken(Setting &setting, bool notTaken)
{
    if (setting.notTaken == notTaken)
        return;
    setting.notTaken = notTaken;
    emit settingsTakenChanged();
}

void mspController::askLostSettingsAgain()
{
    for (Setting *s : {&m_stirrer, &m_backlight}) {
        if (s->notTaken && s->confirmed) {
            qWarning().noquote() << QStringLiteral("Slave link: the %1 %2 not taken - sent again")
                                        .arg(QLatin1String(s->name)).arg(s->wanted);
            sendSetting(*s, s->wanted);
        }
    }
}

void mspController::parseMspPacket()
{
    const QByteArray packet = m_port->takePacket();
    if (packet.isEmpty())
        return;
    const int nul = packet.indexOf('\0');
    if (nul >= 0)
        qWarning() << "Slave link: dropped" << packet.size() - nul << "bytes after a zero byte";
    emit mirrorFromMSP(QString::fromLocal8Bit(nul < 0 ? packet : packet.left(nul)));
    msp->parseResponse(packet);
    mspStatus status;
    msp->getStatus(&status);
    if (status.versionReceived && status.serialNumReceived) {
        const QString version = status.versionText();
        const QString serial = status.serialNumText();
        if (DataManager *d = dm()) {
            d->setMspVersion(version);
            d->setMfgSerialNum(serial);
            d->saveSlaveIdentity(version, serial);
        }
        msp->clearSerialNumReceived();
        m_identityKnown = true;
        qDebug() << "Writing dataManager SerialNum and Version";
    }
}

void mspController::storeData()
{
    mspProbeData data;
    if (msp->getProbeData(&data) != 0)
        return;
    m_monitor->clockReported(data.timeStamp, msp->probeAskedMs());
    emit mspNewDataSignal(data.timeStamp, double(data.mv));
    if (DataManager *d = dm())
        d->setRawTemperatureCelcius(data.temperature);
}

void mspController::parseRmtCmdPacket(QString text)
{
    msp->sendRemoteCommand(text);
}

void mspController::setStirSpeed(int index)
{
    sendSetting(m_stirrer, index);
    qDebug() << "setStirSpeed:" << index;
}

void mspController::setBacklight(int level)
{
    sendSetting(m_backlight, level);
    qDebug() << "setBackLight:" << level;
}

void mspController::stopStirrer()
{
    qDebug() << "mspController::stopStirrer";
    sendSetting(m_stirrer, 0);
}

void mspController::setStopHomeBurette()
{
    msp->setStopHomeBurette();
}

void mspController::setStop()
{
    msp->setStop();
}

void mspController::queryProbeData()
{
    msp->queryProbeData();
    m_monitor->pollSent();
}

void mspController::queryMspVersion()
{
    msp->queryVersion();
    qDebug().noquote() << "MSP version " + msp->lastCommand();
}

void mspController::changeMspPort(const QString &name)
{
    qDebug().noquote() << "Changing msp port: " + name;
    m_port->changePort(name); // the reopened port is a restart: the identity is asked again
}

void mspController::enableVirtualMsp()
{
    msp->enableVirtualMsp();
}

void mspController::enableVirtualMsp(const QString &file)
{
    msp->enableVirtualMsp(file);
}

void mspController::checkMspError(const mspStatus &status)
{
    const char *c = status.statusCode;
    auto is = [c](const char *code) { return std::equal(code, code + 3, c); };
    if (is("CIP"))
        qDebug() << "MSP command in progess";
    else if (is("OOR"))
        emit mspErrorOccured(QStringLiteral("ERROR: Out of range value sent to MSP"));
    else if (is("NA\0"))
        emit mspErrorOccured(QStringLiteral("ERROR: MSP command not available"));
    else if (is("CE\0"))
        emit mspErrorOccured(QStringLiteral("ERROR: MSP command syntax error"));
    else if (is("NSC"))
        emit mspErrorOccured(QStringLiteral("ERROR: MSP command not found"));
    else if (is("UND"))
        emit mspErrorOccured(QStringLiteral("ERROR: Unknown MSP error occured"));
}
