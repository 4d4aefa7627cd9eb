#pragma once
// A list of the readable files of one folder whose names match a pattern, read
// again from disk on demand. Clicking a file, or moving to it with the keys,
// picks it. A name wider than the list shows whole in its tool tip, and the
// Left and Right keys scroll the list sideways to read it.

#include <QListWidget>

namespace esp {

class FileList : public QListWidget {
    Q_OBJECT

public:
    // `pattern` such as "*.stp". The library lists match it ignoring case, as
    // the loaders read "IRON.STP" like "Iron.stp"; the save folder's list
    // matches case-sensitively, so that the name picked is the file replaced.
    FileList(const QString& pattern, Qt::CaseSensitivity patternCase, QWidget* parent);

    QString folder() const { return folder_; }
    void setFolder(const QString& folder);  // and shows its files

    void refresh();  // reads the folder again; the pick is cleared

signals:
    void picked(const QString& fileName);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool showsWhole(const QListWidgetItem& line) const;

    QString pattern_;
    Qt::CaseSensitivity patternCase_;
    QString folder_;
};

}  // namespace esp
