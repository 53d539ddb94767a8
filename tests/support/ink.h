#pragma once

#include <QImage>
#include <QRect>

namespace tavrino::test {

// Coverage from which a pixel counts as ink to the eye.
inline constexpr double kSeenCoverage = 0.25;

// How much of a picture is inked, and where. `amount` adds up every pixel's coverage (0 to
// 1), so a stroke twice as thick counts twice; `pixels` and `bounds` count the pixels covered
// at least `threshold`.
struct Ink {
  double amount = 0;
  int pixels = 0;
  QRect bounds;
};

// Coverage of a pixel drawn on a transparent picture, whatever its colour.
inline double alphaCoverage(QRgb pixel) { return qAlpha(pixel) / 255.0; }
// Coverage of a pixel on white paper.
inline double darkness(QRgb pixel) { return (255 - qGray(pixel)) / 255.0; }

template <typename Coverage>
Ink inkOf(const QImage& picture, Coverage coverage, const QRect& within = {},
          double threshold = kSeenCoverage) {
  const QRect area = within.isNull() ? picture.rect() : within & picture.rect();
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const double covered = coverage(picture.pixel(x, y));
      ink.amount += covered;
      if (covered >= threshold) {
        ++ink.pixels;
        ink.bounds |= QRect(x, y, 1, 1);
      }
    }
  return ink;
}

}  // namespace tavrino::test
