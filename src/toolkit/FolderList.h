#pragma once
// Dir1: the save folder, shown as the chain of folders down to it with the
// folders inside it below. Activating a folder (double click or Enter) moves
// there.

#include <QTreeWidget>

namespace esp {

class FolderList : public QTreeWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }

    // Moves to `folder` and reports the change; a folder that does not exist
    // or cannot be read leaves everything as it was and returns false.
    bool setPath(const QString& folder);

signals:
    void pathChanged(const QString& folder);

private:
    void showFolder();

    QString path_;
};

}  // namespace esp
