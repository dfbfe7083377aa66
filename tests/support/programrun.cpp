/*
 * Runs the program as a child process inside a sandbox and reads back what it left in its log or
 * its database. startAndStop() is start(), a wait for the log line that marks the event loop, then
 * stop(); scalar() needs no running program, since it opens the database file itself.
 */
#include "programrun.h"

#include "sandboxfixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

bool ProgramRun::start(QProcess &program, const QString &path, const SandboxFixture &sandbox,
                       const QString &platform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VANTREL_SANDBOX_ROOT", sandbox.root());
    env.insert("QT_QPA_PLATFORM", platform);
    if (platform == QLatin1String("offscreen"))
        env.insert("QT_QUICK_BACKEND", "software");
    else
        env.remove("QT_QUICK_BACKEND");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(sandbox.root());
    program.start(path, QStringList());
    return program.waitForStarted(10000);
}

void ProgramRun::stop(QProcess &program)
{
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(5000);
    }
}

QString ProgramRun::startAndStop(const QString &programPath, const SandboxFixture &sandbox)
{
    QProcess program;
    if (!start(program, programPath, sandbox))
        return QString();
    QByteArray log;
    QElapsedTimer waited;
    waited.start();
    while (!log.contains("entering the event loop") && waited.elapsed() < 30000
           && program.state() == QProcess::Running) {
        program.waitForReadyRead(200);
        log += program.readAll();
    }
    stop(program);
    // Output written during the shutdown is still in the pipe, so it is read once more after the
    // end.
    log += program.readAll();
    return QString::fromUtf8(log);
}

QVariant ProgramRun::scalar(const SandboxFixture &sandbox, const QString &sql)
{
    // Declared outside the block: removeDatabase() needs the QSqlDatabase and QSqlQuery of the
    // connection gone first, and the block's end destroys them.
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(sandbox.path("/var/VantrelDB"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                value = q.value(0);
        }
    }
    QSqlDatabase::removeDatabase("check");
    return value;
}
