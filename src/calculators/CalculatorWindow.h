#pragma once
// What the unrestricted and the restricted calculator share: the library they
// list, the two file lists and the pick, OK, the table list, the energy field
// with its clearing, the equal-interval and exit buttons. Each window owns the
// table it listed and answers from it alone.

#include "ComparisonControls.h"

#include "core/Comparison.h"
#include "core/Library.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace esp {

class FileList;
class OriginLine;
enum class PickedBy;

class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    // The controls both windows have. Where a box means different things in
    // the two windows, the comment gives the unrestricted / restricted role.
    FileList* File1 = nullptr;        // element files
    FileList* File2 = nullptr;        // compound and mixture files
    QLineEdit* Text1 = nullptr;       // material name
    QLineEdit* Text2 = nullptr;       // density / the file's description line
    QLineEdit* Text3 = nullptr;       // energy, typed or shown, MeV
    QLineEdit* Text4 = nullptr;       // total stopping power / ratio to air
    QLineEdit* Text7 = nullptr;       // collision stopping power (unrestricted in both)
    QLineEdit* Text8 = nullptr;       // radiative / restricted collision stopping power
    QListWidget* List1 = nullptr;     // the table, one line per row
    QPushButton* Command1 = nullptr;  // Exit
    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command3 = nullptr;  // "⇒": clears the values for a new energy
    QPushButton* Command5 = nullptr;  // opens the equal-interval table
    OriginLine* Origin = nullptr;     // where the listed figures come from; each window places it
    // The comparison with the same material from a second library, under the
    // table list (ComparisonControls.h).
    QCheckBox* CompareCheck = nullptr;     // "Compare with ICRU 90": on or off
    QPushButton* CompareChoice = nullptr;  // its menu picks the library to compare with
    QLabel* CompareReadout = nullptr;      // both values and their difference, while comparing

    // Selects list position `position` as the chart readout asks; the row
    // selection runs even when that position is selected already.
    void chooseListPosition(int position);

signals:
    // Exit, or the window closed through its frame: the user goes back to the
    // main menu, which the application shows.
    void leftForMenu();

protected:
    struct Folders {
        LibraryFolder elements;   // STP or RST
        LibraryFolder compounds;  // STC or RSC
        QString nothingPickedMessage;
    };

    explicit CalculatorWindow(const Folders& folders);

    const Library& library() const { return library_; }
    // The file picked in a list, until OK lists it; empty: nothing picked.
    const std::optional<LibraryFile>& pickedFile() const { return picked_; }
    void setPickedFile(std::optional<LibraryFile> file) { picked_ = std::move(file); }

    // Creates the controls shared by both windows and connects them; each
    // window then places them.
    void createSharedControls();

    // The fixed client area of the design, at the left of the screen so that
    // the chart window fits beside it.
    void setDesignSize(int widthTwips, int heightTwips);

    // The state a new window starts in: nothing picked, the given boxes and
    // the table list empty, the file lists read from the current folder's
    // library.
    void startEmpty(std::initializer_list<QLineEdit*> boxes);

    // The design fonts both windows use.
    const QFont headingFont;  // headings, Exit and the equal-interval button
    const QFont captionFont;  // captions and units beside the value boxes
    const QFont valueFont;    // the value boxes

    // fileName as the file system spells it.
    virtual void pickFile(const LibraryFolder& folder, const std::string& fileName, bool compound) = 0;
    virtual void loadPickedTable() = 0;  // OK with a file picked
    virtual void selectRow(int row) = 0;
    virtual void enterEnergy(double energy) = 0;
    virtual void clearResults() = 0;
    virtual void leave() = 0;
    // The header of List1's lines when they are copied.
    virtual QStringList listColumns() const = 0;

    // Whether the window lists a table; the subclass forgets it on demand.
    virtual bool listsTable() const = 0;
    virtual void forgetTable() = 0;

    // The comparison. Each window loads the listed material from `other`,
    // matched by its file name (the failure says why there is nothing to
    // compare with), forgets it, and answers whether it holds one.
    virtual Result<void> loadComparedTable(const Library& other) = 0;
    virtual void forgetComparedTable() = 0;
    virtual bool hasComparedTable() const = 0;
    // The listed table's charts, with the compared table's dashed over them
    // while there is one.
    virtual void drawCharts() = 0;
    // Every row of the listed table compared, and the names of both tables'
    // origins; only with a compared table.
    virtual ComparisonTable comparisonTable() const = 0;
    virtual ComparisonNames comparisonNames() const = 0;
    // The readout's lines of the compared quantities, in their order.
    virtual std::vector<ReadoutQuantity> comparisonQuantities() const = 0;

    // Creates the comparison's controls under List1, once List1 has its place.
    void createComparisonControls();
    // For a newly listed table, while the comparison is on: the same material
    // from the library compared with; when it cannot be had, one message and
    // the comparison goes off.
    void compareListedTable();
    // A row's or an energy's values in the readout, or none (after "⇒");
    // only with a compared table.
    void showComparison(const ComparisonRow& row);
    void clearComparison();

    const Folders& folders() const { return folders_; }
    bool isLoadRunning() const { return loadRunning_; }

    // The window lists a table; otherwise the user is told to pick a material
    // and press OK, and false is returned.
    bool requireListedTable();

    FileList* makeFileList(const char* objectName, const LibraryFolder& folder);
    void refreshFileLists();

    // The main menu's reset: the library the lists show from now on, the list,
    // the origin line and the given boxes emptied, the lists re-read, "⇒" and
    // the equal-interval button disabled, nothing picked and no table listed.
    void resetSharedControls(const Library& library, std::initializer_list<QLineEdit*> boxes);
    void reportOutOfRange();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The check box ticked or a library picked: the listed table compared.
    void startComparison();
    void stopComparison();
    // A copy of List1: its lines, or while comparing the comparison's rows.
    QString copiedText() const;
    void offerSavingComparison(bool offered);
    void saveComparison();
    void pressOk();
    void keepFocusAfterKeyPick(FileList& list, PickedBy by);
    void onListRowChanged(int position);
    void onEnergyConfirmed();

    Folders folders_;
    Library library_;
    ComparisonControls* comparison_ = nullptr;
    QAction* saveComparison_ = nullptr;  // in List1's context menu, while comparing
    std::optional<LibraryFile> picked_;
    bool loadRunning_ = false;
    int rowAtPress_ = -1;  // List1's current row when the mouse button went down on it
};

// A value box's text (ValueText of the number patterns).
QString ValueBoxText(const std::optional<double>& value);

}  // namespace esp
