#pragma once
// What the unrestricted and the restricted calculator share: the two file
// lists, OK, the table list, the energy field with its clearing, the
// equal-interval and exit buttons, and the guard that keeps a window from
// answering from a table that is not the one it loaded.

#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <optional>

class QColor;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace esp {

class FileList;

class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    FileList* File1 = nullptr;
    FileList* File2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;

    // Selects list position `position` as the chart readout asks; the row
    // selection runs even when that position is selected already.
    void chooseListPosition(int position);

signals:
    // Exit, or the window closed through its frame: the user goes back to the
    // main menu, which the application shows.
    void leftForMenu();

protected:
    struct Folders {
        QString elements;   // "STP" or "RST"
        QString compounds;  // "STC" or "RSC"
        QString elementPattern;
        QString compoundPattern;
        QString nothingPickedMessage;
    };

    explicit CalculatorWindow(const Folders& folders);

    // Creates the controls shared by both windows and connects them; each
    // window then places them.
    void createSharedControls();

    virtual void pickFile(const QString& folder, const QString& fileName, bool compound) = 0;
    virtual void loadPickedTable() = 0;  // OK with a file picked
    virtual void selectRow(int row) = 0;
    virtual void enterEnergy(double energy) = 0;
    virtual void clearResults() = 0;
    virtual void leave() = 0;

    const Folders& folders() const { return folders_; }
    bool isLoadRunning() const { return loadRunning_; }

    // The table this window listed is the shared one still; otherwise the user
    // is told to press OK again and false is returned.
    bool requireOwnTable();
    void rememberLoad();
    void forgetLoad();

    // A pale-coloured button whose caption wraps when it is wider than the button.
    QPushButton* makeButton(const QString& caption, const QColor& colour);
    void refreshFileLists();

    // The main menu's reset: the list and the given boxes emptied, the lists
    // re-read, "⇒" and the equal-interval button disabled, nothing picked and
    // no table listed.
    void resetSharedControls(std::initializer_list<QLineEdit*> boxes);
    void reportOutOfRange();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressOk();
    void onListRowChanged(int position);
    void onEnergyConfirmed();

    Folders folders_;
    bool loadRunning_ = false;
    std::optional<std::uint64_t> listedLoad_;  // LoadCount of the table this window listed
};

// Writes a value through "0.000E+00", or "no data" where the table has none.
QString ValueText(const std::optional<double>& value);

}  // namespace esp
