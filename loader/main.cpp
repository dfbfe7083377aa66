#include "loader.h"
#include "windows.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Loader *loader = Loader::loaderPtr();
    if (loader->updatesAvailable()) {
        qDebug() << "Updates found, continuing.";
        MainWindow window;
        window.show();
        return app.exec();
    }
    qDebug() << "No updates found, running startup scripts.";
    LoadingScreen screen;
    screen.show();
    loader->exitLoader();
    return app.exec();
}
