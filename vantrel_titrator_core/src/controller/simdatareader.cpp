/*
 * Replays recorded volume and value pairs from a numbered series of text files. readRecord() opens
 * the current file when needed and returns one usable record per call; close() moves on to the
 * next number, and exists() returns to the first when that file is missing.
 */
#include "simdatareader.h"

#include "platformroot.h"

#include <QDebug>

#include <cmath>

SimDataReader::SimDataReader()
    : m_folder(PlatformRoot::path(QStringLiteral("/var/Vantrel/log/simdata/")))
    , m_baseName(QStringLiteral("data"))
{
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

QString SimDataReader::fileName() const
{
    // The number is padded to three digits: index 7 gives "data-007.txt".
    return m_folder + m_baseName + QLatin1Char('-') + QStringLiteral("%1").arg(m_fileIndex, 3, 10, QLatin1Char('0'))
        + QStringLiteral(".txt");
}

bool SimDataReader::exists()
{
    if (QFile::exists(fileName()))
        return true;
    m_fileIndex = 1;
    return QFile::exists(fileName());
}

void SimDataReader::open(const QString &fileName)
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(fileName);
    m_line = 0;
    if (m_file.open(QIODevice::ReadOnly | QIODevice::Text))
        m_stream.setDevice(&m_file);
    else
        m_stream.setDevice(nullptr);
}

void SimDataReader::readRecord(double &value, double &volume)
{
    if (!m_file.isOpen())
        open(fileName());
    for (;;) {
        // Also reached when the file could not be opened. Further calls repeat this end record
        // until close().
        if (!m_file.isOpen() || m_stream.atEnd()) {
            // Nothing but headings or refused records up to the end of the file: the end of the replay.
            value = m_lastValue;
            volume = 50000.0;
            return;
        }
        const QStringList fields = m_stream.readLine().split(QLatin1Char(','));
        ++m_line;
        bool ok = false;
        const double first = fields.value(0).trimmed().toDouble(&ok);
        // A heading, or an empty line, has no number in its first field and is skipped without a
        // warning.
        if (!ok)
            continue;
        bool valueOk = false;
        const double v = fields.size() > 1 ? fields.at(1).trimmed().toDouble(&valueOk) : 0.0;
        const char *refusal = !std::isfinite(first) || first < 0.0 ? "the volume is not a number of 0 or more"
                              : !valueOk || !std::isfinite(v)     ? "the value is not a number"
                                                                  : nullptr;
        if (refusal) {
            qWarning().noquote() << "SimDataReader:" << m_file.fileName() << "line" << m_line << "refused:" << refusal;
            continue;
        }
        m_lastValue = v;
        value = v;
        volume = first;
        return;
    }
}

void SimDataReader::close()
{
    m_file.close();
    m_stream.setDevice(nullptr);
    ++m_fileIndex;
}
