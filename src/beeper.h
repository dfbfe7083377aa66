#pragma once

#include <QObject>
#include <QString>

// The instrument's buzzer on channel 0 of the sysfs PWM chip /sys/class/pwm/pwmchip0: single
// tones of a frequency and duration, and short tunes played note by note (each note's end
// starts the next through beepComplete()).
class Beeper : public QObject
{
    Q_OBJECT
public:
    struct Note
    {
        int frequencyHz;
        int durationMs;
    };

    // Exports the PWM channel (a channel exported already is no fault).
    explicit Beeper(QObject *parent = nullptr);

    // One tone; a duration of 0 sounds until stopBeeping(). A frequency of 0 or less is
    // refused. Returns at once.
    void beep(int frequencyHz, int durationMs);
    // The buzzer's own tone (about 4184 Hz), stopped after durationMs.
    void beepDefaultTone(int durationMs);

    void playFirstSong();
    void playSecondSong();
    void playNotifyTune();
    void playWarningTune();

    // Index of the next note, shared by every Beeper; 0 when no tune is under way.
    static int noteIndex() { return s_noteIndex; }
    // Period of a tone in ns as the PWM is given it.
    static int periodNs(int frequencyHz);

    static QString chipFolder();

public slots:
    void stopBeeping();
    void playSong();

signals:
    void beepComplete();

private:
    void startTune(const Note *notes, int count);
    void sound(int periodNs, int dutyNs);
    // Writes one value to a sysfs file, once more when the first write fails.
    static bool writeValue(const QString &file, int value);

    const Note *m_tune = nullptr;
    int m_tuneLength = 0;
    static int s_noteIndex;
};
