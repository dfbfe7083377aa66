// Stored reports written out: the titration PDF (checked with poppler), the summary and raw
// data CSV files moved to a simulated stick, receipts on a pty, and the controller's selections,
// failure states and unsafe inputs.
#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "databaseconnection.h"
#include "vantrel_release.h"
#include "datamanagerbase.h"
#include "pausewatch.h"
#include "printer.h"
#include "reportfixture.h"
#include "ptyline.h"
#include "reportcontroller.h"
#include "reportgenerator.h"
#include "reportmodel.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "stickmount.h"
#include "usb.h"
#include "usbdisk.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>
#include <memory>

using namespace ReportFixture;

namespace {

// Builds a stored calibration text: a compact JSON array of rows, each holding label, 70, y,
// value, 330, y and gap. The electrode row becomes ["Electrode",70,180,"pH, combined",330,180,0].
// Rows with gap 1 are the ones followed by blank lines in the receipt expected below, and the
// comma in "pH, combined" comes out there as ";".
QString calibrationString()
{
    QJsonArray rows;
    auto add = [&rows](const QString &l, const QString &v, int y, int gap) {
        rows.append(QJsonArray{l, 70, y, v, 330, y, gap});
    };
    add("Calibration Report", "", 150, 1);
    add("Electrode", "pH, combined", 180, 0);
    add("Calibration Time", "02/06/2024 | 08:00", 192, 0);
    add("Avg. Slope", "98.7 %", 205, 1);
    add("Operator", "_______________", 600, 0);
    add("Signature", "_______________", 640, 0);
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}
} // namespace

// The tests share one pattern: store records through m_model, plug in a stick or attach a printer
// as needed, start an export on m_rc, then compare the popup signals turned to text by states()
// and look at the files or bytes that came out. The controller, the USB objects and the printer
// are shared by the whole run, so a test that attaches the printer also detaches it, and init()
// resets stick, records and folders.
class TstReportController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void titrationPdfOnTheStick();
    void sixCyclesFiveCurves();
    void csvAndRawDataOnTheStick();
    void calibrationReceiptOnThePrinter();
    void printerNotReadyFailsThePrint();
    void printerThatHoldsBack_data();
    void printerThatHoldsBack();
    void writerFailures_data();
    void writerFailures();
    void noStickNoMove();
    void valuesCannotAddColumns();
    void rawData_data();
    void rawData();
    void exportInputSelections_data();
    void exportInputSelections();
    void lastSaveOfACalibrationIsWrittenLast();
    void methodReport();
    void methodReportValuesRoundingToZero_data();
    void methodReportValuesRoundingToZero();
    void screenshot();
    void formats();
    void drawingSlots();

private:
    void plugIn();
    void pullOut();
    // Reads the simulated stick's own folder, not the mount point /media/usb, so files can be
    // checked whether or not the stick is mounted at that moment.
    QString stick(const QString &rel) const { return m_sandbox->root() + "/sticks/stick/PyxenLine/" + rel; }
    // Where the writers put a report first; a finished export moves it from here to the stick, and
    // without a stick it stays.
    QString local(const QString &rel) const { return m_sandbox->path("/var/Vantrel/PyxenLine/" + rel); }
    void storeTitration(int id, const QDateTime &at, int cycles = 2);
    void storeCalibration(int id, const QDateTime &at, const QString &reportString);
    // The receipt printer on `pty`, ready, its start sequence read; null when it did not open.
    Printer *attachPrinter(PtyLine &pty);
    QStringList states(const QSignalSpy &show, const QSignalSpy &dismiss) const;

    std::unique_ptr<SandboxFixture> m_sandbox;
    // Borrowed from the data manager, which hands it out; never deleted here.
    ReportController *m_rc = nullptr;
    std::unique_ptr<ReportModel> m_model;
};

void TstReportController::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    DataManagerBase::dmPtr();
    ResourceManager::rmPtr();
    m_rc = DataManagerBase::dmPtr()->reportController();
    QVERIFY(m_rc);
    // The receipt and the page heading are compared with this text later; an empty one would make
    // the search for it on the PDF page succeed on anything.
    QVERIFY(!m_rc->titratorModelString().isEmpty());
    m_model = std::make_unique<ReportModel>();
    QSqlQuery q;
    // 12345 is the serial number that starts the expected file names, as in
    // 12345_20240314_0905_007_T.pdf. The timestamp lies far ahead, so the row is later than one
    // stamped with the present time.
    QVERIFY(q.exec("INSERT INTO systemInfo (mfgSerialNum, timestamp) VALUES ('12345', '2099-01-01T00:00:00.000')"));
}

// Qt Test calls this before each test function and again before each data row. The stick is pulled
// out before its folder is deleted, so nothing is removed under a device that still seems present.
// A QSqlQuery built from a text runs it at once, so the DELETE needs no exec().
void TstReportController::init()
{
    pullOut();
    QSqlQuery("DELETE FROM reportSetupTable");
    QDir(local("")).removeRecursively();
    QDir(m_sandbox->root() + "/sticks").removeRecursively();
    // The printing tests set this to false on the shared controller; true makes a "CSV" export
    // write files again.
    m_rc->setIsCSV(true);
}

void TstReportController::cleanupTestCase()
{
    // The sandbox is a member and is destroyed with the test object, so the database is closed
    // while its surroundings still exist.
    DatabaseConnection::close();
}

// A stick is a folder for its contents plus a FIFO standing as the device node /dev/sda1. mkfifo()
// fails when the name exists, so a second call needs pullOut() in between. Unlike pullOut(), this
// reports no device change; the export has to find the node itself.
void TstReportController::plugIn()
{
    QVERIFY(QDir().mkpath(m_sandbox->root() + "/sticks/stick"));
    QCOMPARE(mkfifo(QFile::encodeName(m_sandbox->path("/dev/sda1")).constData(), 0600), 0);
}

// The node is removed first, so the reported device change finds it gone; only then is the disk's
// state reset. Without a stick the removal merely returns false, which lets init() call this every
// time.
void TstReportController::pullOut()
{
    QFile::remove(m_sandbox->path("/dev/sda1"));
    ResourceManager::rmPtr()->usb->usbDevChanged();
    ResourceManager::rmPtr()->usbDisk->resetState();
}

// Fills the model and calls setReportValues() last, because that call stores the record from what
// was set before it; the row can then be reached by its titrationId. The number of cycles shapes
// the report and graph texts only: pictures are set for cycles 1 and 2 whatever it is.
void TstReportController::storeTitration(int id, const QDateTime &at, int cycles)
{
    m_model->setReportString(titrationReportString(cycles));
    m_model->setGraphString(graphString(cycles));
    m_model->setCycleImage1(curvePng(Qt::red));
    m_model->setCycleImage2(curvePng(Qt::blue));
    // The three setters are called through member pointers. "0" is not a picture, so the stored
    // titration has two curves.
    for (auto setter : {&ReportModel::setCycleImage3, &ReportModel::setCycleImage4, &ReportModel::setCycleImage5})
        (m_model.get()->*setter)("0");
    m_model->setReportValues(id, "Titration", at);
}

void TstReportController::storeCalibration(int id, const QDateTime &at, const QString &reportString)
{
    m_model->setReportString(reportString);
    m_model->setReportValues(id, "Calibration", at);
}

// Uses the resource manager's printer, the one the controller prints through, and not a new one.
// The wait runs the event loop, which the delayed opening of the port needs. The start sequence is
// read and dropped so that what a test reads next begins with its receipt. The caller must detach
// the printer when done.
Printer *TstReportController::attachPrinter(PtyLine &pty)
{
    if (!pty.open(m_sandbox->path("/dev/ttyPOS")))
        return nullptr;
    Printer *printer = ResourceManager::rmPtr()->printer;
    printer->printerAttached();
    if (!QTest::qWaitFor([printer] { return printer->isReady(); }, 20000))
        return nullptr;
    pty.receivedUntil(QByteArray("\x1b\x21\x01", 3));
    return printer;
}

// Turns the recorded signals into texts that one QCOMPARE can check. A show signal gives its
// state, "recordFound" adds the count in brackets, and a third argument that is not empty follows
// a colon: "recordFound(1)", "fileNotCreated:12345_20240314_0905_007_T.pdf". Show signals come
// first and dismissals after them, so the order between the two kinds is not kept.
QStringList TstReportController::states(const QSignalSpy &show, const QSignalSpy &dismiss) const
{
    QStringList out;
    for (const QList<QVariant> &s : show)
        out << s[0].toString() + (s[0].toString() == "recordFound" ? "(" + s[1].toString() + ")" : QString())
                + (s[2].toString().isEmpty() ? QString() : ":" + s[2].toString());
    for (const QList<QVariant> &s : dismiss)
        out << s[0].toString();
    return out;
}

void TstReportController::titrationPdfOnTheStick()
{
    storeTitration(7, QDateTime(QDate(2024, 3, 14), QTime(9, 5)));
    plugIn();
    // Both spies must exist before the export starts: "recordFound" is sent while
    // exportReportFromSummary() is still running.
    QSignalSpy show(m_rc, &ReportController::showPopupMultiInput);
    QSignalSpy dismiss(m_rc, &ReportController::dismissPopup);
    m_rc->exportReportFromSummary(7, "Report", "Long", "Titration Log");
    QTRY_COMPARE_WITH_TIMEOUT(states(show, dismiss), QStringList({"recordFound(1)", "exportCompleted"}), 20000);
    // Serial number, date, time and the id filled up to three digits: 14 March 2024, 09:05 and id
    // 7 give 20240314_0905_007.
    const QString pdf = stick("TitrationReport/12345_20240314_0905_007_T.pdf");
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    QVERIFY(QDir(local("TitrationReport")).entryList(QDir::Files).isEmpty());   // moved, not copied

    const QString info = run("pdfinfo", {pdf});
    // A4 is about 595.28 x 841.89 points; the pattern allows for either way of rounding.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+59[45](\\.\\d+)? x 84[12]")), qPrintable(info));
    // When the pattern finds nothing the captured text is empty and toInt() gives 0, so the next
    // check fails as it should.
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    QVERIFY(pages >= 2);
    const QString page1 = run("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"});
    QVERIFY(page1.contains("Report: Titration Results"));
    QVERIFY(page1.contains("Analysis Results:"));
    QVERIFY(page1.contains("Method Name"));
    // Both cycles fit on page 1, whole; the summary runs on onto page 2.
    QCOMPARE(page1.count("Cycle Number"), 2);
    QCOMPARE(page1.count("Equivalence Point Volume"), 2);
    QVERIFY(page1.contains("Result Summary"));
    const QString page2 = run("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    QVERIFY(!page2.contains("Cycle Number"));
    QVERIFY(page2.contains("Temperature"));
    // The logo on every page and both curves.
    const QString images = run("pdfimages", {"-list", pdf});
    // pdfimages prints two heading lines before the pictures, hence the 2 taken off. With two
    // pages, six lines leave four pictures: two logos and two curves.
    const int imageCount = images.split('\n', Qt::SkipEmptyParts).size() - 2;
    QVERIFY2(imageCount >= pages + 2, qPrintable(images));
    QDir().mkpath(QString(VANTREL_TEST_OUTPUT));
    // QFile::copy() does not overwrite, so the copy of an earlier run has to go first.
    QFile::remove(QString(VANTREL_TEST_OUTPUT) + "/titration.pdf");
    QFile::copy(pdf, QString(VANTREL_TEST_OUTPUT) + "/titration.pdf");
}

// Curves go with cycles 1 to 5; a sixth cycle has none (it does not take the fifth's place).
void TstReportController::sixCyclesFiveCurves()
{
    storeTitration(9, QDateTime(QDate(2024, 3, 14), QTime(9, 5)), 6);
    const QColor colours[3] = {Qt::darkGreen, Qt::magenta, Qt::darkCyan};
    QSqlQuery q;
    for (int i = 0; i < 3; ++i) {
        // storeTitration() has set pictures 1 and 2; this fills cycleImage3 to cycleImage5. A
        // column name cannot be a bound value, so it is put into the text, while the picture
        // itself is bound.
        q.prepare(QString("UPDATE reportSetupTable SET cycleImage%1 = :png WHERE titrationId = 9").arg(i + 3));
        q.bindValue(":png", curvePng(colours[i]));
        QVERIFY(q.exec());
    }
    QSignalSpy show(m_rc, &ReportController::showPopupMultiInput);
    QSignalSpy dismiss(m_rc, &ReportController::dismissPopup);
    m_rc->exportReportFromSummary(9, "Report", "Long", "Titration Log");
    // No stick: the report stays here, and the export ends saying so.
    QTRY_COMPARE_WITH_TIMEOUT(states(show, dismiss), QStringList({"recordFound(1)", "usbNotReady"}), 20000);
    const QString pdf = local("TitrationReport/12345_20240314_0905_009_T.pdf");
    QVERIFY(QFile::exists(pdf));
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", {pdf})).captured(1).toInt();
    const int images = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size() - 2;
    // An exact count: if the sixth cycle repeated a curve, or took one from the fifth, the sum
    // would no longer be pages + 5 or the picture would be seen twice in the kept copy.
    QCOMPARE(images, pages + 5);        // a logo per page and five curves
    QVERIFY(run("pdftotext", {pdf, "-"}).contains("Cycle Number"));
    QFile::remove(QString(VANTREL_TEST_OUTPUT) + "/sixcycles.pdf");
    QFile::copy(pdf, QString(VANTREL_TEST_OUTPUT) + "/sixcycles.pdf");
}

void TstReportController::csvAndRawDataOnTheStick()
{
    storeTitration(7, QDateTime(QDate(2024, 3, 14), QTime(9, 5)));
    plugIn();
    QSignalSpy show(m_rc, &ReportController::showPopupMultiInput);
    QSignalSpy dismiss(m_rc, &ReportController::dismissPopup);
    m_rc->exportReportFromSummary(7, "CSV", "Long", "Titration Log");
    QTRY_COMPARE_WITH_TIMEOUT(states(show, dismiss), QStringList({"recordFound(1)", "exportCompleted"}), 20000);
    QFile sum(stick("TitrationReport/12345_20240314_0905_007_Tsum.csv"));
    QVERIFY(sum.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sum.readAll());
    // Labels are filled up to 16 characters before the comma: "Method" gets ten blanks, "Temp"
    // below gets twelve. A value without a unit keeps the blank that would stand before it.
    QVERIFY(text.startsWith("Titration Report\n\n\nMethod          , Acid; Test One \n"));
    QVERIFY(text.contains("\n\n\nAnalysis Results\n\nCycle No        , 1 \n"));
    QVERIFY(text.contains("Temp            , 25.0 °C\n"));
    QFile data1(stick("TitrationReport/12345_20240314_0905_007_Tdata1.csv"));
    QVERIFY(data1.open(QIODevice::ReadOnly));
    // Rows count from 001 with three digits, volumes have three decimals and pH values two; the
    // second cycle goes to a file of its own, Tdata2.
    QVERIFY(data1.readAll().startsWith("Row Data #,Volume (mL),E(pH)\n001,0.000,3.00\n002,0.250,3.15\n"));
    QVERIFY(QFile::exists(stick("TitrationReport/12345_20240314_0905_007_Tdata2.csv")));

    // The short form leaves out rows whose short-report number is 0.
    show.clear();
    dismiss.clear();
    m_rc->exportReportFromSummary(7, "CSV", "short", "Titration Log");
    QTRY_COMPARE_WITH_TIMEOUT(states(show, dismiss), QStringList({"recordFound(1)", "exportCompleted"}), 20000);
    QVERIFY(sum.seek(0));
    // The second export put a new file under the same name. A fresh QFile opens what is there now,
    // while `sum` may still hold the file it replaced.
    QFile again(sum.fileName());
    QVERIFY(again.open(QIODevice::ReadOnly));
    const QString shortText = QString::fromUtf8(again.readAll());
    QVERIFY(!shortText.contains("Temp"));
    QVERIFY(shortText.contains("EP Vol          , 4.211 mL"));
}

void TstReportController::calibrationReceiptOnThePrinter()
{
    storeCalibration(4, QDateTime(QDate(2024, 6, 2), QTime(8, 0)), calibrationString());
    PtyLine pty;
    Printer *printer = attachPrinter(pty);
    QVERIFY(printer);
    // With the CSV flag off, the same "CSV" export goes to the printer instead of a file.
    m_rc->setIsCSV(false);
    QSignalSpy show(m_rc, &ReportController::showPopupMultiInput);
    QSignalSpy dismiss(m_rc, &ReportController::dismissPopup);
    m_rc->exportReportFromSummary(4, "CSV", "Long", "Calibration Log");
    QTRY_COMPARE_WITH_TIMEOUT(states(show, dismiss), QStringList({"recordFound(1)", "printCompleted"}), 20000);
    QByteArray receipt = pty.receivedUntil(QByteArray("\x1b\x64\x09", 3));
    // attachPrinter() has normally read this sequence already; one that still arrives ahead of the
    // receipt must not upset the exact comparison.
    if (receipt.startsWith(QByteArray("\x1b\x21\x01", 3)))
        receipt.remove(0, 3);       // the printer's own start sequence
    // Labels are filled to 16 characters, so "Electrode" gets seven blanks and "Avg. Slope" six.
    // The signature lines are filled to 11 instead: "Operator" gets three blanks, "Signature" two.
    // The comma of the stored electrode text is printed as ";".
    const QString expected = QString(32, '-') + "\n       Pyxen Scientific        \n       "
        + m_rc->titratorModelString() + "       \nCalibration Report\n\nElectrode       pH; combined\n"
        // (a label of 16 characters and its value one blank apart)
        + "Calibration Time 02/06/2024 | 08:00\n"
        + "Avg. Slope      98.7 %\n\n\nOperator   _______________\nSignature  _______________";
    QCOMPARE(QString::fromLocal8Bit(receipt), expected);
    // A printed receipt leaves no file waiting, which a later export would otherwise carry to the
    // stick.
    QVERIFY(QDir(local("CalibrationReport")).entryList(QDir::Files).isEmpty());
    printer->printerDetached();
}

// A print that did not reach the printer ends "printFailed", never "printCompleted".
void TstReportController::printerNotReadyFailsThePrint()
{
    storeTitration(7, QDateTime(QDate(2024, 3, 14), QTime(9, 5)));
    // The printer is shared by the run, so its state is set here and not taken for granted.
    ResourceManager::rmPtr()->printer->printerDetached();
    m_rc->setIsCSV(false);
    QSignalSpy show(m_rc, &ReportController::showPopupMultiInput);
    QSignalSpy dismiss(m_rc, &ReportController::dismissPopup);
    m_rc->exportReportFromSummary(7, "CSV", "Long", "Titration Log");
    // Compared without waiting: a printer that is not ready makes the print fail before
    // exportReportFromSummary() returns.
    QCOMPARE(states(show, dismiss), QStringList({"recordFound(1)", "printFailed"}));
}

// A printer that stops taking bytes holds neither the screen nor the outcome: the busy popup
// stays ("recordFound" only) until the receipt has gone out, and a printer that takes nothing
// for the printer's stall limit fails the print instead of reporting it done.
void TstReportController::printerThatHoldsBack_data()
{
    QTest::addColumn<bool>("resumes");
    QTest::newRow("takes the receipt after a second") << true;
    QTest::newRow("takes nothing any more") << false;
}

// Both rows start alike: the receipt is handed over, the call returns at once and the popup stays.
// They differ in how the hold ends, by release after a second or by the printer's own stall limit.
// Throughout, PauseWatch records the longest pause, so a write that blocked the event loop would
// fail the test even if the outcome were right.
void TstReportController::printerThatHoldsBack()
{
    QFETCH(bool, resumes);
    storeCalibration(4, QDateTime(QDate(2024, 6, 2), QTime(8, 0)), calibrationString());
    PtyLine pty;
    Printer *printer = attachPrinter(pty);
    QVERIFY(printer);
    // The hold begins once the printer is ready and its start sequence has been read, so it is the
    // receipt that gets stuck.
    QVERIFY(pty.holdOutput(true));
    m_rc->setIsCSV(false);
    QSignalSpy show(m_rc, &ReportController::showPopupMultiInput);
    QSignalSpy dismiss(m_rc, &ReportController::dismissPopup);
    PauseWatch pauses;
    pauses.start();
    QElapsedTimer sincePrint;
    sincePrint.start();
    m_rc->exportReportFromSummary(4, "CSV", "Long", "Calibration Log");
    // Checked straight after the call: neither success nor failure may be reported while bytes are
    // still waiting, and the printer must say that it is busy.
    QCOMPARE(states(show, dismiss), QStringList({"recordFound(1)"}));
    QVERIFY(printer->isPrinting());
    if (resumes) {
        // The printer takes bytes again after a second; until then the popup stays.
        QStringList whileHeld;
        // The states are copied before the output is released, so whileHeld shows the popup as it
        // stood at the end of the held second.
        QTimer::singleShot(1000, this, [&] {
            whileHeld = states(show, dismiss);
            pty.holdOutput(false);
        });
        QTRY_COMPARE_WITH_TIMEOUT(states(show, dismiss), QStringList({"recordFound(1)", "printCompleted"}), 20000);
        QCOMPARE(whileHeld, QStringList({"recordFound(1)"}));
        QVERIFY(pty.receivedUntil(QByteArray("\x1b\x64\x09", 3)).contains("Calibration Report"));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(states(show, dismiss), QStringList({"recordFound(1)", "printFailed"}), 20000);
        // The clock was started before the export, so the time measured includes the whole stall;
        // 100 ms of slack allow for timers that fire a little early.
        QVERIFY(sincePrint.elapsed() >= Printer::StallLimitMs - 100);
        QVERIFY(!printer->isPrinting());
        QVERIFY(pty.holdOutput(false));
    }
    pauses.stop();
    QVERIFY2(pauses.longestMs() < PauseWatch::LongestAllowedMs, qPrintable(QString::number(pauses.longestMs())));
    printer->printerDetached();
}

// A stored titration text has parts divided by "+++++" and the electrode after "*****". The rows
// break that form one place at a time, using QString::section(): fields 0 to 1 leave a single
// "+++++", and an empty field 1 between two separators is a report without cycles. The last row
// keeps a good text, since there the folder is at fault.
void TstReportController::writerFailures_data()
{
    QTest::addColumn<QString>("reportString");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("file");
    const QString good = titrationReportString(1);
    QTest::newRow("no electrode part") << good.section("*****", 0, 0) << "Report" << "12345_20240314_0905_007_T.pdf";
    QTest::newRow("one separator") << good.section("+++++", 0, 1) + "*****pH" << "CSV" << "12345_20240314_0905_007_Tsum.csv";
    QTest::newRow("no cycles") << good.section("+++++", 0, 0) + "++++++++++" + good.section("+++++", 2)
                               << "Report" << "12345_20240314_0905_007_T.pdf";
    QTest::newRow("not JSON") << "[[\"a\",\"b\"+++++x+++++[]*****pH" << "CSV" << "12345_20240314_0905_007_Tsum.csv";
    QTest::newRow("folder not writable") << good << "Report" << "12345_20240314_0905_007_T.pdf";
}

void TstReportController::writerFailures()
{
    QFETCH(QString, reportString);
    QFETCH(QString, fileType);
    QFETCH(QString, file);
    m_model->setReportString(reportString);
    m_model->setReportValues(7, "Titration", QDateTime(QDate(2024, 3, 14), QTime(9, 5)));
    if (QTest::currentDataTag() == QString("folder not writable")) {
        QDir().mkpath(local(""));
        // A plain file of that name stops the folder from being made whoever runs the test;
        // missing write permission would not stop root.
        QFile blocker(local("TitrationReport"));   // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // A stick is present, so the failure reported can only come from writing the file and not from
    // "usbNotReady".
    plugIn();
    QSignalSpy show(m_rc, &ReportController::showPopupMultiInput);
    QSignalSpy dismiss(m_rc, &ReportController::dismissPopup);
    m_rc->exportReportFromSummary(7, fileType, "Long", "Titration Log");
    // The popup carries the bare file name, without its folder, as its third argument.
    QTRY_COMPARE_WITH_TIMEOUT(states(show, dismiss), QStringList({"recordFound(1)", "fileNotCreated:" + file}), 20000);
    QVERIFY(!QFile::exists(stick("TitrationReport/" + file)));
}

void TstReportController::noStickNoMove()
{
    storeCalibration(4, QDateTime(QDate(2024, 6, 2), QTime(8, 0)), calibrationString());
    QSignalSpy show(m_rc, &ReportController::showPopupMultiInput);
    QSignalSpy dismiss(m_rc, &ReportController::dismissPopup);
    m_rc->exportReportFromSummary(4, "PDF", "Long", "Calibration Log");
    QTRY_COMPARE_WITH_TIMEOUT(states(show, dismiss), QStringList({"recordFound(1)", "usbNotReady"}), 20000);
    QVERIFY(QFile::exists(local("CalibrationReport/12345_20240602_0800_004_cal.pdf")));
    // With no stick mounted the mount point is an ordinary folder; a file moved there would look
    // exported yet be on no stick.
    QVERIFY(QDir(m_sandbox->path("/media/usb")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // The next export with a stick carries the waiting file too.
    storeCalibration(5, QDateTime(QDate(2024, 6, 3), QTime(8, 0)), calibrationString());
    plugIn();
    m_rc->exportReportFromSummary(5, "CSV", "Long", "Calibration Log");
    // The move to the stick runs as queued commands, so the files are looked for only when the
    // queue is done.
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QVERIFY(QFile::exists(stick("CalibrationReport/12345_20240602_0800_004_cal.pdf")));
    QVERIFY(QFile::exists(stick("CalibrationReport/12345_20240603_0800_005_cal.csv")));
    QCOMPARE(run("pdftotext", {stick("CalibrationReport/12345_20240602_0800_004_cal.pdf"), "-"}).count("Avg. Slope"), 1);
    QFile::remove(QString(VANTREL_TEST_OUTPUT) + "/calibration.pdf");
    QFile::copy(stick("CalibrationReport/12345_20240602_0800_004_cal.pdf"), QString(VANTREL_TEST_OUTPUT) + "/calibration.pdf");
    // An unknown kind selects by calibration number, writes nothing and finds no stick folder.
    show.clear();
    m_rc->exportReportFromSummary(5, "PDF", "Long", "Something");
    QTRY_COMPARE_WITH_TIMEOUT(show.last().at(0).toString(), QString("usbNotReady"), 20000);
    // Number 99 was never stored. This outcome needs no wait, because it is reported before the
    // call returns.
    m_rc->exportReportFromSummary(99, "PDF", "Long", "Titration Log");
    QCOMPARE(show.last().at(0).toString(), QString("noRecordFound"));
}

// Texts are read with a JSON parser: a comma, "],[" or a quote in a value stays in its field;
// the text outputs write a comma as ";" and a line break as a blank.
void TstReportController::valuesCannotAddColumns()
{
    ReportText::Rows rows;
    // Splitting this text at "],[" would give three rows and cut the first value in two; the
    // parser gives two rows with the value whole.
    QVERIFY(ReportText::parseRows(R"([["Sample ID","Sample","a],[b, \"c\"","",1,1],["x","y",0.5,"mL",2,0]])", &rows));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].value(2), QString("a],[b, \"c\""));
    // A JSON number is read as text too, so 0.5 becomes "0.5".
    QCOMPARE(rows[1].value(2), QString("0.5"));
    ReportText::TitrationReport report;
    report.method = rows;
    const QString csv = ReportGenerator::titrationText(report, "Titration", true, "Long");
    // Label filled to 16 characters, both commas of the value turned into ";", then the blank
    // before an empty unit. The line keeps its one separating comma.
    QVERIFY(csv.contains("Sample          , a];[b; \"c\" \n"));
    // "\r\n" counts as one line break and gives one blank, not two.
    QCOMPARE(ReportText::textField("a,b\r\nc\nd"), QString("a;b c d"));
    QVERIFY(!ReportText::parseRows("[[\"a\"],", &rows));
    // An empty array is a valid text and must clear the rows left from the calls before, whereas
    // the cut-off array above is an error.
    QVERIFY(ReportText::parseRows("[]", &rows));
    QVERIFY(rows.isEmpty());
}

void TstReportController::rawData_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QString>("reportType");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QStringList hundred;
    // arg() replaces both %1 at once, so 7 gives "(7.000|7.0)". A hundred points take the row
    // number up to its third digit.
    for (int i = 1; i <= 100; ++i)
        hundred << QString("(%1.000|%1.0)").arg(i);
    QTest::newRow("100 points") << hundred.join(",") + "=====mV" << "Titration" << "A1_20261217_0905_007_Tdata1.csv"
                                << "Row Data #,Volume (mL),E(mV)\n001,1.000,1.0\n";
    // The generator is given two numbers, 7 and 12: a titration file is named with the first and
    // _T, a standardisation with the second and _S.
    QTest::newRow("standardisation") << "(1.000|2.0)=====pH" << "Standardization" << "A1_20261217_0905_012_Sdata1.csv"
                                     << "Row Data #,Volume (mL),E(pH)\n001,1.000,2.0\n";
    // A point without the bar is not dropped; its text is written in both columns.
    QTest::newRow("point without bar") << "(1.5)=====mV" << "Titration" << "A1_20261217_0905_007_Tdata1.csv"
                                       << "Row Data #,Volume (mL),E(mV)\n001,1.5,1.5\n";
    // Known addition has seven values behind the row number instead of two. The expected file is
    // that of the second cycle, after the run of plus signs: point 1 is written as row 000, and
    // the empty precision at the end keeps its comma.
    QTest::newRow("known addition") << "1|0.100|120.0|0.1|58.2|400.1|0.01230|1.2,2|0.200|138.0|0.1|58.2|400.1||,"
                                       "++++++1|0.100|121.0|0.1|58.0|401.0|0.01250|,*****ISE-MKA"
                                    << "Titration" << "A1_20261217_0905_007_Tdata2.csv"
                                    << "Row Data #,Volume (mL),E(mV),Drift (mV/min),Fit Slope,Fit E0,Unknown*,Precision\n"
                                       "000,0.100,121.0,0.1,58.0,401.0,0.01250,\n";
}

void TstReportController::rawData()
{
    QFETCH(QString, graph);
    QFETCH(QString, reportType);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    ReportGenerator generator("model", nullptr);
    // Calls the generator directly, with no controller, stored record or stick, so the file is
    // looked for in the generator's own folder for that report type.
    QVERIFY(generator.rawCycleDataFileGeneration(7, graph, reportType, QDateTime(QDate(2026, 12, 17), QTime(9, 5)),
                                                 12, "A1").written);
    QFile f(ReportGenerator::titrationFolder(reportType) + file);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY2(text.startsWith(expected), qPrintable(text));
    if (QTest::currentDataTag() == QString("100 points")) {
        // Shows the step from 099 to 100: the numbers are filled up to three digits and stay in
        // order.
        QVERIFY(text.contains("\n099,99.000,99.0\n100,100.000,100.0\n"));
    }
}

// The rows choose among three records stored by the test: titrations 7 (14 March 2024) and 8 (1
// January 2031) and calibration 4 (2 June 2024). Each gives the request, the states it must go
// through and the files that must be on the stick; an empty file list means that nothing may be
// written.
void TstReportController::exportInputSelections_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QStringList>("files");
    const QString base = R"("fileType":"CSV","format":"Long",)";
    QTest::newRow("all titrations, also after 2030")
        << "{" + base + R"("exportOf":"Titration Log","exportBy":"All","recordOffsetMin":1,"recordOffsetMax":9})"
        << QStringList({"recordFound(2)", "exportCompleted"})
        << QStringList({"TitrationReport/12345_20240314_0905_007_Tsum.csv", "TitrationReport/12345_20310101_1000_008_Tsum.csv"});
    // The limits may come as texts as well as numbers, and both ends are included: 8 to 8 selects
    // titration 8.
    QTest::newRow("data set 8 to 8")
        << "{" + base + R"("exportOf":"Titration Log","exportBy":"Data Set","recordOffsetMin":"8","recordOffsetMax":"8"})"
        << QStringList({"recordFound(1)", "exportCompleted"})
        << QStringList({"TitrationReport/12345_20310101_1000_008_Tsum.csv"});
    // The same day at both ends still finds the record of 09:05, so the last day counts beyond its
    // midnight.
    QTest::newRow("date range")
        << "{" + base + R"("exportOf":"Titration Log","exportBy":"Date Range","recordOffsetMin":1,"recordOffsetMax":9,"fromDate":"2024-03-14","toDate":"2024-03-14"})"
        << QStringList({"recordFound(1)", "exportCompleted"})
        << QStringList({"TitrationReport/12345_20240314_0905_007_Tsum.csv"});
    QTest::newRow("to before from")
        << "{" + base + R"("exportOf":"Titration Log","exportBy":"Date Range","recordOffsetMin":1,"recordOffsetMax":9,"fromDate":"2024-03-15","toDate":"2024-03-14"})"
        << QStringList({"noRecordFound"}) << QStringList();
    QTest::newRow("not a date")
        << "{" + base + R"("exportOf":"Titration Log","exportBy":"Date Range","recordOffsetMin":1,"recordOffsetMax":9,"fromDate":"14.03.2024","toDate":"2031-01-01"})"
        << QStringList({"noRecordFound"}) << QStringList();
    // Without limits of their own both logs use the record offsets 1 to 9. Titrations are reported
    // before calibrations, and one completion ends the two.
    QTest::newRow("all logs without limit keys")
        << "{" + base + R"("exportOf":"All Logs","exportBy":"All","recordOffsetMin":1,"recordOffsetMax":9})"
        << QStringList({"recordFound(2)", "recordFound(1)", "exportCompleted"})
        << QStringList({"TitrationReport/12345_20240314_0905_007_Tsum.csv", "CalibrationReport/12345_20240602_0800_004_cal.csv"});
    // Limits of -1 to -1 select no titration. That half is passed over without a popup, so the
    // calibration's "recordFound(1)" is the first state.
    QTest::newRow("all logs, calibrations by their limits")
        << "{" + base + R"("exportOf":"All Logs","exportBy":"All","recordOffsetMin":1,"recordOffsetMax":9,"titrationLimitMin":-1,"titrationLimitMax":-1,"calLimitMin":4,"calLimitMax":4})"
        << QStringList({"recordFound(1)", "exportCompleted"})
        << QStringList({"CalibrationReport/12345_20240602_0800_004_cal.csv"});
    QTest::newRow("all logs selecting nothing")
        << "{" + base + R"("exportOf":"All Logs","exportBy":"All","recordOffsetMin":50,"recordOffsetMax":60})"
        << QStringList({"noRecordFound"}) << QStringList();
}

void TstReportController::exportInputSelections()
{
    QFETCH(QString, params);
    QFETCH(QStringList, states);
    QFETCH(QStringList, files);
    storeTitration(7, QDateTime(QDate(2024, 3, 14), QTime(9, 5)), 1);
    storeTitration(8, QDateTime(QDate(2031, 1, 1), QTime(10, 0)), 1);
    storeCalibration(4, QDateTime(QDate(2024, 6, 2), QTime(8, 0)), calibrationString());
    plugIn();
    QSignalSpy show(m_rc, &ReportController::showPopupMultiInput);
    QSignalSpy dismiss(m_rc, &ReportController::dismissPopup);
    m_rc->exportInput(QJsonDocument::fromJson(params.toUtf8()).object());
    // The fetched column `states` hides the method of that name, hence this->.
    QTRY_COMPARE_WITH_TIMEOUT(this->states(show, dismiss), states, 20000);
    for (const QString &f : files)
        QVERIFY2(QFile::exists(stick(f)), qPrintable(f));
    // A request that finds nothing must not even create the report folder on the stick.
    if (files.isEmpty())
        QVERIFY(!QDir(stick("")).exists());
}

// Two saves of one calibration: the later save is written last and so is the file kept.
void TstReportController::lastSaveOfACalibrationIsWrittenLast()
{
    const QDateTime at(QDate(2024, 6, 2), QTime(8, 0));
    // Same number and same time give both saves the same file name, so only the order of writing
    // decides which slope can be read at the end.
    storeCalibration(4, at, calibrationString().replace("98.7 %", "90.0 %"));
    storeCalibration(4, at, calibrationString());
    plugIn();
    m_rc->exportReportFromSummary(4, "CSV", "Long", "Calibration Log");
    QVERIFY(SandboxFixture::waitForQueuedCommands());
    QFile f(stick("CalibrationReport/12345_20240602_0800_004_cal.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("98.7 %"));
}

// The method report writes its numbers as the pages and the other reports do: a value that
// rounds to zero has no sign. The offset is the mean of all but the last point's.
void TstReportController::methodReportValuesRoundingToZero_data()
{
    QTest::addColumn<QString>("offsets");
    QTest::addColumn<double>("predose");
    QTest::addColumn<double>("endPoint");
    QTest::addColumn<QStringList>("lines");
    // The one offset before the last point is -0.04, which rounds to 0.0 and loses its sign;
    // taking in the last point would give 2.48, written 2.5. The predose of -0.0004 and the end
    // point of -0.001 round to zero in the same way.
    QTest::newRow("just below zero") << "-0.04,5" << -0.0004 << -0.001
                                     << QStringList{"Offset Value    , 0.0 mV", "Titrate Predose , 0.000 mL", "Titration EP 1  , 0.00 pH"};
    // Each value is just large enough to round to a last digit of 1, so here the sign must stay. A
    // single point is used itself, although it is also the last.
    QTest::newRow("negative") << "-0.06" << -0.0006 << -0.006
                              << QStringList{"Offset Value    , -0.1 mV", "Titrate Predose , -0.001 mL", "Titration EP 1  , -0.01 pH"};
    // The mean of 0.04 and 0.2 is 0.12, written 0.1; with the 9 it would be 3.08. The double
    // nearest to 7.005 lies slightly below it, so two decimals give 7.00 and not 7.01.
    QTest::newRow("positive") << "0.04,0.2,9" << 1.25 << 7.005
                              << QStringList{"Offset Value    , 0.1 mV", "Titrate Predose , 1.250 mL", "Titration EP 1  , 7.00 pH"};
}

// Stores a calibration with one cycle row per offset, then writes a method report whose three rows
// take their numbers from different places: the offset from those tables, predose and end point
// from the titration JSON.
void TstReportController::methodReportValuesRoundingToZero()
{
    QFETCH(QString, offsets);
    QFETCH(double, predose);
    QFETCH(double, endPoint);
    QFETCH(QStringList, lines);
    QVERIFY(CalibrationModel::createTable() && CalibrationCycleModel::createTable());
    QSqlQuery q;
    QVERIFY(q.exec("INSERT INTO calibrationTable (electrodeType, avgSlope, mcreatedAt) VALUES ('pH', 98.5, '2099-01-01 00:00:00')"));
    const int calibration = q.lastInsertId().toInt();
    const QStringList points = offsets.split(',');
    for (int i = 0; i < points.size(); ++i) {
        q.prepare("INSERT INTO calibrationCycleTable (calibrationID, offset, mcreatedAt) VALUES (:id, :offset, :at)");
        q.bindValue(":id", calibration);
        q.bindValue(":offset", points[i].toDouble());
        // The points are stamped one second apart so that "last" is well defined; the pattern has
        // room for ten points, 0 to 9.
        q.bindValue(":at", QString("2099-01-01 00:00:0%1").arg(i));
        QVERIFY(q.exec());
    }
    const QString electrode = R"({"electrodeType":"pH","resolution":0.01})";
    // Seventeen significant digits carry a double through text unchanged, so 7.005 arrives as the
    // same value just below it.
    const QString titration = QString(R"({"titrationTechnique":"Preset End Pt.","noOfEndPoints":1,"displayUnits":"pH",)"
                                      R"("endPointValues":%1,"preDoseTitrantVolume":%2})").arg(endPoint, 0, 'g', 17).arg(predose, 0, 'g', 17);
    // "digit" gives the predose its three decimals, but the 7 of the end point does not give it
    // seven: the lines expected have two.
    const QString rows = R"({"1":{"heading":"Offset Value","index":0,"value":"Offset Value"},)"
                         R"("2":{"heading":"Titrate Predose","index":3,"value":"preDoseTitrantVolume","digit":3,"unitValue":"mL_unit"},)"
                         R"("3":{"heading":"Titration EP 1","index":3,"value":"endPointValues","digit":7}})";
    plugIn();
    m_rc->setIsCSV(true);
    const QDateTime changed(QDate(2024, 3, 14), QTime(9, 5));
    bool written = false;
    QVERIFY(StickMount::run(ResourceManager::rmPtr()->usbDisk, [&](bool) {
        written = m_rc->methodTextReport(1, electrode, "{}", titration, "{}", R"({"mL_unit":"mL"})", rows, changed, "Zero");
    }));
    // Emptied before the remaining checks, because a failed QVERIFY leaves the function at once
    // and the rows would stay for later tests.
    QSqlQuery("DELETE FROM calibrationCycleTable");
    QSqlQuery("DELETE FROM calibrationTable");
    QVERIFY(written);
    QFile f(stick("MethodReport/12345_20240314_0905_Zero_method.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Skips the heading and the blank line under it and takes the three value lines.
    QCOMPARE(QString::fromUtf8(f.readAll()).split('\n').mid(2, 3), lines);
}

void TstReportController::methodReport()
{
    const QString electrode = R"({"electrodeType":"pH","resolution":0.01,"electrodeName":"E1"})";
    const QString titrant = R"({"titrantName":"NaOH","noOfEndPoints":2,"nominalConc":0.1})";
    // "index" tells which text a row's "value" key is looked up in: 1 is the electrode, 2 the
    // titrant. "unitValue" is a key into the common text, so 0.1 with four digits and
    // nominalConc_Unit is written "0.1000 M".
    const QString rows = R"({"1":{"heading":"Titrant Name","index":2,"value":"titrantName"},)"
                         R"("2":{"heading":"End Points","index":2,"value":"noOfEndPoints","digit":1},)"
                         R"("3":{"heading":"Electrode Name","index":1,"value":"electrodeName"},)"
                         R"("4":{"heading":"Nominal Conc.","index":2,"value":"nominalConc","digit":4,"unitValue":"nominalConc_Unit"}})";
    const QString common = R"({"nominalConc_Unit":"M"})";
    const QDateTime changed(QDate(2024, 3, 14), QTime(9, 5));
    // No stick is plugged in yet, so the call must refuse. Unlike the stored reports, a method
    // report does not wait in a local folder.
    QVERIFY(!m_rc->methodTextReport(1, electrode, titrant, "{}", "{}", common, rows, changed, "Acid Test 2"));
    plugIn();
    m_rc->setIsCSV(true);
    // Without the stick's mount held nothing is written; with it the file is there.
    QVERIFY(!m_rc->methodTextReport(1, electrode, titrant, "{}", "{}", common, rows, changed, "Acid Test 2"));
    bool written = false;
    QVERIFY(StickMount::run(ResourceManager::rmPtr()->usbDisk, [&](bool) {
        // Texts that are no JSON, or empty, do not stop the report as long as no row needs them.
        // The slashes and the blank in the method name become underscores and its dots stay, which
        // gives .._Acid_Test_2 in the file name.
        written = m_rc->methodTextReport(1, electrode, titrant, "not json", "", common, rows, changed, "../Acid Test/2");
    }));
    QVERIFY(written);
    const QStringList files = QDir(stick("MethodReport")).entryList(QDir::Files);
    QCOMPARE(files, QStringList({"12345_20240314_0905_.._Acid_Test_2_method.csv"}));
    QFile f(stick("MethodReport/" + files.first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compared to the last byte: a titrant value without a unit ends with a blank, the electrode
    // name does not.
    QCOMPARE(QString::fromUtf8(f.readAll()), QString("      Method Report\n\nTitrant Name    , NaOH \nEnd Points      , 2.0 \n"
                                                     "Electrode Name  , E1\nNominal Conc.   , 0.1000 M\n"));
    // The file name never leaves the method report folder.
    const QString folder = m_sandbox->root() + "/sticks/stick/PyxenLine/MethodReport/";
    QVERIFY(ReportController::methodReportPath(folder, "S", changed, "x/../../y").startsWith(folder));
    // With an empty serial number the file name begins with an underscore, so a method called
    // ".hidden" does not produce a hidden file.
    QVERIFY(ReportController::methodReportPath(folder, "", changed, ".hidden").contains("/_"));
}

void TstReportController::screenshot()
{
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.9\nimport QtQuick.Window 2.2\nWindow { visible: true; width: 64; height: 48;"
                    " Rectangle { objectName: 'fill'; anchors.fill: parent; color: 'darkcyan' } }");
    QVERIFY(!engine.rootObjects().isEmpty());
    auto *windowPtr = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(windowPtr);
    QQuickWindow &window = *windowPtr;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The controller keeps this pointer while the engine owns the window. Both ways out below
    // therefore set it back to null before the engine is destroyed.
    m_rc->loadImageCapturingWindow(&window);
    QVERIFY(!m_rc->handleScreenShotImage());        // no stick: nothing saved
    if (window.grabWindow().isNull()) {
        m_rc->loadImageCapturingWindow(nullptr);
        QSKIP("this platform gives no window pictures (the click path takes one under X)");
    }
    plugIn();
    // The picture is the window at the grab (the tap), written once the stick is mounted.
    QVERIFY(m_rc->grabScreenShot());
    // Repainting in red after the grab tells a stored picture from one taken anew at the time of
    // saving.
    window.findChild<QObject *>("fill")->setProperty("color", QColor(Qt::red));
    bool saved = false;
    QVERIFY(StickMount::run(ResourceManager::rmPtr()->usbDisk, [&](bool) { saved = m_rc->handleScreenShotImage(); }));
    QVERIFY(saved);
    const QStringList shots = QDir(stick("Screenshots")).entryList({"*.jpg"});
    QCOMPARE(shots.size(), 1);
    QVERIFY(QRegularExpression("^\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d\\.jpg$").match(shots.first()).hasMatch());
    const QImage shot(stick("Screenshots/" + shots.first()));
    QCOMPARE(shot.size(), QSize(64, 48));
    const QColor centre = shot.pixelColor(32, 24);
    // Dark cyan is (0, 139, 139). JPEG changes colours a little, hence limits instead of equality;
    // a picture taken after the change would be near (255, 0, 0) and fail all three.
    QVERIFY2(centre.red() < 60 && centre.green() > 100 && centre.blue() > 100, qPrintable(centre.name()));
    m_rc->loadImageCapturingWindow(nullptr);
}

// One afternoon time is used throughout, so 24-hour and 12-hour forms differ: 17:05:09 against
// 05:05:09 PM. The date and time formats set here stay on the shared controller, as init() resets
// only its CSV flag.
void TstReportController::formats()
{
    const QDateTime at(QDate(2024, 3, 14), QTime(17, 5, 9));
    m_rc->setDateFormat(7);
    QCOMPARE(m_rc->getFormattedDateString(at), QString("14/03/2024"));
    m_rc->setDateFormat(2);
    m_rc->setTimeFormat(1);
    QCOMPARE(m_rc->getPDFformattedDateTimeString(at), QString("Mar-14-2024 17:05:09"));
    m_rc->setTimeFormat(0);
    QCOMPARE(m_rc->getFormattedTimeString(at), QString("05:05:09 PM"));
    QCOMPARE(m_rc->iseTypeShortFormat("Carbon Dioxide (CO2)"), QString("Carb Diox CO2"));
    QCOMPARE(m_rc->iseTypeShortFormat("Ammonia (NH3)"), QString("Ammonia NH3"));
    QCOMPARE(m_rc->returnBuildNumber(), QString(VANTREL_APP_VERSION));
    // Four significant digits, not four decimals: leading zeros do not count, so 0.0123456 keeps
    // five decimals and 12.34567 keeps two.
    QCOMPARE(m_rc->getSigFigs(0.0123456, 4), QString("0.01235"));
    QCOMPARE(m_rc->getSigFigs(12.34567, 4), QString("12.35"));
    // A count of 0 fills the label up to 16 characters: three letters need 13 blanks, and a label
    // of 16 gets none. With the CSV form, below, the count of 7 makes no difference.
    QCOMPARE(ReportGenerator::returnTextSpace("abc", 0, false), QString(13, ' '));
    QCOMPARE(ReportGenerator::returnTextSpace("0123456789abcdef", 0, false), QString());
    QCOMPARE(ReportGenerator::returnTextSpace("abc", 7, true), QString(" , "));
}

// The controller's drawing vocabulary: a thin line, the section bar from x 70 to 630, a new page
// headed by the unscaled logo and the model text, the spacing text in the form isCSV asks for.
void TstReportController::drawingSlots()
{
    QImage image(700, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        // Only the height of this line matters: its x values are both 0, yet the bar is drawn from
        // 70 to 630. From y 158 it reaches down to an edge at 183.
        QLine bar(0, 158, 0, 158);
        m_rc->drawColourdColoumn(painter, bar);
        QLine line(10, 300, 690, 300);
        m_rc->drawLine(painter, line);
    }
    const QColor grey(QStringLiteral("#c3c7ca"));
    // Samples lie a few pixels inside and outside each end, which pins the ends down without
    // depending on the exact edge pixel.
    QCOMPARE(image.pixelColor(72, 170), grey);
    QCOMPARE(image.pixelColor(628, 170), grey);
    QCOMPARE(image.pixelColor(66, 170), QColor(Qt::white));   // the generator's bar starts at 65
    QCOMPARE(image.pixelColor(634, 170), QColor(Qt::white));
    QCOMPARE(image.pixelColor(300, 158), QColor(QStringLiteral("#344550")));
    QCOMPARE(image.pixelColor(300, 183), QColor(QStringLiteral("#344550")));
    QCOMPARE(image.pixelColor(300, 300), QColor(QStringLiteral("#344550")));
    QCOMPARE(image.pixelColor(5, 300), QColor(Qt::white));

    const QString pdf = m_sandbox->path("/tmp/drawing.pdf");
    QDir().mkpath(QFileInfo(pdf).absolutePath());
    {
        // Leaving this block destroys the painter first and the writer after it, which completes
        // the PDF before pdfinfo opens it.
        QPdfWriter writer(pdf);
        // At 80 dots per inch an A4 page is about 661 units wide (8.27 x 80), so the bar's right
        // end at 630 still fits.
        writer.setResolution(80);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        QPen pen;
        QImage logo(QStringLiteral(":/assets/Images/logo.png"));
        QVERIFY(!logo.isNull());
        m_rc->changePdfPage(writer, painter, logo, pen);
        // The pen handed in must be the painter's again after the page change, while the font is
        // left at the heading's 16 point bold.
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.font().pointSize(), 16);
        QCOMPARE(painter.font().weight(), int(QFont::Bold));
    }
    QVERIFY(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2")));
    QVERIFY(run("pdftotext", {"-f", "2", "-l", "2", pdf, "-"}).contains(m_rc->titratorModelString()));

    const bool csv = m_rc->isCSV();
    m_rc->setIsCSV(false);
    // Without CSV, 0 means fill up to 16 characters, a positive count means that many blanks, and
    // -1 means no text at all.
    QCOMPARE(m_rc->returnTextSpace("abc", 0), QString(13, ' '));
    QCOMPARE(m_rc->returnTextSpace("abc", 4), QString(4, ' '));
    QCOMPARE(m_rc->returnTextSpace("abc", -1), QString());
    m_rc->setIsCSV(true);
    QCOMPARE(m_rc->returnTextSpace("abc", 7), QString(" , "));
    m_rc->setIsCSV(csv);
}

// Gives the run a GUI application object, which the fonts, the PDF painter and the QML window
// need.
QTEST_MAIN(TstReportController)
#include "tst_reportcontroller.moc"
