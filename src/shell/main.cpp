// Starts the program with its main window.

#include "AppTitle.h"
#include "Fonts.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationName);
    InstallFontSubstitutions();

    QMainWindow window;
    window.setWindowTitle(ApplicationTitle());
    window.resize(940, 561);
    window.show();
    return app.exec();
}
