/*
 * Makes the map's pixmaps in code: a plain green sheet of 763 x 475 and a 6 x 6 dot for each kind
 * of area.
 */
#include "app/map_picture.h"

#include <QPainter>

namespace tavrino::pictures {
namespace {

constexpr int kWidth = 763;
constexpr int kHeight = 475;

}  // namespace

QPixmap interchangeMap() {
  QPixmap pixmap(kWidth, kHeight);
  pixmap.fill(QColor(0, 255, 0));
  return pixmap;
}

QPixmap areaDot(AreaKind kind) {
  // Row by row: c corner, k black ring, o the dot.
  static constexpr const char* kRows[] = {"ckkkkc", "kkookk", "kooook",
                                          "kooook", "kkookk", "ckkkkc"};
  // A kind other than SA gets the grey dot.
  const QColor dotColour = kind == AreaKind::SA ? QColor(255, 0, 255) : QColor(192, 192, 192);
  // This format holds no transparency, so the teal corners are solid and cover what lies beneath
  // them.
  QImage image(6, 6, QImage::Format_RGB32);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      // The row comes first: kRows[1][2] is 'o', so the pixel at x 2, y 1 takes the dot's colour.
      const char cell = kRows[y][x];
      image.setPixelColor(x, y,
                          cell == 'o'   ? dotColour
                          : cell == 'c' ? QColor(0, 128, 128)
                                        : QColor(0, 0, 0));
    }
  }
  return QPixmap::fromImage(image);
}

}  // namespace tavrino::pictures
