#pragma once

#include "concentrationcalc.h"
#include "modelproperty.h"
#include "propertyrow.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class ElectrodeSetupModel;
class TitrantSetupModel;
class TitrationSetupModel;

// A method (methodSetupTable) with its electrode, titrant and titration setups: storing
// under a unique name with an optional password, renaming, copying, deleting, loading, the
// method lists, installing staged methods (MethodInstaller), and the results of a finished run.
class MethodModel : public QObject
{
    Q_OBJECT
    VANTREL_PROPERTY(int, id, setId, ReservedId)
    VANTREL_PROPERTY(QString, methodName, setMethodName, QString())
    VANTREL_PROPERTY(QString, lastTitration, setLastTitration, QString())
    VANTREL_PROPERTY(QString, lastCalibration, setLastCalibration, QString())
    VANTREL_PROPERTY(QString, lastStandardization, setLastStandardization, QString())
    VANTREL_PROPERTY(float, titrantConcentration, setTitrantConcentration, 1.0f)
    VANTREL_PROPERTY(float, sampleConcentration, setSampleConcentration, 0.0f)
    VANTREL_PROPERTY(QDateTime, mcreatedAt, setMcreatedAt, QDateTime())
    VANTREL_PROPERTY(QDateTime, mupdatedAt, setMupdatedAt, QDateTime())
    VANTREL_PROPERTY(bool, isChangeFromHome, setIsChangeFromHome, false)
    VANTREL_PROPERTY(QString, calibratedElectrodeName, setCalibratedElectrodeName, QString())
    VANTREL_PROPERTY(bool, isNewTitrationProcessStarted, setIsNewTitrationProcessStarted, false)
    Q_PROPERTY(float blankConcentration READ blankConcentration WRITE setBlankConcentration NOTIFY valueChanged)
    Q_PROPERTY(bool isPasswordProtected READ isPasswordProtected NOTIFY valueChanged)
    Q_PROPERTY(int success READ success NOTIFY valueChanged)
    Q_PROPERTY(int importedMethodCount READ importedMethodCount NOTIFY valueChanged)
    // For a page: one ShownText a refused file (ls.shown), an empty list when none was.
    Q_PROPERTY(QVariantList importRefusals READ importRefusalTexts NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MethodModel> methods READ methodsProperty NOTIFY valueChanged)
    // What a choice of list entries holds: unique to this object for the program's run (the
    // entries of one list may share their method id, as copies of one file do).
    Q_PROPERTY(int entryKey READ entryKey CONSTANT)
    Q_PROPERTY(ElectrodeSetupModel *electrodeSetupModel READ electrodeSetupModel CONSTANT)
    Q_PROPERTY(TitrantSetupModel *titrantSetupModel READ titrantSetupModel CONSTANT)
    Q_PROPERTY(TitrationSetupModel *titrationSetupModel READ titrationSetupModel CONSTANT)

public:
    // The method that stands for "no stored method"; every method list leaves it out.
    static constexpr int ReservedId = 99999;
    // The library holds at most this many methods (99999 not counted).
    static constexpr int MaxStoredMethods = 10;
    // The longest method name (what the name page takes).
    static constexpr int MaxNameLength = 20;
    // The most methods one method file may hold.
    static constexpr int MaxMethodsPerDocument = 50;

    explicit MethodModel(QObject *parent = nullptr);
    ~MethodModel() override;

    float blankConcentration() const { return m_blankConcentration; }
    // Also hands the value to the titration setup and stores it with the method row, unless
    // suppressNextBlankHandOver() was called just before (or a row is being loaded).
    void setBlankConcentration(float value);
    void suppressNextBlankHandOver() { m_suppressBlankHandOver = true; }

    // The stored password text: a digest, or empty for none. Never the clear text.
    QString methodPassword() const { return m_methodPassword; }
    // Takes a digest as it is and hashes anything else (a clear text of an older file).
    void setMethodPassword(const QString &storedOrClear);
    bool isPasswordProtected() const { return !m_methodPassword.isEmpty(); }

    int success() const { return m_success; }
    int entryKey() const { return m_entryKey; }
    int importedMethodCount() const { return m_methods.size(); }
    QQmlListProperty<MethodModel> methodsProperty();
    const QList<MethodModel *> &methods() const { return m_methods; }

    ElectrodeSetupModel *electrodeSetupModel() const { return m_electrode; }
    TitrantSetupModel *titrantSetupModel() const { return m_titrant; }
    TitrationSetupModel *titrationSetupModel() const { return m_titration; }

    static const PropertyRow::Columns &tableColumns();
    // "methodSetupTable", or its staging copy's name with a suffix ("_import", "_temp").
    static QString methodTable(const QString &suffix = QString());

    // Creates the four method tables (with a staging suffix: its copies) when missing.
    static bool createTables(const QString &suffix = QString());
    // The reserved method 99999 and its three setup rows, created when missing.
    static bool ensureReservedMethod();
    static bool exists(int id);
    // Stored methods without 99999.
    static int storedMethodCount();
    // The most recently updated stored method, or -1 when there is none.
    static int mostRecentlyUpdatedId();
    // Whether a stored method other than exceptId has exactly this name.
    static bool isNameTaken(const QString &name, int exceptId = -1);
    // The name without a trailing "~N", then with "~1", "~2", ... until no stored method has it.
    static QString uniqueName(const QString &name);
    // The stored methods of the tables with that suffix, 99999 left out, newest created
    // first; with their setups when withSetups. The objects belong to parent.
    static QList<MethodModel *> readMethods(const QString &suffix, bool withSetups, QObject *parent);

    // Loads method `id` with its setups; false (state unchanged) when there is no such row.
    // A missing setup row loads that setup's defaults. Emits valueChanged() on all four.
    bool loadFromDb(int id, const QString &suffix = QString());

    // The results of a finished cycle from its end-point volumes (mL): a titration
    // (device mode "Titration"), a standardisation ("Standardization") or a blank run.
    ConcentrationCalc::CycleResults completeTitration(const QVector<double> &volumesMl,
                                                      const QString &deviceMode, bool blankMode) const;

    // One member per property, the password digest, and the three setups as objects.
    QJsonObject toJson() const;

    // The methods of a method file (a table document), 99999 left out, each with the setups
    // whose methodId names it (defaults where a setup is missing); nothing is stored. Clear-text
    // passwords of older files become digests. The objects belong to parent. A file with more
    // than MaxMethodsPerDocument methods, or with a value outside its column's rules (a name
    // longer than the name page takes, a control character or a lone surrogate in a text, a
    // bidirectional control in a name, a number that is none or out of its type, a method id
    // that is not a whole number, a password digest of costs this instrument does not write)
    // gives no method at all, and *refusal says why.
    static QList<MethodModel *> readDocument(const QJsonObject &document, QObject *parent, ShownText *refusal = nullptr);
    // Puts methods read elsewhere into `methods` (taking them over), after what it holds.
    void appendToMethodList(const QList<MethodModel *> &methods);

    // Fills `methods` from the tables with a staging suffix ("_import", "_temp" or "").
    void loadMethodList(const QString &suffix);
    // Also forgets the refusals of the last reading.
    void clearMethodList();
    // What the last reading of method files refused: one line a file ("name: why"), and a
    // line counting the entries it did not read (links, unreadable names); empty when it
    // refused nothing; in English, as logs and tests read it.
    QString importRefusals() const { return ShownText::english(m_importRefusals, QStringLiteral("\n")); }
    QVariantList importRefusalTexts() const { return ShownText::toVariantList(m_importRefusals); }
    void setImportRefusals(const QList<ShownText> &refusals);
    // Writes the listed methods, under their own identifiers, with their setups into the
    // tables with a staging suffix (rows of the same identifiers replaced); all or nothing.
    bool saveMethodList(const QString &suffix);

    // The database versions whose method tables need no step, and the step from the others
    // (MethodMigration).
    static const QStringList &noMigrateList;
    static bool migrate(const QString &version);
    // Replaces every clear-text password of a method table (an older release's rows, a
    // restored backup) by its digest; only the method table and its staging copies.
    static bool hashClearPasswords(const QString &table = QStringLiteral("methodSetupTable"));

    Q_INVOKABLE bool checkPassword(int id, const QString &typed) const;
    Q_INVOKABLE bool isMethodProtected(int id) const;

public slots:
    // Stores the current method as a new method; `success` 1 on success, 0 otherwise (empty
    // name, name in use, failed write: then nothing is stored and the model is unchanged).
    bool saveMethodValues(const QString &name, const QString &password = QString());
    // Renames method `id` and sets its password (empty: none); `success` as above.
    bool updateMethodModel(int id, const QString &name, const QString &password = QString());
    // Renames method `id` and keeps its password (the pages cannot hand the stored one back).
    bool renameMethod(int id, const QString &name);
    // Deletes the method's setup rows and its row, all or nothing. The reserved method stays.
    bool deleteRow(int id);
    // Copies method `id` with its setups under a new name; the new identifier, or -1.
    int copyMethod(int id, const QString &name);
    // Makes the current identifier's record a fresh method with default setups.
    bool newTitration();
    // A calibration of the method's electrode was stored at `at`: lastCalibration takes its
    // time ("hh:mm AP | MM/dd/yyyy", as the pages read it) and the method's row keeps it.
    // The change is announced either way; false when the row could not be written.
    bool recordCalibration(const QDateTime &at);
    // Installs, for each listed method id (0 skipped), every staged entry of `methods` that bears
    // it, through installEntries; returns how many it stored. The installing is MethodInstaller's.
    int listToDb(const QVariantList &ids);
    // Installs the entries of `methods` whose entryKey is listed (0 skipped), each once, in
    // the order listed, never beyond MaxStoredMethods. The outcome: "stored", the names as
    // stored; "renamed", one {name, as} a stored entry whose name was taken (its name as read,
    // the name it is stored under); "notStored", one {name, why} a listed entry that was not,
    // why being "full" (the library is full), "failed" (the tables refused it) or "gone" (no
    // longer in the list).
    QVariantMap installEntries(const QVariantList &keys);
    // Every entry of `methods` once (the start-up restore).
    void installAllMethods();

signals:
    void valueChanged();

private:
    // The document's reader and writer, the installer and the migration fill and read the
    // method's record and setups.
    friend class MethodDocument;
    friend class MethodInstaller;
    friend class MethodMigration;

    // The columns of the method table with that suffix: a staging copy's names need not be unique.
    static const PropertyRow::Columns &columnsFor(const QString &suffix);

    void setSuccess(int value);
    // New name, and new password digest unless null; `success` tells the outcome.
    bool updateRow(int id, const QString &name, const QString *digest);
    void readRecord(const class QSqlRecord &record);
    bool insertRow(QVariant *newId) const;

    ElectrodeSetupModel *m_electrode;
    TitrantSetupModel *m_titrant;
    TitrationSetupModel *m_titration;
    QList<MethodModel *> m_methods;
    QString m_methodPassword;
    QList<ShownText> m_importRefusals;
    float m_blankConcentration = 0.0f;
    bool m_suppressBlankHandOver = false;
    bool m_loading = false;
    int m_success = 0;
    const int m_entryKey;
};
