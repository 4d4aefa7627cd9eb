#pragma once
// The program's command line:
//   electron-stopping-powers [--library FOLDER]
//   electron-stopping-powers --help | --version
// Without --library the program works on the folder it is started in when that
// holds a library (STP, STC, RST, RSC), else on the library installed with it.

#include "core/Library.h"

#include <QStringList>

#include <optional>

namespace esp {

// What the command line asks for: the library to run on, or to end at once.
struct StartRequest {
    // Set when the program is to end at once: 0 after --help or --version, 2
    // after one message on the error stream and in a message box for an
    // option or a library that cannot be used.
    std::optional<int> exitStatus;
    Library library;
    // The library was named with --library: it is used for this start, whatever
    // library the user chose last in the main menu.
    bool libraryNamed = false;
};

// Reads the arguments (the program's path first).
StartRequest ReadStartOptions(const QStringList& arguments);

// True when the arguments ask for --help or --version, which need no windows.
bool AsksOnlyForText(int argc, char* argv[]);

}  // namespace esp
