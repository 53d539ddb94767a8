#include "pictures/drawn_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace tavrino {
namespace {

class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(const Drawing& drawing) : drawing_(drawing) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    QRectF box(QPointF(), drawing_.size.scaled(rect.size(), Qt::KeepAspectRatio));
    box.moveCenter(QRectF(rect).center());
    drawing_.paint(*painter, box);
  }

  // QIcon asks for the size in device pixels and sets the pixel ratio on the result itself.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new DrawnIconEngine(drawing_); }

 private:
  const Drawing drawing_;
};

}  // namespace

QIcon drawnIcon(const Drawing& drawing) { return QIcon(new DrawnIconEngine(drawing)); }

}  // namespace tavrino
