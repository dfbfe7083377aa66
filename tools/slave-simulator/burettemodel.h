#pragma once

#include <QString>

// The slave's burette drive: a piston of capacity (uL) whose content goes down while dosing or
// emptying and up while homing (refilling from the reservoir). Motions take time, scaled by the
// time-scale factor; the state is worked out for the moment asked (advance()).
class BuretteModel
{
public:
    enum Motion { None, Dose, Empty, Home };

    void setCapacityMl(int millilitres);
    int capacityMl() const { return m_capacityUl / 1000; }
    void setTimeScale(double factor) { m_timeScale = factor > 0 ? factor : 1.0; }
    double timeScale() const { return m_timeScale; }
    void setDoseTime(double secondsPerBurette) { m_doseTimeS = secondsPerBurette; }
    void setStrokeTime(double secondsPerStroke) { m_strokeTimeS = secondsPerStroke; }
    // Position unknown until the first homing (as after power-up without a reference run).
    void setUnhomed(bool unhomed) { m_homed = !unhomed; }
    // A load sensor that fails: the burette is never reported at load (position 1 there).
    void setLoadSensed(bool sensed) { m_loadSensed = sensed; }
    // The drive's start-up, in ms of real time: after a motion command nothing moves for this
    // long and the burette is reported as before it, at rest where it was (a firmware whose busy
    // flag comes late); the command is taken at once (a dose clears its done flag, a second
    // dose meanwhile is refused "CIP").
    void setStartUpMs(double ms) { m_startUpMs = ms > 0 ? ms : 0; }

    // Commands at elapsed time now (ms). dose() returns an error code ("OOR", "CIP") or "".
    QString dose(qint64 now, long microlitres);
    void empty(qint64 now);
    void home(qint64 now);
    void stopAndHome(qint64 now);
    void stop(qint64 now);
    void reset();
    // A restart of the firmware: the motion stops where it is, the dose is not done, the
    // position is unknown until the next homing and the size is the default again.
    void powerUp(qint64 now);
    // Full and at the load position at once, totals cleared (a fresh start).
    void refill();

    // Brings the state up to time now.
    void advance(qint64 now);
    // The volume (uL) dosed into the beaker since the last call.
    double takeDosed();

    bool busy() const { return m_motion != None && !startingUp(); }
    Motion motion() const { return m_motion; }
    int position() const;      // 2 at load (full), 0 at the empty end, 1 in between or moving
    int done() const { return m_done; }
    double content() const { return m_content; }
    double dosedTotal() const { return m_dosedTotal; }
    double wasteTotal() const { return m_wasteTotal; }

private:
    void start(Motion motion, qint64 now, double target, double durationS);
    bool startingUp() const { return m_motion != None && m_now < m_startMs; }

    int m_capacityUl = 10000;
    double m_content = 10000;
    double m_timeScale = 1.0;
    double m_doseTimeS = 20.0;
    double m_strokeTimeS = 10.0;
    bool m_homed = true;
    bool m_loadSensed = true;
    int m_done = 0;
    Motion m_motion = None;
    double m_from = 0, m_to = 0;
    qint64 m_startMs = 0;
    double m_durationMs = 0;
    double m_startUpMs = 0;
    qint64 m_now = 0;
    double m_dosedTotal = 0;
    double m_wasteTotal = 0;
    double m_pendingDosed = 0;
};
