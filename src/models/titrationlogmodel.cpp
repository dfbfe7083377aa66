/*
 * Writes a finished titration into titrationLogTable and keeps that table within its ring. Saving
 * takes the newest calibration, links the titrant's standardisation, inserts a snapshot of the
 * records, and then trims old entries together with the run, cycle and report rows that belong to
 * them. The id of the new entry stays in the model, so the average, RSD and blank concentration
 * can be written into the same row later. Objects filled by readRow show stored entries through
 * the same records.
 */
#include "titrationlogmodel.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "clock.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"
#include "dbtext.h"
#include "logsnapshot.h"
#include "reportsetuptable.h"
#include "standardisationlogmodel.h"
#include "titrationmodel.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// migrate passes this list beside a separate one of 1.1 to 1.5. The two do not overlap, and a new
// version belongs in one of them.
const QStringList TitrationLogModel::noMigrateList = {QStringLiteral("1.7"), QStringLiteral("1.6")};

// One check shared by every log object. As a static inside the function it is built on the first
// call, so it can be installed or read at any point of start-up.
static TitrationLogModel::StandardisedCheck &standardisedCheck()
{
    static TitrationLogModel::StandardisedCheck check;
    return check;
}

// Passing an empty function brings back TitrationModel's own rule, because linkStandardisation
// tests the check before calling it.
void TitrationLogModel::setStandardisedCheck(const StandardisedCheck &check)
{
    standardisedCheck() = check;
}

TitrationLogModel::TitrationLogModel(QObject *parent)
    : QObject(parent)
    , m_ring(QStringLiteral("titrationLogTable"), InitialId, Capacity, NoticeAbove, NoticeCode)
{
    // Both records are created without a parent, so the destructor has to delete them. They are
    // what the getters return while nothing is assigned.
    m_ownTitrationSetup = new TitrationSetupModel;
    m_ownStandardisation = new StandardisationLogModel;
    m_ring.probe(LogSnapshot::createStatement(m_ring.table(), LogSnapshot::titrationLogColumns()));
    // Trimming the log also deletes from reportSetupTable, so that table is set up together with
    // the log's own.
    ReportSetupTable::create();
}

TitrationLogModel::~TitrationLogModel()
{
    delete m_ownTitrationSetup;
    delete m_ownStandardisation;
}

MethodModel *TitrationLogModel::methodModel() const { return m_records.method(); }
ElectrodeSetupModel *TitrationLogModel::electrodeSetupModel() const { return m_records.electrodeSetup(); }
CalibrationModel *TitrationLogModel::calibrationModel() const { return m_records.calibration(); }
CalibrationCycleModel *TitrationLogModel::calibrationCycleModel() const { return m_records.calibrationPoint(); }
TitrantSetupModel *TitrationLogModel::titrantSetupModel() const { return m_records.titrantSetup(); }
TitrationModel *TitrationLogModel::titrationModel() const { return m_records.run(); }
// The assigned record sits in a QPointer, which turns null when the record is deleted; orOwn then
// has the log's own to return.
TitrationSetupModel *TitrationLogModel::titrationSetupModel() const { return RunLogRecords::orOwn(m_titrationSetupModel, m_ownTitrationSetup); }
StandardisationLogModel *TitrationLogModel::standardisationLogModel() const { return RunLogRecords::orOwn(m_standardisationLogModel, m_ownStandardisation); }

void TitrationLogModel::setMethodModel(MethodModel *v) { m_records.setMethod(v); }
void TitrationLogModel::setElectrodeSetupModel(ElectrodeSetupModel *v) { m_records.setElectrodeSetup(v); }
void TitrationLogModel::setTitrantSetupModel(TitrantSetupModel *v) { m_records.setTitrantSetup(v); }
void TitrationLogModel::setTitrationSetupModel(TitrationSetupModel *v) { m_titrationSetupModel = v; }
void TitrationLogModel::setCalibrationModel(CalibrationModel *v) { m_records.setCalibration(v); }
void TitrationLogModel::setCalibrationCycleModel(CalibrationCycleModel *v) { m_records.setCalibrationPoint(v); }
void TitrationLogModel::setTitrationModel(TitrationModel *v) { m_records.setRun(v); }
// An assignment lasts until the next saveLogValues, which points the log back to its own
// standardisation record.
void TitrationLogModel::setStandardisationLogModel(StandardisationLogModel *v) { m_standardisationLogModel = v; }

bool TitrationLogModel::saveLogValues(bool isDataLogNotifOn)
{
    // With no calibration found the calibration columns stay empty.
    const bool found = m_records.takeNewestCalibration();

    // Must come before the snapshot, since it sets the m_standardisationId that is written with
    // the entry.
    linkStandardisation();

    // A new entry has no average yet: the result pages write it with updateLog.
    m_avgConc.clear();
    m_rsd.clear();

    LogSnapshot::Records records = m_records.snapshot(found);
    records.titrationSetup = titrationSetupModel();
    // Values that belong to the log itself, under the column names that readRow also compares
    // against.
    records.own = {{QStringLiteral("AvgConc"), m_avgConc},
                   {QStringLiteral("RSD"), m_rsd},
                   {QStringLiteral("standardizationId"), m_standardisationId}};
    records.now = Clock::now();
    const int newId = m_ring.insert(LogSnapshot::values(LogSnapshot::titrationLogColumns(), records),
                                    QStringLiteral("titrationLog Save err"));
    // After a failed insert the model refers to no entry: a later updateLog or saveBlankConc
    // must not write into the previous one.
    m_id = newId;

    // Counted after the insert and before the trim, so the new entry is included in the number
    // that decides on the notice.
    const int rows = m_ring.rowCount();
    if (m_ring.noticeDue(rows, isDataLogNotifOn))
        emit notificationSignal(QVariant(NoticeCode));
    qDebug() << "Before query1 Last Insert ID" << newId;

    // The callback reads the first two columns by position, so id and titration_Id must stay first
    // and in this order.
    m_ring.trim(newId, QStringLiteral("id, titration_Id, electrodeSetup_Type"), [this](const QSqlRecord &oldest) {
        const int entryId = oldest.value(0).toInt();
        const int runId = oldest.value(1).toInt();
        const QString electrodeType = oldest.value(QStringLiteral("electrodeSetup_Type")).toString();
        const QVariantMap run{{QStringLiteral(":ID"), runId}};
        deleteRow(entryId);
        LogTableRing::exec(QStringLiteral("DELETE FROM titrationtable WHERE id=:ID"), run);
        // The same split as in TitrationModel::writeRun: ISE-MKA runs keep their cycles and
        // additions in tables of their own, other runs in titrationcycletable.
        if (electrodeType != QLatin1String("ISE-MKA")) {
            LogTableRing::exec(QStringLiteral("DELETE FROM titrationcycletable WHERE titrationId=:ID"), run);
        } else {
            const QVariantMap mka{{QStringLiteral(":titrationID"), runId}};
            LogTableRing::exec(QStringLiteral("DELETE FROM mkaAdditionTable WHERE titrationID = :titrationID"), mka);
            LogTableRing::exec(QStringLiteral("DELETE FROM mkaTitrationCycleTable WHERE titrationID = :titrationID"), mka);
        }
        // Here titrationId holds the id of the log entry, not that of the run, hence entryId and
        // not runId.
        LogTableRing::exec(QStringLiteral("DELETE FROM reportSetupTable WHERE titrationId=:id"),
                           {{QStringLiteral(":id"), entryId}});
    });
    return newId > 0;
}

// Leaves one of three states in m_standardisationId: the id of the log entry in force, -1 when the
// method counts as standardised but no usable entry exists, or 0 when there is neither. The link
// record is filled to match.
void TitrationLogModel::linkStandardisation()
{
    StandardisationLogModel *link = m_ownStandardisation;
    m_standardisationLogModel = link;
    TitrantSetupModel *linkTitrant = link->ownTitrantSetupRecord();
    // Detaches an assigned titrant, so that the link works with its own titrant record, which is
    // filled below, and not with the live setup.
    link->setTitrantSetupModel(nullptr);
    const TitrantSetupModel *titrant = titrantSetupModel();
    const int methodId = methodModel()->id();

    // Nothing of an earlier link stays behind.
    m_standardisationId = 0;
    link->setId(0);
    link->setAvgConc(QString());
    link->setRSD(QString());
    link->setCreatedAt(QDateTime());

    // Only the newest entry of this titrant is looked at; if that one is too old, earlier ones are
    // older still.
    QSqlQuery q;
    q.prepare(QStringLiteral(
        "Select id,AvgConc,RSD,titrantSetup_nominalConc,titrantSetup_nominalConc_Unit,"
        "titrantSetup_resultUnits,logCreatedAt from standardisationLogTable where titrantSetup_Id = "
        ":titrantSetup_Id order by datetime(logCreatedAt) DESC LIMIT 1"));
    q.bindValue(QStringLiteral(":titrantSetup_Id"), titrant->id());
    if (!q.exec())
        qDebug() << "titrationLog: standardisation lookup failed:" << q.lastError().text();
    else if (q.next()) {
        const QDateTime logged = DbText::toDateTime(q.value(6), "standardisationLogTable.logCreatedAt");
        const QDateTime titrantChanged = titrant->mupdatedAt();
        // An entry counts unless it is older than the titrant's last change. With the titrant
        // changed at 10:00, an entry logged at 10:00 or 11:00 is linked and one from 09:00 is not.
        // An unreadable time never links.
        if (logged.isValid() && !(logged < titrantChanged)) {
            m_standardisationId = q.value(0).toInt();
            link->setId(m_standardisationId);
            link->setAvgConc(q.value(1).toString());
            link->setRSD(q.value(2).toString());
            linkTitrant->setNominalConc(float(DbText::toDouble(q.value(3), 0, "titrantSetup_nominalConc")));
            linkTitrant->setNominalConc_Unit(q.value(4).toString());
            linkTitrant->setResultUnits(q.value(5).toString());
            link->setCreatedAt(logged);
        }
    }
    q.finish();

    const StandardisedCheck &check = standardisedCheck();
    // Asked even when an entry was linked, because an installed check may also refresh state of
    // its own.
    const bool standardised = check ? check(methodId) : TitrationModel::isMethodStandardised(methodId);
    if (m_standardisationId == 0 && standardised) {
        // Standardised, but no entry of the titrant's current setup in the log.
        m_standardisationId = -1;
        link->setId(-1);
        // Without a log entry the average comes from the titrant's current concentration, and the
        // RSD stays empty as cleared above.
        link->setAvgConc(DbText::number(titrant->titrantConcentrationValue()));
        linkTitrant->setNominalConc(titrant->nominalConc());
        linkTitrant->setNominalConc_Unit(titrant->nominalConc_Unit());
        linkTitrant->setResultUnits(titrant->resultUnits());
        QSqlQuery run;
        // Picks the run by its last update but takes its creation time. If no run is found, the
        // link keeps the null time set above.
        run.prepare(QStringLiteral(
            "SELECT mcreatedAt FROM titrationTable WHERE methodId = :id AND titrationType LIKE "
            "'Standardization' order by datetime(mupdatedAt) DESC LIMIT 1"));
        run.bindValue(QStringLiteral(":id"), methodId);
        if (run.exec() && run.next())
            link->setCreatedAt(DbText::toDateTime(run.value(0), "titrationTable.mcreatedAt"));
    }
}

void TitrationLogModel::deleteRow(int id)
{
    LogTableRing::exec(QStringLiteral("DELETE FROM titrationLogTable WHERE id=:ID"), {{QStringLiteral(":ID"), id}});
}

bool TitrationLogModel::updateLog()
{
    // Guards the state after a failed save, when the id is 0, and the state before the first save,
    // when it is InitialId.
    if (!hasEntry())
        return false;
    return LogTableRing::exec(
        QStringLiteral("UPDATE titrationLogTable SET AvgConc=:AvgConc,  RSD=:RSD WHERE id=:ID"),
        {{QStringLiteral(":AvgConc"), m_avgConc}, {QStringLiteral(":RSD"), m_rsd}, {QStringLiteral(":ID"), m_id}});
}

// Changes the stored row only; the blank concentration in the setup record in memory stays as it
// is.
bool TitrationLogModel::saveBlankConc(float blankConcentration)
{
    if (!hasEntry())
        return false;
    const bool ok = LogTableRing::exec(
        QStringLiteral("UPDATE titrationLogTable SET titrationSetup_blankConcentration=:blankConc WHERE id=:id"),
        {{QStringLiteral(":blankConc"), DbText::number(blankConcentration)}, {QStringLiteral(":id"), m_id}});
    qDebug() << "Blank Conc Value" << blankConcentration;
    return ok;
}

void TitrationLogModel::readRow(const QSqlRecord &row)
{
    m_id = DbText::toInt(row.value(0), 0, "id");
    m_count = m_id;
    LogSnapshot::Targets targets = m_records.targets();
    targets.titrationSetup = titrationSetupModel();
    // The log's own columns arrive in the callback below, which ignores names it does not know.
    LogSnapshot::readRow(LogSnapshot::titrationLogColumns(), row, targets,
                         [this](const LogSnapshot::Column &column, const QVariant &value) {
        // Wrapped in a QByteArray so that == compares the text and not two pointers.
        const QByteArray name(column.name);
        if (name == "AvgConc")
            m_avgConc = value.toString();
        else if (name == "RSD")
            m_rsd = value.toString();
#if VANTREL_HAS_STANDARDISATION_COPY
        else if (name == "standardizationId")
            m_standardisationId = value.toInt();
#endif
        else if (name == "logCreatedAt")
            m_createdAt = value.toDateTime();
        else if (name == "logUpdatedAt")
            m_updatedAt = value.toDateTime();
    });
}

bool TitrationLogModel::migrate(const QString &version)
{
    return LogTableRing::migrateByDrop(
        QStringLiteral("static bool TitrationLogModel::migrate(const QString&)"),
        QStringLiteral("titrationLogTable"), version, noMigrateList,
        {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"), QStringLiteral("1.4"),
         QStringLiteral("1.5")});
}
