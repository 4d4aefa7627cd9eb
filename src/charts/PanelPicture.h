#pragma once
// The captions shown as pictures on the restricted chart window, rendered as
// white text on navy at their design sizes.

#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QStringList>

namespace esp {

// Lines stacked top to bottom and centred vertically as a block; each line
// starts at the left margin, or is centred when centreLines is set.
QPixmap RenderTextPanel(const QSize& size, const QStringList& lines, const QFont& font, bool centreLines);

}  // namespace esp
