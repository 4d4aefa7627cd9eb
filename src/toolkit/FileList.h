#pragma once
// A list of the files of one folder whose names end in a suffix, read again
// from disk on demand by the core's one rule of which files a list shows
// (core/FileListing.h). Clicking a file, or moving to it with the keys
// (typing the start of its name too), picks it; Return or Enter asks to open
// the pick. A name wider than the list shows whole in its tool tip, and the
// Left and Right keys scroll the list sideways to read it.

#include "core/FileListing.h"

#include <QListWidget>

#include <string>

namespace esp {

class FileNameDelegate;

// How a file was picked: a window moves the focus on after a click, but not
// after a key, which would take the next key away from the list.
enum class PickedBy { Pointer, Key };

class FileList : public QListWidget {
    Q_OBJECT

public:
    // `suffix` such as ".stp". The library lists match it ignoring case, as
    // the loaders read "IRON.STP" like "Iron.stp"; the save folder's list
    // matches it exactly, so that the name picked is the file replaced.
    FileList(std::string suffix, SuffixCase suffixCase, QWidget* parent);

    QString folder() const { return folder_; }
    void setFolder(const QString& folder);  // and shows its files

    void refresh();  // reads the folder again; the pick is cleared

signals:
    void picked(const QString& fileName, PickedBy by);
    void openRequested();  // Return or Enter with a file picked

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool showsLines(const QStringList& names) const;
    bool showsWhole(const QListWidgetItem& line) const;

    std::string suffix_;
    SuffixCase suffixCase_;
    QString folder_;
    FileNameDelegate* delegate_;
};

}  // namespace esp
