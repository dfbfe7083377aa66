#include "loader.h"
#include "windows.h"

#include <QApplication>
#include <QDebug>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Loader *loader = Loader::loaderPtr();
    // The loading screen is up while the stick is looked at; the offer replaces it.
    LoadingScreen screen;
    screen.show();
    std::unique_ptr<MainWindow> window;
    loader->updatesAvailable(&screen, [&](bool found) {
        if (found) {
            qDebug() << "Updates found, continuing.";
            window = std::make_unique<MainWindow>();
            window->show();
            screen.hide();
            return;
        }
        qDebug() << "No updates found, running startup scripts.";
        loader->exitLoader();
    });
    return app.exec();
}
