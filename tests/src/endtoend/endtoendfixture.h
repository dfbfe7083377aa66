#pragma once

#include "appstartup.h"
#include "sandboxfixture.h"
#include "slavesimharness.h"

#include <QStringList>
#include <QVector>

#include <memory>

// The back end as the program builds it (database, data manager, slave link, burette, meter and
// titration controllers) in a sandbox root, talking to the simulated slave on a pseudo-terminal.
class EndToEndFixture
{
public:
    // Starts the simulator with these arguments, then the back end.
    bool start(const QStringList &simulatorArguments);
    ~EndToEndFixture();

    // A fast pH method on the titration setup: pH display, one end point, 1.3 mL at most,
    // User Defined doses of 10 to 300 uL with waits of 1 to 3 s, no pre-stir, Fast stirring;
    // the technique text and pre-dose as given. Device mode "Titration", cycle 1.
    void setUpPhMethod(const QString &technique, float preDoseMl);

    // One titration from qmlStartTitration() to the completion, stopped inside it as the main
    // window does.
    struct Run
    {
        bool completed = false;
        qint64 wallMs = 0;
        double cpuMs = 0;            // process CPU time during the run
        int points = 0;              // curve points that reached the pages
        QVector<double> latencyUs;   // slave sample to its curve point on the pages
    };
    Run runTitration(int timeoutMs);

    SandboxFixture &sandbox() { return *m_sandbox; }
    SlaveSimHarness &sim() { return *m_sim; }
    AppStartup &startup() { return *m_startup; }

private:
    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<SlaveSimHarness> m_sim;
    std::unique_ptr<AppStartup> m_startup;
};
