#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QLine>
#include <QObject>
#include <QPoint>
#include <QPen>
#include <QString>
#include <QStringList>
#include <QVector>

class QPagedPaintDevice;
class QPainter;
class ResourceManager;

// The stored report strings taken apart. A titration report string is a method section, the
// cycle sections and a summary section (JSON arrays of rows) with the electrode type; a
// calibration report string is one JSON array of positioned rows.
namespace ReportText {

using Row = QStringList;
using Rows = QVector<Row>;

struct TitrationReport
{
    bool valid = false;
    QString electrodeType;
    Rows method;
    QVector<Rows> cycles;
    Rows summary;
};

// One section (a JSON array of arrays) as rows of texts; false when it is not such an array.
bool parseRows(const QString &section, Rows *rows);
TitrationReport parseTitrationReport(const QString &reportString);
// The positioned rows of a calibration or measurement report; false when not a JSON array.
bool parseCalibrationReport(const QString &reportString, Rows *rows);

// A field of a text report: a "," becomes ";", a line break a blank, so no value can add a
// column or a line.
QString textField(const QString &field);

// serial_yyyyMMdd_HHmm_NNN + suffix.
QString fileName(const QString &serial, const QDateTime &stamp, int id, const QString &suffix);

} // namespace ReportText

// What a writer did: the file (or print) it meant to make, and whether it was made.
struct ReportOutput
{
    bool written = false;
    QString fileName;
};

// Turns stored report records into report files (PDF and CSV) in the instrument's report
// folders, or into receipt text on the receipt printer. One lives for one export or print.
class ReportGenerator : public QObject
{
    Q_OBJECT
public:
    ReportGenerator(const QString &titratorModelText, ResourceManager *rm);

    // The instrument folder of a record kind ("/var/Vantrel/PyxenLine/TitrationReport/", ...).
    static QString titrationFolder(const QString &reportType);
    static QString calMeasureFolder(const QString &reportType);

    ReportOutput PDFReportGeneration(const QString &reportString, int titrationId, const QByteArray cycleImages[5],
                                     const QDateTime &logTimeStamp, const QString &reportType,
                                     int standardizationId, const QString &serialNumber);
    ReportOutput calMeasurePDFGeneration(const QString &reportString, const QString &reportType,
                                         const QDateTime &logTimeStamp, int id, const QString &serialNumber);
    ReportOutput CSVReportGeneration(const QString &reportString, int titrationId, const QDateTime &logTimeStamp,
                                     const QString &reportType, bool isCSV, const QString &format,
                                     int standardizationId, const QString &serialNumber);
    ReportOutput calMeasureCSVGeneration(const QString &reportString, const QString &reportType,
                                         const QDateTime &logTimeStamp, int id, bool isCSV,
                                         const QString &serialNumber);
    ReportOutput rawCycleDataFileGeneration(int titrationId, const QString &graphString, const QString &reportType,
                                            const QDateTime &logTimeStamp, int standardizationId,
                                            const QString &mfgSerialNum);

    // The receipt texts, as printed (tests read them without a printer).
    static QString titrationText(const ReportText::TitrationReport &report, const QString &reportType, bool isCSV,
                                 const QString &format);
    QString calMeasureText(const ReportText::Rows &rows, bool isCSV) const;

    static QString returnTextSpace(const QString &text, int count, bool csv);
    static void drawLine(QPainter &painter, const QLine &line);
    static void drawColourdColoumn(QPainter &painter, const QLine &line);
    // The grey section bar between thin lines at top and top + 25, from x left to x right.
    static void drawSectionBar(QPainter &painter, int top, int left, int right);
    // The titrator model text of a page header (Roboto 16 bold, which stays set) at baseline point.
    static void drawModelText(QPainter &painter, const QPoint &at, const QString &text);
    void changePdfPage(QPagedPaintDevice &device, QPainter &painter, const QImage &logo, const QPen &textPen);

private:
    bool writeText(const QString &path, const QString &text);
    bool print(const QString &text);
    void drawHeader(QPainter &painter, const QImage &logo);

    QString m_titratorModelText;
    ResourceManager *m_rm = nullptr;
};
