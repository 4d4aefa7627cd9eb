/*
 * Lists the readable files of folder_ matching pattern_, sorted by name ignoring case; setFolder
 * and setPattern only store their value, so refresh must follow to show it.
 */
#include "FileListBox.h"

#include <QDir>
#include <QKeyEvent>

namespace esp {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit picked(item->text()); });
}

void FileListBox::setFolder(const QString& folder) { folder_ = folder; }

void FileListBox::setPattern(const QString& pattern) { pattern_ = pattern; }

void FileListBox::refresh()
{
    clear();
    const QDir dir(folder_);
    addItems(dir.entryList({pattern_}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase));
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Only a key that moves the current row picks a file, so Home on the first row emits nothing.
    if (currentRow() != before && currentItem())
        emit picked(currentItem()->text());
}

}  // namespace esp
