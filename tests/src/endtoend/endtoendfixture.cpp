#include "endtoendfixture.h"

#include "clock.h"

bool EndToEndFixture::start(const QStringList &simulatorArguments)
{
    m_sandbox = std::make_unique<SandboxFixture>();
    if (!m_sandbox->isValid())
        return false;
    m_sim = std::make_unique<SlaveSimHarness>(m_sandbox->root());
    if (!m_sim->start(simulatorArguments))
        return false;
    m_startup = std::make_unique<AppStartup>();
    if (!m_startup->openDatabase())
        return false;
    m_startup->createBackEnd();
    return true;
}

EndToEndFixture::~EndToEndFixture()
{
    // The singletons live to the end of the process; only the simulator and the sandbox go.
    if (m_sim)
        m_sim->stop();
}
