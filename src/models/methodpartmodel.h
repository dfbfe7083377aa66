#pragma once

#include "modelproperty.h"
#include "propertyrow.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <initializer_list>

// What the electrode, titrant and titration setups of a method share: the row identifier,
// the owning method, the time stamps, and storing and loading the one row of the setup's
// table that belongs to a method (found by methodId). Each setup names its table and columns.
class MethodPartModel : public QObject
{
    Q_OBJECT
    VANTREL_PROPERTY(int, id, setId, 0)
    VANTREL_PROPERTY(int, methodId, setMethodId, 0)
    VANTREL_PROPERTY(QDateTime, mcreatedAt, setMcreatedAt, QDateTime())
    VANTREL_PROPERTY(QDateTime, mupdatedAt, setMupdatedAt, QDateTime())

public:
    explicit MethodPartModel(QObject *parent = nullptr);

    // The table (without staging suffix) and the columns other than id.
    virtual const char *baseTable() const = 0;
    virtual const PropertyRow::Columns &columns() const = 0;
    // Puts every stored value back to its default (id, methodId and stamps stay).
    virtual void resetToDefaults() = 0;

    QString table(const QString &suffix = QString()) const;
    bool createTable(const QString &suffix = QString()) const;

    // Loads the method's row; with no row the defaults are loaded (and said in the debug
    // log) and the result is false. Emits valueChanged() either way.
    bool loadForMethod(int methodId, const QString &suffix = QString());
    // The same from a row read elsewhere (a method file); null loads the defaults.
    void loadRecord(const QSqlRecord *record, int methodId);
    // Updates the method's row, or inserts it when there is none (id then becomes the new
    // row's). With stampUpdate the update time becomes now. False when the write failed.
    bool storeForMethod(bool stampUpdate, const QString &suffix = QString());
    // Deletes the rows of a method from one setup table.
    static bool deleteForMethod(const QString &table, int methodId);

    QJsonObject toJson() const;

    // True while a row is being read into the properties: setters with side effects
    // (writing to the database, handing values on) hold back then.
    bool isLoading() const { return m_loading; }

    // The setup's changed-since-loaded flag (published by each setup under its own name):
    // the pages raise it on an edit; loading a row lowers it without a notice.
    bool isChanged() const { return m_changed; }
    void setChanged(bool value);

signals:
    void valueChanged();

protected:
    // Called after a row (or the defaults) has been loaded, before valueChanged().
    virtual void afterLoad() {}

private:
    void readRecord(const QSqlRecord &record);
    void finishLoad(int methodId, bool found);

protected:
    // A setup's columns: its own, then the columns of the owning method and the time stamps.
    static PropertyRow::Columns withPartColumns(std::initializer_list<PropertyRow::Column> own);
    // The migration step of a setup table: from every older version the columns it lacks
    // are added (to the stored and the staging table), rows are kept. Says in the debug log
    // which model migrates.
    static bool migrateTable(const char *model, const char *baseTable, const PropertyRow::Columns &columns,
                             const QStringList &noMigrateList, const QString &version);

private:
    bool m_loading = false;
    bool m_changed = false;
};
