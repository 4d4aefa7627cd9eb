// Starts the program: reads its options, then shows the main menu and nothing
// else. Only the open library's air reference is read, for the data set the
// menu names, and the current folder stays where the program was started, so
// the data folders are found beside it unless --library names others or the
// user chose another library in the menu before.

#include "Display.h"
#include "Form6.h"
#include "Navigation.h"
#include "ProgramIcon.h"
#include "RememberedLibrary.h"
#include "StartOptions.h"

#include "toolkit/AppTitle.h"
#include "toolkit/FontConfiguration.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"
#include "toolkit/WindowRegistry.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace esp;
    // The options first, before any display is opened: --help, --version and
    // a refusal answer on the terminal wherever the program runs.
    const StartRequest start = ReadStartOptionsBeforeDisplay(argc, argv);
    if (start.exitStatus && (*start.exitStatus == 0 || !MessagesReachAPerson()))
        return *start.exitStatus;
    if (!DisplayNamed()) {
        std::fprintf(stderr, "%s: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                     ProgramName);
        return 1;
    }
    LoadFontConfiguration();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationName);
    QApplication::setApplicationVersion(ApplicationYear);
    QApplication::setWindowIcon(ProgramIcon());
    InstallFontSubstitutions();
    // Refused, started where a person sees the windows (from a desktop, say,
    // where no one reads the error stream): said in a message box as well.
    if (start.exitStatus) {
        ShowMessage(nullptr, MessageIcon::Warning, start.refusal);
        return *start.exitStatus;
    }
    ConnectCalculatorsToMenu();

    Form6& menu = Window<Form6>();
    menu.setLibrary(StartLibrary(start));
    ShowWindow(menu);
    return app.exec();
}
