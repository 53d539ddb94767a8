#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "areas/guide_table.h"

namespace tavrino::pictures {

// The picture of a facility kind, drawn in code: 37 wide and 37 or 38 high, on silver.
QSize facilitySize(areas::sisetuSyurui kind);
QPixmap facility(areas::sisetuSyurui kind);
// The same picture scaled smoothly to fit `face` (aspect kept, centred on silver), at the
// screen's pixel ratio: every line and letter stays whole on a small button.
QPixmap facility(areas::sisetuSyurui kind, QSize face);

// 32 x 32: the letters SA in red on silver.
QIcon saIcon();

}  // namespace tavrino::pictures
