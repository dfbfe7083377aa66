#include "beeper.h"

#include "platformroot.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#include <cmath>
#include <iterator>

namespace {
const Beeper::Note FirstSong[] = {{440, 500}, {440, 500}, {440, 500}, {349, 350}, {523, 150},
                                  {440, 500}, {349, 350}, {523, 150}, {440, 650}};
const Beeper::Note SecondSong[] = {{220, 750}, {294, 250}, {391, 750}, {370, 250},
                                   {294, 250}, {247, 250}, {329, 250}, {440, 750}};
const Beeper::Note NotifyTune[] = {{523, 100}, {349, 100}, {294, 100}};
const Beeper::Note WarningTune[] = {{523, 200}, {349, 200}, {523, 200}, {349, 200}, {523, 200}, {349, 200}};

constexpr int DefaultPeriodNs = 239000;
constexpr int DefaultDutyNs = 119500;
} // namespace

int Beeper::s_noteIndex = 0;

Beeper::Beeper(QObject *parent)
    : QObject(parent)
{
    writeValue(chipFolder() + QStringLiteral("/export"), 0);
}

QString Beeper::chipFolder()
{
    return PlatformRoot::path(QStringLiteral("/sys/class/pwm/pwmchip0"));
}

bool Beeper::writeValue(const QString &file, int value)
{
    const QByteArray text = QByteArray::number(value) + '\n';
    for (int attempt = 0; attempt < 2; ++attempt) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size() && f.flush())
            return true;
        if (attempt == 1)
            qDebug() << "BEEPER: cannot write" << value << "to" << file << f.errorString();
    }
    return false;
}

int Beeper::periodNs(int frequencyHz)
{
    const float q = 1.0f / float(frequencyHz);
    const float p = q * 1e9f;
    const float s = p + 0.5f;
    return int(std::lround(s));
}

void Beeper::sound(int periodNs, int dutyNs)
{
    const QString pwm = chipFolder() + QStringLiteral("/pwm0/");
    writeValue(pwm + QStringLiteral("duty_cycle"), dutyNs);
    writeValue(pwm + QStringLiteral("period"), periodNs);
    writeValue(pwm + QStringLiteral("enable"), 1);
}

void Beeper::beep(int frequencyHz, int durationMs)
{
    if (frequencyHz <= 0) {
        qWarning() << "BEEPER: no tone for a frequency of" << frequencyHz << "Hz";
        return;
    }
    const int period = periodNs(frequencyHz);
    sound(period, period / 2);
    if (durationMs >= 1)
        QTimer::singleShot(durationMs, this, &Beeper::stopBeeping);
}

void Beeper::beepDefaultTone(int durationMs)
{
    sound(DefaultPeriodNs, DefaultDutyNs);
    QTimer::singleShot(qMax(0, durationMs), this, &Beeper::stopBeeping);
}

void Beeper::stopBeeping()
{
    writeValue(chipFolder() + QStringLiteral("/pwm0/enable"), 0);
    emit beepComplete();
}

void Beeper::playSong()
{
    if (s_noteIndex == 0)
        connect(this, &Beeper::beepComplete, this, &Beeper::playSong, Qt::UniqueConnection);
    if (m_tune && s_noteIndex < m_tuneLength) {
        const Note note = m_tune[s_noteIndex];
        beep(note.frequencyHz, note.durationMs);
        ++s_noteIndex;
    } else {
        disconnect(this, &Beeper::beepComplete, this, &Beeper::playSong);
        s_noteIndex = 0;
    }
}

void Beeper::startTune(const Note *notes, int count)
{
    m_tune = notes;
    m_tuneLength = count;
    playSong();
}

void Beeper::playFirstSong()
{
    startTune(FirstSong, int(std::size(FirstSong)));
}

void Beeper::playSecondSong()
{
    startTune(SecondSong, int(std::size(SecondSong)));
}

void Beeper::playNotifyTune()
{
    startTune(NotifyTune, int(std::size(NotifyTune)));
}

void Beeper::playWarningTune()
{
    startTune(WarningTune, int(std::size(WarningTune)));
}
