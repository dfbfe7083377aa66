#pragma once

// The forms of the loader's windows, built in code.
class QDialog;
class QLabel;
class QListView;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QWidget;

struct Ui_MainWindow {
    QWidget *centralWidget = nullptr;
    QLabel *label = nullptr;
    QPushButton *statusLabelButton = nullptr;
    QTextBrowser *readme = nullptr;
    QPushButton *upgradeButton = nullptr;
    QPushButton *skipButton = nullptr;
    QProgressBar *updateProgress = nullptr;
    void setupUi(QMainWindow *window);
};

struct Ui_DetailsPopup {
    QTextBrowser *detailsTextBox = nullptr;
    QPushButton *hideDetailsButton = nullptr;
    void setupUi(QDialog *dialog);
};

struct Ui_Loading {
    QWidget *centralwidget = nullptr;
    QLabel *animationLabel = nullptr;
    void setupUi(QMainWindow *window);
};

struct Ui_DeveloperTools {
    QLabel *label = nullptr;
    QLabel *loaderVersionLabel = nullptr;
    QLabel *currentVersionLabel = nullptr;
    QLabel *availableVersionLabel = nullptr;
    QLabel *ostreeHashLabel = nullptr;
    QListView *superblockListView = nullptr;
    QPushButton *ipAddressButton = nullptr;
    QPushButton *deleteDatabaseButton = nullptr;
    QPushButton *closeButton = nullptr;
    void setupUi(QDialog *dialog);
};
