#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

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

    bool updatesAvailable();
    QString currentVersion() const;
    QString availableVersion() const;
    QString currentOstreeHash() const;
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
