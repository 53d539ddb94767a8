#pragma once

#include <QPixmap>

#include "map/map_types.h"

namespace tavrino::pictures {

// The map of the map window: 763 x 475, one pixel for 15 twips of the window, its top-left
// corner at -480, -120 twips. Green land, cyan sea, both expressways through their marks.
QPixmap interchangeMap(double pixelRatio = 1);
// The 6 x 6 dot of a service area (magenta) or a parking area (silver).
QPixmap areaDot(AreaKind kind);

}  // namespace tavrino::pictures
