#pragma once
// What tells the two equal-interval windows apart: their source columns,
// texts, labels and geometry (in twips).

#include "core/EqualIntervalSource.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace esp {

// How a label is painted.
enum class LabelStyle {
    Heading,  // dark blue on the window's background
    Field,    // black on pale yellow
    Note,     // black on pale cyan
    Plain,    // black on the window's background
};

struct LabelDesign {
    QString text;  // plain, or rich text for raised digits
    QRect box;     // twips: left, top, width, height
    double points;
    LabelStyle style;
};

struct EqualIntervalDesign {
    QString caption;
    EqualIntervalSource source;
    QString savedMessage;
    bool saveEnabledOnOpening;
    QSize client;                    // twips
    std::optional<QPoint> position;  // twips from the screen's top left; centred when empty
    QList<LabelDesign> labels;
    QRect drive, folder, files, fileName, save, cancel, list;  // Drive1, Dir1, File1, Text2, Command1, Command2, List1
};

// The labels both windows have at the same place: the energy range and the
// interval rows.
QList<LabelDesign> EnergyRangeLabels();

// "MeVcm", a raised "2" of `raisedPoints`, "/g".
QString StoppingPowerUnit(double raisedPoints);

}  // namespace esp
