/*
 * Maps a drawing's design units onto a target box and runs its routine there; a drawing with no
 * routine or an empty size paints nothing.
 */
#include "pictures/drawing.h"

#include <QPainter>

namespace tavrino {

void Drawing::paint(QPainter& painter, const QRectF& box) const {
  if (!draw || size.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(box.topLeft());
  painter.scale(box.width() / size.width(), box.height() / size.height());
  draw(painter);
  painter.restore();
}

}  // namespace tavrino
