// The arithmetic of release 3.0.0: the ion-selective calibration class, which keeps every base
// operation, and the first-derivative debug log of the volumetric curve maths.
#include "ccalibrationise.h"
#include "datastorebase.h"
#include "sandboxfixture.h"
#include "volumetricmath.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>
#include <memory>
#include <typeinfo>

// Runs the calibration operations through the base-class interface on a derived and a plain object
// and compares the two outcomes, then feeds point lists to the derivative log and reads the
// written file back. init builds a new sandbox and cleanup drops it around each test function and
// each data row, so a count of log files starts from nothing each time. The volume that the log
// call returns and the text in the file are checked separately, because either could be wrong
// alone.
static_assert(VANTREL_HAS_ISE_CALIBRATION_CLASS && VANTREL_HAS_FIRST_DERIVATIVE_LOG,
              "built against the libraries of release 3.0.0");

using Points = QVector<QPointF>;

class TestRelease300Maths : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void iseCalibrationKeepsTheBaseOperations();
    void firstDerivativeLog_data();
    void firstDerivativeLog();
    void everyCallStartsTheNextFile();

private:
    QString logFolder() const { return m_sandbox->path(QStringLiteral("/var/Vantrel/log/logFiles/derivativeLogs")); }
    // Sorted by name; a folder that does not exist yet gives an empty list, not an error.
    QStringList logFiles() const
    {
        return QDir(logFolder()).entryList({QStringLiteral("first_derivative*")}, QDir::Files, QDir::Name);
    }

    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TestRelease300Maths::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
}

void TestRelease300Maths::cleanup()
{
    m_sandbox.reset();
}

namespace {
// The starting values are chosen to be noticed: none of the values handed to the operations is
// zero, so an operation that clears its arguments shows up, and slope and buffer start at -1 so
// that an expected 0 must come from the call.
struct Outcome {
    int status = 7;
    int count = 3;
    float slope = -1.0f;
    float buffer = -1.0f;
    float points[5] = {9, 9, 9, 9, 9};
    unsigned char outOfRange = 4;
    float nominal = 6.0f;
    double temperature = 0.0;
    int resolution = 0;
};

// Every calibration operation through the base class's interface, with recognisable inputs.
Outcome runAll(CalibrationBase *c)
{
    Outcome o;
    float a[5] = {9, 9, 9, 9, 9}, b[5] = {9, 9, 9, 9, 9}, d[5] = {9, 9, 9, 9, 9}, e[5] = {9, 9, 9, 9, 9};
    float f[5] = {9, 9, 9, 9, 9}, g[5] = {9, 9, 9, 9, 9};
    // The same status goes through four operations in turn, so its final value speaks for all of
    // them.
    c->CalculateCalibration(o.status);
    c->GetCalibrationPoints(o.count, o.points, a, b, d);
    c->GetCalibrationResults(o.count, o.points, a, b, d, e, f);
    o.slope = c->GetAverageSlope();
    o.buffer = c->RecognizeBuffer(o.status, o.outOfRange, o.nominal, -120.0f);
    c->AddCalibrationPoint(o.status, -120.0f, 4.0f);
    c->EditCalibrationPoint(o.status, 4.0f, 7.0f, 0.0f);
    c->SortCalibrationPoints();
    c->LoadCalibration(a, b, d, 58.0f, e, f, g, 5);
    c->Hook();
    // Read last, so a change of state by any operation above would be seen here.
    o.temperature = c->temperature();
    o.resolution = c->resolutionIndex();
    return o;
}
} // namespace

void TestRelease300Maths::iseCalibrationKeepsTheBaseOperations()
{
    std::unique_ptr<CalibrationBase> ise(new CCalibrationIse);
    CalibrationBase plain;
    QVERIFY(!ise->parent());
    // No meta-object of its own: at run time it is a CalibrationBase, but a class of its own.
    QCOMPARE(ise->metaObject(), &CalibrationBase::staticMetaObject);
    // Since the meta-object is the base's, Qt's own type information cannot tell the two apart;
    // C++ run-time type information has to.
    QVERIFY(dynamic_cast<CCalibrationIse *>(ise.get()));
    QVERIFY(typeid(*ise) != typeid(plain));

    const Outcome viaIse = runAll(ise.get());
    const Outcome viaBase = runAll(&plain);
    QCOMPARE(viaIse.slope, 0.0f);
    QCOMPARE(viaIse.buffer, 0.0f);
    // Nothing handed in is touched, and the object is as it was made.
    QCOMPARE(viaIse.status, 7);
    QCOMPARE(viaIse.count, 3);
    QCOMPARE(int(viaIse.outOfRange), 4);
    QCOMPARE(viaIse.nominal, 6.0f);
    QCOMPARE(viaIse.points[0], 9.0f);
    // Compared with a plain base object and not with fixed numbers, so the base's defaults can
    // change without touching this test.
    QCOMPARE(viaIse.temperature, viaBase.temperature);
    QCOMPARE(viaIse.resolution, viaBase.resolution);
    QCOMPARE(ise->recognitionResult(), plain.recognitionResult());
    QCOMPARE(viaIse.status, viaBase.status);
    QCOMPARE(viaIse.slope, viaBase.slope);
}

void TestRelease300Maths::firstDerivativeLog_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<double>("volume");
    QTest::addColumn<QStringList>("lines");
    // The slopes are 5, 1 and 94. The steep third segment is the last one, so it is neither listed
    // nor considered, and the answer is the middle of the first: (0 + 1) / 2 = 0.5.
    QTest::newRow("last segment left out")
        << Points{{0, 0}, {1, 5}, {2, 6}, {3, 100}} << 0.5
        << QStringList{"0,0,1,0,5,5", "1,1,2,5,6,1", "Max change: 5 @ Vol: 0.5"};
    // The single segment is also the last, so no sample line remains and the result falls back to
    // 0 at 0.
    QTest::newRow("two points") << Points{{0, 0}, {1, 5}} << 0.0 << QStringList{"Max change: 0 @ Vol: 0"};
    QTest::newRow("no points") << Points{} << 0.0 << QStringList{"Max change: 0 @ Vol: 0"};
    // Steepness goes by magnitude while the sign is kept: -7 beats -1, halfway between 1 and 2.
    QTest::newRow("falling curve")
        << Points{{0, 10}, {1, 9}, {2, 2}, {3, 0}} << 1.5
        << QStringList{"0,0,1,10,9,-1", "1,1,2,9,2,-7", "Max change: -7 @ Vol: 1.5"};
    QTest::newRow("equal steepness: the earlier")
        << Points{{0, 0}, {1, 3}, {2, 0}, {3, 0}} << 0.5
        << QStringList{"0,0,1,0,3,3", "1,1,2,3,0,-3", "Max change: 3 @ Vol: 0.5"};
    // A zero volume step is logged as inf but is passed over for the maximum; the next slope is (6
    // - 5) / 0.25 = 4 at 0.125.
    QTest::newRow("equal volumes never steepest")
        << Points{{0, 0}, {0, 5}, {0.25, 6}, {1, 6}} << 0.125
        << QStringList{"0,0,0,0,5,inf", "1,0,0.25,5,6,4", "Max change: 4 @ Vol: 0.125"};
    // The midpoint is 0.67901225, within the 1e-6 allowed on the returned value, while the file
    // shows six significant digits.
    QTest::newRow("six digits")
        << Points{{0.1234567, 1}, {1.2345678, 3}, {2, 2}} << 0.679012
        << QStringList{"0,0.123457,1.23457,1,3,1.8", "Max change: 1.8 @ Vol: 0.679012"};
}

void TestRelease300Maths::firstDerivativeLog()
{
    QFETCH(Points, points);
    QFETCH(double, volume);
    QFETCH(QStringList, lines);
    DataStoreBase store;
    for (const QPointF &p : points)
        store.addPoint(0, p.x(), p.y());
    VolumetricMath maths;
    const double result = maths.writeFirstDerivativeLog(store);
    QVERIFY2(std::fabs(result - volume) < 1e-6, qPrintable(QString::number(result)));

    const QStringList files = logFiles();
    QCOMPARE(files.size(), 1);
    QFile f(logFolder() + QLatin1Char('/') + files.first());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    QStringList written = text.split(QLatin1Char('\n'));
    // The final newline leaves an empty last element after the split.
    written.removeLast();
    QVERIFY2(written.size() >= 2, qPrintable(text));
    QVERIFY2(written.at(0).contains(QLatin1String("Logfile started")), qPrintable(written.at(0)));
    QCOMPARE(written.at(1), QStringLiteral("Sample,X1,X2,Y1,Y2,Slope"));
    QCOMPARE(written.mid(2), lines);
}

void TestRelease300Maths::everyCallStartsTheNextFile()
{
    DataStoreBase store;
    store.addPoint(0, 0, 0);
    VolumetricMath maths;
    // A single point has no segment, yet each call must still leave its own file; overwriting or
    // appending would give fewer than three.
    for (int i = 0; i < 3; ++i)
        maths.writeFirstDerivativeLog(store);
    QCOMPARE(logFiles().size(), 3);
    QVERIFY(logFiles().first().startsWith(QLatin1String("first_derivative")));
}

QTEST_MAIN(TestRelease300Maths)
#include "tst_release_300_maths.moc"
