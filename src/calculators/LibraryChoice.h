#pragma once
// The libraries the user can open in the main menu or compare with in a
// calculator, chosen the same way wherever the program asks: the library of
// each data set that comes with the program (installed beside it, or written
// by the build), or any folder that holds one, picked in a folder dialog. A
// choice that cannot be opened is told in one message and changes nothing.

#include "core/DataSet.h"
#include "core/Library.h"
#include "core/Result.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace esp {

// The library of a data set that comes with the program, or a folder's.
struct LibraryChoice {
    std::optional<DataSet> dataSet;  // set: the bundled library of this data set
    std::filesystem::path folder;    // otherwise: the library in this folder

    bool operator==(const LibraryChoice&) const = default;
};

// The folder of the running program, beside which an installed program's
// libraries lie.
std::filesystem::path ProgramFolder();

// The library a choice names, opened (the data set and Δ its air reference
// names read); the failure says why there is none: a data set whose library
// is not installed, a folder that holds no library.
Result<Library> OpenChoice(const LibraryChoice& choice);

// The library's folder as an absolute path (the current folder for the empty
// path), as the windows show it to the user.
std::filesystem::path AbsoluteFolder(const Library& library);

// The open library as the menu and the calculators name it: its data set, and
// its cut-off Δ unless it is the usual 10 keV ("ICRU 37", "ICRU 90, Δ = 5
// keV"); "no library" for a folder without one, "data set not named" when its
// air reference names none or cannot be read.
QString LibraryCaption(const Library& library);

// What a pick in the menu of libraries does with the library it opened.
using LibraryChosen = std::function<void(const Library& library, const LibraryChoice& choice)>;

// Fills `menu` with one entry per data set ("ICRU 37", "ICRU 90"; object
// names chooseIcru37, chooseIcru90) and "Other folder…" (chooseFolder), which
// asks for a folder. A pick that opens a library calls `chosen`; one that
// does not shows one message over `parent` and calls nothing; a cancelled
// folder dialog does nothing.
void AddLibraryChoices(QMenu& menu, QWidget& parent, LibraryChosen chosen);

}  // namespace esp
