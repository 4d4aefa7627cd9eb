#pragma once
// Drive1: the mounted volumes a save folder can be on, shown by their root.

#include <QComboBox>

namespace esp {

class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    // Selects the volume holding `folder`, without reporting a change.
    void showVolumeOf(const QString& folder);

    // The root folder of the selected volume.
    QString drive() const;

signals:
    // The user picked another volume; its root folder.
    void driveChanged(const QString& root);
};

}  // namespace esp
