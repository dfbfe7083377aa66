/*
 * Keeps at most one text log file open and flushes after each write. Folder and base name are set
 * first, since both ways of starting a file build its path from them; the cyclic way also takes
 * its number from an index file in the folder. Starting a file closes the one before, and a write
 * with no open file is refused with a code. Listing, export and removal work on the folder,
 * whether or not a file is open.
 */
#include "logmanager.h"

#include "clock.h"
#include "folderhandle.h"
#include "platformroot.h"
#include "wholefile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
QString withSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir.append(QLatin1Char('/'));
    return dir;
}
} // namespace

LogManager::LogManager(QObject *parent)
    : QObject(parent)
    , m_logFolder(withSlash(PlatformRoot::logFolder()))
{
}

LogManager::~LogManager()
{
    // m_file is declared after m_stream and so destroyed first; closing here flushes the stream
    // while its device still exists.
    closeLogfile();
}

int LogManager::setLogfileBasename(const QString &baseName)
{
    m_baseName = baseName;
    return Ok;
}

int LogManager::setLogfileDir(const QString &dir)
{
    // A folder given as an instrument or real path of the log root is kept; a relative one is
    // taken below the root.
    const QString root = withSlash(PlatformRoot::logFolder());
    QString folder = dir;
    // The root ends in a slash for this test, so a folder whose name merely begins like the root
    // is not taken as lying inside it.
    if (!folder.startsWith(root))
        folder = root + folder;
    m_logFolder = withSlash(folder);
    QDir().mkpath(m_logFolder);
    m_indexFile = m_logFolder + QStringLiteral("nextFileNum.txt");
    // An existing index file is left alone, so the numbering goes on across runs.
    if (!QFile::exists(m_indexFile)) {
        QFile index(m_indexFile);
        if (!index.open(QIODevice::ReadWrite))
            return NotWritten;
        index.write("1\n");
    }
    return Ok;
}

QString LogManager::nextFileNumber(int maxFiles)
{
    // The constructor sets a folder but no index path. That folder already begins with the root,
    // so passing it back keeps it and creates the index file.
    if (m_indexFile.isEmpty() || !QFile::exists(m_indexFile))
        setLogfileDir(m_logFolder);

    int n = 1;
    QFile index(m_indexFile);
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Error opening index file";
    } else {
        const QString line = QString::fromUtf8(index.readLine()).trimmed();
        if (line.isEmpty()) {
            qDebug() << "Error index file is empty";
        } else {
            n = line.toInt(); // a line that is no number gives 0
            // The stored number is the one to use now. With maxFiles 100, a stored 100 is used and
            // 101 written; the next call reads 101 and starts again at 1.
            if (n > maxFiles)
                n = 1;
        }
        index.close();
    }

    QFile::remove(m_indexFile);
    QFile fresh(m_indexFile);
    if (fresh.open(QIODevice::ReadWrite))
        fresh.write(QByteArray::number(n + 1) + '\n');
    // Padding to three digits, 7 to 007, makes names sort in number order up to 999.
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

void LogManager::openLogfile(const QString &fileName, bool deleteFirst)
{
    // setFileName() must not be called on an open file, so the previous one is closed first.
    closeLogfile();
    m_file.setFileName(fileName);
    if (deleteFirst && QFile::exists(fileName))
        QFile::remove(fileName);
    // Append mode would add to an existing file of that name, hence the removal above for a fresh
    // start.
    m_file.open(QIODevice::ReadWrite | QIODevice::Append);
    m_stream.setDevice(&m_file);
}

int LogManager::newCyclicLogfile(int maxFiles)
{
    qDebug() << "Create new cyclic logfile in: " << m_logFolder;
    const QString number = nextFileNumber(maxFiles);
    const QString name = m_logFolder + m_baseName + QLatin1Char('-') + number + QStringLiteral(".txt");
    openLogfile(name, true);
    writeTimestampedLogLine(QStringLiteral("Logfile started"));
    qDebug() << name;
    return Ok;
}

int LogManager::newTimestampedLogfile()
{
    QDir().mkpath(m_logFolder);
    const QString name = m_logFolder + m_baseName + QLatin1Char('_') + timeStamp() + QStringLiteral(".txt");
    openLogfile(name, true);
    writeTimestampedLogLine(QStringLiteral("Logfile started"));
    qDebug() << name;
    return Ok;
}

int LogManager::writeLogLine(const QString &text)
{
    if (!m_file.isOpen())
        return NotWritten;
    m_stream << text;
    m_stream.flush();
    return Ok;
}

int LogManager::writeTimestampedLogLine(const QString &text)
{
    if (!m_file.isOpen())
        return NotWritten;
    m_stream << QLatin1Char('[') << timeStamp() << QStringLiteral("] ") << text << QLatin1Char('\n');
    m_stream.flush();
    return Ok;
}

QStringList LogManager::listLogfiles() const
{
    QStringList names;
    const QStringList entries = QDir(m_logFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &name : entries) {
        // An empty base name would match every file, so it lists none. The match is by prefix:
        // "tlog" also takes in "tlog2-001.txt".
        if (!m_baseName.isEmpty() && name.startsWith(m_baseName, Qt::CaseSensitive))
            names.append(name);
    }
    return names;
}

void LogManager::exportLogs(const QString &dir)
{
    const QString target = withSlash(PlatformRoot::path(dir));
    qDebug() << "Exporting logfiles to: " << target;
    // The instrument's folder tree is repeated under the target.
    QString mirrored = PlatformRoot::instrumentPath(m_logFolder);
    // The target already ends in a slash, so leading ones are dropped: "/x/" and "/a/b/" give
    // "/x/a/b/".
    while (mirrored.startsWith(QLatin1Char('/')))
        mirrored.remove(0, 1);
    const QString targetFolder = target + mirrored;
    // Made folder by folder inside folders judged to be on the stick when the target is there.
    if (!FolderHandle::makePath(targetFolder)) {
        qWarning().noquote() << "LogManager: no folder" << targetFolder;
        return;
    }
    const QStringList names = listLogfiles();
    for (const QString &name : names) {
        // An existing target is kept; each copy lands whole or not at all.
        if (QFileInfo::exists(targetFolder + name))
            continue;
        if (WholeFile::copy(m_logFolder + name, targetFolder + name) != WholeFile::NoError)
            qWarning().noquote() << "LogManager: could not export" << name;
    }
}

void LogManager::closeLogfile()
{
    if (m_file.isOpen()) {
        m_stream.flush();
        m_file.close();
    }
}

int LogManager::removeLogfile(const QString &fileName)
{
    // Only a plain file name of this folder: no folder part may lead elsewhere.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String("..")
        || fileName == QLatin1String("."))
        return NotRemoved;
    return QFile::remove(m_logFolder + fileName) ? Ok : NotRemoved;
}

QString LogManager::timeStamp()
{
    return Clock::now().toString(QStringLiteral("yy-MM-dd-hh-mm-ss"));
}
