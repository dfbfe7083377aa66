#pragma once

#include <QFile>
#include <QObject>
#include <QString>
#include <QTextStream>

// One stream of text log lines in files under the log root (/var/Vantrel/log/). Each object owns
// one folder, one base name and at most one open file. A new file is started per run, either
// with a cyclic number kept in the folder's index file "nextFileNum.txt" or with a time stamp in
// its name. Every write is flushed at once.
class LogManager : public QObject
{
    Q_OBJECT
public:
    explicit LogManager(QObject *parent = nullptr);
    ~LogManager() override;

    // Result codes of the operations below.
    enum Result { Ok = 0, NotWritten = 2, NotRemoved = 4 };

    int setLogfileBasename(const QString &baseName);
    // Folder under the log root ("logFiles/mkaLogs"); created with its parents, and its index file
    // holding 1 when there is none. 2 when the index file cannot be created.
    int setLogfileDir(const QString &dir);
    // Opens the next file of a cycle of at most maxFiles, "<base>-NNN.txt", replacing an old file
    // of that number, and writes the time-stamped line "Logfile started".
    int newCyclicLogfile(int maxFiles);
    // Opens "<base>_yy-MM-dd-hh-mm-ss.txt" and writes "Logfile started".
    int newTimestampedLogfile();
    // Writes the text unchanged (the caller adds any line end). 2 when no file is open.
    int writeLogLine(const QString &text);
    // Writes "[yy-MM-dd-hh-mm-ss] ", the text and "\n". 2 when no file is open.
    int writeTimestampedLogLine(const QString &text);
    // Copies this object's log files into dir, mirroring the instrument's folder tree under it;
    // an existing target is kept.
    void exportLogs(const QString &dir);
    void closeLogfile();
    // Deletes a file of this folder by its name (no folder part). 0 when removed, 4 when not.
    int removeLogfile(const QString &fileName);

    // The real folder path, ending in "/".
    QString logFolder() const { return m_logFolder; }
    QString baseName() const { return m_baseName; }
    // The real path of the open (or last opened) file; empty before the first.
    QString currentFileName() const { return m_file.fileName(); }
    bool isOpen() const { return m_file.isOpen(); }

private:
    QString nextFileNumber(int maxFiles);
    void openLogfile(const QString &fileName, bool deleteFirst);
    QStringList listLogfiles() const;
    static QString timeStamp();

    QString m_logFolder;
    QString m_baseName;
    QTextStream m_stream;
    QFile m_file;
    QString m_indexFile;
};
