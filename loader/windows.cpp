/*
 * Shows the update to the user and passes button presses on to the Loader. MainWindow creates the
 * other three windows hidden and shows them on demand: the log while an update runs, the loading
 * screen on leaving, the service dialog after repeated taps on the version button. Status,
 * progress and completion come back as Loader signals, which MainWindow spreads over its progress
 * bar, its buttons and the log. The label of the upgrade button doubles as state, since it decides
 * whether a press starts an update or opens the log.
 */
#include "windows.h"

#include "loader.h"
#include "resourcemanager.h"

#include <QDebug>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScroller>
#include <QStringListModel>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

// --- Loading screen ----------------------------------------------------------------------------

const char *const LoadingScreen::Frames[4] = {"   ", ".  ", ".. ", "..."};
// Static, so a new loading screen goes on with the frame where the last one stopped.
int LoadingScreen::animationStep = 0;

LoadingScreen::LoadingScreen(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_Loading)
{
    ui->setupUi(this);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &LoadingScreen::update);
    // One frame a second, so a full round takes four seconds; the first frame is set one second
    // after construction.
    m_timer->start(1000);
}

LoadingScreen::~LoadingScreen()
{
    delete ui;
}

void LoadingScreen::update()
{
    ui->animationLabel->setText(QString::fromLatin1(Frames[animationStep]));
    // The frame is shown before the step moves on, so the index runs 0, 1, 2, 3 and is back at 0
    // before Frames[4] could be read.
    if (++animationStep == 4)
        animationStep = 0;
}

// --- Details dialog ----------------------------------------------------------------------------

DetailsPopup::DetailsPopup(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DetailsPopup)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->detailsTextBox, QScroller::TouchGesture);
}

DetailsPopup::~DetailsPopup()
{
    delete ui;
}

void DetailsPopup::appendDetails(const QString &text)
{
    ui->detailsTextBox->append(text);
}

void DetailsPopup::on_hideDetailsButton_clicked()
{
    // The dialog is only hidden, so its text stays and later messages are still appended.
    hide();
}

// --- Developer tools ---------------------------------------------------------------------------

DeveloperTools::DeveloperTools(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DeveloperTools)
{
    ui->setupUi(this);
    m_superblockModel = new QStringListModel(this);
    ui->superblockListView->setModel(m_superblockModel);
    // The lookup fills m_ipAddresses, which the button text on the next line is taken from.
    lookUpIpAddresses();
    ui->ipAddressButton->setText(m_ipAddresses);
}

DeveloperTools::~DeveloperTools()
{
    delete ui;
}

void DeveloperTools::setLoaderVersion(const QString &text)
{
    ui->loaderVersionLabel->setText(text);
}

void DeveloperTools::setCurrentVersion(const QString &text)
{
    ui->currentVersionLabel->setText(text);
}

void DeveloperTools::setAvailableVersion(const QString &text)
{
    ui->availableVersionLabel->setText(text);
}

void DeveloperTools::setOstreeHash(const QString &hash)
{
    // Shows the first eight characters; a shorter or empty hash appears as it is.
    ui->ostreeHashLabel->setText(hash.left(8));
}

void DeveloperTools::setSuperblockList(const QList<QByteArray> &list)
{
    QStringList rows;
    for (const QByteArray &entry : list)
        rows.append(QString::fromUtf8(entry.constData()));
    // Replaces all rows, so a second call does not add to the first list.
    m_superblockModel->setStringList(rows);
}

void DeveloperTools::lookUpIpAddresses()
{
    m_ipAddresses = ResourceManager::ipv4Addresses();
}

void DeveloperTools::on_closeButton_clicked()
{
    emit devToolsExit();
    hide();
}

void DeveloperTools::on_deleteDatabaseButton_clicked()
{
    // Ask first; the database is moved aside (one kept copy), never destroyed outright.
    if (m_confirm)
        return;
    // m_confirm also marks that a question is open: a second press returns above until the
    // finished handler has set it back to null.
    m_confirm = new QMessageBox(QMessageBox::Warning, QStringLiteral("Delete System Database"),
                                QStringLiteral("Remove the system database? It is kept as VantrelDB.bak and the "
                                               "application starts with a new database."),
                                QMessageBox::Yes | QMessageBox::No, this);
    m_confirm->setObjectName(QStringLiteral("confirmDeleteDatabase"));
    m_confirm->setDefaultButton(QMessageBox::No);
    connect(m_confirm, &QMessageBox::finished, this, [this](int result) {
        QMessageBox *box = m_confirm;
        // Cleared first so that the button can ask again. The box is still emitting its signal at
        // this point, hence deleteLater instead of delete.
        m_confirm = nullptr;
        box->deleteLater();
        if (result == QMessageBox::Yes)
            Loader::loaderPtr()->deleteDatabase();
        else
            qDebug() << "Developer tools: removal of the system database declined";
    });
    // open() returns at once and the answer arrives in the handler above, so the event loop is not
    // blocked by a nested one.
    m_confirm->open();
}

void DeveloperTools::on_ipAddressButton_clicked()
{
    lookUpIpAddresses();
    ui->ipAddressButton->setText(m_ipAddresses);
}

// --- Update window -----------------------------------------------------------------------------

int MainWindow::statusTapCount = 0;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    ui->setupUi(this);
    m_loader = Loader::loaderPtr();
    // The windows have to exist before the connections below, because the slots write into the
    // details log without checking the pointer.
    m_detailsPopup = new DetailsPopup;
    m_detailsPopup->hide();
    m_devTools = new DeveloperTools;
    m_devTools->hide();
    m_devTools->setLoaderVersion(loaderVersion());
    m_loadingScreen = new LoadingScreen;
    m_loadingScreen->hide();

    const QString available = m_loader->availableVersion();
    const QString current = m_loader->currentVersion();

    connect(m_loader, &Loader::statusUpdate, this, &MainWindow::loaderStatus_change);
    connect(m_loader, &Loader::detailedStatusUpdate, this, &MainWindow::detailedLoaderStatus_change);
    connect(m_loader, &Loader::progressBarChanged, this, &MainWindow::updateProgressBar);
    connect(m_loader, &Loader::softwareUpdateCompleted, this, &MainWindow::updateComplete);

    m_devTools->setAvailableVersion(available);
    m_devTools->setCurrentVersion(current);
    // The hash is delivered through a callback, unlike the versions, which are read directly.
    m_loader->askCurrentOstreeHash(this, [this](const QString &hash) { m_devTools->setOstreeHash(hash); });
    m_devTools->setSuperblockList(m_loader->availableSuperblocks());

    ui->upgradeButton->setText(QStringLiteral("Upgrade to %1").arg(available));
    ui->skipButton->setText(QStringLiteral("Remain at %1").arg(current));
    ui->statusLabelButton->setText(QStringLiteral("%1").arg(available));

    ui->readme->append(m_loader->getReadme());
    // Puts the cursor back at the top so that long release notes open at their first line.
    ui->readme->moveCursor(QTextCursor::Start);
    QScroller::grabGesture(ui->readme, QScroller::TouchGesture);
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::loaderStatus_change(QString message)
{
    // The message becomes the text drawn in the bar; the log keeps a copy, as the next message
    // replaces this one.
    ui->updateProgress->setFormat(message);
    m_detailsPopup->appendDetails(message);
}

void MainWindow::detailedLoaderStatus_change(QString message)
{
    m_detailsPopup->appendDetails(message);
}

void MainWindow::updateProgressBar(int percent)
{
    ui->updateProgress->setValue(percent);
}

void MainWindow::updateComplete(bool success)
{
    // After a success the button stays at View Details and Remain stays disabled. A failure
    // restores both, so the next press of the upgrade button starts a new attempt.
    if (success)
        return;
    ui->upgradeButton->setText(QStringLiteral("Upgrade to %1").arg(m_loader->availableVersion()));
    ui->skipButton->setEnabled(true);
}

void MainWindow::on_upgradeButton_clicked()
{
    if (ui->upgradeButton->text().contains(QLatin1String("View Details"))) {
        m_detailsPopup->show();
        return;
    }
    // Relabelled before the update starts: should updateSystem report a failure within the call,
    // updateComplete has the last word on both buttons.
    ui->upgradeButton->setText(QStringLiteral("View Details"));
    ui->skipButton->setEnabled(false);
    m_loader->updateSystem();
}

void MainWindow::on_skipButton_clicked()
{
    // Shown before exitLoader is called, so the loading screen is already up when the loader
    // begins to leave.
    m_loadingScreen->show();
    m_loader->exitLoader();
}

void MainWindow::on_statusLabelButton_clicked()
{
    const int n = ++statusTapCount;
    if (n <= 6)
        return;
    // Taps 7 to 12 move the bar from 40 to 90 as a hint of progress: tap 7 gives (7 - 3) * 10 =
    // 40. Tap 13 opens the dialog.
    ui->updateProgress->setValue((n - 3) * 10);
    if (n <= 12)
        return;
    ui->statusLabelButton->setText(QStringLiteral("Dev Tools"));
    m_devTools->show();
    ui->updateProgress->setValue(0);
    // Holds the count at 13, so each further tap is number 14 and opens the dialog again.
    statusTapCount = 13;
}
