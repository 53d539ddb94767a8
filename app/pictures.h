#pragma once

#include <QIcon>
#include <QPixmap>

namespace tavrino::pictures {

// The program's own pictures, drawn in code.
QPixmap titlePicture();  // 300 x 175: name, edition, version and date on blue-grey
QPixmap road();          // 78 x 38: grey two-lane road, white arrows to the right
QPixmap rucksack();      // toolbar pictures, 24 x 24
QPixmap saMark();
QPixmap paMark();
QPixmap printer();
QPixmap japanMap();
QPixmap telephone();
QPixmap blackArrow();  // 26 x 26: black arrow to the right
QIcon carIcon();       // a blue car seen from the front

}  // namespace tavrino::pictures
