/*
 * Holds the values of one report as Qt properties and saves them on request. The setters only
 * assign members; nothing reaches the database until setReportValues() is called, which takes the
 * log id, type and run time as arguments and the remaining content from the properties. The
 * members therefore keep their content from one save to the next, and a caller has to replace
 * whatever should differ. migrate() is static and works on the table alone, without touching any
 * instance.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

// The stored reports, reportSetupTable (context "reportModel"): the report string, graph string
// and cycle images of one run, written by the report pages and read back by the report
// controller whenever a report is exported or printed. The properties hold the last save.
class ReportModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString reportString READ reportString WRITE setReportString NOTIFY valueChanged)
    Q_PROPERTY(int titrationId READ titrationId WRITE setTitrationId NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage1 READ cycleImage1 WRITE setCycleImage1 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage2 READ cycleImage2 WRITE setCycleImage2 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage3 READ cycleImage3 WRITE setCycleImage3 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage4 READ cycleImage4 WRITE setCycleImage4 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage5 READ cycleImage5 WRITE setCycleImage5 NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(QString reportType READ reportType WRITE setReportType NOTIFY valueChanged)
    Q_PROPERTY(QDateTime logTimeStamp READ logTimeStamp WRITE setLogTimeStamp NOTIFY valueChanged)
    Q_PROPERTY(QString graphString READ graphString WRITE setGraphString NOTIFY valueChanged)
    Q_PROPERTY(int dateFormat READ dateFormat WRITE setDateFormat NOTIFY valueChanged)
    Q_PROPERTY(int timeFormat READ timeFormat WRITE setTimeFormat NOTIFY valueChanged)
    Q_PROPERTY(int standardizationId READ standardizationId WRITE setStandardizationId NOTIFY valueChanged)

public:
    // Schema versions that migrate() accepts without changing the table.
    static const QStringList noMigrateList;

    // Creates reportSetupTable when it is missing, so the default database connection has to be
    // open by then.
    explicit ReportModel(QObject *parent = nullptr);

    int id() const { return m_id; }
    QString reportString() const { return m_reportString; }
    int titrationId() const { return m_titrationId; }
    QByteArray cycleImage1() const { return m_images[0]; }
    QByteArray cycleImage2() const { return m_images[1]; }
    QByteArray cycleImage3() const { return m_images[2]; }
    QByteArray cycleImage4() const { return m_images[3]; }
    QByteArray cycleImage5() const { return m_images[4]; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }
    QString reportType() const { return m_reportType; }
    QDateTime logTimeStamp() const { return m_logTimeStamp; }
    QString graphString() const { return m_graphString; }
    int dateFormat() const { return m_dateFormat; }
    int timeFormat() const { return m_timeFormat; }
    int standardizationId() const { return m_standardizationId; }

    void setId(int v) { m_id = v; }
    // Set this before setReportValues(): it is written on both the insert and the update path.
    void setReportString(const QString &v) { m_reportString = v; }
    void setTitrationId(int v) { m_titrationId = v; }
    // Takes the image bytes as they are. Empty bytes or the single character "0" mean no image and
    // are stored as NULL.
    void setCycleImage1(const QByteArray &v) { m_images[0] = v; }
    void setCycleImage2(const QByteArray &v) { m_images[1] = v; }
    void setCycleImage3(const QByteArray &v) { m_images[2] = v; }
    void setCycleImage4(const QByteArray &v) { m_images[3] = v; }
    void setCycleImage5(const QByteArray &v) { m_images[4] = v; }
    void setMcreatedAt(const QDateTime &v) { m_mcreatedAt = v; }
    void setMupdatedAt(const QDateTime &v) { m_mupdatedAt = v; }
    void setReportType(const QString &v) { m_reportType = v; }
    void setLogTimeStamp(const QDateTime &v) { m_logTimeStamp = v; }
    // Written only when a new row is inserted; saving a titration or standardisation again leaves
    // the stored graph string as it was.
    void setGraphString(const QString &v) { m_graphString = v; }
    void setDateFormat(int v) { m_dateFormat = v; }
    void setTimeFormat(int v) { m_timeFormat = v; }
    void setStandardizationId(int v) { m_standardizationId = v; }

    // Takes the schema version the database comes from. Versions 1.1 to 1.3 lose the whole table,
    // while 1.4 and 1.5 lose their titration and standardisation reports and gain the
    // standardizationId column.
    static bool migrate(const QString &version);

public slots:
    // Stores the held values as the report of log entry logId. A titration or standardisation
    // saved again replaces its report string, time stamps and format indexes; calibrations and
    // measurements add a row per save.
    void setReportValues(int logId, const QString &reportType, const QDateTime &titrationTimeStamp);

signals:
    void valueChanged();

private:
    // The id of the row inserted last by this object, 0 before the first insert; an update leaves
    // it alone.
    int m_id = 0;
    QString m_reportString;
    // After a save this holds the log id whatever the report type, as does m_standardizationId;
    // the columns of the row are filled by type instead.
    int m_titrationId = 0;
    // Index i belongs to the property and column cycleImage(i + 1): m_images[0] is cycleImage1 and
    // m_images[4] is cycleImage5.
    QByteArray m_images[5];
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    QString m_reportType;
    QDateTime m_logTimeStamp;
    QString m_graphString;
    int m_dateFormat = 0;
    int m_timeFormat = 0;
    int m_standardizationId = 0;
};
