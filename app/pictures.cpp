/*
 * Supplies the program's pictures and its icon as rectangles of a single colour, made anew by
 * filled() at each call.
 */
#include "app/pictures.h"

#include <QPainter>

namespace tavrino::pictures {
namespace {

// A pixmap needs an existing QGuiApplication, so none of these pictures may be made before main()
// has constructed one.
QPixmap filled(int width, int height, const QColor& colour) {
  QPixmap pixmap(width, height);
  pixmap.fill(colour);
  return pixmap;
}

}  // namespace

QPixmap titlePicture() { return filled(300, 175, QColor(0x60, 0x70, 0x90)); }
QPixmap road() { return filled(78, 38, Qt::gray); }
QPixmap rucksack() { return filled(24, 24, Qt::darkYellow); }
QPixmap saMark() { return filled(24, 24, Qt::red); }
QPixmap paMark() { return filled(24, 24, Qt::yellow); }
QPixmap printer() { return filled(24, 24, Qt::lightGray); }
QPixmap japanMap() { return filled(24, 24, Qt::green); }
QPixmap telephone() { return filled(24, 24, Qt::black); }
QPixmap blackArrow() { return filled(26, 26, Qt::black); }
QIcon carIcon() { return QIcon(filled(32, 32, Qt::blue)); }

}  // namespace tavrino::pictures
