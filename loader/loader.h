#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class ResourceManager;
class ScriptRunner;

// The loader's own version.
QString loaderVersion();

// The one object the loader's windows talk to.
class Loader : public QObject
{
    Q_OBJECT
public:
    static Loader *loaderPtr();

    // Whether an update can be offered, asked once the stick's attach test has ended: false at
    // once without a usable stick, else the software updater's answer. `answer` comes from the
    // event loop, never once `context` has gone.
    void updatesAvailable(QObject *context, std::function<void(bool)> answer);
    QString currentVersion() const;
    QString availableVersion() const;
    // The system's current OSTree commit, asked afresh (empty when unknown).
    void askCurrentOstreeHash(QObject *context, std::function<void(const QString &)> answer);
    QList<QByteArray> availableSuperblocks() const;
    // Moves the database aside (one kept copy, /var/VantrelDB.bak) and logs it; true when the
    // database is no longer in place.
    bool deleteDatabase();

signals:
    void detailedStatusUpdate(QString message);
    void statusUpdate(QString message);
    void progressBarChanged(int percent);
    void softwareUpdateCompleted(bool);

public slots:
    bool updateSystem();
    void statusPassthrough();
    void updateProgressBarChanged();
    void usbStateChanged();
    void UpdateCompletedSlot(bool status);
    QString getReadme();
    void exitLoader();

private:
    explicit Loader(QObject *parent = nullptr);

    ResourceManager *m_resourceManager = nullptr;
    ScriptRunner *m_scriptRunner = nullptr;
};
