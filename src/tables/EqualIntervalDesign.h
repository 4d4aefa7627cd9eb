#pragma once
// What tells the two equal-interval windows apart: their source columns,
// texts, labels and geometry (in twips).

#include "core/EqualIntervalSource.h"
#include "toolkit/DesignControls.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace esp {

struct EqualIntervalDesign {
    QString caption;
    EqualIntervalSource source;
    QString savedMessage;
    bool saveEnabledOnOpening;
    QSize client;                    // twips
    std::optional<QPoint> position;  // twips from the screen's top left; centred when empty
    QList<LabelDesign> labels;
    QStringList listColumns;                                   // the header of List1's lines when they are copied
    QRect drive, folder, files, fileName, save, cancel, list;  // Drive1, Dir1, File1, Text2, Command1, Command2, List1
    QRect origin;  // the line that names the file, data set and cut-off the table is built from
};

// The labels both windows have at the same place: the energy range and the
// interval rows.
QList<LabelDesign> EnergyRangeLabels();

// A heading in Times New Roman of `points` (design sizes such as 14.25).
LabelDesign Heading(const QString& text, const QRect& box, double points);

// The unit heading "MeVcm", a raised "2" of `raisedPoints`, "/g".
LabelDesign StoppingPowerUnit(const QRect& box, double raisedPoints);

}  // namespace esp
