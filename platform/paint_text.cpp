/*
 * Draws text directly or, for a bold font whose face has no bold, by way of outlines. In the
 * second case the callback runs on a painter over a recording device, whose engine stores each
 * shape as a path with its brush. The stored fills are then painted on the real painter in the
 * order they were recorded. The device reports the target's resolution, so the text is laid out as
 * it would be there.
 */
#include "platform/paint_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <climits>

namespace tavrino {
namespace {

struct Fill {
  QPainterPath path;
  QBrush brush;
};

// Keeps whatever is drawn as filled paths. QPaintEngine's own text drawing, which this
// engine leaves in place, hands over each run of glyphs as the path of its outlines.
class OutlineEngine final : public QPaintEngine {
 public:
  // Claiming every feature keeps QPainter from emulating pens, brushes or transforms itself;
  // keep() resolves them instead.
  OutlineEngine() : QPaintEngine(AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // Nothing needs copying here, as keep() reads the current state at each drawing.
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return User; }

  void drawPath(const QPainterPath& path) override { keep(path, true); }
  // A polyline stays open and is only stroked; the other modes are closed and may be filled too.
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (count < 1) return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i) path.lineTo(points[i]);
    if (mode != PolylineMode) {
      path.closeSubpath();
      path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    keep(path, mode != PolylineMode);
  }
  // Text brings no pictures.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

  const QList<Fill>& fills() const { return fills_; }

 private:
  // One shape can leave two fills, its interior and then its stroke on top. The stroke is outlined
  // before the transform is applied, so the pen's width is scaled along with the shape.
  void keep(const QPainterPath& path, bool filled) {
    const QTransform& transform = state->transform();
    if (filled && state->brush().style() != Qt::NoBrush)
      fills_.append({transform.map(path), state->brush()});
    if (state->pen().style() != Qt::NoPen)
      fills_.append({transform.map(QPainterPathStroker(state->pen()).createStroke(path)),
                     state->pen().brush()});
  }

  QList<Fill> fills_;
};

// A device of unbounded size that lays text out as `like` does: at its resolution.
class OutlineDevice final : public QPaintDevice {
 public:
  // Keeps a reference, so the device it imitates must outlive it.
  explicit OutlineDevice(const QPaintDevice& like) : like_(like) {}

  QPaintEngine* paintEngine() const override { return &engine_; }
  const QList<Fill>& fills() const { return engine_.fills(); }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmDpiX:
        return like_.logicalDpiX();
      case PdmDpiY:
        return like_.logicalDpiY();
      case PdmPhysicalDpiX:
        return like_.physicalDpiX();
      case PdmPhysicalDpiY:
        return like_.physicalDpiY();
      // A ratio of 1 keeps the recorded paths in the painter's logical units; the target's own
      // ratio is applied when they are filled.
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmWidth:
      case PdmHeight:
      case PdmWidthMM:
      case PdmHeightMM:
        return 1 << 20;
    }
    return 0;
  }

 private:
  const QPaintDevice& like_;
  // Mutable because paintEngine() is const yet must hand out an engine that can be changed.
  mutable OutlineEngine engine_;
};

// The font says what was asked for, the database what the face found really weighs: a regular face
// of 400 lies below DemiBold's 600.
bool boldWithoutBoldFace(const QFont& font) {
  if (!font.bold()) return false;
  const QFontInfo face(font);
  return QFontDatabase::weight(face.family(), face.styleName()) < QFont::DemiBold;
}

}  // namespace

void paintText(QPainter& painter, const std::function<void(QPainter&)>& draw) {
  const QPaintDevice* target = painter.device();
  // Decided by the font set before the call; one that draw sets itself does not count.
  if (!target || !boldWithoutBoldFace(painter.font())) {
    draw(painter);
    return;
  }
  OutlineDevice device(*target);
  {
    // The inner scope ends this painter before the fills are read. The real painter's transform is
    // not copied, since filling the paths applies it, and it would otherwise count twice.
    QPainter outlines(&device);
    outlines.setFont(painter.font());
    outlines.setPen(painter.pen());
    outlines.setBrush(painter.brush());
    outlines.setRenderHints(painter.renderHints());
    outlines.setLayoutDirection(painter.layoutDirection());
    draw(outlines);
  }
  painter.save();
  // Smoothed as the glyph cache smooths text.
  painter.setRenderHint(QPainter::Antialiasing,
                        painter.testRenderHint(QPainter::TextAntialiasing) &&
                            !(painter.font().styleStrategy() & QFont::NoAntialias));
  for (const Fill& fill : device.fills()) painter.fillPath(fill.path, fill.brush);
  painter.restore();
}

}  // namespace tavrino
