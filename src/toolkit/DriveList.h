#pragma once
// Drive1: the mounted volumes a save folder can be on, shown by their root.

#include <QComboBox>

namespace esp {

class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    // Selects the volume holding `folder`, without reporting a change.
    void ShowVolumeOf(const QString& folder);

    // The root folder of the selected volume.
    QString Drive() const;

signals:
    // The user picked another volume; its root folder.
    void DriveChanged(const QString& root);
};

}  // namespace esp
