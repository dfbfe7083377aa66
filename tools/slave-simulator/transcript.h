#pragma once

#include <QFile>
#include <QString>

// Evidence of the exchange: one line per received command (RX), sent answer (TX), control
// command (CT) and event (EV), each with the milliseconds since the simulator started.
// Line form: "<ms>\t<kind>\t<text>", control bytes written as escapes (\r, \n, \xNN).
class Transcript
{
public:
    bool open(const QString &path, QString *error);
    void write(qint64 elapsedMs, const QString &kind, const QString &text);

private:
    QFile m_file;
};
