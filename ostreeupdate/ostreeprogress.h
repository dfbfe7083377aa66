#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The progress shown while an update step runs that tells nothing of its own progress: from 0
// up by 5 every 500 ms, and back to 0 after 95. `show` receives every value shown.
class OstreeProgress : public QObject
{
public:
    explicit OstreeProgress(std::function<void(int)> show, QObject *parent = nullptr);

    // Shows 0 and starts the pulse again from there.
    void start();
    // One pulse: the next value, shown.
    void step();
    // Stops the pulse; the value goes back to 0 without being shown.
    void stop();
    int value() const { return m_value; }

private:
    std::function<void(int)> m_show;
    QTimer m_timer;
    int m_value = 0;
};
