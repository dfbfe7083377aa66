#pragma once

#include "vantrel_release.h"

#include "folderhandle.h"

#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QLine>
#include <QPen>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QQmlListProperty>
#include <QSqlQuery>
#include <QString>

#include <memory>

#include "vantrel_release.h"

class QPagedPaintDevice;
class QPainter;
class QQmlEngine;
class ResourceManager;
class TitrationCycleModel;

// The pages' way to reports (context "reportController"): exports and prints of stored reports
// (to the instrument's report folders, then moved to the stick, or to the receipt printer), the
// method report, screenshots, and the date, number and name formats of the report code.
// Progress and results go out through showPopupMultiInput and dismissPopup only.
class ReportController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<TitrationCycleModel> titrationcycles READ titrationcycles NOTIFY valueChanged)
    Q_PROPERTY(QString fileType READ fileType WRITE setFileType NOTIFY valueChanged)
    Q_PROPERTY(bool isCSV READ isCSV WRITE setIsCSV NOTIFY valueChanged)
    Q_PROPERTY(int dateFormat READ dateFormat WRITE setDateFormat NOTIFY valueChanged)
    Q_PROPERTY(int timeFormat READ timeFormat WRITE setTimeFormat NOTIFY valueChanged)

public:
    explicit ReportController(QObject *parent = nullptr);
    ~ReportController() override;

    QQmlListProperty<TitrationCycleModel> titrationcycles();
    QString fileType() const { return m_fileType; }
    bool isCSV() const { return m_isCSV; }
    int dateFormat() const { return m_dateFormat; }
    int timeFormat() const { return m_timeFormat; }
    void setFileType(const QString &v) { m_fileType = v; }
    void setIsCSV(bool v) { m_isCSV = v; }
    void setDateFormat(int v) { m_dateFormat = v; }
    void setTimeFormat(int v) { m_timeFormat = v; }

    void setTitratorModelString(const QString &text) { m_titratorModelString = text; }
    QString titratorModelString() const { return m_titratorModelString; }
#if VANTREL_HAS_SCREENSHOTS
    void loadImageCapturingWindow(QQuickWindow *window) { m_window = window; }
#endif

    // The stick folder of a report kind ("/PyxenLine/TitrationReport/", ...); empty for no kind.
    static QString stickFolder(const QString &reportFor);
    // The method report's file on the stick, inside /PyxenLine/MethodReport/ below the mount
    // point; empty when the name would lead anywhere else.
    static QString methodReportPath(const QString &folder, const QString &serial, const QDateTime &updatedAt,
                                    const QString &methodName);

public slots:
    // The method report of one stored method: a CSV file on the stick (isCSV), whose mount the
    // caller holds (rm.withStick()), or a receipt. True only when the file reached the stick or
    // the receipt printed; why a file did not reach a mounted stick is the resource manager's
    // transferFailure.
    bool methodTextReport(int id, const QString &electrodeObj, const QString &titrantObj,
                          const QString &titrationObj, const QString &setupObj, const QString &custumObject,
                          const QString &reportValueObject, const QDateTime &mUpdatedAt, const QString &methodName
#if VANTREL_HAS_METHOD_REPORT_EXPORT_DATE
                          , const QDateTime &methodexportedDate = QDateTime()
#endif
                          );
#if VANTREL_HAS_METHOD_RESULTS_PDF
    // The method-results report: a PDF of one two-column table on the stick, whose mount the
    // caller holds (rm.withStick()). `filename` must
    // be a plain name (".pdf" is added when missing); anything else writes nothing.
    void methodPdfGeneration(QString valueObject, QString electrodeObj, QString titrantObj, QString titrationObj,
                             QString setupObj, QString methodName, QString mupdatedAt, QString custumObj,
                             int folderId, QString reportType, QString filename);
#endif

    // The drawing vocabulary of a report page in this controller's geometry: the thin line, the
    // section bar from x 70 to 630, a new page headed by the unscaled logo at (72, 20) and the
    // titrator model text at (450, 75), and the spacing text of the text reports (isCSV's form).
    void drawLine(QPainter &painter, QLine &line);
    void drawColourdColoumn(QPainter &painter, QLine &line);
    void changePdfPage(QPagedPaintDevice &printer, QPainter &painter, QImage logoImage1, QPen &normalPen);
    QString returnTextSpace(QString textValue, int value);

    QString getSigFigs(double num, int digit);
    // `num` with exactly `decimals` decimals, as the pages write it (no sign on a zero).
    QString getFixed(double num, int decimals);
    // A number of a method template by its digits code: 7 the electrode's resolution decimals,
    // 4 four significant figures, any other n that many decimals; a text as it is.
    QString templateNumber(const QJsonValue &value, int digit, int resolutionDecimals);
    QString getFormattedDateString(const QDateTime &datetime) const;
    QString getFormattedTimeString(const QDateTime &datetime) const;
    QString getPDFformattedDateTimeString(const QDateTime &datetime) const;
    void setDateAndTimeFormat();

    void exportInput(const QJsonObject &params);
    void fetchReportValues(QSqlQuery query, const QString &fileType, const QString &format,
                           const QString &reportFor);
    void exportReportFromSummary(int logId, const QString &fileType, const QString &format,
                                 const QString &reportFor);
    // Moves the written reports to the stick, each whole or not at all; false when the stick was
    // not ready, a folder leads off the stick or a file could not be put there whole (the
    // instrument keeps the files not moved).
    bool moveReportsToUSB(const QString &reportType);
    // True for a report the instrument wrote whole: a regular file of a plain name, not a
    // temporary one, not empty, a PDF with its end-of-file mark, any other (a CSV) ending with
    // the end of its last line.
    static bool isWholeReport(const QString &name, const FolderHandle::Entry &file);
    // Removes from the instrument's report folders what a kill left while reports were being
    // written (temporary files, reports that are not whole); the number removed. Called at start.
    static int clearUnfinishedReports();

    QString returnBuildNumber() const;
    QString iseTypeShortFormat(const QString &iseType) const;
#if VANTREL_HAS_SCREENSHOTS
    // Takes the picture of the main window now (at the tap), for handleScreenShotImage();
    // false when the window gave none.
    bool grabScreenShot();
    // The picture grabbed (the window as it is now when none was) on the stick, whose mount the
    // caller holds (rm.withStick()); true only when it was saved there.
    bool handleScreenShotImage();
#endif
#if VANTREL_HAS_REPORT_RM_SLOT
    // Keeps the process-wide resource manager (the argument is not used); the report
    // operations ask ResourceManager::rmPtr() themselves.
    void initResourceManagerPtr(ResourceManager *rm);
#endif

signals:
    void valueChanged();
    void showPopupMultiInput(const QString &popupState, int logCount, const QString &fileName);
    void dismissPopup(const QString &popupState);

private:
    // The final state of an export or print run.
    void finishRun(bool print, const QString &reportFor);
    static QString serialNumber();

    QList<TitrationCycleModel *> m_cycles;
    QString m_fileType = QStringLiteral("All");
    bool m_isCSV = true;
    int m_dateFormat = 0;
    int m_timeFormat = 0;
    QString m_titratorModelString;
    ResourceManager *m_rm = nullptr;
    QPointer<QQuickWindow> m_window;
    QImage m_screenShot;   // grabbed at the tap, written once the stick is mounted
#if VANTREL_HAS_REPORT_RM_SLOT
    ResourceManager *m_resourceManagerPtr = nullptr;
#endif

    // What the writers of the current run could not make.
    QString m_failedFile;
    bool m_printFailed = false;
    // Why the last move to the stick failed (the sentence the page shows); empty when the stick
    // was not ready or nothing failed.
    QString m_moveFailure;
    bool m_printWaiting = false;

    // The pages' number formatter, in an engine of its own; null when it did not load.
    QObject *numberFormatter();
    std::unique_ptr<QQmlEngine> m_formatterEngine;
    QObject *m_formatter = nullptr;
};
