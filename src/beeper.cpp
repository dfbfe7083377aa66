/*
 * Drives a PWM buzzer through sysfs files and chains table notes into tunes. A timed tone is
 * started by sound() and ended by a single-shot timer on stopBeeping(), which emits
 * beepComplete(). While a tune runs, that signal is connected to playSong(), so the end of one
 * note starts the next. The position in the tune is static and therefore shared between Beeper
 * objects.
 */
#include "beeper.h"

#include "platformroot.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#include <cmath>

namespace {
const QString Chip = QStringLiteral("/sys/class/pwm/pwmchip0");

// While a tune runs, playSong() waits for beepComplete(), so a table entry needs a frequency above
// 0 and a duration of at least 1 ms; otherwise no timer is started and the tune stays at that
// note.
const Beeper::Note FirstSong[] = {{440, 500}, {440, 500}, {440, 500}, {349, 350}, {523, 150},
                                  {440, 500}, {349, 350}, {523, 150}, {440, 650}};
const Beeper::Note SecondSong[] = {{220, 750}, {294, 250}, {391, 750}, {370, 250},
                                   {294, 250}, {247, 250}, {329, 250}, {440, 750}};
const Beeper::Note NotifyTune[] = {{523, 100}, {349, 100}, {294, 100}};
const Beeper::Note WarningTune[] = {{523, 200}, {349, 200}, {523, 200}, {349, 200}, {523, 200}, {349, 200}};

template <typename T, int N>
constexpr int countOf(const T (&)[N])
{
    return N;
}
} // namespace

int Beeper::s_noteIndex = 0;

Beeper::Beeper(QObject *parent)
    : QObject(parent)
{
    // Fails harmlessly when the channel is already exported (the second beeper).
    writeValue(Chip + QStringLiteral("/export"), 0);
}

bool Beeper::writeValue(const QString &file, int value)
{
    // A sysfs write; one retry, as the driver may refuse the first write after an export.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QFile f(PlatformRoot::path(file));
        // write() fills QFile's buffer, so flush() belongs to the test: a value the driver rejects
        // shows up there.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
            && f.write(QByteArray::number(value) + '\n') > 0 && f.flush())
            return true;
    }
    return false;
}

// The frequency must be above 0, which beep() checks first. 440 Hz is about 2272727.3 ns and comes
// out as 2272728, from which beep() takes a duty of 1136364.
int Beeper::periodNs(int frequencyHz)
{
    const float q = 1.0f / float(frequencyHz);
    const float p = q * 1e9f;
    const float s = p + 0.5f;
    return int(std::lround(s));
}

void Beeper::sound(int period, int duty, int durationMs)
{
    writeValue(Chip + QStringLiteral("/pwm0/duty_cycle"), duty);
    writeValue(Chip + QStringLiteral("/pwm0/period"), period);
    writeValue(Chip + QStringLiteral("/pwm0/enable"), 1);
    if (durationMs >= 1)
        QTimer::singleShot(durationMs, this, &Beeper::stopBeeping);
}

bool Beeper::beep(int frequencyHz, int durationMs)
{
    if (frequencyHz <= 0 || durationMs < 0) {
        qWarning() << "Beeper: no tone for" << frequencyHz << "Hz," << durationMs << "ms";
        return false;
    }
    const int period = periodNs(frequencyHz);
    sound(period, period / 2, durationMs);
    return true;
}

void Beeper::beepDefaultTone(int durationMs)
{
    sound(239000, 119500, durationMs);
}

void Beeper::stopBeeping()
{
    writeValue(Chip + QStringLiteral("/pwm0/enable"), 0);
    emit beepComplete();
}

void Beeper::startTune(const Note *tune, int count)
{
    m_tune = tune;
    m_tuneCount = count;
    playSong();
}

void Beeper::playFirstSong()
{
    startTune(FirstSong, countOf(FirstSong));
}

void Beeper::playSecondSong()
{
    startTune(SecondSong, countOf(SecondSong));
}

void Beeper::playNotifyTune()
{
    startTune(NotifyTune, countOf(NotifyTune));
}

void Beeper::playWarningTune()
{
    startTune(WarningTune, countOf(WarningTune));
}

void Beeper::playSong()
{
    if (s_noteIndex == 0)
        connect(this, &Beeper::beepComplete, this, &Beeper::playSong, Qt::UniqueConnection);
    if (m_tune && s_noteIndex < m_tuneCount) {
        const Note note = m_tune[s_noteIndex];
        ++s_noteIndex;
        beep(note.frequencyHz, note.durationMs);
        return;
    }
    // NotifyTune has three notes: the calls at index 0, 1 and 2 start tones, and the call after
    // the last tone finds 3 and ends the tune here.
    disconnect(this, &Beeper::beepComplete, this, &Beeper::playSong);
    s_noteIndex = 0;
}
