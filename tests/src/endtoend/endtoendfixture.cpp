#include "endtoendfixture.h"

#include "clock.h"
#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "mspcontroller.h"
#include "phmethod.h"
#include "titrantsetupmodel.h"
#include "titrationcontrollerbase.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <ctime>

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

void EndToEndFixture::setUpPhMethod(const QString &technique, float preDoseMl)
{
    DataManagerBase *dm = m_startup->dataManager();
    ::setUpPhMethod(dm, {technique, 1.3f, preDoseMl, 1, 3});
    dm->titrationModel()->setCycleno(1); // the run page numbers the cycle it starts
}

static double processCpuMs()
{
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

EndToEndFixture::Run EndToEndFixture::runTitration(int timeoutMs)
{
    Run run;
    TitrationControllerBase *tc = m_startup->titrationController();
    QEventLoop loop;
    QElapsedTimer sampleClock;
    // Connected before the run connects its own receiver, so the time is taken as the sample
    // arrives and read when its curve point has reached the pages.
    qint64 sampleAt = -1;
    const auto onSample = QObject::connect(mspController::mspcPtr(), &mspController::mspNewDataSignal, tc,
                                           [&] { sampleAt = sampleClock.nsecsElapsed(); }, Qt::DirectConnection);
    const auto onPoint = QObject::connect(tc, &TitrationControllerBase::newPoint, tc, [&] {
        ++run.points;
        if (sampleAt >= 0)
            run.latencyUs.append(double(sampleClock.nsecsElapsed() - sampleAt) / 1000.0);
    });
    const auto onDone = QObject::connect(tc, &TitrationController::titrationCompletedSignal, tc, [&] {
        run.completed = true;
        tc->qmlStopTitration();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    sampleClock.start();
    const double cpuStart = processCpuMs();
    tc->qmlStartTitration();
    loop.exec();
    run.cpuMs = processCpuMs() - cpuStart;
    run.wallMs = sampleClock.elapsed();
    QObject::disconnect(onSample);
    QObject::disconnect(onPoint);
    QObject::disconnect(onDone);
    return run;
}
