/*
 * Draws the interchange map and the small area dots entirely in code, with no image loaded.
 * Coordinates come in two kinds: marks and junctions are held in twips of the window and
 * converted, while outlines, labels and names are written directly in picture pixels.
 * interchangeMap sets up the scaled pixmap and paints layer upon layer, so later calls cover
 * earlier ones: areas, roads, junctions, names, legend. The helpers share that one painter and
 * leave their pen, brush and font on it, so each sets what it needs before drawing. areaDot stands
 * apart and builds its picture pixel by pixel.
 */
#include "pictures/map_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "map/map_marks.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/paint_text.h"

namespace tavrino::pictures {
namespace {

// One picture pixel is a pixel of the window; the picture's corner lies at -480, -120 twips.
constexpr int kWidth = 763;
constexpr int kHeight = 475;
// The corner lies outside the window's client area, so window point 0, 0 falls on picture pixel
// 32, 8 (480 / 15 and 120 / 15).
constexpr QPointF kCorner(-480, -120);

const QColor kLand(0, 255, 0);
const QColor kSea(0, 255, 255);
const QColor kChuo(0, 0, 255);
const QColor kTomei(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kInk(0, 0, 0);

// For example 大月JCT at 7230, 3495 becomes (7230 + 480) / 15 = 514 and (3495 + 120) / 15 = 241. The
// result stays fractional, so nothing is snapped to whole pixels.
QPointF fromTwips(QPointF twips) { return (twips - kCorner) / kTwipsPerPixel; }

// The centre of mark n on the picture: the roads run through it.
QPointF markCentre(int n) {
  // Marks count from 1 and the array from 0, so n must be at least 1. A place is the mark's
  // top-left corner; half of kMarkSide, 67.5 twips or 4.5 pixels, leads to its centre.
  const Place place = kMarkPlaces[n - 1];
  return fromTwips(QPointF(place.left, place.top) + QPointF(kMarkSide, kMarkSide) / 2);
}

// The junctions, between the marks they join (小牧JCT at 小牧), in twips of the window.
struct Junction {
  QPointF twips;
  const char* label;
  QPointF labelAt;  // left end of the label's baseline, in picture pixels
};
const Junction kOtsuki{{7230, 3495}, "大月JCT", {519, 262}};
const Junction kOkaya{{5220, 2250}, "岡谷JCT", {370, 187}};

QPointF at(const Junction& junction) { return fromTwips(junction.twips); }

// A route through marks and junctions, in order.
class Route {
 public:
  // Adds the marks in ascending order, both ends included; first above last adds nothing. A road
  // that runs on to a lower number needs a second call, as 43 to 70 followed by 42 does.
  Route& marks(int first, int last) {
    for (int n = first; n <= last; ++n) points_.push_back(markCentre(n));
    return *this;
  }
  Route& through(QPointF point) {
    points_.push_back(point);
    return *this;
  }
  const std::vector<QPointF>& points() const { return points_; }

 private:
  std::vector<QPointF> points_;
};

// A smooth curve through every point (Catmull-Rom), closed or open.
QPainterPath smoothThrough(std::span<const QPointF> points, bool closed) {
  QPainterPath path;
  const auto n = static_cast<long>(points.size());
  if (n == 0) return path;
  auto point = [&](long i) {
    // Wraps round in both directions. The extra + n is needed because % keeps the sign in C++: for
    // i = -1 and n = 4, -1 % 4 is -1, and (-1 + 4) % 4 gives 3, the last point.
    if (closed) return points[static_cast<std::size_t>((i % n + n) % n)];
    // An open curve has no neighbour beyond its ends, so the end point stands in for it.
    return points[static_cast<std::size_t>(std::clamp(i, 0L, n - 1))];
  };
  path.moveTo(points[0]);
  // A closed curve has n segments, the last one leading back to the first point; an open one has n
  // - 1, so a single point draws nothing.
  for (long i = 0; i < (closed ? n : n - 1); ++i) {
    // The tangent at a point is half the vector between its two neighbours, and a Bézier handle is
    // a third of the tangent, hence the 6. For points at x = 0, 6, 12 on an open curve, the first
    // segment gets handles at 1 and 4.
    const QPointF c1 = point(i) + (point(i + 1) - point(i - 1)) / 6;
    const QPointF c2 = point(i + 1) - (point(i + 2) - point(i)) / 6;
    path.cubicTo(c1, c2, point(i + 1));
  }
  if (closed) path.closeSubpath();
  return path;
}

using Outline = std::initializer_list<QPointF>;

// Honshu from the hidden western strip (the button columns cover it) round the coast:
// Ise Bay, the Chita and Atsumi peninsulas about Mikawa Bay, the Enshu coast, Omaezaki,
// Suruga Bay, Izu, Sagami Bay, Miura, Tokyo Bay and Boso.
constexpr Outline kHonshu = {
    {146, -4},  {770, -4},  {770, 330}, {752, 362}, {733, 388}, {718, 398}, {704, 390}, {697, 370},
    {690, 344}, {697, 322}, {694, 302}, {684, 290}, {670, 288}, {662, 296}, {656, 306}, {648, 320},
    {646, 336}, {652, 352}, {648, 366}, {640, 364}, {636, 350}, {630, 341}, {618, 340}, {598, 342},
    {580, 343}, {570, 348}, {568, 362}, {566, 382}, {561, 402}, {556, 418}, {547, 430}, {539, 421},
    {533, 404}, {528, 384}, {527, 362}, {528, 344}, {520, 338}, {505, 338}, {486, 340}, {470, 344},
    {466, 352}, {456, 354}, {444, 362}, {432, 372}, {420, 380}, {410, 388}, {403, 398}, {402, 410},
    {392, 410}, {372, 404}, {350, 400}, {328, 398}, {310, 399}, {292, 400}, {270, 404}, {246, 408},
    {226, 414}, {218, 408}, {230, 400}, {250, 395}, {268, 390}, {278, 380}, {274, 368}, {260, 362},
    {244, 365}, {232, 364}, {225, 372}, {222, 388}, {214, 398}, {206, 392}, {204, 370}, {202, 345},
    {199, 322}, {194, 304}, {182, 298}, {168, 304}, {152, 318}, {146, 330},
};
// Lake Hamana, open to the sea at its foot.
constexpr Outline kHamana = {{296, 380}, {306, 376}, {316, 382}, {318, 392}, {311, 398},
                             {309, 404}, {305, 404}, {302, 396}, {294, 392}};
// Like the other outlines this is in picture pixels and gets closed by fillArea, so the first
// point is not repeated at the end.
constexpr Outline kOshima = {{604, 398}, {611, 394}, {617, 400}, {610, 406}};

void fillArea(QPainter& painter, Outline outline, const QColor& colour) {
  const std::vector<QPointF> points(outline);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(smoothThrough(points, true));
}

void drawRoute(QPainter& painter, const Route& route, const QColor& colour) {
  painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(smoothThrough(route.points(), false));
}

void drawRoads(QPainter& painter) {
  const QPointF otsuki = at(kOtsuki);
  const QPointF okaya = at(kOkaya);
  // Drawn first, so that the blue line lies on top where the two roads meet at mark 42.
  drawRoute(painter, Route().marks(43, 70).marks(42, 42), kTomei);
  // The main line skips marks 8, 9 and 20 to 29: these are the two branches, drawn below from the
  // junction where they leave it.
  drawRoute(painter, Route().marks(1, 7).through(otsuki).marks(10, 19).through(okaya).marks(30, 42),
            kChuo);
  drawRoute(painter, Route().through(otsuki).marks(8, 9), kChuo);
  drawRoute(painter, Route().through(okaya).marks(20, 29), kChuo);
}

QFont labelFont(int pixels, bool bold) {
  QFont font = msPGothic(9, bold);
  // The pixel size replaces the size the font was made with, so lettering is measured in picture
  // pixels and keeps its proportion to the map at every pixel ratio.
  font.setPixelSize(pixels);
  return font;
}

void redDot(QPainter& painter, QPointF centre, double radius) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kRed);
  painter.drawEllipse(centre, radius, radius);
}

void drawJunctions(QPainter& painter) {
  // Its twips stay empty because its centre is taken from mark 42; it must not be passed to at().
  const Junction komaki{{}, "小牧JCT", {160, 219}};
  painter.setFont(labelFont(11, true));
  for (const auto& [centre, junction] :
       {std::pair{at(kOtsuki), &kOtsuki}, std::pair{at(kOkaya), &kOkaya},
        std::pair{markCentre(42), &komaki}}) {
    redDot(painter, centre, 3.5);
    painter.setPen(kRed);
    paintText(painter, [&](QPainter& lettering) {
      lettering.drawText(junction->labelAt, QString::fromUtf8(junction->label));
    });
  }
}

// Where a name stands: its dot, if any, and the side of the dot the text takes.
enum class Side { Right, Left, Below, Centre };
// In picture pixels, `at` is the centre of the dot, and for Side::Centre the centre of the text
// itself.
struct Name {
  const char* text;
  QPointF at;
  bool dot;
  Side side;
};

constexpr Name kPrefectures[] = {
    {"岐阜", {212, 150}, false, Side::Centre},   {"長野", {420, 120}, false, Side::Centre},
    {"山梨", {535, 212}, false, Side::Centre},   {"埼玉", {600, 190}, false, Side::Centre},
    {"愛知", {262, 292}, false, Side::Centre},   {"静岡", {418, 318}, false, Side::Centre},
    {"神奈川", {616, 320}, false, Side::Centre}, {"東京", {690, 246}, false, Side::Centre},
    {"千葉", {728, 335}, false, Side::Centre},
};

constexpr Name kSights[] = {
    {"立山", {288, 42}, true, Side::Right},     {"妙高", {436, 16}, true, Side::Right},
    {"志賀高原", {506, 30}, true, Side::Right}, {"上高地", {328, 98}, true, Side::Left},
    {"軽井沢", {540, 104}, true, Side::Right},  {"乗鞍", {318, 134}, true, Side::Left},
    {"清里", {456, 184}, true, Side::Right},    {"馬籠", {283, 194}, true, Side::Left},
    {"昇仙峡", {470, 214}, true, Side::Right},  {"南アルプス", {408, 262}, false, Side::Centre},
    {"富士山", {478, 288}, true, Side::Right},  {"箱根", {558, 330}, true, Side::Right},
    {"修善寺", {548, 368}, true, Side::Below},  {"浜名湖", {304, 416}, false, Side::Centre},
    {"石廊崎", {546, 427}, true, Side::Left},
};

void drawNames(QPainter& painter, std::span<const Name> names, const QFont& font) {
  painter.setFont(font);
  // Must be the font set on the painter, or the boxes would not match the drawn text.
  const QFontMetricsF metrics(font);
  for (const Name& name : names) {
    const QString text = QString::fromUtf8(name.text);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    QRectF box(QPointF(), size);
    switch (name.side) {
      case Side::Right:
        // Half the width brings the text's edge to the dot's centre, and 5 more pixels leave a gap
        // of 2.5 beyond the dot's radius of 2.5.
        box.moveCenter(name.at + QPointF(size.width() / 2 + 5, 0));
        break;
      case Side::Left:
        box.moveCenter(name.at - QPointF(size.width() / 2 + 5, 0));
        break;
      case Side::Below:
        box.moveCenter(name.at + QPointF(0, size.height() / 2 + 3));
        break;
      case Side::Centre:
        box.moveCenter(name.at);
        break;
    }
    if (name.dot) redDot(painter, name.at, 2.5);
    // Set for each name, since redDot leaves the painter without a pen and the text would not
    // show.
    painter.setPen(kInk);
    paintText(painter,
              [&](QPainter& lettering) { lettering.drawText(box, Qt::AlignCenter, text); });
  }
}

void drawLegend(QPainter& painter) {
  painter.setFont(labelFont(12, false));
  const struct {
    const char* text;
    QColor colour;
    double y;
  } rows[] = {{"中央自動車道", kChuo, 24}, {"東名高速道路", kTomei, 42}};
  for (const auto& row : rows) {
    painter.setPen(QPen(row.colour, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(640, row.y), QPointF(666, row.y));
    painter.setPen(kInk);
    painter.drawText(QRectF(672, row.y - 8, 84, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(row.text));
  }
}

}  // namespace

QPixmap interchangeMap(double pixelRatio) {
  QPixmap pixmap(QSize(kWidth, kHeight) * pixelRatio);
  // Set before the painter is opened, so that all drawing below works in units of 763 x 475
  // whatever the real pixel count.
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(kSea);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  fillArea(painter, kHonshu, kLand);
  // The lake is sea colour laid over the land, so it has to follow Honshu; its foot reaches past
  // the coast line and joins the sea.
  fillArea(painter, kHamana, kSea);
  fillArea(painter, kOshima, kLand);
  drawRoads(painter);
  drawJunctions(painter);
  drawNames(painter, kPrefectures, labelFont(13, true));
  drawNames(painter, kSights, labelFont(11, false));
  drawLegend(painter);
  return pixmap;
}

QPixmap areaDot(AreaKind kind, double pixelRatio) {
  // Row by row: c corner, k black ring, o the dot.
  static constexpr const char* kRows[] = {"ckkkkc", "kkookk", "kooook",
                                          "kooook", "kkookk", "ckkkkc"};
  const QColor dotColour = kind == AreaKind::SA ? QColor(255, 0, 255) : QColor(192, 192, 192);
  // The format has no transparency, so the corners are opaque teal. A new QImage is uninitialised,
  // and the loops below fill every pixel.
  QImage image(6, 6, QImage::Format_RGB32);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const char cell = kRows[y][x];
      image.setPixelColor(x, y,
                          cell == 'o'   ? dotColour
                          : cell == 'c' ? QColor(0, 128, 128)
                                        : QColor(0, 0, 0));
    }
  }
  // Enlarged without smoothing: a small picture shown unscaled keeps its own colours.
  const int side = static_cast<int>(std::lround(6 * pixelRatio));
  // At a ratio of 1.5 the side is 9 device pixels, shown as 6; at 1.25 the 7.5 rounds up to 8.
  QPixmap pixmap =
      QPixmap::fromImage(image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  pixmap.setDevicePixelRatio(pixelRatio);
  return pixmap;
}

}  // namespace tavrino::pictures
