/*
 * Shows the current folder as a tree: a branch of open-folder items from the root down to path_,
 * with that folder's subfolders as closed items under its last item. Each item keeps its absolute
 * path in PathRole, so activating one calls setPath, which checks the folder, rebuilds the whole
 * tree and reports the new path.
 */
#include "FolderList.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace esp {

namespace {

constexpr int PathRole = Qt::UserRole;

QTreeWidgetItem* folderItem(const QString& name, const QString& path, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem({name});
    item->setData(0, PathRole, path);
    item->setIcon(0, icon);
    return item;
}

// The folders from the root down to `dir`, the root first.
QList<QDir> chainTo(QDir dir)
{
    QList<QDir> chain{dir};
    // cdUp fails at the root, which ends the loop; for /home/user the chain is /, /home,
    // /home/user.
    while (dir.cdUp())
        chain.prepend(dir);
    return chain;
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    setIndentation(12);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { setPath(item->data(0, PathRole).toString()); });
}

bool FolderList::setPath(const QString& folder)
{
    const QFileInfo info(folder);
    // A folder that exists but cannot be listed is refused here, before path_ changes.
    if (!info.isDir() || !info.isReadable() || !QDir(folder).isReadable())
        return false;
    path_ = QDir::cleanPath(info.absoluteFilePath());
    showFolder();
    emit pathChanged(path_);
    return true;
}

void FolderList::showFolder()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    QTreeWidgetItem* parent = nullptr;
    for (const QDir& dir : chainTo(QDir(path_))) {
        // The root has no name of its own, so it shows its absolute path, such as /.
        const QString name = dir.isRoot() ? dir.absolutePath() : dir.dirName();
        QTreeWidgetItem* item = folderItem(name, dir.absolutePath(), open);
        if (parent)
            parent->addChild(item);
        else
            addTopLevelItem(item);
        parent = item;
    }
    const QDir current(path_);
    // parent is the deepest chain item here, as the chain always holds at least path_ itself.
    for (const QString& name : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        parent->addChild(folderItem(name, current.absoluteFilePath(name), closed));
    expandAll();
    setCurrentItem(parent);
    scrollToItem(parent);
}

}  // namespace esp

// The meta-object code of FolderList, compiled with this file.
#include "moc_FolderList.cpp"
