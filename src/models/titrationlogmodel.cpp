#include "titrationlogmodel.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "clock.h"
#include "dbtext.h"
#include "logsnapshot.h"
#include "reportsetuptable.h"
#include "standardisationlogmodel.h"
#include "titrationmodel.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

const QStringList TitrationLogModel::noMigrateList = {QStringLiteral("1.7"), QStringLiteral("1.6")};

static TitrationLogModel::StandardisedCheck &standardisedCheck()
{
    static TitrationLogModel::StandardisedCheck check;
    return check;
}

void TitrationLogModel::setStandardisedCheck(const StandardisedCheck &check)
{
    standardisedCheck() = check;
}

template <typename T>
static T *orOwn(const QPointer<T> &assigned, T *own)
{
    return assigned ? assigned.data() : own;
}

TitrationLogModel::TitrationLogModel(QObject *parent)
    : QObject(parent)
    , m_ring(QStringLiteral("titrationLogTable"), InitialId, Capacity, NoticeAbove, NoticeCode)
{
    m_ownMethod = LogSnapshot::newMethodRecord();
    m_ownElectrodeSetup = LogSnapshot::newElectrodeSetupRecord();
    m_ownCalibration = new CalibrationModel;
    m_ownCalibrationPoint = new CalibrationCycleModel;
    m_ownTitrantSetup = LogSnapshot::newTitrantSetupRecord();
    m_ownTitration = new TitrationModel;
    m_ownTitrationSetup = LogSnapshot::newTitrationSetupRecord();
    m_ownStandardisation = new StandardisationLogModel;
    m_ring.probe(LogSnapshot::createStatement(m_ring.table(), LogSnapshot::titrationLogColumns()));
    ReportSetupTable::create();
}

TitrationLogModel::~TitrationLogModel()
{
    delete m_ownMethod;
    delete m_ownElectrodeSetup;
    delete m_ownCalibration;
    delete m_ownCalibrationPoint;
    delete m_ownTitrantSetup;
    delete m_ownTitration;
    delete m_ownTitrationSetup;
    delete m_ownStandardisation;
}

QObject *TitrationLogModel::methodModel() const { return orOwn(m_methodModel, m_ownMethod); }
QObject *TitrationLogModel::electrodeSetupModel() const { return orOwn(m_electrodeSetupModel, m_ownElectrodeSetup); }
CalibrationModel *TitrationLogModel::calibrationModel() const { return orOwn(m_calibrationModel, m_ownCalibration); }
CalibrationCycleModel *TitrationLogModel::calibrationCycleModel() const { return orOwn(m_calibrationCycleModel, m_ownCalibrationPoint); }
QObject *TitrationLogModel::titrantSetupModel() const { return orOwn(m_titrantSetupModel, m_ownTitrantSetup); }
TitrationModel *TitrationLogModel::titrationModel() const { return orOwn(m_titrationModel, m_ownTitration); }
QObject *TitrationLogModel::titrationSetupModel() const { return orOwn(m_titrationSetupModel, m_ownTitrationSetup); }
StandardisationLogModel *TitrationLogModel::standardisationLogModel() const { return orOwn(m_standardisationLogModel, m_ownStandardisation); }

void TitrationLogModel::setCalibrationModel(CalibrationModel *v) { m_calibrationModel = v; }
void TitrationLogModel::setCalibrationCycleModel(CalibrationCycleModel *v) { m_calibrationCycleModel = v; }
void TitrationLogModel::setTitrationModel(TitrationModel *v) { m_titrationModel = v; }
void TitrationLogModel::setStandardisationLogModel(StandardisationLogModel *v) { m_standardisationLogModel = v; }

bool TitrationLogModel::saveLogValues(bool isDataLogNotifOn)
{
    const QObject *electrode = electrodeSetupModel();
    // The calibration of the entry is the one the lookup finds, copied into the log's own
    // record; with none the calibration columns stay empty and the record says "none" (id 0).
    m_calibrationModel = m_ownCalibration;
    const bool found = LogSnapshot::findCalibration(electrode->property("electrodeType").toString(),
                                                    electrode->property("iseType").toString(),
                                                    m_ownCalibration);
    if (!found)
        m_ownCalibration->loadFromRecord(QSqlRecord());

    linkStandardisation();

    // A new entry has no average yet: the result pages write it with updateLog.
    m_avgConc.clear();
    m_rsd.clear();

    LogSnapshot::Records records;
    records.method = methodModel();
    records.electrodeSetup = electrode;
    records.calibration = found ? m_ownCalibration : nullptr;
    records.calibrationPoint = calibrationCycleModel();
    records.titrantSetup = titrantSetupModel();
    records.run = titrationModel();
    records.titrationSetup = titrationSetupModel();
    records.own = {{QStringLiteral("AvgConc"), m_avgConc},
                   {QStringLiteral("RSD"), m_rsd},
                   {QStringLiteral("standardizationId"), m_standardisationId}};
    records.now = Clock::now();
    const int newId = m_ring.insert(LogSnapshot::values(LogSnapshot::titrationLogColumns(), records),
                                    QStringLiteral("titrationLog Save err"));
    // After a failed insert the model refers to no entry: a later updateLog or saveBlankConc
    // must not write into the previous one.
    m_id = newId;

    const int rows = m_ring.rowCount();
    if (m_ring.noticeDue(rows, isDataLogNotifOn))
        emit notificationSignal(QVariant(NoticeCode));
    qDebug() << "Before query1 Last Insert ID" << newId;

    m_ring.trim(newId, QStringLiteral("id, titration_Id, electrodeSetup_Type"), [this](const QSqlRecord &oldest) {
        const int entryId = oldest.value(0).toInt();
        const int runId = oldest.value(1).toInt();
        const QString electrodeType = oldest.value(QStringLiteral("electrodeSetup_Type")).toString();
        const QVariantMap run{{QStringLiteral(":ID"), runId}};
        deleteRow(entryId);
        LogTableRing::exec(QStringLiteral("DELETE FROM titrationtable WHERE id=:ID"), run);
        if (electrodeType != QLatin1String("ISE-MKA")) {
            LogTableRing::exec(QStringLiteral("DELETE FROM titrationcycletable WHERE titrationId=:ID"), run);
        } else {
            const QVariantMap mka{{QStringLiteral(":titrationID"), runId}};
            LogTableRing::exec(QStringLiteral("DELETE FROM mkaAdditionTable WHERE titrationID = :titrationID"), mka);
            LogTableRing::exec(QStringLiteral("DELETE FROM mkaTitrationCycleTable WHERE titrationID = :titrationID"), mka);
        }
        LogTableRing::exec(QStringLiteral("DELETE FROM reportSetupTable WHERE titrationId=:id"),
                           {{QStringLiteral(":id"), entryId}});
    });
    return newId > 0;
}

void TitrationLogModel::linkStandardisation()
{
    StandardisationLogModel *link = m_ownStandardisation;
    m_standardisationLogModel = link;
    QObject *linkTitrant = link->ownTitrantSetupRecord();
    link->setTitrantSetupModel(nullptr);
    const QObject *titrant = titrantSetupModel();
    const int methodId = methodModel()->property("id").toInt();

    // Nothing of an earlier link stays behind.
    m_standardisationId = 0;
    link->setId(0);
    link->setAvgConc(QString());
    link->setRSD(QString());
    link->setCreatedAt(QDateTime());

    QSqlQuery q;
    q.prepare(QStringLiteral(
        "Select id,AvgConc,RSD,titrantSetup_nominalConc,titrantSetup_nominalConc_Unit,"
        "titrantSetup_resultUnits,logCreatedAt from standardisationLogTable where titrantSetup_Id = "
        ":titrantSetup_Id order by datetime(logCreatedAt) DESC LIMIT 1"));
    q.bindValue(QStringLiteral(":titrantSetup_Id"), titrant->property("id").toInt());
    if (!q.exec())
        qDebug() << "titrationLog: standardisation lookup failed:" << q.lastError().text();
    else if (q.next()) {
        const QDateTime logged = DbText::toDateTime(q.value(6), "standardisationLogTable.logCreatedAt");
        const QDateTime titrantChanged = titrant->property("mupdatedAt").toDateTime();
        if (logged.isValid() && !(logged < titrantChanged)) {
            m_standardisationId = q.value(0).toInt();
            link->setId(m_standardisationId);
            link->setAvgConc(q.value(1).toString());
            link->setRSD(q.value(2).toString());
            linkTitrant->setProperty("nominalConc",
                                     float(DbText::toDouble(q.value(3), 0, "titrantSetup_nominalConc")));
            linkTitrant->setProperty("nominalConc_Unit", q.value(4).toString());
            linkTitrant->setProperty("resultUnits", q.value(5).toString());
            link->setCreatedAt(logged);
        }
    }
    q.finish();

    const StandardisedCheck &check = standardisedCheck();
    const bool standardised = check && check(methodId);
    if (m_standardisationId == 0 && standardised) {
        // Standardised, but no entry of the titrant's current setup in the log.
        m_standardisationId = -1;
        link->setId(-1);
        link->setAvgConc(DbText::number(titrant->property("titrantConcentrationValue").toDouble()));
        linkTitrant->setProperty("nominalConc", titrant->property("nominalConc").toFloat());
        linkTitrant->setProperty("nominalConc_Unit", titrant->property("nominalConc_Unit").toString());
        linkTitrant->setProperty("resultUnits", titrant->property("resultUnits").toString());
        QSqlQuery run;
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
    if (!hasEntry())
        return false;
    return LogTableRing::exec(
        QStringLiteral("UPDATE titrationLogTable SET AvgConc=:AvgConc,  RSD=:RSD WHERE id=:ID"),
        {{QStringLiteral(":AvgConc"), m_avgConc}, {QStringLiteral(":RSD"), m_rsd}, {QStringLiteral(":ID"), m_id}});
}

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

bool TitrationLogModel::migrate(const QString &version)
{
    return LogTableRing::migrateByDrop(
        QStringLiteral("static bool TitrationLogModel::migrate(const QString&)"),
        QStringLiteral("titrationLogTable"), version, noMigrateList,
        {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"), QStringLiteral("1.4"),
         QStringLiteral("1.5")});
}
