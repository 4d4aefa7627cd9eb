#pragma once
// A list of the files of one folder that match a pattern, re-read on demand;
// clicking a file (or moving to it with the keys) picks it.

#include <QListWidget>

namespace esp {

class FileListBox : public QListWidget {
    Q_OBJECT

public:
    explicit FileListBox(QWidget* parent = nullptr);

    void setFolder(const QString& folder);  // relative to the current folder, like "STP"
    QString folder() const { return folder_; }
    void setPattern(const QString& pattern);  // like "*.stp"

    void refresh();  // re-reads the folder from disk; the pick is cleared

signals:
    void picked(const QString& fileName);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString folder_;
    QString pattern_;
};

}  // namespace esp
