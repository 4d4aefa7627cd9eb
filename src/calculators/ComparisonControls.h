#pragma once
// What a calculator needs to compare the listed material with the same
// material from a second library: the check box that turns the comparison on
// and off ("Compare with ICRU 90"), the menu of libraries to compare with,
// and the readout of both values and their difference for the row or energy
// shown. The check box and the menu button stand under the table list; the
// readout takes the bottom of the list's place while a comparison is shown.
//
// The library compared with is the one picked in the menu, else the library
// of the other data set that comes with the program (ICRU 90 beside an open
// ICRU 37 library, and the other way round).

#include "LibraryChoice.h"

#include "core/Comparison.h"
#include "core/NumberFormat.h"

#include <QObject>
#include <QRect>
#include <QStringList>

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace esp {

// The file of `other` that matches `listed` by its folder and name, which is
// how a material is found in the library compared with; the failure names
// the library and the file it lacks.
Result<LibraryFile> SameFileIn(const Library& other, const LibraryFile& listed);

// A line of the readout: the quantity's name, and the pattern its values are
// written in as its value box writes them.
struct ReadoutQuantity {
    QString label;
    NumberPattern pattern = NumberPattern::Sci3;
};

class ComparisonControls : public QObject {
    Q_OBJECT

public:
    // Creates the controls in `window` under `list`, whose height gives them
    // room; `font` is the window's caption font.
    ComparisonControls(QWidget& window, QListWidget& list, const QFont& font);

    QCheckBox* check = nullptr;     // CompareCheck
    QPushButton* choice = nullptr;  // CompareChoice: its menu lists the libraries
    QLabel* readout = nullptr;      // CompareReadout

    bool isOn() const;
    // Unticks the box without telling anyone, as a comparison that could not
    // be made leaves it.
    void turnOff();

    // The library to compare with, opened; the failure says why there is none.
    Result<Library> library() const;
    // For `open`, the open library: opens the other data set's library (kept,
    // so that turning the comparison on reads only the compared table) and
    // names the library to compare with in the check box's caption.
    void showLibrary(const Library& open);

    // Both values and their difference for one row or energy (none for a row
    // without values, as after "⇒"), under a header that names both data
    // sets; `quantities` name the row's values, in order.
    void showReadout(const ComparisonNames& names, const std::vector<ReadoutQuantity>& quantities,
                     const ComparisonRow& row);
    // Gives the list its place back.
    void hideReadout();

signals:
    void turnedOn();
    void turnedOff();
    // A library was picked in the menu: the comparison is on with it.
    void libraryChosen();

private:
    QListWidget& list_;
    QRect listBox_;  // the list's place with no readout
    int readoutLines_ = 0;
    std::optional<Library> chosen_;  // picked in the menu
    // The other data set's library, for the open library shown last.
    Result<Library> usual_ = Result<Library>::failure("No library is open.");
};

}  // namespace esp
