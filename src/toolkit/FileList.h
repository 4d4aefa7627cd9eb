#pragma once
// File1: the files of one folder whose names match a pattern, re-read from
// disk on demand.

#include <QListWidget>

namespace esp {

class FileList : public QListWidget {
    Q_OBJECT

public:
    // `pattern` such as "*.csv"; matched case-sensitively, as the file system
    // tells names apart by case.
    explicit FileList(const QString& pattern, QWidget* parent = nullptr);

    QString Folder() const { return folder_; }

    // Shows the matching files of `folder`.
    void SetFolder(const QString& folder);

    // Reads the current folder again.
    void Refresh();

signals:
    // A file name was clicked.
    void FilePicked(const QString& fileName);

private:
    QString pattern_;
    QString folder_;
};

}  // namespace esp
