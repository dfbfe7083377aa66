/*
 * Simulates a motor burette whose content moves linearly in time between two volumes. Commands
 * first call advance() to bring the content up to the given time, then replace or end the motion;
 * advance() books what moved as dosed or as waste. The caller supplies the time and collects
 * delivered titrant with takeDosed().
 */
#include "burettemodel.h"

#include <algorithm>

namespace {
constexpr double MinDoseS = 0.08;
constexpr double MinStrokeS = 0.1;
// A motion lasts this long at least, whatever the time scale: the firmware takes the lines of
// one read in microseconds, so a request written with the command always finds it under way,
// as on the slave, whose shortest dose outlasts a line's transfer many times.
constexpr double MinScaledMs = 5.0;
}

void BuretteModel::setCapacityMl(int millilitres)
{
    // Judged against the old capacity: a full burette stays full at the new size, any other keeps
    // its content, cut to what fits.
    const bool full = m_content >= m_capacityUl - 0.5;
    m_capacityUl = millilitres * 1000;
    m_content = full ? m_capacityUl : std::min<double>(m_content, m_capacityUl);
}

void BuretteModel::start(Motion motion, qint64 now, double target, double durationS)
{
    m_motion = motion;
    m_from = m_content;
    m_to = target;
    m_startMs = now + qint64(m_startUpMs);
    // The time scale shortens the motion but not the start-up delay: 2 s at scale 100 take 20 ms,
    // at scale 1000 the minimum of 5 ms.
    m_durationMs = std::max(durationS * 1000.0 / m_timeScale, MinScaledMs);
}

QString BuretteModel::dose(qint64 now, long microlitres)
{
    // Lets a motion that has ended by now finish, so it does not cause a CIP refusal.
    advance(now);
    m_done = 0;
    if (microlitres < 0 || microlitres > m_content + 1e-6)
        return QStringLiteral("OOR");
    if (m_motion != None)
        return QStringLiteral("CIP");
    if (microlitres == 0) {
        m_done = 1;
        return QString();
    }
    const double seconds = std::max(MinDoseS, m_doseTimeS * microlitres / m_capacityUl);
    start(Dose, now, m_content - microlitres, seconds);
    return QString();
}

void BuretteModel::empty(qint64 now)
{
    advance(now);
    const double seconds = std::max(MinStrokeS, m_strokeTimeS * m_content / m_capacityUl);
    start(Empty, now, 0, seconds);
}

void BuretteModel::home(qint64 now)
{
    advance(now);
    const double seconds = std::max(MinStrokeS, m_strokeTimeS * (m_capacityUl - m_content) / m_capacityUl);
    start(Home, now, m_capacityUl, seconds);
}

void BuretteModel::stopAndHome(qint64 now)
{
    // Books the part of a dose delivered so far before the motion is dropped.
    advance(now);
    m_motion = None; // a running dose is not completed: done stays 0
    home(now);
}

void BuretteModel::stop(qint64 now)
{
    advance(now);
    m_motion = None;
}

void BuretteModel::refill()
{
    m_motion = None;
    m_done = 0;
    m_content = m_capacityUl;
    m_homed = true;
    m_dosedTotal = m_wasteTotal = m_pendingDosed = 0;
}

void BuretteModel::powerUp(qint64 now)
{
    advance(now);
    m_motion = None;
    m_done = 0;
    m_homed = false;
    setCapacityMl(10);
}

void BuretteModel::reset()
{
    m_motion = None;
    m_done = 0;
}

double BuretteModel::takeDosed()
{
    // Handing over clears the amount, so each microlitre reaches the beaker once.
    const double dosed = m_pendingDosed;
    m_pendingDosed = 0;
    return dosed;
}

void BuretteModel::advance(qint64 now)
{
    m_now = now;
    if (m_motion == None || now < m_startMs)
        return;
    const double fraction = m_durationMs <= 0 ? 1.0 : std::min(1.0, (now - m_startMs) / m_durationMs);
    // Computed from the start of the motion, so the number of calls does not matter. A dose of
    // 1000 from 10000 is at 9750 after a quarter of its time.
    const double content = m_from + (m_to - m_from) * fraction;
    const double moved = m_content - content;
    m_content = content;
    if (m_motion == Dose) {
        m_pendingDosed += moved;
        m_dosedTotal += moved;
    } else if (m_motion == Empty) {
        m_wasteTotal += moved;
    }
    if (fraction >= 1.0) {
        if (m_motion == Dose)
            m_done = 1;
        if (m_motion == Home)
            m_homed = true;
        m_motion = None;
    }
}

int BuretteModel::position() const
{
    // A motion still starting up is judged by its content, as if at rest.
    if ((m_motion != None && !startingUp()) || !m_homed)
        return 1;
    if (m_content >= m_capacityUl - 0.5)
        return m_loadSensed ? 2 : 1;
    if (m_content <= 0.5)
        return 0;
    return 1;
}
