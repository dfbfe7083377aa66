#pragma once

#include <QElapsedTimer>
#include <QObject>

// Watches the slave link for a silent or restarted slave. The link counts as silent when no
// answer has come for SilenceLimitMs while the application polls, with at least
// MinUnansweredPolls probe-data requests written and unanswered in that time, or as soon as the
// open port closes under a slave that had answered; it is live again with the next answer.
// Silence is judged as a request goes out, never from a clock alone: a GUI thread held up for
// seconds (a page made, a machine under load) has sent nothing and read nothing in that time,
// which says nothing about the slave. A port that opens again means the slave behind it restarted (its
// node went and came back): it has lost its burette position, its dose and its settings.
// While the remote command port holds the acquisition no silence is judged.
class SlaveLinkMonitor : public QObject
{
    Q_OBJECT
public:
    static constexpr int SilenceLimitMs = 2000;
    static constexpr int MinUnansweredPolls = 4;

    explicit SlaveLinkMonitor(QObject *parent = nullptr);

    bool isSilent() const { return m_silent; }
    // Why an action ended at a restart, for the pages (in the language shown).
    static QString restartMessage();

public slots:
    // An answer of the slave was parsed.
    void answerReceived();
    // A probe-data request was written to the slave.
    void pollSent();
    // Probe-data polling starts or stops (the remote command port's "daq").
    void setPolling(bool polling);
    void portClosed();
    void portOpened();

signals:
    void silentChanged(bool silent);
    // The port opened again after it had closed, or opened for the first time late.
    void slaveRestarted();

private:
    void setSilent(bool silent);

    QElapsedTimer m_sinceAnswer;
    int m_unansweredPolls = 0;
    bool m_silent = false;
    bool m_polling = true;
    // An answer came since the port opened: silence is judged only from then on.
    bool m_answered = false;
};
