#pragma once
// A list of the files of one folder whose names match a pattern, read again
// from disk on demand. Clicking a file, or moving to it with the keys, picks it.
// A name wider than the list shows whole in its tool tip, and the Left and
// Right keys scroll the list sideways to read it.
//
// Filling the list costs no system call per file: the folder's entries carry
// their type, and only links (and entries of unknown type) are looked up to
// see whether they lead to a file. A file that cannot be read is listed, and
// its loader says so when it is picked.

#include <QListWidget>
#include <QRegularExpression>

namespace esp {

class FileNameDelegate;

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
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool matchesBytes(QByteArrayView name) const;
    bool matches(const QString& name) const;
    bool showsLines(const QStringList& names) const;
    bool showsWhole(const QListWidgetItem& line) const;

    QString pattern_;
    Qt::CaseSensitivity patternCase_;
    QString suffix_;               // the pattern's end when it is "*" and a plain end such as ".stp"
    QByteArray suffixBytes_;       // that end, when it is ASCII
    QRegularExpression wildcard_;  // the pattern, when it is not
    QString folder_;
    FileNameDelegate* delegate_;
};

}  // namespace esp
