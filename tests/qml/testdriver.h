// What a page test needs beyond Qt Quick Test: the pointer and keys of a real X server (driven
// by xdotool) on a window, a picture of the window, the sandbox root, and commands for the
// simulated slave. Given to the test files as the context property "testDriver".
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QJSValue>
#include <QPoint>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "ptyline.h"

#include <functional>
#include <memory>

class QWindow;
class SlaveSimHarness;

class QTouchDevice;

class TestDriver : public QObject
{
    Q_OBJECT
public:
    TestDriver(const QString &sandboxRoot, SlaveSimHarness *simulator, QObject *parent = nullptr);
    ~TestDriver() override;

    // Clicks the point (x, y) of `window` (a QQuickWindow) with the X pointer, a tap of its own
    // (never the second of a double tap); false when no X server or xdotool is there.
    Q_INVOKABLE bool click(QObject *window, int x, int y);
    // Clicks the point (x, y) of `window` `count` times with the X pointer, `delayMs` apart by
    // xdotool's pace (the X server stamps each click as it comes: quick ones are a burst, every
    // second one a double click), the first a click of its own.
    Q_INVOKABLE bool clicks(QObject *window, int x, int y, int count, int delayMs);
    // One tap on the point (x, y) of `window`, as the window system hands it on (any platform).
    Q_INVOKABLE bool tap(QObject *window, int x, int y);
    // A quick double tap on the point (x, y) of `window`, as the window system hands it on (on
    // any platform, X server or none): press and release, `gapMs` of the event loop running on,
    // press and release again, the second press a double click. False for a gap that is not one
    // of a double click (the window system's double-click interval or more).
    Q_INVOKABLE bool doubleTap(QObject *window, int x, int y, int gapMs);
    // The same double tap, its second tap slid off to (toX, toY) and lifted there.
    Q_INVOKABLE bool doubleTapSlidingTo(QObject *window, int x, int y, int toX, int toY, int gapMs);
    // The same double tap by a finger on a touch screen: touch events, which the window turns
    // into presses of the item under the finger itself.
    Q_INVOKABLE bool doubleTouch(QObject *window, int x, int y, int gapMs);
    // Taps one after the other on `points` ({x, y} each) of `window`, by a finger (touch
    // events) or by the mouse: each held 10 ms, then `gapMs` of the event loop running on before
    // the next. Every event carries its own time stamp, as the window system's do: a tap's
    // press comes 10 + `gapMs` ms after the press before by its stamp however long the machine
    // took meanwhile, and the first comes longer than the double-click interval after any
    // earlier pointer event of the tests. With `until` (a function), each gap also lasts until it
    // returns true (at most 20 s): the work of a tap that a slow machine finishes within the gap.
    // A point with `toX` and `toY` is a flick: pressed at (x, y), moved there in five steps 8 ms
    // apart and released 8 ms after the last (its press 48 + `gapMs` ms before the next one).
    Q_INVOKABLE bool taps(QObject *window, const QVariantList &points, int gapMs, bool byTouch,
                          const QJSValue &until = QJSValue());
    // Types `text` into the window that has the keyboard focus.
    Q_INVOKABLE bool typeText(QObject *window, const QString &text);
    // Sends one key by its X name ("Return", "BackSpace", ...).
    Q_INVOKABLE bool key(QObject *window, const QString &name);
    // Saves a picture of `window` as `name`.png in the picture folder (VANTREL_TEST_PICTURES, or
    // the working folder) and gives its path; empty when it could not be saved.
    Q_INVOKABLE QString grab(QObject *window, const QString &name);
    // True when the tests run on an X server (xcb) where clicks reach the windows.
    Q_INVOKABLE bool canClick() const;

    // Puts the application's clock at `isoLocalTime` (ISO 8601 local time), standing still there
    // when `frozen`, else running on from it; false for a time that cannot be read.
    Q_INVOKABLE bool setClock(const QString &isoLocalTime, bool frozen = true);

    // The sandbox root the back end runs in.
    Q_INVOKABLE QString sandboxRoot() const { return m_root; }
    // The value of the environment variable `name`; undefined when it is not set (a setting of
    // a test run by hand, such as a benchmark's length).
    Q_INVOKABLE QVariant environment(const QString &name) const;
    // The processor time this process has used so far, in milliseconds (for the benchmarks).
    Q_INVOKABLE double cpuMs() const;
    // The resident memory of this process, in kB (VmRSS; for the benchmarks).
    Q_INVOKABLE double residentKb() const;
    // A garbage collection of the script engine now, and the deletes it asked for delivered, as
    // the program's event loop delivers them in time.
    Q_INVOKABLE void collectGarbage();
    // Watches `objects` without holding them (a weak pointer each); gives how many objects of
    // every watch since clearWatched() are still alive.
    Q_INVOKABLE int watch(const QVariantList &objects);
    Q_INVOKABLE int watchedAlive() const;
    Q_INVOKABLE void clearWatched() { m_watched.clear(); }
    // A control command for the simulated slave; its reply ("OK ..."), or "" without simulator.
    Q_INVOKABLE QString simulator(const QString &command);
    // The simulator's transcript so far (empty without simulator).
    Q_INVOKABLE QString transcript() const;
    // The text of a file under the sandbox root (`path` relative to it), or "".
    Q_INVOKABLE QString readFile(const QString &path) const;
    // The text of a PDF under the root (poppler's pdftotext, in page layout; pages end in a form
    // feed) and its page count (pdfinfo); empty and 0 when it cannot be read.
    Q_INVOKABLE QString pdfText(const QString &path) const;
    Q_INVOKABLE int pdfPages(const QString &path) const;
    // The debug and info lines written since the last clearDebugLines() (call it first in a test).
    Q_INVOKABLE QStringList debugLines() const;
    // The warnings written since then (Qt's own among them).
    Q_INVOKABLE QStringList warningLines() const;
    Q_INVOKABLE void clearDebugLines();
    // True when one of those lines is exactly `line`.
    Q_INVOKABLE bool logged(const QString &line) const;
    // Writes a file under the sandbox root (folders made); false outside the root.
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text) const;
    // A FIFO under the sandbox root (a stick's partition node is one: "dev/sda1").
    Q_INVOKABLE bool makeFifo(const QString &path) const;
    // Writes the file and "<path>.sig", its signature by a key of this run that the update
    // check then trusts (in place of the built-in key).
    Q_INVOKABLE bool writeSignedFile(const QString &path, const QString &text);
    Q_INVOKABLE bool removeFile(const QString &path) const;
    // The names of the files in a folder under the root, sorted; empty when there is none.
    Q_INVOKABLE QStringList listFiles(const QString &path) const;
    // Every entry of a folder under the root, hidden ones included, sorted: {name, size, link}
    // (link: where a symbolic link points, else ""); empty when there is none.
    Q_INVOKABLE QVariantList entries(const QString &path) const;
    // A symbolic link at `path` under the root to `target` (taken under the root unless absolute).
    Q_INVOKABLE bool makeLink(const QString &path, const QString &target) const;
    // A stick of its own small file system: a tmpfs of `kilobytes` mounted on the folder `path`
    // under the root (as root only), unmounted again when the driver goes; false when no mount
    // can be made there.
    Q_INVOKABLE bool mountSmallStick(const QString &path, int kilobytes);
    // A file of `bytes` zero bytes under the root (it may stop short where the file system is full).
    Q_INVOKABLE bool fillFile(const QString &path, int bytes) const;
    // The bytes free on the file system of a folder under the root (-1 when unknown).
    Q_INVOKABLE double freeBytes(const QString &path) const;
    // A receipt printer: a pseudo-terminal linked at `path` under the root ("dev/ttyPOS");
    // printerOutput() is what reached it since the last call; closePrinter() pulls it.
    Q_INVOKABLE bool openPrinter(const QString &path);
    Q_INVOKABLE QString printerOutput();
    Q_INVOKABLE void closePrinter();

    // A statement on the back end's database (fixtures and read-back): true when it ran.
    Q_INVOKABLE bool sqlExec(const QString &statement);
    // The rows of a query, each a map of column name to value; empty when the query fails.
    Q_INVOKABLE QVariantList sqlRows(const QString &statement);

    // Connects the back end's signals to the functions of a main window the test created, as
    // the program's start-up does for its own window; false when the runner offers no back end.
    Q_INVOKABLE bool connectMainWindow(QObject *window);
    void setMainWindowConnector(std::function<void(QObject *)> connector) { m_connector = std::move(connector); }

    // A message catalogue made by the test: `texts` maps English source texts of the translation
    // context `context` to their translations. It is installed before the language selector's
    // own catalogue, which a following ls.updateLanguage(...) puts in front of it; a text that
    // neither holds stays English. removeTestCatalog() takes it out again.
    Q_INVOKABLE void installTestCatalog(const QString &context, const QVariantMap &texts);
    Q_INVOKABLE void removeTestCatalog();

private:
    // Runs xdotool on `window` and waits until `releases` events of type `release` reached it.
    bool xdotool(QObject *window, const QStringList &arguments, QEvent::Type release, int releases);
    bool tapTwice(QObject *window, const QPoint &at, int gapMs, const QPoint &secondRelease);
    // One touch event of a single finger at `at`, stamped `time`.
    void sendTouch(QWindow *window, QEvent::Type type, Qt::TouchPointState state, const QPoint &at, unsigned long time,
                   const QPoint &pressedAt);
    // The last click's time, spot and window.
    QElapsedTimer m_lastClick;
    QPoint m_lastClickAt;
    QWindow *m_lastClickWindow = nullptr;
    QTouchDevice *m_touchScreen = nullptr;
    // The full path of `path` under the root, or empty when it would leave it.
    QString inside(const QString &path) const;

    QString m_root;
    SlaveSimHarness *m_simulator;
    std::function<void(QObject *)> m_connector;
    std::unique_ptr<PtyLine> m_printer;
    QObject *m_testCatalog = nullptr;
    QStringList m_mounts;
    QList<QPointer<QObject>> m_watched;
};
