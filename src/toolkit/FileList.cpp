#include "FileList.h"

#include <QDir>

namespace esp {

FileList::FileList(const QString& pattern, QWidget* parent) : QListWidget(parent), pattern_(pattern)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit FilePicked(item->text()); });
}

void FileList::SetFolder(const QString& folder)
{
    folder_ = folder;
    Refresh();
}

void FileList::Refresh()
{
    clear();
    QDir dir(folder_, pattern_, QDir::Name | QDir::IgnoreCase, QDir::Files | QDir::CaseSensitive);
    addItems(dir.entryList());
}

}  // namespace esp
