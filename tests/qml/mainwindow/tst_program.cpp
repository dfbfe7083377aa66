// The instrument program itself, started offscreen in a fresh sandbox root: it shows the
// start-up screen, loads the main window without any QML warning and logs the window's
// start-up lines, on a new instrument (first-run setup) and on a set-up one (home).

#include "sandboxfixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

struct Run
{
    QStringList debug;    // console lines of the pages and debug lines of the back end
    QStringList warnings; // warnings and critical messages
    QStringList qmlWarnings;
    bool endedItself = false; // quit before the test stopped it
};

// Starts the program, lets it run one header-clock tick past the main window's load and until
// idle time has made the pages, stops it.
Run runProgram(const SandboxFixture &sandbox, const QProcessEnvironment &extra = {})
{
    Run run;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTREL_SANDBOX_ROOT"), sandbox.root());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}|%{category}|%{message}"));
    env.insert(extra);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(VANTREL_PROGRAM), QStringList());
    if (!program.waitForStarted(10000))
        return run;

    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    qint64 loadedAt = -1;
    qint64 idleDoneAt = -1;
    // A program told to quit after its first frame is waited for until it ends, however long a
    // loaded machine takes to draw it.
    const bool endsItself = extra.contains(QStringLiteral("VANTREL_FRAME_TRACE"));
    while (clock.elapsed() < 300000 && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        output += program.readAll();
        if (loadedAt < 0 && output.contains("entering the event loop"))
            loadedAt = clock.elapsed();
        // One header-clock tick past the load, and past the last page made in idle time.
        if (idleDoneAt < 0 && output.contains("Main :: idle creation done"))
            idleDoneAt = clock.elapsed();
        if (!endsItself && loadedAt >= 0 && clock.elapsed() - loadedAt > 1500 && idleDoneAt >= 0
            && clock.elapsed() - idleDoneAt > 300)
            break;
    }
    run.endedItself = program.state() != QProcess::Running && program.exitStatus() == QProcess::NormalExit
                      && program.exitCode() == 0;
    program.kill();
    program.waitForFinished(5000);
    output += program.readAll();

    for (const QString &line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('|'));
        if (parts.size() < 3)
            continue;
        const QString type = parts.at(0);
        const QString category = parts.at(1);
        const QString message = parts.mid(2).join(QLatin1Char('|'));
        if (type == QLatin1String("debug") || type == QLatin1String("info")) {
            run.debug << message;
            continue;
        }
        run.warnings << message;
        if (category.startsWith(QLatin1String("qml")) || category.startsWith(QLatin1String("js"))
            || message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml")))
            run.qmlWarnings << message;
    }
    return run;
}

bool markSetUp(const SandboxFixture &sandbox)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_program"));
        db.setDatabaseName(sandbox.path(QStringLiteral("/var/VantrelDB")));
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("UPDATE setupTable SET isDataUpdated = 1"))
                 && query.numRowsAffected() == 1;
            if (!ok)
                qWarning() << "setupTable:" << query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_program"));
    return ok;
}

bool hasLineStartingWith(const QStringList &lines, const QString &prefix)
{
    for (const QString &line : lines) {
        if (line.startsWith(prefix) && line.size() > prefix.size())
            return true;
    }
    return false;
}

} // namespace

class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void startsOnFirstRunThenHome();
    void compiledPagesStartWithoutWarning();
    void wizardPagesOnlyWhereTheWizardRuns();
};

void tst_Program::startsOnFirstRunThenHome()
{
    SandboxFixture sandbox;
    QVERIFY(sandbox.isValid());

    for (bool setUp : {false, true}) {
        if (setUp)
            QVERIFY(markSetUp(sandbox));
        const Run run = runProgram(sandbox);
        QVERIFY2(run.qmlWarnings.isEmpty(), qPrintable(run.qmlWarnings.join('\n')));
        QVERIFY2(run.debug.contains(QStringLiteral("Main :: AppLoaded ")), qPrintable(run.debug.join('\n')));
        QVERIFY(hasLineStartingWith(run.debug, QStringLiteral("Titration QML Version - ")));
        QVERIFY(hasLineStartingWith(run.debug, QStringLiteral("Titration Core Version - ")));
        QVERIFY(run.debug.contains(QStringLiteral("Main :: titrationStackLoaded")));
        // Each stack tells its own name, once.
        QCOMPARE(run.debug.count(QStringLiteral("Main :: settingsStackLoaded")), 1);
        QCOMPARE(run.debug.count(QStringLiteral("Main :: setupStackLoaded")), 1);
        QCOMPARE(run.debug.contains(QStringLiteral("settings are not loaded")), !setUp);
    }
}

// The program runs its pages from the Qt Quick Compiler's output, and starts from it with no QML
// warning; told to quit after its first frame (the start-up benchmark's trace), it also ends
// without one (the back end outlives the pages' bindings). The QML disk cache (in a folder of
// the test's own) shows what was compiled at run time: the Qt modules' files, none of the pages'.
void tst_Program::compiledPagesStartWithoutWarning()
{
#if !VANTREL_QML_COMPILED
    QSKIP("built with VANTREL_QML_COMPILER off");
#endif
    SandboxFixture sandbox;
    QVERIFY(sandbox.isValid());
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    extra.insert(QStringLiteral("VANTREL_FRAME_TRACE"), QStringLiteral("first"));
    for (bool setUp : {false, true}) {
        if (setUp)
            QVERIFY(markSetUp(sandbox));
        const Run run = runProgram(sandbox, extra);
        QVERIFY2(run.qmlWarnings.isEmpty(), qPrintable(run.qmlWarnings.join('\n')));
        QVERIFY2(run.debug.contains(QStringLiteral("Main :: AppLoaded ")), qPrintable(run.debug.join('\n')));
        QVERIFY(run.endedItself);
    }

    // The cache names a file after the SHA-1 of its local path (":/main.qml" for a resource).
    QStringList cached;
    QDirIterator cacheFiles(cache.path(), {QStringLiteral("*.qmlc"), QStringLiteral("*.jsc")}, QDir::Files,
                            QDirIterator::Subdirectories);
    while (cacheFiles.hasNext())
        cached << QFileInfo(cacheFiles.next()).completeBaseName();
    QVERIFY2(!cached.isEmpty(), "no QML disk cache was written");
    int pages = 0;
    QDirIterator resources(QStringLiteral(":/"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                           QDirIterator::Subdirectories);
    while (resources.hasNext()) {
        const QString page = resources.next();
        if (page.startsWith(QLatin1String(":/qt-project.org")))
            continue;
        ++pages;
        const QString hash = QString::fromLatin1(QCryptographicHash::hash(page.toUtf8(), QCryptographicHash::Sha1).toHex());
        QVERIFY2(!cached.contains(hash), qPrintable(page + QStringLiteral(" was compiled at run time")));
    }
    QVERIFY(pages > 100);
}

// Idle time makes the first-run wizard's 17 pages on a new instrument and again once a factory
// reset has wiped the database, never on a set-up instrument; nothing it makes warns.
void tst_Program::wizardPagesOnlyWhereTheWizardRuns()
{
    SandboxFixture sandbox;
    QVERIFY(sandbox.isValid());
    static const QRegularExpression done(QStringLiteral("^Main :: idle creation done, (\\d+) of (\\d+) pages made$"));
    QMap<QString, int> madeAt;
    int declared = -1;
    for (const QString &start : {QStringLiteral("new"), QStringLiteral("set up"), QStringLiteral("after a reset")}) {
        if (start == QLatin1String("set up"))
            QVERIFY(markSetUp(sandbox));
        if (start == QLatin1String("after a reset"))
            QVERIFY(QFile::remove(sandbox.path(QStringLiteral("/var/VantrelDB"))));
        const Run run = runProgram(sandbox);
        QVERIFY2(run.qmlWarnings.isEmpty(), qPrintable(run.qmlWarnings.join('\n')));
        for (const QString &line : run.debug) {
            const QRegularExpressionMatch m = done.match(line);
            if (m.hasMatch()) {
                madeAt.insert(start, m.captured(1).toInt());
                declared = m.captured(2).toInt();
            }
        }
        QVERIFY2(madeAt.contains(start), qPrintable(start));
    }
    QCOMPARE(madeAt.value(QStringLiteral("new")), declared);
    QCOMPARE(madeAt.value(QStringLiteral("set up")), declared - 17);
    QCOMPARE(madeAt.value(QStringLiteral("after a reset")), declared);
}

QTEST_GUILESS_MAIN(tst_Program)
#include "tst_program.moc"
