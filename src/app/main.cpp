// Starts the program: the main menu and nothing else. No file is read and the
// current folder stays where the program was started, so the data folders are
// found beside it.

#include "Form6.h"
#include "Navigation.h"

#include "toolkit/AppTitle.h"
#include "toolkit/Fonts.h"
#include "toolkit/WindowRegistry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace esp;
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationName);
    InstallFontSubstitutions();
    ConnectCalculatorsToMenu();

    ShowWindow(Window<Form6>());
    return app.exec();
}
