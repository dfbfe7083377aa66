#include "programrun.h"

#include "sandboxfixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

QString ProgramRun::startAndStop(const QString &programPath, const SandboxFixture &sandbox)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VANTREL_SANDBOX_ROOT", sandbox.root());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(sandbox.root());
    program.start(programPath, QStringList());
    if (!program.waitForStarted(10000))
        return QString();
    QByteArray log;
    QElapsedTimer waited;
    waited.start();
    while (!log.contains("entering the event loop") && waited.elapsed() < 30000
           && program.state() == QProcess::Running) {
        program.waitForReadyRead(200);
        log += program.readAll();
    }
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(5000);
    }
    log += program.readAll();
    return QString::fromUtf8(log);
}

QVariant ProgramRun::scalar(const SandboxFixture &sandbox, const QString &sql)
{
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
