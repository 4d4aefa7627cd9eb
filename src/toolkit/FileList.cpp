#include "FileList.h"

#include <QDir>
#include <QKeyEvent>

namespace esp {

FileList::FileList(const QString& pattern, Qt::CaseSensitivity patternCase, QWidget* parent)
    : QListWidget(parent), pattern_(pattern), patternCase_(patternCase)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit picked(item->text()); });
}

void FileList::setFolder(const QString& folder)
{
    folder_ = folder;
    refresh();
}

void FileList::refresh()
{
    clear();
    QDir::Filters filters = QDir::Files | QDir::Readable;
    if (patternCase_ == Qt::CaseSensitive)
        filters |= QDir::CaseSensitive;
    const QDir dir(folder_, pattern_, QDir::Name | QDir::IgnoreCase, filters);
    addItems(dir.entryList());
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentItem())
        emit picked(currentItem()->text());
}

}  // namespace esp
