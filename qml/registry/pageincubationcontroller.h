#pragma once

#include <QObject>
#include <QQmlIncubationController>

// Drives the engine's asynchronous object creation (the pages made in idle time, and any
// asynchronous Loader) in slices of at most `budgetMs` each, one slice a turn of the event loop,
// so that taps and frames come between them.
class PageIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT
public:
    explicit PageIncubationController(QObject *parent = nullptr);

    int budgetMs() const { return m_budgetMs; }
    void setBudgetMs(int ms);
    // True while a slice runs: whatever is asked for then is asked for by what is being made.
    bool inSlice() const { return m_inSlice; }

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void schedule();
    void slice();

    int m_budgetMs = 4;
    bool m_inSlice = false;
    bool m_scheduled = false;
};
