#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "lastmotion.h"
#include "requestsinflight.h"

class QIODevice;
class QTimer;

// The fields of the slave's probe-data answer ("MG"), in wire order.
struct mspProbeData
{
    float rawMv = 0;
    float temperature = 0; // degC; 125 or more: no probe
    float aux3 = 0;
    long timeStamp = 0;    // ms, the slave's clock
    int dispenseDone = 0;  // non-zero once the last "BDS" dose has been delivered
    float aux6 = 0;
    float mv = 0;          // electrode potential
    float aux8 = 0;
    float aux9 = 0;
    int aux10 = 99;
    bool valid = false;
};

// What the slave's other answers reported, and the status code of the last answer.
struct mspStatus
{
    mspStatus();

    char version[32];   // zero-padded, not terminated when full
    int backlight = 0;
    int stirSpeed = 0;
    int buretteSize = 0; // mL
    int valveState = 0;
    bool versionReceived = false;
    char statusCode[3]; // three blanks after a correct answer; a two-letter code ends in a zero
    char serialNum[15]; // zero-padded, not terminated when full
    bool serialNumReceived = false;

    QString versionText() const;
    QString serialNumText() const;
    QString statusCodeText() const;
};

// The slave protocol: one sender per command, the parsers of the seven answers and the slave's
// last reported state. Commands go straight to the device handed over with setDevice(); the
// exchange is fire-and-forget, callers poll the state.
class mspDriver : public QObject
{
    Q_OBJECT
public:
    using Parser = void (*)(mspDriver *, QStringList *);

    // Commands waiting in the device's write buffer beyond this are dropped (a slave that does
    // not read any more must not make the application grow without end).
    static constexpr qint64 MaxPendingWrite = 64 * 1024;
    // Lines of the remote command port for the slave wait in a queue of at most this many; one
    // goes out only when the device has nothing else left to write, so that the application's own
    // commands go first. A line that finds the queue full is refused.
    static constexpr int MaxQueuedRemoteLines = 32;
    // The longest line the slave takes, in bytes, without its line end: a keyword of up to six
    // letters, one space and a signed 32-bit decimal integer ("SYSTEM -2147483648"). A longer
    // line of the remote command port is not forwarded.
    static constexpr int MaxCommandLength = 18;

    // Why a line of the remote command port did not go to the slave.
    enum class RemoteRefusal {
        None,
        TooLong,       // more bytes than the slave takes
        LineEndInside, // a CR or LF before its end: the slave would take it as two commands
        ZeroByteInside, // a zero byte: the slave would end the command there
        QueueFull,     // MaxQueuedRemoteLines lines wait already
        NoLink,        // the slave's link is not open, or took nothing
    };
    Q_ENUM(RemoteRefusal)
    // What the line itself makes unfit for the slave (None, TooLong, LineEndInside or
    // ZeroByteInside); the CRs and LFs that end it do not count. A remote line holds its bytes
    // one character a byte (Latin-1), as the port read them: they are judged and sent as they
    // came, bytes that are no UTF-8 included.
    static RemoteRefusal judgeRemoteLine(const QString &line);

    explicit mspDriver(QObject *parent = nullptr);

    // Command senders.
    void queryVersion();
    void queryProbeData();
    // A motion command goes out with the burette-state request ("BBG") in the same write: the
    // slave answers it right after acting on the command, so the answer shows a motion however
    // short. A request written a moment later may reach it after a short dose has ended, and a
    // dose that ended unseen cannot be told from one the slave never read.
    void setDispenseBurette(int microlitres);
    void setEmptyBurette();
    void setHomeBurette();
    void setStopHomeBurette();
    void queryBurette();
    void setBuretteSize(int millilitres);
    void queryBuretteSize();
    // Asks for an answer that can only be its own request's ("BSG", unless one is waiting): it
    // tells every request lost before it.
    void querySettling();
    void setStirSpeed(int index);
    void queryStirSpeed();
    void setBacklight(int level);
    void queryBacklight();
    void setValve(int state);
    void queryValve();
    void setStop();
    void setReboot();
    // False when nothing was written (no open device, or a slave that takes no more).
    bool sendCommand(const QString &text);
    // The commands in one write, in their order; false as sendCommand.
    bool sendCommands(const QStringList &texts);
    // A line of the remote command port for the slave; false when it was refused, and every
    // line refused, now or later from the queue, is told by remoteLineRefused(). The lines go
    // out one at a time, each once the line has carried the one before (its bytes at the
    // line's baud rate, from the moment the device took it), so the application's own commands
    // never find more than one of them ahead.
    bool sendRemoteCommand(const QString &text);
    int queuedRemoteLines() const { return m_remoteLines.size(); }

    void setDevice(QIODevice *device);
    QIODevice *device() const { return m_device; }

    int parseResponse(const QByteArray &bytes);
    int getProbeData(mspProbeData *out) const;
    // When the request that the last probe-data answer was taken for was written (our steady
    // clock), -1 when it was taken for none.
    qint64 probeAskedMs() const { return m_probeAskedMs; }
    int getStatus(mspStatus *out) const;
    void clearSerialNumReceived() { m_status.serialNumReceived = false; }
    void setStatusCode(const QString &code);
    void setStatusCode(char a, char b, char c);
    QString lastCommand() const { return m_lastCommand; }

    bool isBuretteAtLoad() const { return m_buretteBusyPosition == 2; }
    bool isBuretteBusy() const { return m_buretteBusy; }
    // Busy until a "BBG" answer to a request written after the last motion command says
    // otherwise (an answer to one written before it tells of the burette before that motion).
    void setBuretteBusy() { m_buretteBusy = true; }
    int buretteLoadPosition() const { return m_buretteBusyPosition; }
    bool isDispenseComplete() const { return m_probe.dispenseDone != 0; }
    // The last motion command ("BDS", "BES", "BHS", "SH") and what the slave's reports have
    // shown of it since it was written (LastMotion). Only answers to requests written after it
    // count, and none while motion ends are held.
    const LastMotion &lastMotion() const { return m_lastMotion; }
    LastMotion &lastMotion() { return m_lastMotion; }
    LastMotion::Shown motionShown() const { return m_lastMotion.shown(); }
    // The last motion command as written ("BDS 500").
    QString lastMotionCommand() const { return m_lastMotion.command(); }
    // Writes the last motion command again, with the burette state; false as sendCommands.
    bool resendMotion();
    bool areMotionEndsHeld() const { return m_motionEndsHeld; }
    // While held, no answer reports a dose done or the burette at rest (a slave that may have
    // restarted under a motion: what it says then is not about that motion).
    void holdMotionEnds(bool held);
    // The requests written and not answered yet, and which request each answer belongs to.
    const RequestsInFlight &requests() const { return m_requests; }
    // A new session on the line (the port opened): nothing written before will be answered.
    void forgetRequests();
    // A restarted slave: what it reported before (burette position and size, dose done,
    // stirrer, backlight) no longer holds.
    void forgetSlaveState();

    // The motion and setting commands whose refusal ("BDS ERROR OOR") is told to the callers
    // by commandRefused(); their error answers leave the status code alone.
    static bool isRefusableCommand(const QString &word);

    // Virtual slave: answers "MG" from a built-in curve or from a data file; no caller in the
    // instrument application.
    void enableVirtualMsp();
    void enableVirtualMsp(const QString &file);
    void disableVirtualMsp();
    bool isVirtual() const { return m_virtual; }

    // Blocking read loop on the device; no caller.
    void readResponse();

    // Answer parsers, selected by keyword; each takes its fields from the front of the list.
    static void parseProbeData(mspDriver *d, QStringList *words);
    static void parseVersion(mspDriver *d, QStringList *words);
    static void parseStirSpeed(mspDriver *d, QStringList *words);
    static void parseBacklight(mspDriver *d, QStringList *words);
    static void parseGetValve(mspDriver *d, QStringList *words);
    static void parseGetBuretteBusy(mspDriver *d, QStringList *words);
    static void parseGetBuretteSize(mspDriver *d, QStringList *words);
    static void parseError(mspDriver *d, QStringList *words);

    static bool isAnswerKeyword(const QString &word);

signals:
    void mspProbeDataSignal();
    // A read brought at least one answer with a known keyword.
    void answerReceived();
    // The slave answered a command without answer keyword with an error, e.g. "BDS ERROR OOR".
    void commandRefused(QString command, QString code);
    // A "BBG" answer: the burette's busy flag and position code (2 at load).
    void buretteReported(bool busy, int position);
    // An "SSG" or "BLG" answer (kind RequestsInFlight::StirSpeed or Backlight): the value the
    // slave holds, and whether it answers a request written after the last "SSS" or "BLS".
    void settingReported(int kind, int value, bool afterItWasSet);
    // An answer came to a request written after others that got none: those are lost.
    void requestsLost(int count);
    // An answer of another keyword than probe data that can only be its own request's came:
    // every request written before that one is settled (any lost told by requestsLost() just
    // before).
    void requestsSettled();
    // A line of the remote command port that does not go to the slave, and why.
    void remoteLineRefused(QString line, mspDriver::RemoteRefusal why);

private:
    void sendQueuedRemoteLine();
    void refuseRemoteLine(const QString &text, RemoteRefusal why);
    // The link closed: every line that waits is refused, each told.
    void refuseQueuedRemoteLines();
    void virtualResponse(const QString &text);
    void makeVirtualSample();
    void readVirtualSample();
    // A command line went out.
    void written(const QString &text);
    // The line took none of these lines.
    void refused(const QStringList &texts);
    // Whether a probe-data answer reports on the last dose: not when it answers a request
    // written before the last "BDS", or is stamped no later than an answer known to.
    bool answersTheDose(const RequestsInFlight::Answer &answer, bool stamped, quint32 stamp);
    // A burette state or a done flag in an answer to a request written after the last motion
    // command (reportsOnTheMotion()): what it shows of that motion.
    bool reportsOnTheMotion(const RequestsInFlight::Answer &answer) const;
    // A motion command went out (sent) or was refused by the line.
    void motionWritten(const QString &text, quint64 seq, bool sent);

    bool m_virtual = false;
    QFile m_dataFile;
    QTextStream m_dataStream;
    bool m_dataFileOpen = false;
    QIODevice *m_device = nullptr;
    QQueue<QString> m_remoteLines;
    // When the line has carried the last remote line written, in nanoseconds of m_lineClock
    // (a line of six bytes takes 0.52 ms at 115200 baud: whole milliseconds would let two
    // lines share one), and the timer that sends the next one then.
    QElapsedTimer m_lineClock;
    qint64 m_remoteLineGoneNs = 0;
    QTimer *m_remoteLineTimer = nullptr;
    bool m_connected = true;
    mspProbeData m_probe;
    qint64 m_probeAskedMs = -1;
    mspStatus m_status;
    QString m_lastCommand;
    bool m_buretteBusy = false;
    int m_buretteBusyPosition = 99;
    int m_lastSimulatedVolume = 25;
    float m_lastSimulatedPotential = 1.0f;
    int m_curveIndex = 0;
    RequestsInFlight m_requests;
    // The answer being parsed, for parsers without a clock field.
    RequestsInFlight::Answer m_answer;
    // The last "BDS" and the last command that moves the burette.
    quint64 m_doseSeq = 0;
    quint64 m_motionSeq = 0;
    LastMotion m_lastMotion;
    // A motion command being written again (resendMotion()).
    bool m_resending = false;
    // The latest stamp of an answer known to come before the last "BDS".
    bool m_haveDoseHorizon = false;
    quint32 m_doseHorizon = 0;
    bool m_motionEndsHeld = false;
    // The last "SSS" and "BLS" written, by the kind of their answer.
    std::array<quint64, RequestsInFlight::KindCount> m_setSeq{};
    void reportSetting(RequestsInFlight::Kind kind, int value);
    QList<QPair<QString, Parser>> m_answers;
};
