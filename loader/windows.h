/*
 * Declares the four windows of the update screen. MainWindow is the hub: it holds pointers to the
 * other three and to the Loader, and offers the windows through accessors. Each class owns its
 * form object `ui`, created in the constructor and deleted in the destructor. The two static
 * counters belong to their class, not to one window, and so outlive the windows.
 */
#pragma once

#include "forms.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QMainWindow>

class Loader;
class QMessageBox;
class QStringListModel;
class QTimer;

// Black screen with a growing ellipsis while the start-up scripts run.
class LoadingScreen : public QMainWindow
{
    Q_OBJECT
public:
    explicit LoadingScreen(QWidget *parent = nullptr);
    ~LoadingScreen() override;

    // Each frame is three characters long, padded with spaces, so the text keeps its length while
    // the dots grow.
    static const char *const Frames[4];
    static int animationStep;
    Ui_Loading *ui = nullptr;

signals:
    void timeout();

public slots:
    // Hides the update() of QWidget: calling it on a LoadingScreen moves the animation on instead
    // of asking for a repaint.
    void update();

private:
    QTimer *m_timer = nullptr;
};

// The log of every step of the update.
class DetailsPopup : public QDialog
{
    Q_OBJECT
public:
    explicit DetailsPopup(QWidget *parent = nullptr);
    ~DetailsPopup() override;
    void appendDetails(const QString &text);
    Ui_DetailsPopup *ui = nullptr;

private slots:
    void on_hideDetailsButton_clicked();
    void on_detailsTextBox_textChanged() {}
};

// The hidden service dialog of the update window.
class DeveloperTools : public QDialog
{
    Q_OBJECT
public:
    explicit DeveloperTools(QWidget *parent = nullptr);
    ~DeveloperTools() override;

    void setLoaderVersion(const QString &text);
    void setCurrentVersion(const QString &text);
    void setAvailableVersion(const QString &text);
    void setOstreeHash(const QString &hash);
    void setSuperblockList(const QList<QByteArray> &list);
    // Refreshes the stored text only; the button shows it after the caller has set it.
    void lookUpIpAddresses();
    QString ipAddresses() const { return m_ipAddresses; }
    // The question asked before the database is moved aside (null when none is open).
    QMessageBox *confirmation() const { return m_confirm; }

    Ui_DeveloperTools *ui = nullptr;

signals:
    void devToolsExit();

private slots:
    void on_closeButton_clicked();
    void on_deleteDatabaseButton_clicked();
    void on_ipAddressButton_clicked();

private:
    // Child of the dialog, which deletes it; setSuperblockList fills it.
    QStringListModel *m_superblockModel = nullptr;
    QString m_ipAddresses;
    // Non-null exactly while the question is open, which keeps a second one from appearing.
    QMessageBox *m_confirm = nullptr;
};

// The update window: versions, release notes, Upgrade and Remain.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Taps on the version button so far; it stops at 13 once the service dialog has opened.
    static int statusTapCount;
    Ui_MainWindow *ui = nullptr;
    DetailsPopup *detailsPopup() const { return m_detailsPopup; }
    DeveloperTools *devTools() const { return m_devTools; }
    LoadingScreen *loadingScreen() const { return m_loadingScreen; }

private slots:
    void loaderStatus_change(QString message);
    void detailedLoaderStatus_change(QString message);
    void updateProgressBar(int percent);
    void updateComplete(bool success);
    void on_upgradeButton_clicked();
    void on_skipButton_clicked();
    void on_statusLabelButton_clicked();

private:
    // Taken from Loader::loaderPtr() in the constructor and not deleted here.
    Loader *m_loader = nullptr;
    // This window and the next two are built without a parent, as top-level windows of their own.
    DetailsPopup *m_detailsPopup = nullptr;
    DeveloperTools *m_devTools = nullptr;
    LoadingScreen *m_loadingScreen = nullptr;
};
