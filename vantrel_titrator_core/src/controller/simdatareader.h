#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

// Reader of recorded titration data: when "/var/Vantrel/log/simdata/data-NNN.txt" exists, a
// titration replays it (one record per step) instead of dosing. A record is a line
// "volume_ul,value[,...]"; lines whose first field is not a number (headings) are skipped. A
// record without a finite value, or with a volume that is not finite or below 0, is refused
// with a warning and skipped.
class SimDataReader
{
public:
    SimDataReader();

    // Whether the file of the current index exists; when not, the index goes back to 1 and the
    // answer is whether data-001 exists.
    bool exists();
    // The next record as (value, volume µL); at the end of the file (or with no file)
    // (last value, 50000).
    void readRecord(double &value, double &volume);
    // Closes the file; the next run replays the next file.
    void close();
    QString fileName() const;
    void open(const QString &fileName);

    int fileIndex() const { return m_fileIndex; }

private:
    QString m_folder;
    QString m_baseName;
    QTextStream m_stream;
    QFile m_file;
    int m_fileIndex = 1;
    int m_line = 0;
    double m_lastValue = 0.0;
};
