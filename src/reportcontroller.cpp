/*
 * Turns saved log entries into report files or receipts, moves finished files from the instrument
 * to the USB stick, and writes method reports and screenshots. An export selects rows from
 * reportSetupTable, passes them to fetchReportValues(), where ReportGenerator makes the output,
 * and ends in finishRun(), which waits for the printer or starts the move to the stick. m_isCSV
 * decides whether a text report becomes a file or goes to the printer. The failure members are
 * cleared at the start of a run, filled on the way and read at its end, so one run has to reach
 * finishRun() before the next resets them. Results go to the pages as popup signals.
 */
#include "reportcontroller.h"
#include "vantrel_release.h"

#include "clock.h"
#include "filenames.h"
#include "folderhandle.h"
#include "logkind.h"
#include "methodreportrules.h"
#include "platformroot.h"
#include "printer.h"
#include "reportgenerator.h"
#include "resourcemanager.h"
#include "stickfailure.h"
#include "titrationcyclemodel.h"
#include "usbdir.h"
#include "usbdisk.h"
#include "wholefile.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QFile>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTextStream>

#include <memory>
#include <vector>

#include <unistd.h>

namespace {
const QString InstrumentReports = QStringLiteral("/var/Vantrel/PyxenLine/");
// kindFolder() picks from this list by position, so the order here and the indexes there must
// change together. The export of all logs and the cleaning of unfinished reports walk the whole
// list, so a folder added here takes part in both.
const QStringList KindFolders = {QStringLiteral("TitrationReport/"), QStringLiteral("StandardizationReport/"),
                                 QStringLiteral("CalibrationReport/"), QStringLiteral("MeasurementReport/")};

// Gives an empty string for a kind it does not know, and for AllLogs, which has no folder of its
// own; stickFolder() has to deal with AllLogs before it calls this.
QString kindFolder(const QString &reportFor)
{
    if (reportFor == QLatin1String(LogKind::Titration))
        return KindFolders[0];
    if (reportFor == QLatin1String(LogKind::Titrant))
        return KindFolders[1];
    if (reportFor == QLatin1String(LogKind::Calibration))
        return KindFolders[2];
    if (reportFor == QLatin1String(LogKind::DirectMeasure))
        return KindFolders[3];
    return QString();
}

// fetchReportValues() reads these columns by name, so their order is free, but a name dropped here
// would come back there as an empty value.
const char *TitrationColumns = "reportString, cycleImage1, cycleImage2, cycleImage3, cycleImage4, cycleImage5, "
                               "reportType, logTimeStamp, titrationId, graphString, dateFormat, timeFormat, "
                               "standardizationId";

// Steps through the whole result, which also works with drivers that report no size, such as Qt's
// SQLite one. The query is left behind its last row, so the caller has to execute it again before
// reading the rows.
int countRows(QSqlQuery &query)
{
    int n = 0;
    while (query.next())
        ++n;
    return n;
}

// Text that does not parse, or that holds an array instead of an object, gives an empty object;
// lookups in it then find nothing and the report rows stay blank instead of failing.
QJsonObject jsonObject(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}
} // namespace

ReportController::ReportController(QObject *parent)
    : QObject(parent)
{
}

ReportController::~ReportController() = default;

// Built on the address of m_cycles, so QML reads and appends to that list directly and the
// controller is not told of a change.
QQmlListProperty<TitrationCycleModel> ReportController::titrationcycles()
{
    return QQmlListProperty<TitrationCycleModel>(this, &m_cycles);
}

// The path is relative to the stick: the titration kind gives "/PyxenLine/TitrationReport/", while
// AllLogs gives the parent "/PyxenLine/", below which the move adds the folder of each kind. An
// unknown kind gives an empty string, which moveReportsToUSB() takes as a reason to stop.
QString ReportController::stickFolder(const QString &reportFor)
{
    if (reportFor == QLatin1String(LogKind::AllLogs))
        return QStringLiteral("/PyxenLine/");
    const QString folder = kindFolder(reportFor);
    return folder.isEmpty() ? QString() : QStringLiteral("/PyxenLine/") + folder;
}

// --- formats ---------------------------------------------------------------------------------

QString ReportController::getFormattedDateString(const QDateTime &datetime) const
{
    // The stored setting is an index into this list, so entries must keep their places. For 5
    // March 2024 index 0 gives 03/05/2024, index 1 gives 05/03/2024 and index 2 gives Mar-05-2024.
    static const QStringList formats = {QStringLiteral("MM/dd/yyyy"), QStringLiteral("dd/MM/yyyy"),
                                        QStringLiteral("MMM-dd-yyyy"), QStringLiteral("dd-MMM-yyyy")};
    // An index outside 0 to 3 falls back to day/month/year instead of reading past the list.
    const QString format = (m_dateFormat >= 0 && m_dateFormat < formats.size()) ? formats[m_dateFormat]
                                                                                : QStringLiteral("dd/MM/yyyy");
    // The C locale keeps month names in English whatever the language of the system.
    return QLocale::c().toString(datetime, format);
}

QString ReportController::getFormattedTimeString(const QDateTime &datetime) const
{
    // Format 0 is the 12-hour clock and any other value the 24-hour one: 14:05:09 becomes
    // "02:05:09 PM" or "14:05:09". The AP in the pattern is what switches Qt's hh to twelve hours.
    return QLocale::c().toString(datetime, m_timeFormat == 0 ? QStringLiteral("hh:mm:ss AP") : QStringLiteral("hh:mm:ss"));
}

QString ReportController::getPDFformattedDateTimeString(const QDateTime &datetime) const
{
    return getFormattedDateString(datetime) + QLatin1Char(' ') + getFormattedTimeString(datetime);
}

// Reads the settings anew so that a change made since the last report takes effect. If the query
// fails or the table is empty, the formats already held stay in use; with several rows the last
// one read counts.
void ReportController::setDateAndTimeFormat()
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("Select dateFormat_Index, timeFormat_Index from setupTable")))
        return;
    while (query.next()) {
        m_dateFormat = query.value(0).toInt();
        m_timeFormat = query.value(1).toInt();
    }
}

// The engine is made at the first number that needs it. If the QML file does not load, m_formatter
// stays null while the engine exists, so the load is not tried again and getSigFigs() and
// getFixed() return empty text from then on.
QObject *ReportController::numberFormatter()
{
    // One engine for the process: the numbers are those of the pages' own formatter.
    if (!m_formatterEngine) {
        m_formatterEngine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_formatterEngine.get(), QUrl(QStringLiteral("qrc:/TitrationPages/DisplayValues.qml")));
        m_formatter = component.create(m_formatterEngine->rootContext());
        if (!m_formatter)
            qDebug().noquote() << "ReportController: the number formatter did not load" << component.errorString();
    }
    return m_formatter;
}

// Functions written in QML take and return QVariant, so the arguments and the result are wrapped
// that way; with other types invokeMethod() would not find the function. A missing formatter or a
// failed call gives an empty string.
QString ReportController::getSigFigs(double num, int digit)
{
    QObject *formatter = numberFormatter();
    QVariant result;
    if (!formatter
        || !QMetaObject::invokeMethod(formatter, "sigFigsDec", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, num),
                                      Q_ARG(QVariant, digit), Q_ARG(QVariant, 5)))
        return QString();
    return result.toString();
}

// The number of decimals is held between 0 and 12 before it reaches the formatter, so a template
// asking for -1 gets 0 and one asking for 20 gets 12.
QString ReportController::getFixed(double num, int decimals)
{
    QObject *formatter = numberFormatter();
    QVariant result;
    if (!formatter
        || !QMetaObject::invokeMethod(formatter, "fixedForm", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, num),
                                      Q_ARG(QVariant, qBound(0, decimals, 12))))
        return QString();
    return result.toString();
}

// The digit field of a template row is a code as well as a count: 7 means the decimals of the
// electrode's resolution, 4 means four significant figures, and other values are taken as fixed
// decimals. With resolutionDecimals 2, digit 7 asks for two decimals and digit 3 for three. A
// value that is not a number is returned as its own text.
QString ReportController::templateNumber(const QJsonValue &value, int digit, int resolutionDecimals)
{
    if (!value.isDouble())
        return value.toVariant().toString();
    if (digit == 7)
        return getFixed(value.toDouble(), resolutionDecimals);
    if (digit == 4)
        return getSigFigs(value.toDouble(), 4);
    return getFixed(value.toDouble(), digit);
}

void ReportController::drawLine(QPainter &painter, QLine &line)
{
    ReportGenerator::drawLine(painter, line);
}

// Of the line only the y of its first point is used; the bar has fixed horizontal values, so
// changing the x values of the line has no effect.
void ReportController::drawColourdColoumn(QPainter &painter, QLine &line)
{
    ReportGenerator::drawSectionBar(painter, line.p1().y(), 70, 630);
}

// A new page starts blank while the painter goes on with its state, so the logo and the model text
// of the page head are drawn again and the pen is set back to the normal one before the text.
void ReportController::changePdfPage(QPagedPaintDevice &printer, QPainter &painter, QImage logoImage1, QPen &normalPen)
{
    printer.newPage();
    painter.drawImage(QPoint(72, 20), logoImage1);
    painter.setPen(normalPen);
    ReportGenerator::drawModelText(painter, QPoint(450, 75), m_titratorModelString);
}

QString ReportController::returnTextSpace(QString textValue, int value)
{
    return ReportGenerator::returnTextSpace(textValue, value, m_isCSV);
}

QString ReportController::returnBuildNumber() const
{
    return QStringLiteral(VANTREL_APP_VERSION);
}

// The parentheses go first because the table is keyed without them: "Fluoroborate (BF4-)" becomes
// "Fluoroborate BF4-" and then "TFB BF4-". A type that is not in the table is returned without its
// parentheses and otherwise unchanged.
QString ReportController::iseTypeShortFormat(const QString &iseType) const
{
    QString text = iseType;
    text.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    static const QHash<QString, QString> shortNames = {
        {QStringLiteral("Carbon Dioxide CO2"), QStringLiteral("Carb Diox CO2")},
        {QStringLiteral("Fluoroborate BF4-"), QStringLiteral("TFB BF4-")},
        {QStringLiteral("Thiocyanate SCN-"), QStringLiteral("Thiocyan SCN-")},
        {QStringLiteral("Monovalent Anion X-"), QStringLiteral("Monoanion X-")},
        {QStringLiteral("Monovalent Cation X+"), QStringLiteral("Monocation X+")},
        {QStringLiteral("Divalent Anion X2-"), QStringLiteral("Dianion X2-")},
        {QStringLiteral("Divalent Cation X2+"), QStringLiteral("Dication X2+")},
    };
    return shortNames.value(text, text);
}

// Several rows may exist, so the one with the newest timestamp counts. A failed query or an empty
// table gives an empty string, and the reports are made without a number.
QString ReportController::serialNumber()
{
    QSqlQuery query;
    if (query.exec(QStringLiteral("SELECT mfgSerialNum FROM systemInfo order by DATETIME(timestamp) DESC")) && query.next())
        return query.value(0).toString();
    return QString();
}

// --- export and print ------------------------------------------------------------------------

void ReportController::exportReportFromSummary(int logId, const QString &fileType, const QString &format,
                                               const QString &reportFor)
{
    QString statement;
    // A kind that matches none of the three tests is looked up as a calibration. In the last two
    // statements the id must stay the fourth column, because fetchReportValues() reads it by
    // position.
    if (reportFor == QLatin1String(LogKind::Titration))
        statement = QStringLiteral("SELECT %1 FROM reportSetupTable WHERE titrationId = :id").arg(QLatin1String(TitrationColumns));
    else if (reportFor == QLatin1String(LogKind::Titrant))
        statement = QStringLiteral("SELECT %1 FROM reportSetupTable WHERE standardizationId = :id").arg(QLatin1String(TitrationColumns));
    else if (reportFor == QLatin1String(LogKind::DirectMeasure))
        statement = QStringLiteral("SELECT reportString, reportType, logTimeStamp, measurementId FROM reportSetupTable "
                                   "WHERE measurementId = :id");
    else
        statement = QStringLiteral("SELECT reportString, reportType, logTimeStamp, calibrationId FROM reportSetupTable "
                                   "WHERE calibrationId = :id");
    // The last save of a log entry is written last.
    statement += QStringLiteral(" ORDER BY logTimeStamp, id");
    QSqlQuery query;
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), logId);
    // A query that fails counts as one without rows, so the user is told that no record was found
    // in both cases.
    const int found = query.exec() ? countRows(query) : 0;
    if (found == 0) {
        emit showPopupMultiInput(QStringLiteral("noRecordFound"), 0, QString());
        return;
    }
    emit showPopupMultiInput(QStringLiteral("recordFound"), found, QString());
    // fetchReportValues() only ever adds to these two members and finishRun() reads them, so
    // without the reset a failure of an earlier run would be reported again for this one.
    m_failedFile.clear();
    m_printFailed = false;
    // Counting left the query behind its last row; executing it again, with the id still bound,
    // puts it before the first one for fetchReportValues().
    query.exec();
    fetchReportValues(query, fileType, format, reportFor);
    // The file type "CSV" with m_isCSV off means the text goes to the receipt printer; the other
    // combinations leave files that have to be moved to the stick.
    finishRun(fileType == QLatin1String("CSV") && !m_isCSV, reportFor);
}

void ReportController::finishRun(bool print, const QString &reportFor)
{
    if (print) {
        // The receipt goes out from the event loop: the busy popup stays until the printer has
        // taken the last byte.
        Printer *printer = ResourceManager::rmPtr()->printer;
        // If something already failed, or no bytes are left to send, outputFinished() may not come
        // any more, so the popup is answered at once instead of waiting for a signal.
        if (m_printFailed || !printer || !printer->isPrinting()) {
            emit dismissPopup(m_printFailed ? QStringLiteral("printFailed") : QStringLiteral("printCompleted"));
            return;
        }
        // A second run that ends while the printer is still busy with the first adds no second
        // connection; one answer then closes the popup for both.
        if (!m_printWaiting) {
            m_printWaiting = true;
            // The handle is known only after connect() has returned, yet the lambda needs it to
            // disconnect itself. Sharing it through a pointer lets the lambda see the value filled
            // in later, and the connection then serves for one signal only.
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = connect(printer, &Printer::outputFinished, this, [this, connection](bool ok) {
                QObject::disconnect(*connection);
                m_printWaiting = false;
                emit dismissPopup(ok ? QStringLiteral("printCompleted") : QStringLiteral("printFailed"));
            });
        }
        return;
    }
    // The move goes on once the stick is mounted, the busy popup shown meanwhile.
    auto move = [this, reportFor]() {
        const bool moved = moveReportsToUSB(reportFor);
        // The move is made even when a file could not be created, so the reports that were written
        // still reach the stick; the missing file is then what the user is told. A false result
        // with no text in m_moveFailure is shown as a stick that is not ready.
        if (!m_failedFile.isEmpty())
            emit showPopupMultiInput(QStringLiteral("fileNotCreated"), 0, m_failedFile);
        else if (moved)
            emit dismissPopup(QStringLiteral("exportCompleted"));
        else if (!m_moveFailure.isEmpty())
            emit showPopupMultiInput(QStringLiteral("exportFailed"), 0, m_moveFailure);
        else
            emit showPopupMultiInput(QStringLiteral("usbNotReady"), 0, QString());
    };
    if (USBDisk *disk = ResourceManager::rmPtr()->usbDisk)
        disk->mount(this, [move](USBMount) { move(); });
    else
        move();
}

// Takes a query that has been executed and not yet stepped, and makes the output row by row. A row
// that fails does not stop the loop; the failure is recorded in m_printFailed or m_failedFile for
// finishRun(). The query is passed by value, but copies share one result, so the caller's query is
// used up as well.
void ReportController::fetchReportValues(QSqlQuery query, const QString &fileType, const QString &format,
                                         const QString &reportFor)
{
    qDebug() << "QuerySize" << query.size();
    setDateAndTimeFormat();
    auto generator = std::make_shared<ReportGenerator>(m_titratorModelString, ResourceManager::rmPtr());
    const QString serial = serialNumber();
    const bool csv = fileType == QLatin1String("CSV");
    // Of several files that could not be written, the name of the first is kept, because the popup
    // at the end shows a single name.
    auto note = [this](const ReportOutput &out) {
        if (out.written)
            return;
        if (!m_isCSV)
            m_printFailed = true;
        if (m_failedFile.isEmpty())
            m_failedFile = out.fileName;
    };
    while (query.next()) {
        const QString reportString = query.value(QStringLiteral("reportString")).toString();
        const QString reportType = query.value(QStringLiteral("reportType")).toString();
        const QDateTime stamp = query.value(QStringLiteral("logTimeStamp")).toDateTime();
        if (reportFor == QLatin1String(LogKind::Titration) || reportFor == QLatin1String(LogKind::Titrant)) {
            const int titrationId = query.value(QStringLiteral("titrationId")).toInt();
            const int standardizationId = query.value(QStringLiteral("standardizationId")).toInt();
            if (!csv) {
                // The columns are numbered from 1 and the array from 0, so cycleImage1 lands in
                // images[0] and cycleImage5 in images[4].
                QByteArray images[5];
                for (int i = 0; i < 5; ++i)
                    images[i] = query.value(QStringLiteral("cycleImage%1").arg(i + 1)).toByteArray();
                note(generator->PDFReportGeneration(reportString, titrationId, images, stamp, reportType,
                                                    standardizationId, serial));
            } else {
                const ReportOutput out = generator->CSVReportGeneration(reportString, titrationId, stamp, reportType,
                                                                        m_isCSV, format, standardizationId, serial);
                // A receipt has no file to name, so its failure sets only the print flag and
                // leaves m_failedFile empty.
                if (!m_isCSV && !out.written)
                    m_printFailed = true;
                else
                    note(out);
                // The raw cycle data is made only when the report itself is a file; a receipt does
                // without it. It is tried even if the report before it failed.
                if (m_isCSV)
                    note(generator->rawCycleDataFileGeneration(titrationId,
                                                               query.value(QStringLiteral("graphString")).toString(),
                                                               reportType, stamp, standardizationId, serial));
            }
        } else if (reportFor == QLatin1String(LogKind::DirectMeasure) || reportFor == QLatin1String(LogKind::Calibration)) {
            // The id column is called measurementId or calibrationId depending on the kind, so it
            // is read by position: both select lists have it fourth, which is index 3.
            const int id = query.value(3).toInt();
            if (!csv) {
                note(generator->calMeasurePDFGeneration(reportString, reportType, stamp, id, serial));
            } else {
                const ReportOutput out = generator->calMeasureCSVGeneration(reportString, reportType, stamp, id,
                                                                            m_isCSV, serial);
                if (!m_isCSV && !out.written)
                    m_printFailed = true;
                else
                    note(out);
            }
        }
    }
}

// Returns false in two ways that finishRun() tells apart: with m_moveFailure empty the stick was
// not ready or the kind unknown, with a text in it a folder or a file could not be written. Files
// moved before a failure stay on the stick.
bool ReportController::moveReportsToUSB(const QString &reportType)
{
    m_moveFailure.clear();
    const QString stick = stickFolder(reportType);
    if (stick.isEmpty()) {
        qDebug() << "Error: Unknown report type requested.";
        return false;
    }
    USBDir dir(stick);
    if (!dir.isMounted() || ResourceManager::rmPtr()->usbDisk->hasError()) {
        qDebug() << "Error: USB was not ready.";
        return false;
    }
    // For one kind the stick path already ends in that kind's folder, so the list holds a single
    // empty name and the loops below run once; for all logs they run once for each of the four
    // folders.
    const QStringList subfolders = reportType == QLatin1String(LogKind::AllLogs) ? KindFolders : QStringList{QString()};
    // Every folder written to is made inside folders judged to be on the stick, then opened once
    // and judged as opened, before anything is moved; every file goes through that descriptor,
    // held to the end of the move: a folder swapped for a link meanwhile changes nothing of
    // where the files go.
    std::vector<FolderHandle> targets;
    for (const QString &sub : subfolders) {
        const QString to = QDir::cleanPath(dir.path() + QLatin1Char('/') + sub);
        // The link check comes before mkpath(), so that no folder is created through a link that
        // leads away from the stick.
        bool off = dir.leadsOffStick() || !FileNames::onStick(to);
        const bool made = !off && (QDir(to).exists() || dir.mkpath(to));
        FolderHandle folder = made ? FolderHandle(to) : FolderHandle();
        // Judged a second time on the open folder, because the path may have changed between the
        // first check and the opening.
        off = off || (folder.isOpen() && folder.leadsOffStick());
        if (off || !folder.isOpen()) {
            qWarning().noquote() << "ReportController: no report folder" << to << (off ? "- it leads off the stick" : "");
            m_moveFailure = StickFailure::text(StickFailure::ReportExport,
                                               off ? StickFailure::linkReason(to) : StickFailure::NotWritten);
            return false;
        }
        // Kept in the order of subfolders: the copy loop finds the target of a source folder by
        // the same index.
        targets.push_back(std::move(folder));
    }
    // Each whole report is copied whole to the stick (a file system of its own) and only then
    // removed here; the first that cannot be ends the move and keeps the rest for a later export.
    for (int i = 0; i < subfolders.size(); ++i) {
        const QString &sub = subfolders.at(i);
        const FolderHandle source(PlatformRoot::path(InstrumentReports + (sub.isEmpty() ? kindFolder(reportType) : sub)));
        const FolderHandle &to = targets.at(static_cast<size_t>(i));
        WholeFile::removeStaleParts(to);
        QStringList names;
        for (const QByteArray &raw : source.entryNames())
            names << QString::fromUtf8(raw);
        // Sorted so that reports go in a predictable order; when the move stops at a failure, the
        // names that sort after it are the ones still on the instrument.
        names.sort(Qt::CaseInsensitive);
        for (const QString &name : names) {
            // The check for a whole report and the copy both work on this one entry, so the file
            // that is copied is the file that was judged.
            const FolderHandle::Entry file = source.entry(name);
            // A report that is not whole is passed over without a message; it neither ends the
            // move nor is removed here.
            if (!isWholeReport(name, file))
                continue;
            const WholeFile::Error error = WholeFile::copy(file.descriptor(), file.size(), to, name);
            if (error != WholeFile::NoError) {
                qWarning().noquote() << "ReportController: could not move" << name;
                m_moveFailure = StickFailure::text(StickFailure::ReportExport, StickFailure::reasonOf(error));
                return false;
            }
            // The copy is complete by now, so a failed removal does not end the move. The report
            // stays on the instrument and is taken up again by the next export of its kind.
            if (!source.removeFile(name))
                qWarning().noquote() << "ReportController: moved" << name << "but could not remove it here";
        }
    }
    return true;
}

// Used both to choose what is moved and to decide what clearUnfinishedReports() deletes, so a
// stricter rule here also makes more files disappear there.
bool ReportController::isWholeReport(const QString &name, const FolderHandle::Entry &file)
{
    // A report the instrument wrote: a plain name of its own, not a temporary file, not empty.
    if (file.kind() != FolderHandle::Entry::Regular || file.size() <= 0 || name.startsWith(QLatin1Char('.'))
        || FileNames::safeName(name) != name)
        return false;
    // Whole by its own end: a PDF ends with its end-of-file mark, a text report (CSV) with the
    // end of its last line.
    const bool pdf = name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    char tail[64];
    // Never more than the file holds: a PDF of 20 bytes is read whole from offset 0, one of 1000
    // bytes from offset 936. The size is above zero here, so at least one byte is read and tail[n
    // - 1] exists.
    const qint64 want = qMin<qint64>(pdf ? qint64(sizeof tail) : 1, file.size());
    // pread() leaves the file position of the descriptor where it was. Fewer bytes than asked for,
    // or an error, makes the report count as not whole.
    const ssize_t n = ::pread(file.descriptor(), tail, static_cast<size_t>(want), file.size() - want);
    if (n != want)
        return false;
    // The mark is searched for in the last 64 bytes instead of at the very end, since a line end
    // may follow it.
    return pdf ? QByteArray(tail, static_cast<int>(n)).contains("%%EOF") : tail[n - 1] == '\n';
}

// Returns how many files were removed, temporary ones included. Since isWholeReport() also refuses
// empty files and names that safeName() would change, regular files of that sort in the report
// folders are deleted too.
int ReportController::clearUnfinishedReports()
{
    // What a kill (the power lost) left while reports were written: the temporary files, and any
    // report under its name that is not whole (an older writer wrote there directly).
    int removed = 0;
    for (const QString &kind : KindFolders) {
        const FolderHandle folder(PlatformRoot::path(InstrumentReports + kind));
        if (!folder.isOpen())
            continue;
        removed += WholeFile::removeStaleParts(folder);
        for (const QByteArray &raw : folder.entryNames()) {
            const QString name = QString::fromUtf8(raw);
            // A name that does not survive the conversion to QString and back would point to
            // another file or to none, so such an entry is left alone.
            if (name.startsWith(QLatin1Char('.')) || name.toUtf8() != raw)
                continue;
            const FolderHandle::Entry file = folder.entry(name);
            // The removal stands last in the condition: it is tried only on a regular file judged
            // unfinished, and the count and the message follow only if it succeeded.
            if (file.kind() == FolderHandle::Entry::Regular && !isWholeReport(name, file) && folder.removeFile(name)) {
                qWarning().noquote() << "ReportController: removed the unfinished report" << name;
                ++removed;
            }
        }
    }
    return removed;
}

// Exports a range of records, of one log or of all, chosen by id and, except for "All" and "Data
// Set", by date as well. Each log is queried and written on its own; finishRun() is called once
// after the last, so there is one move or one wait for the printer.
void ReportController::exportInput(const QJsonObject &params)
{
    const QString exportOf = params.value(QStringLiteral("exportOf")).toString();
    const QString fileType = params.value(QStringLiteral("fileType")).toString();
    const QString format = params.value(QStringLiteral("format")).toString();
    const QString exportBy = params.value(QStringLiteral("exportBy")).toString();
    auto intKey = [&params](const char *key, bool *present = nullptr) {
        const QJsonValue v = params.value(QLatin1String(key));
        const double d = v.toDouble();
        // The value must be a JSON number without a fraction: 12 is present, while 12.5, the text
        // "12" and a missing key all give 0 with present false. The flag is needed to tell a real
        // 0 from a missing one.
        const bool integral = v.isDouble() && d == static_cast<double>(static_cast<int>(d));
        if (present)
            *present = integral;
        return integral ? static_cast<int>(d) : 0;
    };
    int first = 0;
    int last = 0;
    if (exportBy == QLatin1String("Data Set")) {
        // For "Data Set" the limits arrive as text, so they are trimmed and parsed; text that is
        // not a whole number becomes 0.
        first = params.value(QStringLiteral("recordOffsetMin")).toString().trimmed().toInt();
        last = params.value(QStringLiteral("recordOffsetMax")).toString().trimmed().toInt();
    } else {
        first = intKey("recordOffsetMin");
        last = intKey("recordOffsetMax");
    }
    const int offsetMin = first;
    const int offsetMax = last;
    // "All" and "Data Set" have no date bound; a date range must be two dates in order.
    const bool dated = exportBy != QLatin1String("All") && exportBy != QLatin1String("Data Set");
    QDate from;
    QDate to;
    if (dated) {
        const QString lastDays = params.value(QStringLiteral("lastDays")).toString();
        if (!lastDays.isEmpty()) {
            to = Clock::today();
            // Any text other than "10" or "30" means 60 days. Both ends belong to the range: with
            // today at 20 March, "10" runs from 10 March to 20 March.
            from = to.addDays(lastDays == QLatin1String("10") ? -10 : lastDays == QLatin1String("30") ? -30 : -60);
        } else {
            from = QDate::fromString(params.value(QStringLiteral("fromDate")).toString(), QStringLiteral("yyyy-MM-dd"));
            to = QDate::fromString(params.value(QStringLiteral("toDate")).toString(), QStringLiteral("yyyy-MM-dd"));
        }
        // A missing or badly formed date parses to an invalid one and is caught here, as is a
        // range that runs backwards. The same day twice is a valid range. The user sees the same
        // answer as for an empty result.
        if (!from.isValid() || !to.isValid() || to < from) {
            emit showPopupMultiInput(QStringLiteral("noRecordFound"), 0, QString());
            return;
        }
    }

    // Describes how one log is exported: kind is compared with the request and passed on to
    // fetchReportValues(), recordKind is matched against the reportType column, and the two keys
    // name that log's own id limits in the parameters.
    struct Block {
        QString kind;
        QString recordKind;
        QString idColumn;
        QString columns;
        const char *minKey;
        const char *maxKey;
    };
    // The logs are exported in this order. In the measurement and calibration entries the id must
    // remain the fourth column, as fetchReportValues() reads it by position.
    const QList<Block> blocks = {
        {QLatin1String(LogKind::Titration), QStringLiteral("Titration"), QStringLiteral("titrationId"),
         QLatin1String(TitrationColumns), "titrationLimitMin", "titrationLimitMax"},
        {QLatin1String(LogKind::Titrant), QStringLiteral("Standardization"), QStringLiteral("standardizationId"),
         QLatin1String(TitrationColumns), "standLimitMin", "standLimitMax"},
        {QLatin1String(LogKind::DirectMeasure), QStringLiteral("Measurement"), QStringLiteral("measurementId"),
         QStringLiteral("reportString, reportType, logTimeStamp, measurementId, dateFormat, timeFormat"),
         "measureLimitMin", "measureLimitMax"},
        {QLatin1String(LogKind::Calibration), QStringLiteral("Calibration"), QStringLiteral("calibrationId"),
         QStringLiteral("reportString, reportType, logTimeStamp, calibrationId, dateFormat, timeFormat"),
         "calLimitMin", "calLimitMax"},
    };
    const bool allLogs = exportOf == QLatin1String(LogKind::AllLogs);
    m_failedFile.clear();
    m_printFailed = false;
    int total = 0;
    for (const Block &block : blocks) {
        if (!allLogs && exportOf != block.kind)
            continue;
        int lo = offsetMin;
        int hi = offsetMax;
        // Ids count separately in each log, so an export of all logs can bring limits for each
        // one. They replace the common limits only when both are present; with one of them missing
        // the common pair stays in use.
        if (allLogs) {
            bool hasMin = false;
            bool hasMax = false;
            const int kindMin = intKey(block.minKey, &hasMin);
            const int kindMax = intKey(block.maxKey, &hasMax);
            if (hasMin && kindMin == -1)
                continue;           // that log is empty
            if (hasMin && hasMax) {
                lo = kindMin;
                hi = kindMax;
            }
        }
        // The column and kind names come from the table above and are put into the text, since
        // names of columns cannot be bound; the limits are bound. The pattern has no wildcard left
        // once %2 is replaced, so the whole reportType has to match. BETWEEN includes both limits.
        QString statement = QStringLiteral("SELECT %1 FROM reportSetupTable WHERE reportType LIKE '%2' AND %3 BETWEEN :first AND :last")
                                .arg(block.columns, block.recordKind, block.idColumn);
        // The time of day is cut off before the comparison; otherwise records made during the last
        // day would sort after its bare date and be left out.
        if (dated)
            statement += QStringLiteral(" AND strftime('%Y-%m-%d', logTimeStamp) BETWEEN :from AND :to");
        // Records with the same timestamp are put in order by id, so repeated exports go through
        // them in the same order.
        statement += QStringLiteral(" ORDER BY logTimeStamp, id");
        QSqlQuery query;
        query.prepare(statement);
        query.bindValue(QStringLiteral(":first"), lo);
        query.bindValue(QStringLiteral(":last"), hi);
        if (dated) {
            query.bindValue(QStringLiteral(":from"), from.toString(QStringLiteral("yyyy-MM-dd")));
            query.bindValue(QStringLiteral(":to"), to.toString(QStringLiteral("yyyy-MM-dd")));
        }
        const int found = query.exec() ? countRows(query) : 0;
        if (found == 0) {
            // An empty result ends the export of a single log, but in an export of all logs the
            // next one still gets its turn.
            if (!allLogs) {
                emit showPopupMultiInput(QStringLiteral("noRecordFound"), 0, QString());
                return;
            }
            continue;
        }
        total += found;
        emit showPopupMultiInput(QStringLiteral("recordFound"), found, QString());
        query.exec();
        // The kind of the block is passed, not exportOf: fetchReportValues() knows the four kinds
        // but not AllLogs, and would make nothing for it.
        fetchReportValues(query, fileType, format, block.kind);
    }
    // Reached with 0 when every log was empty or skipped, or when exportOf matched none of the
    // blocks.
    if (total == 0) {
        emit showPopupMultiInput(QStringLiteral("noRecordFound"), 0, QString());
        return;
    }
    qDebug().noquote() << "Report Created Time===================" + Clock::now().toString(QStringLiteral("hh:mm:ss:zzz"));
    finishRun(fileType == QLatin1String("CSV") && !m_isCSV, exportOf);
}

// --- screenshots -----------------------------------------------------------------------------

#if VANTREL_HAS_SCREENSHOTS
bool ReportController::grabScreenShot()
{
    // The picture is kept in m_screenShot for handleScreenShotImage(), so that a popup opened
    // after the tap does not get into it.
    m_screenShot = m_window ? m_window->grabWindow() : QImage();
    if (m_screenShot.isNull())
        qDebug() << "ReportController: the window gave no picture";
    return !m_screenShot.isNull();
}

bool ReportController::handleScreenShotImage()
{
    // The picture grabbed at the tap, or the window as it is now when none was.
    const QImage image = m_screenShot.isNull() && m_window ? m_window->grabWindow() : m_screenShot;
    // Dropped before the checks below, so a picture whose saving fails is not written by a later
    // call.
    m_screenShot = QImage();
    if (!m_window)
        return false;
    USBDir dir(QStringLiteral("/PyxenLine/Screenshots/"));
    if (!dir.isMounted() || ResourceManager::rmPtr()->usbDisk->hasError()) {
        qDebug() << "ReportController: the stick is not ready for a screenshot";
        return false;
    }
    // The link check comes first, as mkpath() would otherwise create folders wherever the link
    // leads.
    if (dir.leadsOffStick() || (!dir.exists() && !dir.mkpath(dir.path()))) {
        qDebug() << "ReportController: no screenshot folder on the stick";
        return false;
    }
    if (image.isNull()) {
        qDebug() << "ReportController: the window gave no picture";
        return false;
    }
    WholeFile::removeStaleParts(dir.path());
    // The name is exact to the second, for example 05_03_2024_14_05_09.jpg, so two pictures saved
    // within one second share a name.
    const QString name = FileNames::pathInside(dir.path(), Clock::now().toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"))
                                                                + QStringLiteral(".jpg"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded in memory first, so a failure to encode leaves nothing on the stick.
    // An empty name, which means the path was refused, stops the chain before that.
    const bool saved = !name.isEmpty() && image.save(&buffer, "JPG") && WholeFile::write(name, bytes) == WholeFile::NoError;
    qDebug().noquote() << (saved ? "ReportController: screenshot saved as" : "ReportController: could not save") << name;
    return saved;
}
#endif

// --- method report ---------------------------------------------------------------------------

QString ReportController::methodReportPath(const QString &folder, const QString &serial, const QDateTime &updatedAt,
                                           const QString &methodName)
{
    // Serial "A1", updated on 5 March 2024 at 14:05, with method "Acid" is put together as
    // A1_20240305_1405_Acid_method.csv and then passed through safeName(), since a method name may
    // hold characters unfit for a file name.
    const QString name = FileNames::safeName(serial + QLatin1Char('_') + updatedAt.toString(QStringLiteral("yyyyMMdd_HHmm"))
                                             + QLatin1Char('_') + methodName + QStringLiteral("_method.csv"));
    // Judged, and written, where every link leads: on the stick or nowhere.
    return FileNames::pathInside(folder, name);
}

// Builds the text from numbered template rows: reportValueObject says for each row which of the
// other JSON objects holds the value, and MethodReportRules::apply() may then change the row or
// leave it out. The finished text is written to the stick or handed to the printer, depending on
// m_isCSV. The return value tells whether that last step succeeded.
bool ReportController::methodTextReport(int id, const QString &electrodeObj, const QString &titrantObj,
                                        const QString &titrationObj, const QString &setupObj,
                                        const QString &custumObject, const QString &reportValueObject,
                                        const QDateTime &mUpdatedAt, const QString &methodName
#if VANTREL_HAS_METHOD_REPORT_EXPORT_DATE
                                        , const QDateTime &methodexportedDate
#endif
                                        )
{
#if VANTREL_HAS_METHOD_REPORT_EXPORT_DATE
    qDebug() << "Method exported at" << methodexportedDate;
#endif
    qDebug() << "Method UpdatedAt Time" << mUpdatedAt;
    // The report's own date and time follow the settings as they are now.
    setDateAndTimeFormat();
    // The file goes to the stick, mounted by the caller (a receipt needs no stick); why it did
    // not reach it is told to the page through the resource manager.
    std::unique_ptr<USBDir> dir;
    // For a receipt dir stays null, so it may be used only where m_isCSV is set. The failure text
    // is cleared first, so that the page does not read the reason of an earlier report.
    if (m_isCSV) {
        ResourceManager::rmPtr()->setTransferFailure(QString());
        dir = std::make_unique<USBDir>(QStringLiteral("/PyxenLine/MethodReport/"));
        // The result of mkpath() is not needed here: whether the folder exists is asked again just
        // before the file is written.
        if (dir->isMounted() && !dir->leadsOffStick() && !dir->exists())
            dir->mkpath(dir->path());
        if (dir->isMounted())
            WholeFile::removeStaleParts(dir->path());
    }

    const QJsonObject electrode = jsonObject(electrodeObj);
    const QJsonObject titrant = jsonObject(titrantObj);
    const QJsonObject titration = jsonObject(titrationObj);
    const QJsonObject setup = jsonObject(setupObj);
    const QJsonObject common = jsonObject(custumObject);
    const QJsonObject rows = jsonObject(reportValueObject);
    MethodReportContext context;
    context.electrode = electrode;
    context.titrant = titrant;
    context.titration = titration;
    context.setup = setup;
    context.common = common;
    context.updatedAt = mUpdatedAt;
    context.methodName = methodName;
    context.titratorModel = m_titratorModelString;
    context.buildNumber = QStringLiteral(VANTREL_BUILD_NUMBER);
    MethodReportRules::lookUp(id, &context);

    const double resolution = electrode.value(QStringLiteral("resolution")).toDouble();
    // The resolution is compared as rounded text, which avoids comparing floating-point values
    // directly. 0.1 gives one decimal; 0.01 rounds to "0.0" in the first test and matches the
    // second, giving two; 0.001, like a missing resolution, gives three.
    const int resolutionDecimals = QString::number(resolution, 'f', 1) == QLatin1String("0.1") ? 1
        : QString::number(resolution, 'f', 2) == QLatin1String("0.01")                     ? 2
                                                                                            : 3;
    // Only a titration shown in pH follows the resolution of the electrode; with other units the
    // end point has one decimal.
    context.endPointDecimals = titration.value(QStringLiteral("displayUnits")).toString() == QLatin1String("pH")
        ? resolutionDecimals : 1;
    // A key that is missing, or holds something other than a number or a string, gives empty text.
    auto numberText = [&](const QJsonValue &v, int digits) {
        return v.isDouble() || v.isString() ? templateNumber(v, digits, resolutionDecimals) : QString();
    };
    const QString separator = m_isCSV ? QStringLiteral(" , ") : QStringLiteral(" : ");
    QString text = QStringLiteral("      Method Report\n\n");
    // The rows are looked up by the keys "1" to "103", so their number sets the order in the
    // report and not their place in the JSON. A missing number gives an empty entry, which is
    // skipped below; a new row beyond 103 needs this limit raised.
    for (int k = 1; k <= 103; ++k) {
        const QJsonObject entry = rows.value(QString::number(k)).toObject();
        const int source = entry.value(QStringLiteral("index")).toInt();
        QString label = entry.value(QStringLiteral("heading")).toString();
        const QString key = entry.value(QStringLiteral("value")).toString();
        const int digits = entry.value(QStringLiteral("digit")).toInt();
        const QString unitKey = entry.value(QStringLiteral("unitValue")).toString();
        // A row with a heading but no source goes on: its value starts empty, and apply() may
        // still fill it.
        if (label.isEmpty() && source == 0)
            continue;
        QString value;
        switch (source) {
        case 1: {
            const QJsonValue v = electrode.value(key);
            // Electrode numbers do not use the digit field: they get up to six significant digits
            // without trailing zeros, so 59.160 is shown as 59.16.
            value = v.isDouble() ? QString::number(v.toDouble(), 'g', 6) : (v.isString() ? v.toString() : QString());
            break;
        }
        case 2:
        case 3:
            // The unit is looked up in the common object under the row's unitValue. If it is
            // missing, the value is still followed by the space.
            value = numberText((source == 2 ? titrant : titration).value(key), digits) + QLatin1Char(' ')
                + common.value(unitKey).toString();
            break;
        case 5:
            value = numberText(setup.value(key), digits);
            break;
        case 6:
            value = common.value(key).toString();
            break;
        default:
            break;
        }
        // Label and value are passed by address and may come back changed; k ties a rule to its
        // row, so renumbering the template rows means changing the rules too.
        if (!MethodReportRules::apply(k, &label, &value, context, *this))
            continue;
        // The padding lines up the separators for labels of up to 15 characters: "pH" gets 13
        // spaces, and a longer label is kept whole and pushes its separator to the right.
        text += ReportText::textField(label).leftJustified(15, QLatin1Char(' ')) + separator
            + (m_isCSV ? ReportText::textField(value) : value) + QLatin1Char('\n');
    }

    if (m_isCSV) {
        // Without a mounted stick the failure text stays empty, which sets this case apart from
        // the failures below that give a reason.
        if (!dir->isMounted())
            return false;
        auto failed = [](StickFailure::Reason reason) {
            ResourceManager::rmPtr()->setTransferFailure(StickFailure::text(StickFailure::MethodReport, reason));
            return false;
        };
        // Asked again although it was checked before the rows were built, because the folder on
        // the stick may have changed since then.
        if (dir->leadsOffStick())
            return failed(StickFailure::linkReason(dir->path()));
        if (!dir->exists())
            return failed(StickFailure::NotWritten);
        const QString folder = dir->path() + QLatin1Char('/');
        const QString path = methodReportPath(folder, serialNumber(), mUpdatedAt, methodName);
        if (path.isEmpty())
            return failed(StickFailure::linkReason(folder));
        const WholeFile::Error error = WholeFile::write(path, text.toUtf8());
        // failed() stores the reason and returns false, so the expression is true only when the
        // file was written.
        return error == WholeFile::NoError || failed(StickFailure::reasonOf(error));
    }
    m_rm = ResourceManager::rmPtr();
    if (!m_rm || !m_rm->printer) {
        qDebug() << "Error: ResourceManager pointer not initialized!";
        return false;
    }
    qDebug().noquote() << "Report:" << text;
    // The printer sends the bytes later from the event loop, so true means that they were
    // accepted, not that the receipt is printed; the end is told by outputFinished().
    return m_rm->printer->printReport(text);
}

#if VANTREL_HAS_REPORT_RM_SLOT
// The argument is ignored: the pointer kept is the one ResourceManager::rmPtr() gives at the time
// of the call.
void ReportController::initResourceManagerPtr(ResourceManager *rm)
{
    Q_UNUSED(rm)
    m_resourceManagerPtr = ResourceManager::rmPtr();
}
#endif
