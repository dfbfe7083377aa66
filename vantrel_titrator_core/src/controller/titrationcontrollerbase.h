#pragma once

#include "titrationcontroller.h"

#include <QTimer>
#include <QVariant>

class MeterController;

// The titration control object of the pages ("tc"): start and stop of a titration with the
// burette homing and pre-stir before it, rinse cycles, manual dispensing, the stirrer, start and
// stop of a direct measurement, the display brightness, and each new curve point into the
// current titration cycle and the run page's chart.
class TitrationControllerBase : public TitrationController
{
    Q_OBJECT
    // No answer from the slave for SlaveLinkMonitor::SilenceLimitMs: what the pages show of the
    // slave's readings is not current, and nothing may be taken from it.
    Q_PROPERTY(bool slaveSilent READ isSlaveSilent NOTIFY slaveSilentChanged)
    // The slave keeps another stirrer speed (or backlight) than the one the pages set, after its
    // resends: the stirrer (or the display) is not as the pages show it. Asked again at the
    // flow's next step (the next calibration point, the next dose of a run, the next setting).
    Q_PROPERTY(bool stirrerNotTaken READ isStirrerNotTaken NOTIFY settingsTakenChanged)
    Q_PROPERTY(bool backlightNotTaken READ isBacklightNotTaken NOTIFY settingsTakenChanged)
public:
    // The process-wide instance, created on first use (after MeterController::mcPtr()).
    static TitrationControllerBase *tcPtr();

    // Tests build their own on their own link, burette and meter.
    TitrationControllerBase(mspController *link, BuretteController *burette, MeterController *meter,
                            QObject *parent = nullptr);
    ~TitrationControllerBase() override;

    // Developer test path: a canned curve through qmlNewGraphData, one point a second.
    void testTitrationCalculations();

    Q_INVOKABLE bool isRinsing() const { return isRinse; }
    bool isPreStirring() const { return preStirTimer.isActive(); }
    int preStirInterval() const { return preStirTimer.interval(); }
    // Why the current method cannot run; empty when it can.
    QString methodRefusal() const;
    bool isSlaveSilent() const;
    bool isStirrerNotTaken() const;
    bool isBacklightNotTaken() const;
    // A run (titration, blank, standardisation, known addition) from its start, homing and
    // pre-stir included, to its end.
    Q_INVOKABLE bool isRunActive() const;

signals:
    void stop_titration(QVariant value);
    void newPoint(QVariant point);
    // A start refused before anything moved, with the reason for the page.
    void titrationRefused(QString reason);
    // A manual dispense refused, with the reason.
    void dispenseRefused(QString reason);
    void slaveSilentChanged(bool silent);
    void settingsTakenChanged();
    // A manual dose, rinse or refill ended before its time: the burette refused a command;
    // the burette is home again. reason is the text for the page.
    void dispenseFailed(QString reason);
    // The same, because the slave restarted (the page says what happened): motion is "dose",
    // "refill" (the return home after a dose) or "rinse".
    void dispenseStoppedByRestart(QString motion);
    // The run ended on its own as a stop (nothing stored): the slave refused a dose. reason is
    // the text for the page.
    void runStopped(QString reason);
    // The run ended as a stop because the slave restarted (the page says so).
    void runStoppedByRestart();
    // The run ended before it began: the burette never reported its load position after the
    // homings of its start. Nothing of it was stored and nothing moves any more (no stop
    // needed); reason is the text for the page.
    void runNotStarted(QString reason);
    // The burette's return home at the end of a run (a completed or a stopped one) failed: it
    // does not report its load position. The burette stands still; reason is the text for
    // the page.
    void endHomingFailed(QString reason);

public slots:
    void qmlStartTitration();
    void qmlStopTitration();
    void qmlStartRinse();
    void qmlStopRinse();
    void rinseCycleCompleted();
    bool qmlStartDispense(float volumeMl);
    void qmlStartDispense();
    void qmlStopDispense();
    void qmlSetStirSpeed(int index);
    void qmlStartStirrer();
    void qmlStopStirrer();
    void qmlNewGraphData(float volume_ul, float mV);
    void qmlStartMeasure();
    void qmlStopMeasure();
    void restartApp();
    void qmlSetDisplayBrightness();
    void testData();
    // The burette stands at its load position: unless the run was stopped meanwhile, the
    // stirrer starts and then the pre-stir.
    void waitForTitrationAtHome();
    // The slave restarted: a run ends as a stop, then the stirrer and the backlight are sent
    // again as the pages last set them.
    void slaveRestarted();
    // The stirrer and the backlight go to the slave as the pages last set them.
    void restoreSlaveSettings();

private:
    void stopRunFor(const QString &reason);
    void endUnstartedFor(const QString &reason);

    TitrationControllerBase();

    MeterController *m_mc = nullptr;
    bool isRinse = false;
    // Between the start of a run and its pre-stir: the burette is being homed.
    bool m_waitingForHome = false;
    QTimer *testTimer = nullptr;
    QTimer preStirTimer;
    const double uLtomL = 1000.0;
};
