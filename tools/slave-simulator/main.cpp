// vantrel_slave_sim: plays the instrument's slave microcontroller on a pseudo-terminal.
//
//   vantrel_slave_sim --root ROOT [--time-scale F] [--seed N] [--noise MV] [--unhomed]
//                     [--crlf] [--version TEXT] [--serial TEXT]
//                     [--wander MV] [--wander-coefficient A] [--excursion "mv=MV ml=ML"]
//   vantrel_slave_sim --root ROOT --control "COMMAND"     (sends one control command)
//
// With --root it links the pty at ROOT/dev/ttymxc2, listens for control commands on
// ROOT/run/slave-sim.sock and writes the transcript to ROOT/var/log/slave-sim.transcript.
#include "controlchannel.h"
#include "pseudoterminal.h"
#include "slavefirmware.h"
#include "transcript.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Carries a signal into the event loop: onSignal() writes to end 1, a notifier in main() watches
// end 0. Both stay -1 until main() has made the pipe.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls are not allowed; write() is one of the few functions
// permitted there.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "vantrel_slave_sim: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantrel_slave_sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated slave microcontroller of the Vantrel titrator"));
    parser.addHelpOption();
    const QCommandLineOption rootOption("root", "Sandbox root (default: $VANTREL_SANDBOX_ROOT).", "ROOT");
    const QCommandLineOption deviceOption("device", "Where to link the pty (default: ROOT/dev/ttymxc2).", "PATH");
    const QCommandLineOption socketOption("socket", "Control socket (default: ROOT/run/slave-sim.sock).", "PATH");
    const QCommandLineOption transcriptOption("transcript", "Transcript file (default: ROOT/var/log/slave-sim.transcript).", "PATH");
    const QCommandLineOption scaleOption("time-scale", "Burette motions run F times faster (5 ms at least).", "F", "1");
    const QCommandLineOption seedOption("seed", "Seed of the noise and garbage generators.", "N", "12345");
    const QCommandLineOption noiseOption("noise", "Potential noise, sigma in mV.", "MV", "0.02");
    const QCommandLineOption wanderOption("wander", "Correlated noise of the potential, its stationary sigma in mV.", "MV");
    const QCommandLineOption wanderCoefficientOption(
        "wander-coefficient", "The share of the last reading's wander each reading keeps (default 0.99).", "A");
    const QCommandLineOption excursionOption(
        "excursion", "An excursion of the potential, as the control line, e.g. \"mv=-10 ml=2\".", "EXCURSION");
    const QCommandLineOption modelOption("model", "Initial model command, e.g. \"flat mv=25\".", "MODEL", "acid-base");
    const QCommandLineOption unhomedOption("unhomed", "The burette position is unknown until the first homing.");
    const QCommandLineOption crlfOption("crlf", "End answers with CR LF instead of CR.");
    const QCommandLineOption versionOption("version", "Firmware version reported.", "TEXT", "1.23");
    const QCommandLineOption serialOption("serial", "Manufacturing serial number reported.", "TEXT", "VT2026000417");
    const QCommandLineOption clockStartOption("clock-start", "The count of the printed clock at start (e.g. 2147480000).", "MS", "0");
    const QCommandLineOption clockPrintOption("clock-print", "The printed clock as counted, or as a 32-bit signed or unsigned counter.",
                                              "counted|signed|unsigned", "counted");
    const QCommandLineOption controlOption("control", "Send one control command to a running simulator.", "COMMAND");
    parser.addOptions({rootOption, deviceOption, socketOption, transcriptOption, scaleOption, seedOption,
                       noiseOption, modelOption, unhomedOption, crlfOption, versionOption, serialOption,
                       controlOption});
    parser.addOptions({wanderOption, wanderCoefficientOption, excursionOption});
    parser.addOption(clockStartOption);
    parser.addOption(clockPrintOption);
    // Ends the process itself on --help and on unknown options.
    parser.process(app);

    // The option wins over the environment. One of the two is needed even when --device, --socket
    // and --transcript are all given.
    QString root = parser.value(rootOption);
    if (root.isEmpty())
        root = qEnvironmentVariable("VANTREL_SANDBOX_ROOT");
    if (root.isEmpty())
        return fail(QStringLiteral("--root is required (or VANTREL_SANDBOX_ROOT)"));
    // Made absolute so that the paths built from it hold whatever the current directory: in /tmp,
    // "box" becomes /tmp/box.
    root = QDir(root).absolutePath();
    const QString device = parser.isSet(deviceOption) ? parser.value(deviceOption) : root + "/dev/ttymxc2";
    const QString socketPath = parser.isSet(socketOption) ? parser.value(socketOption) : root + "/run/slave-sim.sock";
    const QString transcriptPath = parser.isSet(transcriptOption) ? parser.value(transcriptOption)
                                                                  : root + "/var/log/slave-sim.transcript";

    // The client role: it leaves before a firmware, socket or pty is set up, so the running
    // simulator keeps its own.
    if (parser.isSet(controlOption)) {
        QString error;
        const QString reply = ControlChannel::send(socketPath, parser.value(controlOption), 3000, &error);
        if (reply.isEmpty())
            return fail(error);
        std::printf("%s\n", qPrintable(reply));
        // Exit codes tell a script what happened: 0 for an OK reply, 2 for a refused command, 1
        // from fail() when no reply came.
        return reply.startsWith(QLatin1String("OK")) ? 0 : 2;
    }

    // Declared before the channel and the pty and so destroyed after them; the channel's handler
    // holds a reference to it.
    SlaveFirmware firmware;
    firmware.setIdentity(parser.value(versionOption), parser.value(serialOption));
    firmware.setSeed(parser.value(seedOption).toUInt());
    // Text that is no number reads as 0, which setTimeScale() turns into 1.
    firmware.burette().setTimeScale(parser.value(scaleOption).toDouble());
    firmware.burette().setUnhomed(parser.isSet(unhomedOption));
    if (parser.isSet(crlfOption))
        firmware.setAnswerEnd("\r\n");
    // Goes through control() so that --model takes the same text as the control line. The record
    // signal is not connected yet, so this line does not appear in the transcript.
    const QString modelReply = firmware.control(QStringLiteral("model ") + parser.value(modelOption));
    if (!modelReply.startsWith(QLatin1String("OK")))
        return fail(QStringLiteral("--model: ") + modelReply);
    firmware.beaker().setNoise(parser.value(noiseOption).toDouble());
    // The flat model gets no noise unless --noise is given: value() alone would return the default
    // 0.02, hence isSet(). "flat mv=25" gives 0; with --noise 0.05 it keeps 0.05.
    if (firmware.beaker().model() == QLatin1String("flat") && !parser.isSet(noiseOption))
        firmware.beaker().setNoise(0.0);
    // The electrode's disturbances, as their control lines take them.
    const QList<QPair<QCommandLineOption, QString>> disturbances = {
        {wanderOption, QStringLiteral("set wander ")},
        {wanderCoefficientOption, QStringLiteral("set wander-coefficient ")},
        {excursionOption, QStringLiteral("excursion ")}};
    for (const auto &d : disturbances) {
        if (!parser.isSet(d.first))
            continue;
        const QString reply = firmware.control(d.second + parser.value(d.first));
        if (!reply.startsWith(QLatin1String("OK")))
            return fail(QStringLiteral("--%1: %2").arg(d.first.names().first(), reply));
    }
    bool clockStartOk = false;
    // The count is anchored to now: started at 2147480000 and printed signed, the clock reaches
    // 2147483647 after 3647 ms and turns negative on the next. Unreadable text sets a count of 0
    // first, but the test below then ends the program.
    firmware.clock().setCount(parser.value(clockStartOption).toLongLong(&clockStartOk), firmware.now());
    if (!clockStartOk)
        return fail(QStringLiteral("--clock-start takes a count of milliseconds"));
    if (!firmware.clock().setPrint(parser.value(clockPrintOption)))
        return fail(QStringLiteral("--clock-print takes counted, signed or unsigned"));

    QString error;
    Transcript transcript;
    if (!transcript.open(transcriptPath, &error))
        return fail(error);
    // Times are the firmware's own, so they start from 0 again after a restart.
    QObject::connect(&firmware, &SlaveFirmware::record, &firmware,
                     [&](const QString &kind, const QString &text) { transcript.write(firmware.now(), kind, text); });

    // bind() and symlink() do not create missing directories.
    QDir().mkpath(QFileInfo(device).absolutePath());
    QDir().mkpath(QFileInfo(socketPath).absolutePath());
    ControlChannel channel([&firmware](const QString &line) { return firmware.control(line); });
    // From here a client can connect, but it is answered only once app.exec() runs, when the pty
    // is open too.
    if (!channel.listen(socketPath, &error))
        return fail(error);
    PseudoTerminal pty;
    // The whole data path: bytes from the application enter receive(), and output brings the
    // answers back to the pty.
    QObject::connect(&pty, &PseudoTerminal::received, &firmware, &SlaveFirmware::receive);
    QObject::connect(&firmware, &SlaveFirmware::output, &pty, &PseudoTerminal::write);
    // Queued, because quitRequested comes from inside control(): the channel still writes its OK
    // before the loop ends.
    QObject::connect(&firmware, &SlaveFirmware::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!pty.open(device, &error))
        return fail(error);
    // A restart takes the line away (the device link goes) and brings a new one back.
    QObject::connect(&firmware, &SlaveFirmware::restartRequested, &pty, [&](int downMs) {
        // Closed at once, within the control command; the reopening waits downMs on the event
        // loop, with 0 until a later pass. The new pty may have another slave name, and only the
        // link path stays the same.
        pty.close();
        QTimer::singleShot(downMs, &pty, [&] {
            QString reopenError;
            if (!pty.open(device, &reopenError)) {
                transcript.write(firmware.now(), QStringLiteral("EV"), QStringLiteral("restart failed: ") + reopenError);
                return;
            }
            transcript.write(firmware.now(), QStringLiteral("EV"),
                             QStringLiteral("ready again on %1 (%2)").arg(device, pty.slaveName()));
        });
    });
    transcript.write(firmware.now(), QStringLiteral("EV"), QStringLiteral("ready on %1 (%2)").arg(device, pty.slaveName()));

    // Without the pipe the signals keep their default action and end the process at once.
    if (::pipe(g_signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        // Installed after the notifier: a signal that comes before app.exec() leaves its byte in
        // the pipe and quits the loop when it starts.
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
        std::signal(SIGHUP, onSignal);
    }
    std::printf("vantrel_slave_sim: %s -> %s, control %s\n", qPrintable(device), qPrintable(pty.slaveName()),
                qPrintable(socketPath));
    // Output to a pipe or file is buffered, and a script waiting for this line would not see it
    // while the simulator runs.
    std::fflush(stdout);
    const int rc = app.exec();
    transcript.write(firmware.now(), QStringLiteral("EV"), QStringLiteral("stopped"));
    pty.close();
    channel.close();
    return rc;
}
