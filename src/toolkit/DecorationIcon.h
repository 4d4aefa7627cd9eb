#pragma once
// The small 32 x 32 picture that decorates the calculator windows: an electron
// track bending through a slab, drawn at run time.

#include <QPixmap>

namespace esp {

QPixmap DecorationIcon();

}  // namespace esp
