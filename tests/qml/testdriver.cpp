/*
 * Gives tests one object that works the application from outside and looks at what it did: it
 * sends clicks, keys and touches to a window, and reads and prepares files, database rows, mounts
 * and a printer line under the sandbox root. Input takes two ways: real X events through the
 * xdotool program, counted as they arrive, or events made in-process with stamps taken from Qt
 * Test's mouse clock. File helpers pass their path through inside(), which answers an empty string
 * for a path out of the root, and they then report failure. Log lines are kept in globals fed by a
 * Qt message handler, which clearDebugLines() puts back in front. Failure comes back as false, -1
 * or an empty value, not as an exception.
 */
#include "testdriver.h"

#include "clock.h"
#include "slavesimharness.h"
#include "../faults/updatesigner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStyleHints>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJSEngine>
#include <QLineF>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <ctime>

namespace {

// Catalogue of a test: the translations of one context, held in memory.
class TestCatalog : public QTranslator
{
public:
    TestCatalog(const QString &context, const QVariantMap &texts, QObject *parent)
        : QTranslator(parent), m_context(context), m_texts(texts) {}

    // A null string tells Qt that this catalogue has no such text, so it asks the next translator
    // and in the end shows the source text. Another context gives one, and so does a source text
    // missing from the map, because an invalid QVariant converts to a null string.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (m_context != QLatin1String(context))
            return QString();
        return m_texts.value(QString::fromUtf8(sourceText)).toString();
    }

    // The base class judges by a loaded file, and there is none here. Without this override
    // installTranslator() would take the catalogue for empty and send no LanguageChange event.
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QString m_context;
    QVariantMap m_texts;
};

// Counts the input events of one type that reach a window.
class InputCounter : public QObject
{
public:
    explicit InputCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

    // Returning false lets the event go on to the window, so counting changes nothing in what is
    // tested.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

namespace {
// Globals, because a Qt message handler is a plain function with no object to write to. Every
// TestDriver of the process therefore shares the same lines.
QStringList g_debugLines;
QStringList g_warningLines;
QtMessageHandler g_previousHandler = nullptr;

// Critical and fatal messages go in neither list. Whatever the type, the message is handed on to
// the handler that was there before, so the test log still gets it.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        g_debugLines.append(message);
    else if (type == QtWarningMsg)
        g_warningLines.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// The test log puts its own handler in place while a test runs: ours goes in front of it again.
void startRecording()
{
    // If ours was still in place, it comes back as the previous handler. Storing it would make
    // recordMessage() call itself without end, so the older handler is kept.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    if (previous != recordMessage)
        g_previousHandler = previous;
}
} // namespace

TestDriver::TestDriver(const QString &sandboxRoot, SlaveSimHarness *simulator, QObject *parent)
    : QObject(parent), m_root(sandboxRoot), m_simulator(simulator)
{
    startRecording();
}

QStringList TestDriver::debugLines() const
{
    return g_debugLines;
}

QStringList TestDriver::warningLines() const
{
    return g_warningLines;
}

// Empties the warnings too, and puts the handler in front again. A test function that wants to
// check log lines calls this first, since the test log may have taken the handler's place after
// the constructor ran.
void TestDriver::clearDebugLines()
{
    g_debugLines.clear();
    g_warningLines.clear();
    startRecording();
}

// Compares whole messages: a line that merely contains the text does not count.
bool TestDriver::logged(const QString &line) const
{
    return g_debugLines.contains(line);
}

// xdotool talks to an X server, so the offscreen platform cannot be clicked this way even where
// the program is installed.
bool TestDriver::canClick() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb")
           && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// Runs one xdotool command and waits until the window has received `releases` events of type
// `release`. False means no window, no X server or xdotool, a failed command, or too few events
// within 20 seconds.
bool TestDriver::xdotool(QObject *window, const QStringList &arguments, QEvent::Type release, int releases)
{
    auto *w = qobject_cast<QWindow *>(window);
    if (!w || !canClick())
        return false;
    QStringList args;
    // The window is made active first, because typed keys go to the active window; --sync waits
    // until it is.
    args << QStringLiteral("windowactivate") << QStringLiteral("--sync") << QString::number(w->winId());
    QProcess::execute(QStringLiteral("xdotool"), args);
    // The X server hands the events on in its own time: done when the window has had them all.
    InputCounter counter(release);
    w->installEventFilter(&counter);
    const int rc = QProcess::execute(QStringLiteral("xdotool"), arguments);
    // QProcess::execute() blocks without running this event loop, so the events are handled in
    // this wait. The filter has to be installed before it.
    const bool delivered = rc == 0 && QTest::qWaitFor([&] { return counter.count >= releases; }, 20000);
    w->removeEventFilter(&counter);
    return delivered;
}

bool TestDriver::click(QObject *window, int x, int y)
{
    return clicks(window, x, y, 1, 0);
}

bool TestDriver::clicks(QObject *window, int x, int y, int count, int delayMs)
{
    auto *w = qobject_cast<QWindow *>(window);
    if (!w || count < 1 || delayMs < 0)
        return false;
    // A click of its own is never the second tap of a double tap (which the window drops on a
    // page the first tap opened): at the spot of the last one, it comes after the window
    // system's double-click interval.
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPoint at(x, y);
    if (m_lastClick.isValid() && w == m_lastClickWindow
        && QLineF(at, m_lastClickAt).length() <= qMax(hints->touchDoubleTapDistance(), 2 * hints->mouseDoubleClickDistance())) {
        // With a double-click interval of 400 ms and the last click 150 ms ago, 400 + 50 - 150
        // leaves 300 ms to wait. After 600 ms the result is negative and the click goes out at
        // once.
        const qint64 left = hints->mouseDoubleClickInterval() + 50 - m_lastClick.elapsed();
        if (left > 0)
            QTest::qWait(int(left));
    }
    m_lastClick.start();
    m_lastClickAt = at;
    m_lastClickWindow = w;
    const bool delivered = xdotool(window,
                                   {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(w->winId()),
                                    QString::number(x), QString::number(y), QStringLiteral("click"),
                                    QStringLiteral("--repeat"), QString::number(count), QStringLiteral("--delay"),
                                    QString::number(delayMs), QStringLiteral("1")},
                                   QEvent::MouseButtonRelease, count);
    // A run takes about (count - 1) * delayMs, so the time noted before it would make the last
    // click look older than it is.
    if (count > 1)
        m_lastClick.start();     // from the last click of the run on
    return delivered;
}

// Every pointer event the tests make is stamped by one clock, Qt Test's own (its mouse clicks
// step it on past a double click after each release): a tap of the driver and one of a test
// function are never taken for a burst by their stamps alone.
static unsigned long eventTime()
{
    return static_cast<unsigned long>(QTest::lastMouseTimestamp);
}

static void setEventTime(unsigned long time)
{
    QTest::lastMouseTimestamp = static_cast<int>(time);
}

// The stamp of the first tap of a burst: past the double-click interval of any earlier event.
static unsigned long freshTapTime()
{
    // With the clock at 1000 and an interval of 400 ms, the first tap is stamped 1401, one past
    // the interval.
    return eventTime() + QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
}

// After the last release of the driver's taps: what comes next is a tap of its own, as after a
// click of Qt Test.
static void endTaps(unsigned long lastRelease)
{
    // A last release at 1411 with an interval of 400 ms moves the clock to 1812. Qt Test's own
    // next click starts from there and so is not joined to these taps.
    setEventTime(lastRelease + QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
}

// The event loop runs on for `ms`, as it does under a finger between two taps.
static void runFor(int ms)
{
    QElapsedTimer gap;
    gap.start();
    // Returns after `ms` of real time, handling events meanwhile. With 0 the loop is not entered
    // and no event is handled.
    while (gap.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool TestDriver::tap(QObject *window, int x, int y)
{
    // One point without toX is a plain press and release at one spot, sent as mouse events.
    return taps(window, {QVariantMap{{QStringLiteral("x"), x}, {QStringLiteral("y"), y}}}, 0, false);
}

bool TestDriver::doubleTap(QObject *window, int x, int y, int gapMs)
{
    return tapTwice(window, QPoint(x, y), gapMs, QPoint(x, y));
}

bool TestDriver::doubleTapSlidingTo(QObject *window, int x, int y, int toX, int toY, int gapMs)
{
    return tapTwice(window, QPoint(x, y), gapMs, QPoint(toX, toY));
}

// Sends the two taps as touch events. The gap must leave both within the double-click interval:
// with 400 ms, a gap of 379 puts the presses at 0 and 389 and the last release at 399, while 380
// is refused.
bool TestDriver::doubleTouch(QObject *window, int x, int y, int gapMs)
{
    if (gapMs < 0 || gapMs + 20 >= QGuiApplication::styleHints()->mouseDoubleClickInterval())
        return false;
    const QVariantMap at{{QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
    return taps(window, {at, at}, gapMs, true);
}

// Sends one event of a single finger, point 0, straight to the window, which has handled it when
// this returns. `at` and `pressedAt` are in window coordinates; the screen positions are worked
// out from them.
void TestDriver::sendTouch(QWindow *window, QEvent::Type type, Qt::TouchPointState state, const QPoint &at,
                           unsigned long time, const QPoint &pressedAt)
{
    QTouchEvent::TouchPoint point(0);
    point.setState(state);
    point.setPos(at);
    point.setScenePos(at);
    point.setScreenPos(window->mapToGlobal(at));
    // The start stays at the press through the moves and the release, so the distance the finger
    // has travelled can be read from each event.
    point.setStartPos(pressedAt);
    point.setStartScenePos(pressedAt);
    point.setStartScreenPos(window->mapToGlobal(pressedAt));
    point.setPressure(state == Qt::TouchPointReleased ? 0 : 1);
    QTouchEvent event(type, m_touchScreen, Qt::NoModifier, state, {point});
    event.setWindow(window);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(window, &event);
}

// Taps or flicks the points in turn. Each is a map with x and y, and with toX and toY as well for
// a flick. If `until` is a function, it is polled before each tap but the first, and 20 seconds
// without a true answer end the run with false. True says that the events were sent, not that the
// page reacted.
bool TestDriver::taps(QObject *window, const QVariantList &points, int gapMs, bool byTouch, const QJSValue &until)
{
    auto *w = qobject_cast<QWindow *>(window);
    if (!w || gapMs < 0 || points.isEmpty())
        return false;
    // Made once and kept for later touches, since registering a device per call would pile them
    // up.
    if (byTouch && !m_touchScreen)
        m_touchScreen = QTest::createTouchDevice(QTouchDevice::TouchScreen);
    unsigned long t = freshTapTime();
    unsigned long released = t;
    for (int i = 0; i < points.size(); ++i) {
        const QVariantMap p = points.at(i).toMap();
        const QPoint at(p.value(QStringLiteral("x")).toInt(), p.value(QStringLiteral("y")).toInt());
        const QPoint to = p.contains(QStringLiteral("toX"))
                              ? QPoint(p.value(QStringLiteral("toX")).toInt(), p.value(QStringLiteral("toY")).toInt())
                              : at;
        if (i > 0) {
            // The gap passes in real time as well as in the stamps, so timers and animations of
            // the page run on between taps.
            runFor(gapMs);
            QJSValue check = until;
            if (check.isCallable() && !QTest::qWaitFor([&] { return check.call().toBool(); }, 20000))
                return false;
            // Stamps count from the last release and move on by at least 1 ms, so they still rise
            // with a gap of 0. Time spent waiting for `until` is not counted in them.
            t = released + qMax(gapMs, 1);
        }
        // The press, the moves of a flick, the release.
        const int steps = to == at ? 0 : 5;
        // A tap has no moves: press at t, release at t + 10. A flick has five, 8 ms apart: from x
        // 0 to 100 the press is at t, the moves reach 20, 40, 60, 80 and 100 at t + 8 to t + 40,
        // and the release follows at t + 48.
        const int step = to == at ? 10 : 8;
        for (int k = 0; k <= steps + 1; ++k) {
            const unsigned long time = t + unsigned(k * step);
            // The release repeats the end point, as k is capped at `steps`. The lower bound of 1
            // avoids a division by zero for a tap, which has no steps.
            const QPoint pos = k == 0 ? at : at + (to - at) * qMin(k, steps) / qMax(steps, 1);
            const bool press = k == 0;
            const bool release = k == steps + 1;
            if (byTouch) {
                sendTouch(w, press ? QEvent::TouchBegin : release ? QEvent::TouchEnd : QEvent::TouchUpdate,
                          press ? Qt::TouchPointPressed : release ? Qt::TouchPointReleased : Qt::TouchPointMoved, pos, time, at);
            } else {
                // The first button argument is what is held after the event, so none on a release;
                // the second is the button that changed, so none on a move.
                qt_handleMouseEvent(w, pos, w->mapToGlobal(pos), release ? Qt::NoButton : Qt::LeftButton,
                                    press || release ? Qt::LeftButton : Qt::NoButton,
                                    press ? QEvent::MouseButtonPress : release ? QEvent::MouseButtonRelease : QEvent::MouseMove,
                                    Qt::NoModifier, int(time));
            }
            released = time;
        }
    }
    endTaps(released);
    return true;
}

// Two mouse taps close enough to count as a double tap; the second may slide before it is
// released. With an interval of 400 ms and a gap of 100, presses stamped 1000 and 1110 lie 110 ms
// apart. Gaps of interval - 20 or more are refused.
bool TestDriver::tapTwice(QObject *window, const QPoint &at, int gapMs, const QPoint &secondRelease)
{
    auto *w = qobject_cast<QWindow *>(window);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (!w || gapMs < 0 || gapMs + 20 >= interval)
        return false;
    const auto send = [w](const QPoint &pos, Qt::MouseButtons state, QEvent::Type type, unsigned long time) {
        qt_handleMouseEvent(w, pos, w->mapToGlobal(pos), state, Qt::LeftButton, type, Qt::NoModifier, int(time));
    };
    unsigned long t = freshTapTime();
    send(at, Qt::LeftButton, QEvent::MouseButtonPress, t);
    send(at, Qt::NoButton, QEvent::MouseButtonRelease, t + 10);
    runFor(gapMs);
    t += 10 + qMax(gapMs, 1);
    send(at, Qt::LeftButton, QEvent::MouseButtonPress, t);
    // The slide goes through the midpoint, so the window sees movement under a held button and not
    // a jump at the release.
    if (secondRelease != at) {
        send((at + secondRelease) / 2, Qt::LeftButton, QEvent::MouseMove, t + 5);
        send(secondRelease, Qt::LeftButton, QEvent::MouseMove, t + 10);
    }
    send(secondRelease, Qt::NoButton, QEvent::MouseButtonRelease, t + 20);
    endTaps(t + 20);
    return true;
}

// Waits for one key release per character: "abc" is done after three.
bool TestDriver::typeText(QObject *window, const QString &text)
{
    return xdotool(window, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text},
                   QEvent::KeyRelease, text.size());
}

bool TestDriver::key(QObject *window, const QString &name)
{
    return xdotool(window, {QStringLiteral("key"), name}, QEvent::KeyRelease, 1);
}

// Saves the window as a PNG and returns its path, or an empty string if there is no Quick window,
// nothing was grabbed or the file could not be saved. Pictures go to the folder in
// VANTREL_TEST_PICTURES if it is set, otherwise to the current one.
QString TestDriver::grab(QObject *window, const QString &name)
{
    auto *w = qobject_cast<QQuickWindow *>(window);
    if (!w)
        return QString();
    const QString folder = qEnvironmentVariableIsSet("VANTREL_TEST_PICTURES")
                               ? QString::fromLocal8Bit(qgetenv("VANTREL_TEST_PICTURES"))
                               : QDir::currentPath();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const QImage image = w->grabWindow();
    return !image.isNull() && image.save(path) ? path : QString();
}

// Takes an ISO date and time, milliseconds allowed. Text that does not parse leaves the clock as
// it was.
bool TestDriver::setClock(const QString &isoLocalTime, bool frozen)
{
    const QDateTime at = QDateTime::fromString(isoLocalTime, Qt::ISODateWithMs);
    if (!at.isValid())
        return false;
    Clock::setFixed(at, frozen);
    return true;
}

QString TestDriver::simulator(const QString &command)
{
    return m_simulator ? m_simulator->control(command) : QString();
}

QString TestDriver::transcript() const
{
    return readFile(QStringLiteral("var/log/slave-sim.transcript"));
}

// Turns a path relative to the sandbox root into a full one, or an empty string if it leaves the
// root. With the root /tmp/box, "var/a" gives /tmp/box/var/a, while "../a" and the absolute
// "/var/a" give nothing.
QString TestDriver::inside(const QString &path) const
{
    const QString full = QDir::cleanPath(QDir(m_root).filePath(path));
    // The added slash keeps a neighbour such as /tmp/box2 from passing as part of /tmp/box. It
    // also means that the root itself is refused.
    return full.startsWith(QDir::cleanPath(m_root) + QLatin1Char('/')) ? full : QString();
}

// Processor time used by all threads of this process, which includes the test itself; compare two
// readings. 2 s and 500000000 ns make 2500.
double TestDriver::cpuMs() const
{
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0)
        return -1;
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// An unset variable gives an invalid value, which QML sees as undefined; one set to nothing gives
// an empty string.
QVariant TestDriver::environment(const QString &name) const
{
    const QByteArray key = name.toLocal8Bit();
    return qEnvironmentVariableIsSet(key.constData()) ? QVariant(qEnvironmentVariable(key.constData())) : QVariant();
}

double TestDriver::residentKb() const
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // From "VmRSS:   1234 kB" the name is cut off, the blanks are trimmed and the first word,
        // 1234, is taken.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return -1;
}

void TestDriver::collectGarbage()
{
    if (QJSEngine *engine = qjsEngine(this))
        engine->collectGarbage();
    // Objects let go with deleteLater() would otherwise live until the event loop gets to them.
    // Sending these events now lets watchedAlive() be asked right after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Adds to the objects watched so far and returns how many of all of them are alive. Values that
// are not objects are skipped, and an object given twice counts twice.
int TestDriver::watch(const QVariantList &objects)
{
    for (const QVariant &v : objects) {
        if (QObject *o = v.value<QObject *>())
            m_watched.append(o);
    }
    return watchedAlive();
}

int TestDriver::watchedAlive() const
{
    int alive = 0;
    // A QPointer does not keep its object alive and turns null when it is deleted, so null entries
    // are the destroyed ones.
    for (const QPointer<QObject> &o : m_watched)
        alive += o.isNull() ? 0 : 1;
    return alive;
}

// A missing file, a refused path and an empty file all give an empty string.
QString TestDriver::readFile(const QString &path) const
{
    const QString full = inside(path);
    QFile f(full);
    return !full.isEmpty() && f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns standard output only after a normal exit with code 0 within 30 seconds; anything else
// gives an empty string.
static QString programOutput(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TestDriver::pdfText(const QString &path) const
{
    const QString full = inside(path);
    // The "-" sends the text to standard output, and -layout keeps columns in their places on the
    // line.
    return full.isEmpty() ? QString() : programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), full, QStringLiteral("-")});
}

int TestDriver::pdfPages(const QString &path) const
{
    const QString full = inside(path);
    const QString info = full.isEmpty() ? QString() : programOutput(QStringLiteral("pdfinfo"), {full});
    // The multiline option lets ^ match at the start of any line, since the page count is not on
    // the first. No match gives 0 pages.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Creates the folders on the way and replaces an existing file. Writing an empty text succeeds
// too.
bool TestDriver::writeFile(const QString &path, const QString &text) const
{
    const QString full = inside(path);
    if (full.isEmpty() || !QDir().mkpath(QFileInfo(full).absolutePath()))
        return false;
    QFile f(full);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

// mkfifo() fails on a name already in use, so a second call for the same path returns false.
bool TestDriver::makeFifo(const QString &path) const
{
    const QString full = inside(path);
    return !full.isEmpty() && QDir().mkpath(QFileInfo(full).absolutePath())
           && mkfifo(QFile::encodeName(full).constData(), 0600) == 0;
}

bool TestDriver::writeSignedFile(const QString &path, const QString &text)
{
    // Made on first use; from then on the update check trusts its key.
    static const Signer signer;
    if (!writeFile(path, text))
        return false;
    // Signs the same UTF-8 bytes that writeFile() stored. The signature lands beside the file:
    // "a.json" gets "a.json.sig".
    const QByteArray signature = signer.sign(text.toUtf8());
    QFile sig(inside(path + QStringLiteral(".sig")));
    return sig.open(QIODevice::WriteOnly) && sig.write(signature) == signature.size();
}

QStringList TestDriver::listFiles(const QString &path) const
{
    const QString full = inside(path);
    if (full.isEmpty())
        return {};
    return QDir(full).entryList(QDir::Files, QDir::Name);
}

TestDriver::~TestDriver()
{
    // The newest mount comes first in the list, so one made inside another goes before it.
    // MNT_DETACH takes a mount out of the tree even while a file on it is still open.
    for (const QString &m : m_mounts)
        ::umount2(QFile::encodeName(m).constData(), MNT_DETACH);
}

QVariantList TestDriver::entries(const QString &path) const
{
    const QString full = inside(path);
    QVariantList out;
    if (full.isEmpty())
        return out;
    // Hidden and System bring in dot files, FIFOs and links whose target is gone, which a plain
    // listing leaves out.
    const QFileInfoList list = QDir(full).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                        QDir::Name);
    // A link is listed with size 0 and its target, because QFileInfo::size() would give the size
    // of the file it points to.
    for (const QFileInfo &e : list)
        out << QVariantMap{{QStringLiteral("name"), e.fileName()}, {QStringLiteral("size"), e.isSymLink() ? 0 : e.size()},
                           {QStringLiteral("link"), e.isSymLink() ? e.symLinkTarget() : QString()}};
    return out;
}

bool TestDriver::makeLink(const QString &path, const QString &target) const
{
    const QString full = inside(path);
    if (full.isEmpty() || !QDir().mkpath(QFileInfo(full).absolutePath()))
        return false;
    // QFile::link() does not replace an existing name, so the old one goes first.
    QFile::remove(full);
    // A relative target is taken from the sandbox root, not from the link's folder. The target
    // need not exist.
    const QString to = target.startsWith(QLatin1Char('/')) ? target : QDir(m_root).filePath(target);
    return QFile::link(to, full);
}

// Mounts a memory file system of limited size, which a test can fill up. The process needs the
// right to mount; without it the reason is logged and false returned.
bool TestDriver::mountSmallStick(const QString &path, int kilobytes)
{
    const QString full = inside(path);
    if (full.isEmpty() || !QDir().mkpath(full))
        return false;
    // 512 kilobytes give "mode=0755,size=512k".
    const QByteArray options = QByteArrayLiteral("mode=0755,size=") + QByteArray::number(kilobytes) + 'k';
    if (::mount("tmpfs", QFile::encodeName(full).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        qWarning().noquote() << "testDriver.mountSmallStick:" << full << strerror(errno);
        return false;
    }
    m_mounts.prepend(full);
    return true;
}

bool TestDriver::fillFile(const QString &path, int bytes) const
{
    const QString full = inside(path);
    QFile f(full);
    if (full.isEmpty() || !QDir().mkpath(QFileInfo(full).absolutePath()) || !f.open(QIODevice::WriteOnly))
        return false;
    // Real zero bytes are written rather than the file merely being resized, so they take up room
    // on a small mount.
    f.write(QByteArray(bytes, '\0'));
    f.close();
    return true;
}

double TestDriver::freeBytes(const QString &path) const
{
    const QString full = inside(path);
    struct statvfs v {};
    if (full.isEmpty() || ::statvfs(QFile::encodeName(full).constData(), &v) != 0)
        return -1;
    // Counts the blocks open to ordinary users. 128 free blocks of 4096 bytes give 524288;
    // multiplying as doubles avoids integer overflow.
    return double(v.f_bavail) * double(v.f_frsize);
}

bool TestDriver::openPrinter(const QString &path)
{
    const QString full = inside(path);
    if (full.isEmpty() || !QDir().mkpath(QFileInfo(full).absolutePath()))
        return false;
    // A line still held from an earlier call is dropped here, so one printer exists at a time.
    m_printer.reset(new PtyLine);
    return m_printer->open(full);
}

QString TestDriver::printerOutput()
{
    // Latin-1 maps each byte to one character, so control bytes of the print-out keep their
    // values.
    return m_printer ? QString::fromLatin1(m_printer->received()) : QString();
}

void TestDriver::closePrinter()
{
    if (!m_printer)
        return;
    m_printer->unlink();
    m_printer->close();
    m_printer.reset();
}

bool TestDriver::removeFile(const QString &path) const
{
    const QString full = inside(path);
    return !full.isEmpty() && QFile::remove(full);
}

// Works on the default database connection, which must be open. The warning logged on failure also
// reaches warningLines() while the handler is in place.
bool TestDriver::sqlExec(const QString &statement)
{
    QSqlQuery q;
    if (!q.exec(statement)) {
        qWarning().noquote() << "testDriver.sqlExec:" << statement << ":" << q.lastError().text();
        return false;
    }
    return true;
}

// Gives a map per row, keyed by column name. Of two columns with one name the later wins, so joins
// need aliases. An empty list means no rows or a failed statement; the logged warning tells them
// apart.
QVariantList TestDriver::sqlRows(const QString &statement)
{
    QVariantList rows;
    QSqlQuery q;
    if (!q.exec(statement)) {
        qWarning().noquote() << "testDriver.sqlRows:" << statement << ":" << q.lastError().text();
        return rows;
    }
    while (q.next()) {
        const QSqlRecord record = q.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        rows.append(row);
    }
    return rows;
}

// Passes the window to the stored connector function; returns false while none is set.
bool TestDriver::connectMainWindow(QObject *window)
{
    if (!window || !m_connector)
        return false;
    m_connector(window);
    return true;
}

void TestDriver::installTestCatalog(const QString &context, const QVariantMap &texts)
{
    // One test catalogue at a time: the old one leaves before the new is installed. Qt asks the
    // latest translator first, so these texts win over those already loaded.
    removeTestCatalog();
    auto *catalog = new TestCatalog(context, texts, this);
    QCoreApplication::installTranslator(catalog);
    m_testCatalog = catalog;
}

void TestDriver::removeTestCatalog()
{
    // The cast is to QTranslator because TestCatalog has no Q_OBJECT of its own. With no catalogue
    // installed it gives null, so calling this again does nothing.
    if (auto *catalog = qobject_cast<QTranslator *>(m_testCatalog)) {
        QCoreApplication::removeTranslator(catalog);
        delete catalog;
    }
    m_testCatalog = nullptr;
}
