#pragma once

#include <QIcon>

#include "pictures/drawing.h"

namespace tavrino::pictures {

// The program's own pictures, drawn in code wherever they are painted; sizes in units of
// their design.
Drawing titlePicture();  // 300 x 175: name, edition, version and date on blue-grey
Drawing road();          // 78 x 38: grey two-lane road, white arrows to the right
Drawing rucksack();      // toolbar pictures, 24 x 24
Drawing saMark();
Drawing paMark();
Drawing printer();
Drawing japanMap();
Drawing telephone();
Drawing blackArrow();  // 26 x 26: black arrow to the right
QIcon carIcon();       // a blue car seen from the front

}  // namespace tavrino::pictures
