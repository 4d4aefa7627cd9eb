#pragma once
// The program's command line:
//   electron-stopping-powers [--library FOLDER]
//   electron-stopping-powers --help | --version
// Without --library the program works on the folder it is started in when that
// holds a library (STP, STC, RST, RSC), else on the library installed with it.
// The options are read before any display is opened: --help, --version and a
// refusal answer on the terminal wherever the program runs.

#include "core/Library.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace esp {

// What the command line asks for: the library to run on, or to end at once.
struct StartRequest {
    // Set when the program is to end at once: 0 after --help or --version
    // (their text is on the output), 2 after one line on the error stream for
    // an option or a library that cannot be used.
    std::optional<int> exitStatus = std::nullopt;
    Library library = Library();
    // That line's message, for a message box when the program was started
    // where a person sees its windows; empty unless refused.
    QString refusal = QString();
    // The library was named with --library: it is used for this start, whatever
    // library the user chose last in the main menu.
    bool libraryNamed = false;
};

// Reads the arguments (the program's path first); needs an application object
// of any kind, for the program's folder.
StartRequest ReadStartOptions(const QStringList& arguments);

// Reads the program's own arguments under an application object that opens no
// display, ended before the windows' own one is made.
StartRequest ReadStartOptionsBeforeDisplay(int& argc, char* argv[]);

}  // namespace esp
