#pragma once
// Form6: the main menu, the program's first window and its home.

#include "calculators/LibraryChoice.h"
#include "core/Library.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

namespace esp {

class Form6 : public QWidget {
    Q_OBJECT

public:
    Form6();

    QPushButton* Command1 = nullptr;  // "Mass stopping power"
    QPushButton* Command2 = nullptr;  // "Restricted mass collision stopping power"
    QPushButton* Command3 = nullptr;  // "Exit"
    QPushButton* Command4 = nullptr;  // "Data sources, Reference"
    // "Library: ICRU 37": the open library; its menu switches to another.
    QPushButton* LibraryButton = nullptr;

    // The banner's two copies of the title; the yellow one stands over the red.
    QLabel* BannerRed = nullptr;
    QLabel* BannerYellow = nullptr;

    // The library the calculators open on; the current folder's until set.
    // Setting it reads the data set and Δ its air reference names, which the
    // library button shows.
    const Library& library() const { return library_; }
    void setLibrary(const Library& library);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closing the menu through its frame ends the program like "Exit": with the
    // menu gone there would be no way back to it.
    void closeEvent(QCloseEvent* event) override;

private:
    void AddBanner();
    void AddButtons();
    void AddLibraryButton();
    // The user's pick in the library button's menu: the calculators follow,
    // and the choice is remembered for the next start.
    void switchLibrary(const Library& library, const LibraryChoice& choice);

    QImage background_;
    Library library_;
};

}  // namespace esp
