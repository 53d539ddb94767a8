/*
 * Paints the message-box icons as vector shapes on a 32 by 32 grid. boxIcon prepares a transparent
 * pixmap and hands its antialiased painter to the one shape function the icon selects. Those
 * functions choose their own pens and brushes but rely on boxIcon for the scale.
 */
#include "platform/box_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tavrino {
namespace {

constexpr int kSide = 32;

void stop(QPainter& painter) {
  painter.setPen(QPen(QColor(128, 0, 0), 1.5));
  painter.setBrush(QColor(220, 0, 0));
  // The pen straddles the edge, so the outline reaches from 0.75 to 31.25 and stays inside the
  // grid.
  painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void warning(QPainter& painter) {
  QPainterPath triangle;
  triangle.moveTo(16, 2);
  triangle.lineTo(30.5, 28.5);
  triangle.lineTo(1.5, 28.5);
  triangle.closeSubpath();
  painter.setPen(QPen(QColor(0, 0, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(255, 221, 0));
  painter.drawPath(triangle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  QPainterPath bar;
  bar.moveTo(14, 10);
  bar.lineTo(18, 10);
  bar.lineTo(17, 20.5);
  bar.lineTo(15, 20.5);
  bar.closeSubpath();
  painter.drawPath(bar);
  painter.drawEllipse(QPointF(16, 24.5), 2, 2);
}

void information(QPainter& painter) {
  painter.setPen(QPen(QColor(0, 40, 128), 1.5));
  painter.setBrush(QColor(30, 90, 210));
  painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(16, 9), 2.5, 2.5);
  painter.drawRoundedRect(QRectF(13.75, 13.5, 4.5, 12), 1, 1);
}

}  // namespace

QPixmap boxIcon(QMessageBox::Icon icon, qreal ratio) {
  // Rounded up so that a fractional ratio cuts nothing off: 1.3 gives 41.6, hence 42 device
  // pixels.
  const int side = static_cast<int>(std::ceil(kSide * ratio));
  QPixmap pixmap(side, side);
  // Must precede the painter, which takes its scale from the pixmap when it begins.
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  switch (icon) {
    case QMessageBox::Critical:
      stop(painter);
      break;
    case QMessageBox::Warning:
      warning(painter);
      break;
    case QMessageBox::Information:
    // NoIcon and Question land here too; MessageBox makes no call for NoIcon.
    default:
      information(painter);
      break;
  }
  return pixmap;
}

}  // namespace tavrino
