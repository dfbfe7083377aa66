// Pictures of the main window on a real X server (run under xvfb-run with the xcb platform):
// the first-run stack and the home stack, checked for the colours and places of their parts.
// The grabs are kept next to the test program as firstrun.png and home.png.

#include "mainwindowfixture.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>
#include <QRect>
#include <QtTest>

#include <functional>

namespace {

bool near(QRgb pixel, const QColor &expected, int tolerance = 6)
{
    const QColor c(pixel);
    return qAbs(c.red() - expected.red()) <= tolerance && qAbs(c.green() - expected.green()) <= tolerance
           && qAbs(c.blue() - expected.blue()) <= tolerance;
}

// How many pixels of `area` are within tolerance of `colour`.
int count(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 6)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    return n;
}

QString describe(const QImage &image, int x, int y)
{
    return QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(QColor(image.pixel(x, y)).name());
}

// The window once it is at rest (two grabs 100 ms apart alike) and, where given, `ready` holds
// for it; the last grab after 60 s otherwise, for the checks to report.
QImage atRest(QQuickWindow *window, const std::function<bool(const QImage &)> &ready)
{
    QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QTest::qWait(100);
        const QImage next = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        const bool done = next == image && (!ready || ready(next));
        image = next;
        if (done || waited.hasExpired(60000))
            return image;
    }
}

} // namespace

class tst_MainWindowScreens : public QObject
{
    Q_OBJECT

private:
    // The main window on a fixture, after `steps`, at rest; kept as `file`.
    QImage grab(bool dataUpdated, const QString &file, const QStringList &steps = QStringList(),
                const std::function<bool(const QImage &)> &ready = nullptr);

private slots:
    void firstRunStack();
    void homeStack();
    void contentPageFrame();
    void popupOverPage();
    void startupScreen();
};

QImage tst_MainWindowScreens::grab(bool dataUpdated, const QString &file, const QStringList &steps,
                                   const std::function<bool(const QImage &)> &ready)
{
    MainWindowFixture f;
    f.fakes.setup.isDataUpdated = dataUpdated;
    if (!f.load())
        return QImage();
    f.window->show();
    if (!QTest::qWaitForWindowExposed(f.window))
        return QImage();
    for (const QString &step : steps)
        f.eval(step);
    const QImage image = atRest(f.window, ready);
    image.save(file);
    if (!MainWindowFixture::warnings().isEmpty())
        qWarning("%s", qPrintable(MainWindowFixture::warnings().join('\n')));
    return image;
}

void tst_MainWindowScreens::firstRunStack()
{
    // "Start Setup", shown 100 ms after the page was made: white text on the dark button.
    const QColor arsenic(QStringLiteral("#344550"));
    const QRect startSetup(170, 372, 300, 64);
    const QImage image = grab(false, QStringLiteral("firstrun.png"), QStringList(), [&](const QImage &i) {
        return count(i, startSetup, arsenic, 6) > 300 * 64 / 2;
    });
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(640, 480));
    // The welcome page covers the whole window, side bar included: its background colour round
    // the start-up picture, drawn at 0.85 of the page and centred.
    const QColor elephant(QStringLiteral("#273740"));
    for (const QPoint &p : {QPoint(2, 2), QPoint(30, 300), QPoint(637, 477), QPoint(610, 100), QPoint(320, 20)})
        QVERIFY2(near(image.pixel(p), elephant), qPrintable(describe(image, p.x(), p.y())));
    // The picture's blue mark in the upper middle.
    const QColor sky(QStringLiteral("#2EA2EC"));
    QVERIFY(count(image, QRect(240, 100, 160, 120), sky, 40) > 500);
    QVERIFY(count(image, startSetup, arsenic, 6) > 300 * 64 / 2);
    QVERIFY(count(image, QRect(250, 390, 140, 28), QColor(Qt::white), 60) > 30);
}

void tst_MainWindowScreens::homeStack()
{
    const QImage image = grab(true, QStringLiteral("home.png"));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(640, 480));
    // The side bar fills x 0 to 89 in its colour, except for its icons.
    const QColor arsenic(QStringLiteral("#344550"));
    for (const QPoint &p : {QPoint(0, 0), QPoint(10, 240), QPoint(89, 5), QPoint(89, 470), QPoint(5, 479)})
        QVERIFY2(near(image.pixel(p), arsenic), qPrintable(describe(image, p.x(), p.y())));
    QVERIFY(count(image, QRect(0, 0, 15, 480), arsenic) == 15 * 480);
    // The selected home icon (blue) stands at the home button's place (x 20, y 84, 50 x 55), the
    // other section icons in their idle colour below it.
    QVERIFY(count(image, QRect(20, 84, 50, 55), QColor(QStringLiteral("#2EA2EC")), 30) > 40);
    QCOMPARE(count(image, QRect(20, 148, 50, 310), QColor(QStringLiteral("#2EA2EC")), 30), 0);
    QVERIFY(count(image, QRect(20, 148, 50, 55), QColor(QStringLiteral("#ccd8d9")), 30) > 40);
    // The indicator notch beside the home button, in the home stack's colour.
    QVERIFY(count(image, QRect(80, 100, 10, 30), QColor(QStringLiteral("#1f2d36")), 4) > 10);
    QCOMPARE(count(image, QRect(80, 140, 10, 330), QColor(QStringLiteral("#1f2d36")), 4), 0);
    // Right of the side bar the home page shows its background picture, placed at the window's
    // origin and clipped to the 550 x 480 page at x 90.
    const QImage background(QStringLiteral(":/assets/Icons_Misc/BG_Home_Glow.png"));
    QVERIFY(!background.isNull());
    for (const QPoint &p : {QPoint(90, 2), QPoint(300, 420), QPoint(639, 0), QPoint(639, 479), QPoint(95, 470)})
        QVERIFY2(near(image.pixel(p), background.pixel(p), 8), qPrintable(describe(image, p.x(), p.y())));
    // With no method stored the home page shows only its large "Start a New Titration" button
    // (page x 94, y 196, 362 x 100).
    const QColor tangaroa(QStringLiteral("#21323D"));
    QVERIFY2(near(image.pixel(QPoint(200, 210)), tangaroa, 8), qPrintable(describe(image, 200, 210)));
}

void tst_MainWindowScreens::contentPageFrame()
{
    // The settings section's first page in its frame: instrument name and clock at the top left,
    // the information icon at the bottom right (26 from the right, 32 from the bottom); the menu's
    // four entries (icons at their left, captions up to x 360) on the page's azure background.
    const QImage image = grab(true, QStringLiteral("settings.png"),
                              {QStringLiteral("titrationStack.visible = false"),
                               QStringLiteral("settingsStack.visible = true"),
                               QStringLiteral("currentStack = settingsStack")});
    QVERIFY(!image.isNull());
    const QColor azure(QStringLiteral("#f6f7f7"));
    const QColor arsenic(QStringLiteral("#344550"));
    const QColor sky(QStringLiteral("#2EA2EC"));
    QVERIFY2(near(image.pixel(300, 440), azure), qPrintable(describe(image, 300, 440)));
    QVERIFY(count(image, QRect(120, 26, 141, 24), arsenic, 40) > 20);   // instrument name
    QVERIFY(count(image, QRect(120, 50, 112, 24), arsenic, 40) > 20);   // clock
    QVERIFY(count(image, QRect(120, 74, 130, 52), arsenic, 40) > 20);   // header text
    QCOMPARE(count(image, QRect(400, 0, 240, 400), arsenic, 40), 0);
    QVERIFY(count(image, QRect(573, 407, 49, 49), sky, 30) > 60);       // information icon
    QCOMPARE(count(image, QRect(200, 130, 360, 270), sky, 30), 0);
    QVERIFY(count(image, QRect(150, 122, 50, 280), sky, 30) > 200);     // the entries' icons
}

void tst_MainWindowScreens::popupOverPage()
{
    // A popup of the popup frame: the dark veil over the whole window, the card of 460 x 334 at
    // (90, 73) with its white title band of 60.
    const QColor veil(QStringLiteral("#1f2d36"));
    const QColor card(QStringLiteral("#f6f6f6"));
    const QImage image = grab(true, QStringLiteral("popup.png"), {QStringLiteral("showPopup(titration10)")},
                              [&](const QImage &i) {
                                  return near(i.pixel(2, 2), veil, 12) && near(i.pixel(320, 300), card);
                              });
    QVERIFY(!image.isNull());
    for (const QPoint &p : {QPoint(2, 2), QPoint(45, 300), QPoint(637, 477), QPoint(600, 40), QPoint(320, 440)})
        QVERIFY2(near(image.pixel(p), veil, 12), qPrintable(describe(image, p.x(), p.y())));
    for (const QPoint &p : {QPoint(100, 140), QPoint(540, 400), QPoint(320, 300)})
        QVERIFY2(near(image.pixel(p), card), qPrintable(describe(image, p.x(), p.y())));
    QVERIFY2(near(image.pixel(400, 100), QColor(Qt::white)), qPrintable(describe(image, 400, 100)));
    QVERIFY2(near(image.pixel(88, 200), veil, 12), qPrintable(describe(image, 88, 200)));
    QVERIFY2(near(image.pixel(552, 200), veil, 12), qPrintable(describe(image, 552, 200)));
    QVERIFY2(near(image.pixel(320, 409), veil, 12), qPrintable(describe(image, 320, 409)));
}

void tst_MainWindowScreens::startupScreen()
{
    // The start-up picture, cropped to 640 x 480 and scaled by 0.85 about its centre: 544 x 408
    // in the middle, with a band of the rectangle's colour, 48 wide left and right, 36 high above
    // and below.
    MainWindowFixture messages;
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/startup.qml")));
    QVERIFY(!engine.rootObjects().isEmpty());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QColor band(QStringLiteral("#273740"));
    const QImage picture(QStringLiteral(":/assets/Icons_Misc/StartUpScreen.png"));
    QVERIFY(!picture.isNull());
    // Full screen, with the picture drawn.
    const QImage image = atRest(window, [&](const QImage &i) {
        return i.width() >= 640 && i.height() >= 480 && near(i.pixel(320, 240), picture.pixel(320, 240), 10);
    });
    image.save(QStringLiteral("startup.png"));
    QVERIFY(image.width() >= 640 && image.height() >= 480);
    for (const QPoint &p : {QPoint(2, 2), QPoint(46, 240), QPoint(594, 240), QPoint(320, 34), QPoint(320, 446), QPoint(637, 477)})
        QVERIFY2(near(image.pixel(p), band, 2), qPrintable(describe(image, p.x(), p.y())));
    // Inside, the picture scaled about the centre: window point p shows picture point
    // 320 + (p - 320) / 0.85 (and likewise for y about 240).
    for (const QPoint &p : {QPoint(320, 240), QPoint(150, 240), QPoint(490, 240), QPoint(320, 120), QPoint(320, 380)}) {
        const QPoint source(qRound(320 + (p.x() - 320) / 0.85), qRound(240 + (p.y() - 240) / 0.85));
        QVERIFY2(near(image.pixel(p), picture.pixel(source), 10), qPrintable(describe(image, p.x(), p.y())));
    }
    QVERIFY2(!near(image.pixel(150, 240), band, 4), qPrintable(describe(image, 150, 240)));
    QVERIFY(MainWindowFixture::warnings().isEmpty());
}

int main(int argc, char *argv[])
{
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    QApplication app(argc, argv);
    tst_MainWindowScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowscreens.moc"
