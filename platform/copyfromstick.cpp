#include "copyfromstick.h"

#include "wholefile.h"

#include <QDebug>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {
int &testDeadline()
{
    static int ms = 0;
    return ms;
}

// Numbers the copies of this run, for their temporary names.
std::atomic<unsigned> copiesStarted{0};
} // namespace

// What the copying thread and the object share; the thread keeps it alive as long as it runs,
// past the object when the copy was given up.
struct CopyFromStick::State
{
    std::atomic<bool> stop{false};
    // Set by the thread once it holds nothing of the stick any more.
    std::atomic<bool> ended{false};
    std::mutex lock;
    CopyFromStick *receiver = nullptr; // cleared under the lock when the copy is no longer heard
    Outcome outcome = Failed;          // written by the thread before it calls back
};

CopyFromStick::CopyFromStick(QObject *parent)
    : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this]() {
        qWarning() << "CopyFromStick: the copy did not end within its time; it is given up";
        end(TimedOut);
    });
}

CopyFromStick::~CopyFromStick()
{
    if (m_state) {
        m_state->stop = true;
        const std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->receiver = nullptr;
    }
}

int CopyFromStick::deadlineMs(qint64 bytes)
{
    if (testDeadline() > 0)
        return testDeadline();
    // Ten seconds, and a second for every MiB: a slow stick on a slow board.
    return int(qMin<qint64>(10000 + qMax<qint64>(bytes, 0) / 1024, 3600 * 1000));
}

void CopyFromStick::setDeadlineForTests(int ms)
{
    testDeadline() = ms;
}

bool CopyFromStick::isStillReading() const
{
    return m_givenUp && !m_givenUp->ended;
}

bool CopyFromStick::start(FolderHandle from, const QStringList &names, const QString &to, qint64 bytes)
{
    if (m_state || isStillReading())
        return false;
    m_givenUp.reset();
    auto state = std::make_shared<State>();
    state->receiver = this;
    m_state = state;
    m_deadline.start(deadlineMs(bytes));
    const QString part = QStringLiteral(".copy%1.part").arg(++copiesStarted);
    auto folder = std::make_shared<FolderHandle>(std::move(from));
    std::thread([state, folder, names, to, bytes, part]() mutable {
        Outcome outcome = Copied;
        {
            // Every file opened and judged first: nothing is copied from a set that holds a link,
            // a FIFO, or more than was looked at.
            std::vector<FolderHandle::Entry> files;
            qint64 total = 0;
            for (const QString &name : names) {
                files.push_back(folder->entry(name));
                const FolderHandle::Entry &file = files.back();
                if (file.kind() != FolderHandle::Entry::Regular) {
                    qWarning().noquote() << "CopyFromStick:" << name << "is not a regular file of the stick";
                    outcome = Failed;
                    break;
                }
                total += file.size();
            }
            if (outcome == Copied && total > bytes) {
                qWarning().noquote() << "CopyFromStick: the files hold" << total << "bytes, more than the" << bytes
                                     << "looked at";
                outcome = Failed;
            }
            const FolderHandle target(to);
            if (outcome == Copied && !target.isOpen())
                outcome = Failed;
            for (size_t i = 0; outcome == Copied && i < files.size(); ++i) {
                const QString &name = names.at(int(i));
                if (WholeFile::copy(files[i].descriptor(), files[i].size(), target, name, WholeFile::OwnerOnly,
                                    QLatin1Char('.') + name + part, &state->stop)
                    != WholeFile::NoError)
                    outcome = Failed;
            }
            // The stick's files and folder are closed here.
            folder.reset();
        }
        state->ended = true;
        const std::lock_guard<std::mutex> guard(state->lock);
        state->outcome = outcome;
        if (state->receiver)
            QMetaObject::invokeMethod(state->receiver, "workerDone", Qt::QueuedConnection);
    }).detach();
    return true;
}

void CopyFromStick::workerDone()
{
    if (!m_state)
        return;
    Outcome outcome;
    {
        const std::lock_guard<std::mutex> guard(m_state->lock);
        outcome = m_state->outcome;
    }
    end(outcome);
}

void CopyFromStick::end(Outcome outcome)
{
    if (!m_state)
        return;
    m_deadline.stop();
    m_state->stop = true;
    {
        const std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->receiver = nullptr;
    }
    if (!m_state->ended)
        m_givenUp = m_state;
    m_state.reset();
    emit finished(outcome);
}
