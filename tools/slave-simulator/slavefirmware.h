#pragma once

#include "beakermodel.h"
#include "burettemodel.h"
#include "slaveclock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>

class QTimer;

// The simulated slave's firmware: takes the application's command lines in arrival order and
// answers each at once (one write per answer), drives the burette and beaker models, keeps the
// stirrer, backlight and valve settings, and plays the faults set over the control channel.
class SlaveFirmware : public QObject
{
    Q_OBJECT
public:
    // Command lines longer than this are dropped unanswered.
    static constexpr int MaxCommandLength = 256;

    explicit SlaveFirmware(QObject *parent = nullptr);

    void receive(const QByteArray &bytes);
    // One control-channel line; the reply is "OK ..." or "ERR reason".
    QString control(const QString &line);

    BuretteModel &burette() { return m_burette; }
    BeakerModel &beaker() { return m_beaker; }
    // The clock printed in the probe-data answers.
    SlaveClock &clock() { return m_printedClock; }
    void setAnswerEnd(const QByteArray &end) { m_answerEnd = end; }
    void setIdentity(const QString &version, const QString &serial);
    void setSeed(unsigned seed);
    qint64 now() const { return m_clock.elapsed(); }

    // Decodes \r \n \t \0 \\ and \xNN.
    static QByteArray unescape(const QString &text);
    // Shows CR, LF and other control bytes as escapes.
    static QString escape(const QByteArray &bytes);

signals:
    void output(const QByteArray &bytes);
    void record(const QString &kind, const QString &text);
    void quitRequested();
    // The firmware restarts: its line goes away and comes back after downMs.
    void restartRequested(int downMs);

private:
    void handleLine(const QByteArray &line);
    QByteArray answerFor(const QStringList &words);
    void answer(const QString &key, QByteArray text);
    void enqueue(const QByteArray &bytes, qint64 delayMs);
    void flushQueue();
    void update();
    QString state();
    QString setValue(const QString &key, const QString &value);
    QString fault(const QStringList &words);
    QString restart(const QStringList &words);
    QString excursion(const QStringList &words);
    void powerUp();
    void resetBehindTheLine(int bootMs);
    void setSilent(bool silent);

    QElapsedTimer m_clock;
    BuretteModel m_burette;
    BeakerModel m_beaker;
    SlaveClock m_printedClock;
    QByteArray m_input;
    bool m_discarding = false;
    QByteArray m_answerEnd = "\r";
    QString m_version = QStringLiteral("1.23");
    QString m_serial = QStringLiteral("VT2026000417");
    bool m_probePresent = true;
    int m_stirSpeed = 0;
    int m_backlight = 0;
    int m_valve = 0;
    qint64 m_lastStamp = -1;
    double m_temperatureRate = 0.0; // degC per minute
    qint64 m_lastUpdateMs = 0;
    qint64 m_answerDelay = 0;
    qint64 m_splitDelay = 60;
    int m_splitCount = 0;
    bool m_muted = false;
    // Deaf and mute: commands are lost unread, nothing is answered.
    bool m_silent = false;
    QTimer *m_silenceTimer = nullptr;
    QHash<QString, QString> m_refusals;
    QHash<QString, QString> m_errorFaults;
    QSet<QString> m_shortFaults;
    // Commands of these keywords lost on the way, as many as counted (garbled on the line).
    QHash<QString, int> m_lostCommands;
    QList<QPair<qint64, QByteArray>> m_queue;
    QTimer *m_queueTimer = nullptr;
    std::mt19937 m_faultRandom{4242u};
    QHash<QString, int> m_commandCounts;
    // A reset behind the line armed for the next command with this keyword.
    QString m_resetOn;
    int m_resetOnBootMs = 0;
};
