#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the simulated slave (vantrel_slave_sim) in a sandbox root for a test: its pty linked at
// ROOT/dev/ttymxc2, its control socket and its transcript.
class SlaveSimHarness
{
public:
    struct Line
    {
        qint64 ms;
        QString kind; // RX, TX, CT, EV
        QString text;
    };

    explicit SlaveSimHarness(const QString &root);
    ~SlaveSimHarness();

    // Starts the simulator and waits until its device link and control socket exist.
    bool start(const QStringList &arguments = {});
    void stop();
    // Ends the simulator without its clean-up (its device link stays behind, dangling).
    void kill();
    bool isRunning() const { return m_process.state() == QProcess::Running; }

    // One control command; the reply line ("OK ..." / "ERR ...").
    QString control(const QString &command) const;
    // A value from the "state" reply, e.g. state("content_ul").
    QString state(const QString &key) const;

    QList<Line> transcript() const;
    // Transcript lines after a mark taken with mark(); kind filters when not empty.
    int mark() const { return transcript().size(); }
    QList<Line> since(int mark, const QString &kind = QString()) const;
    // Texts of the received commands after a mark, motion and query commands only when
    // withoutPolls (drops "MG").
    QStringList commandsSince(int mark, bool withoutPolls = true) const;
    // The burette's motions among them: doses, empty, home and the refill valve ("SH").
    QStringList buretteMotionsSince(int mark) const;

    QString devicePath() const { return m_root + QStringLiteral("/dev/ttymxc2"); }
    QString socketPath() const { return m_root + QStringLiteral("/run/slave-sim.sock"); }
    QString transcriptPath() const { return m_root + QStringLiteral("/var/log/slave-sim.transcript"); }

private:
    QString m_root;
    QProcess m_process;
};
