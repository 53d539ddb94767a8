#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace tavrino {

// A picture drawn in code: the size it is designed at and the routine that draws it in
// units of that design. Painted through paint(), it is drawn afresh at the painter's own
// scale (a HiDPI screen, the printed sheet's image), never enlarged from pixels.
struct Drawing {
  QSizeF size;
  void (*draw)(QPainter&) = nullptr;

  // Draws the picture stretched over `box`, smoothly; the painter is left as it was.
  void paint(QPainter& painter, const QRectF& box) const;
};

}  // namespace tavrino
