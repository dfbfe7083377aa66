#include "forms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

static const char *const UpdateWindowStyle = R"(QWidget { background-color: rgb(246,247,247); }
QPushButton#statusLabelButton { background-color: rgb(246,247,247); border-style: outset; border-width: 0px; font: 13pt "Roboto"; color: black; outline: none; max-height: 30px; max-width: 100px; min-width: 100px; padding: 0px; }
QPushButton { background-color: rgb(46, 162, 236); border-style: outset; border-width: 0px; border-radius: 10px; font: 13pt "Roboto"; min-width: 10em; padding: 6px; color: white; outline: none; height: 40px; }
QPushButton:pressed { border-style: inset; background-color: rgb(246,247,247); }
QPushButton:disabled { background-color: rgb(143, 143, 143); }
QProgressBar:horizontal { border: 0px; border-radius: 10px; background: white; padding: 1px; }
QProgressBar::chunk:horizontal { background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, stop: 0 rgb(20, 116, 177), stop: 1 white); }
QPlainTextEdit { border-radius: 15px; background-color: rgb(250, 247, 233); font: 12pt "Roboto"; }
QTextEdit { border-radius: 15px; background-color: rgb(250, 247, 233); font: 12pt "Roboto"; }
QScrollBar:vertical { border: none; border-radius: 10px; background: rgb(250, 247, 233); width: 10px; }
QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(46, 162, 236), stop:0.5 rgb(46, 162, 236), stop:1 rgb(46, 162, 236)); min-height: 0px; }
QScrollBar::add-line:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(46, 162, 236), stop:0.5 rgb(46, 162, 236), stop:1 rgb(46, 162, 236)); height: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }
QScrollBar::sub-line:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(46, 162, 236), stop:0.5 rgb(46, 162, 236), stop:1 rgb(46, 162, 236)); height: 0px; subcontrol-position: top; subcontrol-origin: margin; }
)";

static const char *const DetailsStyle = R"(QWidget { background-color: rgb(246,247,247); font: 11pt "Roboto"; }
QPushButton { background-color: rgb(46, 162, 236); border-style: outset; border-width: 0px; border-radius: 10px; font: 13pt "Roboto"; min-width: 10em; padding: 6px; color: white; outline: none; height: 40px; }
QPushButton:pressed { border-style: inset; background-color: rgb(20, 116, 177); }
QPushButton:disabled { background-color: rgb(143,143,143); }
QProgressBar:horizontal { border: 0px; border-radius: 10px; background: white; padding: 1px; }
QProgressBar::chunk:horizontal { background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, stop: 0 rgb(20, 116, 177), stop: 1 white); }
QTextEdit { border-radius: 15px; background-color: rgb(250, 247, 233); font: 12pt "Roboto"; }
QScrollBar:vertical { border: none; border-radius: 10px; background: rgb(250, 247, 233); width: 10px; margin: 0px 0px 0px 0px; }
QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(46, 162, 236), stop:0.5 rgb(46, 162, 236), stop:1 rgb(46, 162, 236)); min-height: 0px; }
QScrollBar::add-line:vertical { background: rgb(46, 162, 236); height: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }
QScrollBar::sub-line:vertical { background: rgb(46, 162, 236); height: 0px; subcontrol-position: top; subcontrol-origin: margin; }
)";

static QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

void Ui_MainWindow::setupUi(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(650, 482);
    window->setStyleSheet(QString::fromLatin1(UpdateWindowStyle));
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto *verticalLayout_2 = new QVBoxLayout(centralWidget);
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(11, 11, 11, 11);

    auto *horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->addItem(new QSpacerItem(25, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    label = new QLabel(centralWidget);
    label->setObjectName(QStringLiteral("label"));
    QFont heading(QStringLiteral("Roboto"), 14);
    heading.setWeight(75);
    heading.setBold(true);
    label->setFont(heading);
    horizontalLayout_3->addWidget(label);
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    statusLabelButton = new QPushButton(centralWidget);
    statusLabelButton->setObjectName(QStringLiteral("statusLabelButton"));
    statusLabelButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    statusLabelButton->setMinimumSize(100, 0);
    statusLabelButton->setAutoDefault(false);
    statusLabelButton->setFlat(false);
    horizontalLayout_3->addWidget(statusLabelButton);
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(horizontalLayout_3);
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Maximum));

    auto *verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(6);
    readme = new QTextBrowser(centralWidget);
    readme->setObjectName(QStringLiteral("readme"));
    readme->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    readme->setMinimumSize(550, 0);
    readme->setMouseTracking(true);
    readme->setTabletTracking(true);
    readme->setAcceptDrops(false);
    readme->setLayoutDirection(Qt::LeftToRight);
    readme->setFrameShape(QFrame::NoFrame);
    readme->setFrameShadow(QFrame::Plain);
    readme->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    readme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    readme->setReadOnly(true);
    readme->setTextInteractionFlags(Qt::NoTextInteraction);
    verticalLayout->addWidget(readme);
    verticalLayout_2->addLayout(verticalLayout);
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Maximum));

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(6);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    upgradeButton = new QPushButton(centralWidget);
    upgradeButton->setObjectName(QStringLiteral("upgradeButton"));
    horizontalLayout->addWidget(upgradeButton);
    skipButton = new QPushButton(centralWidget);
    skipButton->setObjectName(QStringLiteral("skipButton"));
    horizontalLayout->addWidget(skipButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(horizontalLayout);

    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setSpacing(6);
    updateProgress = new QProgressBar(centralWidget);
    updateProgress->setObjectName(QStringLiteral("updateProgress"));
    updateProgress->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    updateProgress->setMaximumSize(480, 16);
    QFont barFont(QStringLiteral("Roboto"), 10);
    barFont.setWeight(75);
    barFont.setBold(true);
    updateProgress->setFont(barFont);
    updateProgress->setValue(0);
    updateProgress->setAlignment(Qt::AlignCenter);
    updateProgress->setTextVisible(true);
    updateProgress->setFormat(QString());
    horizontalLayout_2->addWidget(updateProgress);
    verticalLayout_2->addLayout(horizontalLayout_2);
    window->setCentralWidget(centralWidget);

    auto *menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(0, 0, 650, 21);
    window->setMenuBar(menuBar);
    auto *statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    window->setWindowTitle(tr("MainWindow", "MainWindow"));
    label->setText(tr("MainWindow", "PyxenLine Software Update"));
    statusLabelButton->setText(tr("MainWindow", "Version"));
    readme->setPlaceholderText(tr("MainWindow", "Release Notes"));
    upgradeButton->setText(tr("MainWindow", "Upgrade"));
    skipButton->setText(tr("MainWindow", "Skip"));
    QMetaObject::connectSlotsByName(window);
}

void Ui_DetailsPopup::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DetailsPopup"));
    dialog->resize(600, 310);
    dialog->setStyleSheet(QString::fromLatin1(DetailsStyle));
    auto *verticalLayout = new QVBoxLayout(dialog);
    detailsTextBox = new QTextBrowser(dialog);
    detailsTextBox->setObjectName(QStringLiteral("detailsTextBox"));
    detailsTextBox->setReadOnly(true);
    detailsTextBox->setAcceptRichText(true);
    detailsTextBox->setTextInteractionFlags(Qt::NoTextInteraction);
    verticalLayout->addWidget(detailsTextBox);
    hideDetailsButton = new QPushButton(dialog);
    hideDetailsButton->setObjectName(QStringLiteral("hideDetailsButton"));
    verticalLayout->addWidget(hideDetailsButton);
    dialog->setWindowTitle(tr("DetailsPopup", "Dialog"));
    hideDetailsButton->setText(tr("DetailsPopup", "Hide Details"));
    QMetaObject::connectSlotsByName(dialog);
}

static QPalette loadingPalette()
{
    QPalette p;
    const QBrush white(QColor(255, 255, 255), Qt::SolidPattern);
    const QBrush black(QColor(0, 0, 0), Qt::SolidPattern);
    const QBrush grey(QColor(120, 120, 120), Qt::SolidPattern);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setBrush(g, QPalette::WindowText, white);
        p.setBrush(g, QPalette::Base, white);
        p.setBrush(g, QPalette::Window, black);
    }
    p.setBrush(QPalette::Disabled, QPalette::WindowText, grey);
    p.setBrush(QPalette::Disabled, QPalette::Base, black);
    p.setBrush(QPalette::Disabled, QPalette::Window, black);
    return p;
}

void Ui_Loading::setupUi(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("Loading"));
    window->resize(640, 480);
    window->setPalette(loadingPalette());
    window->setFont(QFont(QStringLiteral("Roboto"), 48));
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    auto *horizontalLayout = new QHBoxLayout(centralwidget);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    animationLabel = new QLabel(centralwidget);
    animationLabel->setObjectName(QStringLiteral("animationLabel"));
    animationLabel->setPalette(loadingPalette());
    horizontalLayout->addWidget(animationLabel);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    window->setCentralWidget(centralwidget);
    window->setWindowTitle(tr("Loading", "MainWindow"));
    animationLabel->setText(tr("Loading", "..."));
    QMetaObject::connectSlotsByName(window);
}

void Ui_DeveloperTools::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DeveloperTools"));
    dialog->resize(640, 480);
    dialog->setFont(QFont(QStringLiteral("Roboto"), 11));
    auto *verticalLayout = new QVBoxLayout(dialog);
    auto *horizontalLayout = new QHBoxLayout;
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    QFont heading(QStringLiteral("Roboto"), 14);
    heading.setWeight(75);
    heading.setBold(true);
    label->setFont(heading);
    horizontalLayout->addWidget(label);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    loaderVersionLabel = new QLabel(dialog);
    loaderVersionLabel->setObjectName(QStringLiteral("loaderVersionLabel"));
    QFont family;
    family.setFamily(QStringLiteral("Roboto"));
    loaderVersionLabel->setFont(family);
    horizontalLayout->addWidget(loaderVersionLabel);
    verticalLayout->addLayout(horizontalLayout);

    auto *gridLayout = new QGridLayout;
    auto caption = [&](const char *name, const char *text, int row) {
        auto *c = new QLabel(dialog);
        c->setObjectName(QString::fromLatin1(name));
        c->setText(tr("DeveloperTools", text));
        gridLayout->addWidget(c, row, 0);
    };
    auto value = [&](const char *name, const char *text, int row) {
        auto *v = new QLabel(dialog);
        v->setObjectName(QString::fromLatin1(name));
        v->setText(tr("DeveloperTools", text));
        gridLayout->addWidget(v, row, 1);
        return v;
    };
    caption("label_3", "Current Release Version", 0);
    currentVersionLabel = value("currentVersionLabel", "0.0.0", 0);
    caption("label_4", "Available Upgrade Version", 1);
    availableVersionLabel = value("availableVersionLabel", "0.0.0", 1);
    caption("label_6", "Current OStree Hash", 2);
    ostreeHashLabel = value("ostreeHashLabel", "#", 2);
    caption("label_2", "Available Superblocks", 3);
    superblockListView = new QListView(dialog);
    superblockListView->setObjectName(QStringLiteral("superblockListView"));
    QSizePolicy listPolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    listPolicy.setVerticalStretch(100);
    superblockListView->setSizePolicy(listPolicy);
    superblockListView->setMinimumHeight(100);
    superblockListView->setMaximumSize(16777215, 100);
    gridLayout->addWidget(superblockListView, 3, 1);
    caption("label_5", "IP Address", 4);
    ipAddressButton = new QPushButton(dialog);
    ipAddressButton->setObjectName(QStringLiteral("ipAddressButton"));
    QPalette buttonPalette = ipAddressButton->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        buttonPalette.setBrush(g, QPalette::Shadow, QBrush(QColor(240, 240, 240)));
    ipAddressButton->setPalette(buttonPalette);
    ipAddressButton->setText(tr("DeveloperTools", "PushButton"));
    gridLayout->addWidget(ipAddressButton, 4, 1);
    verticalLayout->addLayout(gridLayout);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *gridLayout_2 = new QGridLayout;
    deleteDatabaseButton = new QPushButton(dialog);
    deleteDatabaseButton->setObjectName(QStringLiteral("deleteDatabaseButton"));
    gridLayout_2->addWidget(deleteDatabaseButton, 0, 0);
    verticalLayout->addLayout(gridLayout_2);
    auto *horizontalLayout_2 = new QHBoxLayout;
    closeButton = new QPushButton(dialog);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    horizontalLayout_2->addWidget(closeButton);
    verticalLayout->addLayout(horizontalLayout_2);
    verticalLayout->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Maximum));

    dialog->setWindowTitle(tr("DeveloperTools", "Dialog"));
    label->setText(tr("DeveloperTools", "PyxenLine Developer Tools"));
    loaderVersionLabel->setText(tr("DeveloperTools", "TextLabel"));
    deleteDatabaseButton->setText(tr("DeveloperTools", "Delete System Database"));
    closeButton->setText(tr("DeveloperTools", "Close"));
    QMetaObject::connectSlotsByName(dialog);
}
