/*
 * Runs LogManager against a private folder tree and a stopped clock and checks what it leaves on
 * disk. The tests set a folder and a base name, open a logfile, then compare return codes, file
 * names, file content and the counter kept in nextFileNum.txt. SandboxFixture turns device paths
 * such as /var/Vantrel/log/ into paths of its own tree, and Clock supplies the one instant seen in
 * names and line stamps. init() sets up both and cleanup() undoes them, so no test sees another's
 * files.
 */
#include "clock.h"
#include "logmanager.h"
#include "platformroot.h"
#include "sandboxfixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

class TestLogManager : public QObject
{
    Q_OBJECT
private:
    // Replaced for each test and null in between, so logPath() works only from init() to
    // cleanup().
    std::unique_ptr<SandboxFixture> m_sandbox;

    QString logPath(const QString &relative) const
    {
        return m_sandbox->path(QStringLiteral("/var/Vantrel/log/") + relative);
    }
    // A file that cannot be opened reads as empty, so a missing file and an empty one compare
    // alike here.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeIndex(const QString &path, const QByteArray &content)
    {
        // Leaving the function closes f, which puts the content on disk before LogManager reads
        // it. Without text mode the bytes land unchanged.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private slots:
    // Qt Test calls this before every test function and every data row, so each row of
    // cyclicNumbering() also starts with an empty counter history.
    void init()
    {
        m_sandbox = std::make_unique<SandboxFixture>();
        QVERIFY(m_sandbox->isValid());
        Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(10, 20, 30)));
    }
    void cleanup()
    {
        // The fixed time is static state of Clock and would otherwise outlive this test.
        Clock::clearFixed();
        m_sandbox.reset();
    }

    void freshFolderStartsAtOne()
    {
        LogManager log;
        log.setLogfileBasename(QStringLiteral("titrationParameters"));
        QCOMPARE(log.setLogfileDir(QStringLiteral("titrations")), 0);
        // Setting the folder is enough to create the index. It holds the number of the next file,
        // not the last: 1 here, and 2 once file 001 is open.
        QCOMPARE(read(logPath(QStringLiteral("titrations/nextFileNum.txt"))), QByteArray("1\n"));
        QCOMPARE(log.newCyclicLogfile(100), 0);
        QCOMPARE(log.currentFileName(), logPath(QStringLiteral("titrations/titrationParameters-001.txt")));
        QCOMPARE(read(logPath(QStringLiteral("titrations/nextFileNum.txt"))), QByteArray("2\n"));
        QCOMPARE(read(log.currentFileName()), QByteArray("[26-12-21-10-20-30] Logfile started\n"));
    }

    // Each row gives the index content found, the file name it must lead to and the index left
    // behind, all with a limit of 100.
    void cyclicNumbering_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("nextIndex");
        QTest::newRow("7") << QByteArray("7\n") << "vlog-007.txt" << QByteArray("8\n");
        QTest::newRow("100") << QByteArray("100\n") << "vlog-100.txt" << QByteArray("101\n");
        // The wrap happens when a number is used, not when it is stored: opening file 100 stores
        // 101, and only the next opening turns 101 into 1 and stores 2.
        QTest::newRow("101 wraps") << QByteArray("101\n") << "vlog-001.txt" << QByteArray("2\n");
        QTest::newRow("0") << QByteArray("0\n") << "vlog-000.txt" << QByteArray("1\n");
        // Text that is no number counts as 0, whereas an empty index counts as 1, like a fresh
        // folder.
        QTest::newRow("text") << QByteArray("abc\n") << "vlog-000.txt" << QByteArray("1\n");
        QTest::newRow("empty") << QByteArray("") << "vlog-001.txt" << QByteArray("2\n");
    }
    void cyclicNumbering()
    {
        QFETCH(QByteArray, index);
        QFETCH(QString, file);
        QFETCH(QByteArray, nextIndex);
        LogManager log;
        QCOMPARE(log.setLogfileDir(QStringLiteral("logFiles/volumetricLogs/")), 0); // no second "/"
        log.setLogfileBasename(QStringLiteral("vlog"));
        QCOMPARE(log.logFolder(), logPath(QStringLiteral("logFiles/volumetricLogs/")));
        // Must follow setLogfileDir(), which creates the folder this file is written to.
        writeIndex(logPath(QStringLiteral("logFiles/volumetricLogs/nextFileNum.txt")), index);
        log.newCyclicLogfile(100);
        QCOMPARE(QFileInfo(log.currentFileName()).fileName(), file);
        QCOMPARE(read(logPath(QStringLiteral("logFiles/volumetricLogs/nextFileNum.txt"))), nextIndex);
    }

    void missingIndexIsRecreated()
    {
        LogManager log;
        log.setLogfileDir(QStringLiteral("logFiles/mkaLogs"));
        log.setLogfileBasename(QStringLiteral("mkalog"));
        // The index vanishes after the folder was set, so newCyclicLogfile() itself has to cope
        // and start again at 1.
        QVERIFY(QFile::remove(logPath(QStringLiteral("logFiles/mkaLogs/nextFileNum.txt"))));
        log.newCyclicLogfile(100);
        QCOMPARE(QFileInfo(log.currentFileName()).fileName(), QStringLiteral("mkalog-001.txt"));
    }

    void existingCyclicFileIsReplaced()
    {
        const QString path = logPath(QStringLiteral("logFiles/temporalLogs/tlog-001.txt"));
        {
            LogManager log;
            log.setLogfileDir(QStringLiteral("logFiles/temporalLogs"));
            log.setLogfileBasename(QStringLiteral("tlog"));
            log.newCyclicLogfile(100);
            log.writeLogLine(QStringLiteral("old content\r\n"));
        }
        // The first manager left 2 in the index; setting it back to 1 makes the second one reach
        // the same name, tlog-001.txt.
        writeIndex(logPath(QStringLiteral("logFiles/temporalLogs/nextFileNum.txt")), "1\n");
        LogManager log;
        log.setLogfileDir(QStringLiteral("logFiles/temporalLogs"));
        log.setLogfileBasename(QStringLiteral("tlog"));
        log.newCyclicLogfile(100);
        QVERIFY(!read(path).contains("old content"));
    }

    void lineFormats()
    {
        LogManager log;
        QCOMPARE(log.writeLogLine(QStringLiteral("x")), 2); // nothing open
        QCOMPARE(log.writeTimestampedLogLine(QStringLiteral("x")), 2);
        log.setLogfileDir(QStringLiteral("logFiles/titrationLogs"));
        log.setLogfileBasename(QStringLiteral("titration"));
        log.newCyclicLogfile(100);
        QCOMPARE(log.writeLogLine(QStringLiteral("raw")), 0);
        // writeLogLine() adds neither stamp nor line end, so two calls join into "raw line\r\n";
        // the timestamped variant adds both, ending in a bare "\n".
        QCOMPARE(log.writeLogLine(QStringLiteral(" line\r\n")), 0);
        QCOMPARE(log.writeTimestampedLogLine(QStringLiteral("stamped")), 0);
        // Flushed at once: readable while the file is still open.
        QCOMPARE(read(log.currentFileName()),
                 QByteArray("[26-12-21-10-20-30] Logfile started\nraw line\r\n[26-12-21-10-20-30] stamped\n"));
        log.closeLogfile();
        QCOMPARE(log.writeLogLine(QStringLiteral("after close")), 2);
    }

    void timestampedFiles()
    {
        LogManager log;
        log.setLogfileDir(QStringLiteral("logFiles/daqDevLogs"));
        log.setLogfileBasename(QStringLiteral("daqDevLog"));
        log.newTimestampedLogfile();
        QCOMPARE(log.currentFileName(), logPath(QStringLiteral("logFiles/daqDevLogs/daqDevLog_26-12-21-10-20-30.txt")));
        log.writeLogLine(QStringLiteral("first\n"));
        log.newTimestampedLogfile(); // the same second: the first file is replaced
        QVERIFY(!read(log.currentFileName()).contains("first"));
    }

    void exportMirrorsTheTree()
    {
        LogManager log;
        log.setLogfileDir(QStringLiteral("logFiles/mkaLogs"));
        log.setLogfileBasename(QStringLiteral("mkalog"));
        log.newCyclicLogfile(100);
        log.writeLogLine(QStringLiteral("row\r\n"));
        // Opens file 002, so that the export meets one file absent from the target and one already
        // there.
        log.newCyclicLogfile(100);
        // Lies in the log folder but does not carry the base name, so the export must leave it
        // out.
        QFile other(logPath(QStringLiteral("logFiles/mkaLogs/unrelated.txt")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        // The export repeats the whole device path below the target, without the sandbox's own
        // prefix.
        const QString target = m_sandbox->path(QStringLiteral("/media/usb/PyxenLine/Logs"));
        const QString mirrored = target + QStringLiteral("/var/Vantrel/log/logFiles/mkaLogs/");
        // An existing target file is kept.
        QDir().mkpath(mirrored);
        QFile kept(mirrored + QStringLiteral("mkalog-002.txt"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        kept.close();

        // Takes the device path, not the sandbox path held in target; the results are then looked
        // up under target.
        log.exportLogs(QStringLiteral("/media/usb/PyxenLine/Logs"));
        QVERIFY(read(mirrored + QStringLiteral("mkalog-001.txt")).contains("row\r\n"));
        QCOMPARE(read(mirrored + QStringLiteral("mkalog-002.txt")), QByteArray("kept"));
        QVERIFY(!QFile::exists(mirrored + QStringLiteral("unrelated.txt")));
    }

    void removeStaysInsideTheFolder()
    {
        LogManager log;
        log.setLogfileDir(QStringLiteral("titrations"));
        log.setLogfileBasename(QStringLiteral("titrationParameters"));
        log.newCyclicLogfile(100);
        log.closeLogfile();
        // Code 4 stands both for a name that leads out of the folder and for a file that is not
        // there.
        QCOMPARE(log.removeLogfile(QStringLiteral("../nextFileNum.txt")), 4);
        QCOMPARE(log.removeLogfile(QStringLiteral("missing.txt")), 4);
        QCOMPARE(log.removeLogfile(QStringLiteral("titrationParameters-001.txt")), 0);
        QVERIFY(!QFile::exists(logPath(QStringLiteral("titrations/titrationParameters-001.txt"))));
    }
};

// No test needs a window system, so a core application is enough. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLogManager)
#include "tst_logmanager.moc"
