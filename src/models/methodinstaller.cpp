/*
 * Puts entries of a method list into the database, each with its electrode, titrant and titration
 * setup. For an install, installIds and installAll translate their input into entry keys, and
 * installEntries finds the entries, keeps count of the free places and has installOne store them
 * one at a time. Each install has a transaction of its own, so a method that fails does not take
 * the others with it. saveStaged instead keeps the identifiers as read and puts the whole list
 * under one transaction.
 */
#include "methodinstaller.h"
#include "methodmodel.h"

#include "electrodesetupmodel.h"
#include "propertyrow.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QDebug>
#include <QSet>
#include <QSqlQuery>

using PropertyRow::Transaction;

// Leaves m carrying the name it was stored under. installEntries reads that name back and then
// restores the original one, on success and on failure alike.
bool MethodInstaller::installOne(MethodModel *m)
{
    m->setMethodName(MethodModel::uniqueName(m->methodName()));
    qDebug().noquote() << "===================Methods Getting Installed======================";
    Transaction transaction;
    QVariant newId;
    bool ok = m->insertRow(&newId);
    MethodPartModel *parts[] = {m->m_electrode, m->m_titrant, m->m_titration};
    for (MethodPartModel *p : parts) {
        if (!ok)
            break;
        // The setups refer to their method by identifier, so they can be stored only after
        // insertRow has handed out the new one.
        p->setMethodId(newId.toInt());
        p->setId(0);
        ok = p->storeForMethod(false);
    }
    if (!ok || !transaction.commit()) {
        qWarning().noquote() << "MethodModel: installing" << m->methodName() << "failed";
        return false;
    }
    return true;
}

int MethodInstaller::installIds(const QList<MethodModel *> &entries, const QVariantList &ids)
{
    QVariantList keys;
    for (const QVariant &v : ids) {
        const int wanted = v.toInt();
        // toInt gives 0 for a value that is not a number, so such values are passed over here too.
        if (wanted == 0)
            continue;
        // The search does not stop at the first match: entries read from different files can share
        // an identifier, and each of them is then installed. With ids [3] and two entries of id 3,
        // two keys are collected.
        for (const MethodModel *m : entries) {
            if (m->id() == wanted)
                keys << m->entryKey();
        }
    }
    return installEntries(entries, keys).value(QStringLiteral("stored")).toList().size();
}

QVariantMap MethodInstaller::installEntries(const QList<MethodModel *> &entries, const QVariantList &keys)
{
    QVariantList stored;
    QVariantList renamed;
    QVariantList notStored;
    const auto refuse = [&notStored](const QString &name, const char *why) {
        notStored << QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("why"), QLatin1String(why)}};
    };
    const bool tables = MethodModel::createTables();
    // Free places in the library, counted down below. Without tables it is 0, but the loop tests
    // tables first, so the reason given is "failed" and not "full".
    int room = tables ? MethodModel::MaxStoredMethods - MethodModel::storedMethodCount() : 0;
    QSet<int> done;
    for (const QVariant &v : keys) {
        const int key = v.toInt();
        // Entry keys start at 1, so 0 is no entry. A key given twice is installed once and
        // reported once.
        if (key == 0 || done.contains(key))
            continue;
        done.insert(key);
        MethodModel *entry = nullptr;
        for (MethodModel *m : entries) {
            if (m->entryKey() == key) {
                entry = m;
                break;
            }
        }
        if (!entry) {
            // The name is empty because there is no entry left to take it from.
            refuse(QString(), "gone");
            continue;
        }
        const QString name = entry->methodName();
        if (!tables) {
            refuse(name, "failed");
        } else if (room <= 0) {
            qWarning().noquote() << "MethodModel: the library is full, not installing" << name;
            refuse(name, "full");
        } else if (installOne(entry)) {
            const QString storedAs = entry->methodName();
            // The list goes on showing the name as read from the stick.
            entry->setMethodName(name);
            stored << storedAs;
            if (storedAs != name)
                renamed << QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("as"), storedAs}};
            // Only a stored method uses up a place. With room for one and three keys, a failure of
            // the first still lets the second in, and the third is refused as "full".
            --room;
        } else {
            entry->setMethodName(name);
            refuse(name, "failed");
        }
    }
    qInfo().noquote() << "MethodModel: methods installed:" << stored.size() << "of" << stored.size() + notStored.size();
    return {{QStringLiteral("stored"), stored}, {QStringLiteral("renamed"), renamed}, {QStringLiteral("notStored"), notStored}};
}

bool MethodInstaller::saveStaged(const QList<MethodModel *> &entries, const QString &suffix)
{
    if (!MethodModel::createTables(suffix))
        return false;
    const QString table = MethodModel::methodTable(suffix);
    Transaction transaction;
    for (MethodModel *m : entries) {
        QSqlQuery remove;
        // Removing the row first lets the same list be saved again without a clash on the
        // identifier. If two entries share an identifier, the later one replaces the earlier,
        // setups included.
        remove.prepare(QStringLiteral("DELETE FROM %1 WHERE id = :id").arg(table));
        remove.bindValue(QStringLiteral(":id"), m->id());
        if (!remove.exec()) {
            PropertyRow::logError("MethodModel::saveMethodList", remove);
            return false;
        }
        // Neither value is a property column of tableColumns, so both have to be passed
        // separately. The identifier is kept here, unlike in installOne.
        const QVariantMap extra{{QStringLiteral("id"), m->id()}, {QStringLiteral("methodPassword"), m->m_methodPassword}};
        if (!PropertyRow::insert(table, m, MethodModel::tableColumns(), nullptr, extra))
            return false;
        MethodPartModel *parts[] = {m->m_electrode, m->m_titrant, m->m_titration};
        for (MethodPartModel *p : parts) {
            if (!MethodPartModel::deleteForMethod(p->table(suffix), m->id()) || !p->storeForMethod(false, suffix))
                return false;
        }
    }
    return transaction.commit();
}

void MethodInstaller::installAll(const QList<MethodModel *> &entries)
{
    QVariantList keys;
    for (const MethodModel *m : entries)
        keys << m->entryKey();
    installEntries(entries, keys);
}
