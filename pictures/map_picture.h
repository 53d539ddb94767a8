#pragma once

#include <QPixmap>

#include "map/map_types.h"

namespace tavrino::pictures {

// The map of the map window: 763 x 475, one pixel for 15 twips of the window, its top-left
// corner at -480, -120 twips. Green land, cyan sea, both expressways through their marks.
QPixmap interchangeMap(double pixelRatio = 1);
// The 6 x 6 dot of a service area (magenta) or a parking area (silver), for `pixelRatio`
// device pixels to the pixel: each pixel of the picture a block of its own colour.
QPixmap areaDot(AreaKind kind, double pixelRatio = 1);

}  // namespace tavrino::pictures
