#pragma once

// Moving average over a fixed window of at most 50 values; never allocates.
class MovingAverage
{
public:
    static constexpr int kCapacity = 50;

    MovingAverage();

    // Window length, clamped to 0..50; the write index is kept.
    void setWindow(int window);
    int window() const { return m_window; }

    // Stores x; returns x until the window has filled, then the mean of the last `window` values.
    double push(double x);
    void reset();
    bool isFull() const { return m_full; }

private:
    int m_index;
    int m_window;
    bool m_full;
    double m_values[kCapacity];
};
