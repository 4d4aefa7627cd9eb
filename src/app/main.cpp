// Starts the program: reads its options, then shows the main menu and nothing
// else. Only the open library's air reference is read, for the data set the
// menu names, and the current folder stays where the program was started, so
// the data folders are found beside it unless --library names others or the
// user chose another library in the menu before.

#include "Form6.h"
#include "Navigation.h"
#include "RememberedLibrary.h"
#include "StartOptions.h"

#include "toolkit/AppTitle.h"
#include "toolkit/FontConfiguration.h"
#include "toolkit/Fonts.h"
#include "toolkit/WindowRegistry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace esp;
    // --help and --version answer on a terminal without needing a display.
    if (AsksOnlyForText(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(ApplicationName);
        QCoreApplication::setApplicationVersion(ApplicationYear);
        return ReadStartOptions(QCoreApplication::arguments()).exitStatus.value_or(0);
    }
    LoadFontConfiguration();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationName);
    QApplication::setApplicationVersion(ApplicationYear);
    InstallFontSubstitutions();
    const StartRequest start = ReadStartOptions(QApplication::arguments());
    if (start.exitStatus)
        return *start.exitStatus;
    ConnectCalculatorsToMenu();

    Form6& menu = Window<Form6>();
    menu.setLibrary(StartLibrary(start));
    ShowWindow(menu);
    return app.exec();
}
