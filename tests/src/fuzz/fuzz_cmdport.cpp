// Fuzz target of the remote command port's lines: any text handed to the port's command
// handler, as a tool on the manufacturing line sends it. Checks beyond "no crash": the beeper
// only sounds with a frequency above 0 and a duration not negative, parsed from the line's
// own numbers; only "sys_reset" wipes and reboots; only rtcset with a valid date sets the
// clock, and only to a date from 2000 to 2037 that it can hold; only "qdb" starts or stops a service (the stand-ins record every program run);
// a line with a zero byte does none of these; every refused beep or clock setting leaves a
// warning. The bytes reach the handler as the port hands them on, one character a byte.
// Under clang with VANTREL_BUILD_FUZZERS it is a libFuzzer fuzzer; otherwise main() replays
// the seed corpus and a bounded, seeded series of generated lines (run by CTest).
#include "fuzzcheck.h"
#include "cmdserialport.h"
#include "sandboxfixture.h"
#include "systemservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using FuzzCheck::check;

struct Services : SystemServices
{
    QList<QPair<int, int>> beeps;
    int wipes = 0, reboots = 0;
    void beep(int f, int d) override { beeps << qMakePair(f, d); }
    void stopBeep() override {}
    void wipeDatabase() override { ++wipes; }
    void reboot() override { ++reboots; }
};

struct Context
{
    SandboxFixture *sandbox;
    Services services;
    cmdSerialPort *port;
};

Context &context()
{
    static Context *c = [] {
        static int argc = 1;
        static char name[] = "fuzz_cmdport";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        auto *context = new Context;
        context->sandbox = new SandboxFixture; // no ttyMFG node: nothing is opened
        check(context->sandbox->isValid(), "sandbox root");
        context->port = new cmdSerialPort(&context->services, QStringLiteral("V3.4.0"));
        qInstallMessageHandler(FuzzCheck::countWarnings);
        return context;
    }();
    return *c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Context &c = context();
    if (size > 4096)
        return 0;
    const QString line = QString::fromLatin1(reinterpret_cast<const char *>(data), int(size));
    c.services.beeps.clear();
    c.services.wipes = c.services.reboots = 0;
    c.sandbox->clearRecordedCommands();
    FuzzCheck::warnings = 0;
    c.port->cmdHandler(line);

    const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // A line with a zero byte is none of the port's own commands (it goes to the slave link,
    // which refuses it whole).
    const auto is = [&line](const char *word) {
        return !line.contains(QChar(0)) && line.startsWith(QLatin1String(word), Qt::CaseInsensitive);
    };
    const bool beepLine = is("beep");
    for (const auto &b : c.services.beeps) {
        check(beepLine, "the beeper sounded for another line");
        check(b.first > 0 && b.second >= 0, "a beep with a frequency of 0 or a negative duration");
        if (words.size() >= 3) {
            bool f = false, d = false;
            check(words.at(1).toInt(&f) == b.first && f && words.at(2).toInt(&d) == b.second && d,
                  "a beep not of the line's own numbers");
        }
    }
    if (beepLine && words.size() >= 3 && c.services.beeps.isEmpty())
        check(FuzzCheck::warnings > 0, "a refused beep left no warning");
    const bool reset = is("sys_reset");
    check(reset || (c.services.wipes == 0 && c.services.reboots == 0), "a wipe or reboot for another line");
    for (const QStringList &command : c.sandbox->recordedCommands()) {
        const QString program = command.value(0);
        if (program == QLatin1String("date") || program == QLatin1String("hwclock"))
            check(is("rtcset"), "the clock set by another line");
        else
            check(program == QLatin1String("systemctl") && is("qdb "),
                  "a program run by the line");
        if (program == QLatin1String("date")) {
            const QDateTime at = QDateTime::fromString(command.value(2), QStringLiteral("MM/dd/yyyy hh:mm:ss"));
            check(at >= QDateTime(QDate(2000, 1, 1), QTime(0, 0)) && at <= QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)),
                  "the clock set to a date it cannot hold");
        }
    }
    if (is("rtcset") && c.sandbox->recordedCommands().isEmpty())
        check(FuzzCheck::warnings > 0, "a refused rtcset left no warning");
    return 0;
}

#ifndef VANTREL_LIBFUZZER
#include "fuzzreplay.h"

int main(int argc, char **argv)
{
    return FuzzReplay::run(argc, argv, "fuzz_cmdport", "command port", {0x1234567u, "beeprtcsetgqdbonf_ 0123456789-:.\t\r\n\x01\xc3\xa9", 5, 3, true});
}
#endif
