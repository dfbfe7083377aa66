#pragma once

#include <QObject>

// The instrument's buzzer on channel 0 of the PWM chip /sys/class/pwm/pwmchip0: single tones of
// a frequency and duration, and short tunes played note by note.
class Beeper : public QObject
{
    Q_OBJECT
public:
    struct Note
    {
        int frequencyHz;
        int durationMs;
    };

    // Exports PWM channel 0.
    explicit Beeper(QObject *parent = nullptr);

    // One tone; a duration of 0 sounds until stopBeeping(). A frequency of 0 or less (or a
    // negative duration) sounds nothing and answers false.
    bool beep(int frequencyHz, int durationMs);
    // A tone of period 239000 ns (about 4184 Hz).
    void beepDefaultTone(int durationMs);

    void playFirstSong();
    void playSecondSong();
    void playNotifyTune();
    void playWarningTune();

    // The period (ns) the PWM gets for a frequency.
    static int periodNs(int frequencyHz);
    static int noteIndex() { return s_noteIndex; }

public slots:
    void stopBeeping();
    void playSong();

signals:
    void beepComplete();

private:
    void startTune(const Note *tune, int count);
    void sound(int periodNs, int dutyNs, int durationMs);
    static bool writeValue(const QString &file, int value);

    const Note *m_tune = nullptr;
    int m_tuneCount = 0;
    static int s_noteIndex;
};
