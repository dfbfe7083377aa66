#pragma once

#include "appstartup.h"
#include "sandboxfixture.h"
#include "slavesimharness.h"

#include <QStringList>

#include <memory>

// The back end as the program builds it (database, data manager, slave link, burette, meter and
// titration controllers) in a sandbox root, talking to the simulated slave on a pseudo-terminal.
class EndToEndFixture
{
public:
    // Starts the simulator with these arguments, then the back end.
    bool start(const QStringList &simulatorArguments);
    ~EndToEndFixture();

    SandboxFixture &sandbox() { return *m_sandbox; }
    SlaveSimHarness &sim() { return *m_sim; }
    AppStartup &startup() { return *m_startup; }

private:
    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<SlaveSimHarness> m_sim;
    std::unique_ptr<AppStartup> m_startup;
};
