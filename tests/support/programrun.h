#pragma once

#include <QString>
#include <QVariant>

class QProcess;
class SandboxFixture;

// Runs of the Vantrel program itself against a test's sandbox root.
namespace ProgramRun {

// Starts the program in the sandbox root, its output merged into one channel: on the offscreen
// platform with the software renderer, or with `platform` "xcb" on the X display of DISPLAY
// with the renderer the desktop gives it (as scripts/run.sh starts it). False when it did not
// start.
bool start(QProcess &program, const QString &path, const SandboxFixture &sandbox,
           const QString &platform = QStringLiteral("offscreen"));
// Ends a program started so (terminated, killed when it stays).
void stop(QProcess &program);

// Starts the program offscreen in the sandbox root, waits until it reaches the event loop
// (30 s at most), ends it; its log (empty when it did not start).
QString startAndStop(const QString &program, const SandboxFixture &sandbox);

// The first column of the first row SQL yields on the sandbox's database, through a connection
// of its own; null when there is none.
QVariant scalar(const SandboxFixture &sandbox, const QString &sql);

} // namespace ProgramRun
