// Starts the program: the main menu and nothing else. No file is read and the
// current folder stays where the program was started, so the data folders are
// found beside it.

#include "AppTitle.h"
#include "Fonts.h"
#include "Form6.h"
#include "WindowRegistry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationName);
    InstallFontSubstitutions();

    ShowWindow(Window<Form6>());
    return app.exec();
}
