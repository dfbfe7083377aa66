/*
 * Builds MethodModel objects from the JSON of a method file and turns a method back into JSON.
 * read first picks, for each method, one row from each of the three setup tables, then checks a
 * method's rows before it creates the object. A faulty row refuses the whole file: the objects
 * built so far are deleted, the list comes back empty and the refusal holds the reason. Rows
 * without a usable id or name are merely skipped.
 */
#include "methoddocument.h"

#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "passworddigest.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QDebug>
#include <QHash>
#include <QJsonValue>
#include <QSet>
#include <QSqlRecord>

namespace {
// What a page takes for the texts a method file may bring: no file brings more.
const QHash<QString, int> &pageLengths()
{
    // Built on the first call and shared afterwards. The same limits apply to method rows and to
    // setup rows.
    static const QHash<QString, int> lengths{
        {QStringLiteral("methodName"), MethodModel::MaxNameLength},
        {QStringLiteral("titrantName_userDefined"), 20},
        {QStringLiteral("standardName_userDefined"), 20},
        {QStringLiteral("sampleIDValue"), 20},
    };
    return lengths;
}

// Why a method row of a file cannot be taken, or an empty text.
ShownText methodRowFault(const QJsonObject &row)
{
    ShownText why;
    if (!PropertyRow::checkJson(row, MethodModel::tableColumns(), pageLengths(), &why))
        return why;
    // Such characters can make a name appear in a different order from the one stored, so two
    // different names could look alike in the list.
    if (PropertyRow::hasBidiControl(row.value(QStringLiteral("methodName")).toString()))
        return SHOWN_TEXT("MethodModel", "methodName: bidirectional control");
    // A password may be absent or null. A text that looks like a digest must be in the
    // instrument's own form, and other text must fit the length limit and have no control
    // characters. A JSON number such as 1234 is refused, not converted.
    const QJsonValue password = row.value(QStringLiteral("methodPassword"));
    if (password.isString()) {
        const QString text = password.toString();
        if (PasswordDigest::looksLikeDigest(text)) {
            if (!PasswordDigest::isOwnDigest(text))
                return SHOWN_TEXT("MethodModel", "methodPassword: a digest this instrument does not write");
        } else if (text.size() > MethodModel::MaxNameLength || PropertyRow::hasControlCharacter(text)) {
            return SHOWN_TEXT("MethodModel", "methodPassword: not a password the password page takes");
        }
    } else if (!password.isNull() && !password.isUndefined()) {
        return SHOWN_TEXT("MethodModel", "methodPassword: not a text");
    }
    return ShownText();
}

int rowNumber(const QJsonValue &value, bool *ok)
{
    // A method's id and a setup row's methodId both pass through this conversion, so they can be
    // compared as plain integers.
    return PropertyRow::fromJson(value).toInt(ok);
}
} // namespace

QList<MethodModel *> MethodDocument::read(const QJsonObject &document, QObject *parent, ShownText *refusal)
{
    QList<MethodModel *> list;
    const auto refuse = [&list, refusal](const ShownText &why) {
        // Methods built before the fault are deleted here, so a caller never gets part of a file.
        qDeleteAll(list);
        list.clear();
        if (refusal)
            *refusal = why;
        qDebug().noquote() << "MethodModel: method file refused:" << why.english();
        return list;
    };
    // Clears an earlier reason, so an empty text after the call means the file was not refused,
    // even if the list is empty.
    if (refusal)
        *refusal = ShownText();
    const QJsonObject methods = document.value(QStringLiteral("methodSetupTable")).toObject();
    // Counts all entries, including those that would be skipped later, and stops before any row is
    // gone through.
    if (methods.size() > MethodModel::MaxMethodsPerDocument)
        return refuse(SHOWN_COUNT("MethodModel", "more than %n methods in one file").count(MethodModel::MaxMethodsPerDocument));

    // Collected beforehand so that setup rows of methods not in the file can be passed over below.
    QSet<int> ids;
    for (auto it = methods.begin(); it != methods.end(); ++it) {
        bool ok = false;
        const int id = rowNumber(it.value().toObject().value(QStringLiteral("id")), &ok);
        if (ok)
            ids.insert(id);
    }
    // Each setup table is gone through once: for every method the row with the highest id.
    ElectrodeSetupModel electrode;
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    // These three serve only for their table names and columns. The order must match parts further
    // down, because index t links a template, its rows and the part to be loaded.
    const MethodPartModel *templates[] = {&electrode, &titrant, &titration};
    QHash<int, QJsonObject> rowsOf[3];
    for (int t = 0; t < 3; ++t) {
        QHash<int, int> bestId;
        const QJsonObject rows = document.value(templates[t]->table()).toObject();
        for (auto r = rows.begin(); r != rows.end(); ++r) {
            if (!r.value().isObject())
                continue;
            const QJsonObject row = r.value().toObject();
            bool ok = false;
            const int methodId = rowNumber(row.value(QStringLiteral("methodId")), &ok);
            if (!ok || !ids.contains(methodId))
                continue;
            const int rowId = rowNumber(row.value(QStringLiteral("id")), &ok);
            const auto best = bestId.constFind(methodId);
            // With rows 3, 9 and 7 for one method, 3 is taken first, 9 replaces it and 7 is passed
            // over. Of two rows with the same id, the first one met stays.
            if (best != bestId.constEnd() && best.value() >= rowId)
                continue;
            bestId.insert(methodId, rowId);
            rowsOf[t].insert(methodId, row);
        }
    }

    for (auto it = methods.begin(); it != methods.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject row = it.value().toObject();
        // The id keeps the rule of an integer column (a fraction is not rounded to another id).
        ShownText idFault;
        // Comes before the skip test, so an id of the wrong kind refuses the file instead of
        // dropping the method silently.
        if (!PropertyRow::checkJson(row, {{"id", nullptr, "integer"}}, {}, &idFault))
            return refuse(SHOWN_TEXT("MethodModel", "a method row: %1").arg(idFault));
        bool idOk = false;
        const int id = rowNumber(row.value(QStringLiteral("id")), &idOk);
        const QJsonValue nameValue = row.value(QStringLiteral("methodName"));
        // Trimmed for the test only: a name of spaces counts as missing, while the method itself
        // is read from the unchanged row.
        const QString name = nameValue.isString() ? nameValue.toString().trimmed() : QString();
        if (!idOk || id <= 0 || id == MethodModel::ReservedId || name.isEmpty()) {
            qDebug() << "MethodModel: a method row without id or name is skipped";
            continue;
        }
        ShownText why = methodRowFault(row);
        // Stops at the first fault, so the refusal names a single reason. A method without a row
        // in a setup table is no fault.
        for (int t = 0; t < 3 && why.isEmpty(); ++t) {
            const auto part = rowsOf[t].constFind(id);
            if (part != rowsOf[t].constEnd())
                PropertyRow::checkJson(part.value(), templates[t]->columns(), pageLengths(), &why);
        }
        if (!why.isEmpty())
            return refuse(SHOWN_TEXT("MethodModel", "method %1: %2").arg(id).arg(why));
        auto *m = new MethodModel(parent);
        // Listed before it is filled, so that a refusal caused by a later row deletes it too.
        list.append(m);
        m->readRecord(PropertyRow::recordFromJson(row, MethodModel::tableColumns()));
        MethodPartModel *parts[] = {m->m_electrode, m->m_titrant, m->m_titration};
        for (int t = 0; t < 3; ++t) {
            const auto part = rowsOf[t].constFind(id);
            if (part == rowsOf[t].constEnd()) {
                // The part still gets the method's id when the file has no row for it.
                parts[t]->loadRecord(nullptr, id);
            } else {
                const QSqlRecord record = PropertyRow::recordFromJson(part.value(), templates[t]->columns());
                parts[t]->loadRecord(&record, id);
            }
        }
    }
    return list;
}

QJsonObject MethodDocument::write(const MethodModel &method)
{
    QJsonObject o = PropertyRow::toJson(&method);
    o.remove(QStringLiteral("entryKey"));   // the list's handle of this object, no method value
    // Set explicitly from the member, in the form the method holds it. The parts follow as nested
    // objects, a different layout from the tables that read takes.
    o.insert(QStringLiteral("methodPassword"), method.m_methodPassword);
    o.insert(QStringLiteral("electrodeSetupModel"), method.m_electrode->toJson());
    o.insert(QStringLiteral("titrantSetupModel"), method.m_titrant->toJson());
    o.insert(QStringLiteral("titrationSetupModel"), method.m_titration->toJson());
    return o;
}
