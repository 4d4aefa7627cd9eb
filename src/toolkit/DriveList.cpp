/*
 * Fills a combo box with the root folder of each mounted volume that is valid and ready, keeping
 * the root as both the text and the data; only the user's pick reports a change.
 */
#include "DriveList.h"

#include <QStorageInfo>

namespace esp {

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            addItem(volume.rootPath(), volume.rootPath());
    connect(this, &QComboBox::activated, this, [this] { emit driveChanged(drive()); });
}

void DriveList::showVolumeOf(const QString& folder)
{
    // A folder on none of the listed volumes leaves the selection as it was.
    const int index = findData(QStorageInfo(folder).rootPath());
    if (index >= 0)
        setCurrentIndex(index);
}

QString DriveList::drive() const { return currentData().toString(); }

}  // namespace esp

// The meta-object code of DriveList, compiled with this file.
#include "moc_DriveList.cpp"
