#pragma once

#include <QObject>
#include <QString>

// Notes the insertion and removal of a stick; its application-update request goes to the
// software updater (nothing in the application raises it: updates start from "rm").
class UsbHandler : public QObject
{
    Q_OBJECT
public:
    explicit UsbHandler(QObject *parent = nullptr);

    Q_INVOKABLE void exportToUsb();
    Q_INVOKABLE void updateApp() { emit updateApplicationSoftware(); }
    // Copies a folder tree, each file written whole; false at the first entry that fails.
    static bool copyFolder(const QString &source, const QString &target, bool overwrite);

signals:
    void updateApplicationSoftware();

public slots:
    void onDevInserted();
    void onDevRemoved();

private:
    QString m_exportTimeStamp;
};
