#pragma once
// Where the module was loaded from, and where an installed program's folder
// stands seen from there. The module is installed in Python's folder of
// packages under the same prefix as the programs (lib/python3.X/dist-packages
// beside bin/), so the libraries installed with the programs, in
// share/electron-stopping-powers beside bin/, are found from the module's own
// folder as the programs find them from theirs.

#include <filesystem>

namespace esp::python {

// The folder of the module's file, as an absolute path; taken when the module
// is first imported, before a script can change the current folder.
const std::filesystem::path& ModuleFolder();

// The bin/ folder of the prefix the module would stand in once installed.
std::filesystem::path ProgramFolderBesideModule();

}  // namespace esp::python
