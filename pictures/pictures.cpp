/*
 * Builds the program's pictures as vector drawings: each public function but carIcon returns a
 * design size paired with a function that paints in those units, and carIcon wraps such a pair in
 * a QIcon. Nothing is painted until the Drawing is used, so one picture can serve several scales.
 * The painting functions place shapes by literal coordinates and work from back to front, later
 * shapes covering the edges of earlier ones. Shared helpers fit text outlines to a box, stroke
 * rims and build gradients and arrows.
 */
#include "pictures/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "pictures/drawn_icon.h"
#include "platform/fonts.h"
#include "platform/paint_text.h"

namespace tavrino::pictures {
namespace {

// The pictures have fixed sizes, so their lettering is sized in pixels, not points.
QFont inPixels(QFont font, int pixels) {
  // Overrides the point size the font came with, so in a call such as timesNewRoman(30) the 30 has
  // no effect on the result.
  font.setPixelSize(pixels);
  return font;
}

// The outline of `text`, scaled to fit `box` and centred in it.
QPainterPath lettering(const QString& text, const QFont& font, const QRectF& box) {
  // The text must have a visible outline, because its width and height are divisors below.
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Merged into one outline: some faces build their glyphs from overlapping strokes.
  path = path.simplified();
  const QRectF bounds = path.boundingRect();
  // The smaller ratio wins, so the text touches the box in one direction and keeps its
  // proportions: a 38 x 13 outline in a 19 x 13 box is scaled by 0.5, not 1.
  const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  QTransform fit;
  // QTransform applies the last call first: the outline's centre moves to the origin, is scaled
  // there, then goes to the box's centre. In another order the scaling would shift the text as
  // well.
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scale, scale);
  fit.translate(-bounds.center().x(), -bounds.center().y());
  return fit.map(path);
}

// Fills `path`, thickened by `weight`, inside a rim of `rim` colour.
void fillRimmed(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& rim,
                double rimWidth, double weight) {
  painter.save();
  // A pen straddles the outline, so half its width shows outside. With weight 0.6 and rim 0.7 this
  // pen is 2.0 wide and reaches 1.0 out; the second pass reaches 0.3, leaving 0.7 of rim in view.
  painter.setPen(QPen(rim, weight + 2 * rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(rim);
  painter.drawPath(path);
  painter.setPen(QPen(fill, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPath(path);
  painter.restore();
}

// Fills `shape` with `fill` and draws a thin `line` round it.
template <typename Shape>
void outlined(QPainter& painter, const Shape& shape, const QBrush& fill, const QColor& line,
              double width = 1.0) {
  // The painter's own pen and brush come back at the end, so callers can mix this with shapes that
  // rely on their current settings.
  painter.save();
  painter.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  // The shape's exact type picks the call at compile time; whatever is neither polygon nor path
  // must be something drawRect accepts, such as QRectF.
  if constexpr (std::is_same_v<Shape, QPolygonF>) {
    painter.drawPolygon(shape);
  } else if constexpr (std::is_same_v<Shape, QPainterPath>) {
    painter.drawPath(shape);
  } else {
    painter.drawRect(shape);
  }
  painter.restore();
}

QPainterPath roundedBox(const QRectF& box, double radius) {
  QPainterPath path;
  path.addRoundedRect(box, radius, radius);
  return path;
}

QLinearGradient downwards(const QRectF& box, const QColor& top, const QColor& bottom) {
  // The gradient runs straight down, so the box's width is irrelevant and callers often pass a
  // width of 1. Above and below the box the end colours simply continue.
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  return gradient;
}

// An arrow filling `box` and pointing right, its shaft `shaft` thick, its head `head` long.
QPolygonF rightArrow(const QRectF& box, double shaft, double head) {
  // The corners run clockwise from the tail's upper end. For box (10, 8, 24, 9), shaft 3 and head
  // 8 the neck is at x = 26, the shaft spans y = 11 to 14 and the tip is (34, 12.5). The head must
  // be shorter than the box, or no shaft is left.
  const double middle = box.center().y();
  const double neck = box.right() - head;
  return QPolygonF({{box.left(), middle - shaft / 2},
                    {neck, middle - shaft / 2},
                    {neck, box.top()},
                    {box.right(), middle},
                    {neck, box.bottom()},
                    {neck, middle + shaft / 2},
                    {box.left(), middle + shaft / 2}});
}

// --- The title picture ---

constexpr int kTitleWidth = 300;
constexpr int kTitleHeight = 175;
// Hills, mountain, ground and road all start from this height; sharing it keeps them meeting
// without a gap.
constexpr double kHorizon = 134;

void drawSky(QPainter& painter) {
  // The gradient spans the full height although the ground later covers the part below the
  // horizon, so the sky is about 77% of the way to its lower colour (134 / 175) where it meets the
  // land.
  const QRectF sky(0, 0, kTitleWidth, kTitleHeight);
  painter.fillRect(sky, downwards(sky, QColor(0x5a, 0x6a, 0x86), QColor(0x8e, 0x9b, 0xb3)));
}

void drawMountains(QPainter& painter) {
  painter.save();
  painter.setPen(Qt::NoPen);

  // The far hills of Kai and Sagami.
  const QPolygonF hills({{0, 124},
                         {22, 113},
                         {44, 119},
                         {72, 104},
                         {98, 116},
                         {122, 109},
                         {148, 118},
                         {170, 112},
                         {190, 121},
                         {300, 121},
                         {300, kHorizon},
                         {0, kHorizon}});
  painter.setBrush(QColor(0x72, 0x80, 0x9c));
  // Drawn before the mountain, which stands in front and hides part of this ridge.
  painter.drawPolygon(hills);

  // Fuji, its slopes drawn in towards the summit.
  QPainterPath fuji;
  // The right foot lies at 310, beyond the picture's width of 300, so the slope is still above the
  // horizon at the right edge.
  fuji.moveTo(166, kHorizon);
  fuji.quadTo(214, 118, 231, 84);
  fuji.lineTo(243, 84);
  fuji.quadTo(262, 118, 310, kHorizon);
  fuji.closeSubpath();
  painter.setBrush(downwards(QRectF(0, 84, 1, kHorizon - 84), QColor(0x4a, 0x58, 0x74),
                             QColor(0x62, 0x70, 0x8c)));
  painter.drawPath(fuji);

  QPainterPath snow;
  // Begins with the same summit edge as the mountain, from 231 to 243, then returns along a ragged
  // lower edge. Change the summit in both paths together.
  snow.moveTo(231, 84);
  snow.lineTo(243, 84);
  snow.quadTo(247, 92, 251.5, 99);
  snow.lineTo(247, 96);
  snow.lineTo(244, 101);
  snow.lineTo(240, 95);
  snow.lineTo(236, 102);
  snow.lineTo(232, 96);
  snow.lineTo(227, 100);
  snow.quadTo(229, 92, 231, 84);
  painter.setBrush(QColor(0xee, 0xf1, 0xf7));
  painter.drawPath(snow);
  painter.restore();
}

// The expressway, running away from us to the horizon.
void drawHighway(QPainter& painter) {
  painter.save();
  painter.setPen(Qt::NoPen);
  const QRectF ground(0, kHorizon, kTitleWidth, kTitleHeight - kHorizon);
  painter.setBrush(downwards(ground, QColor(0x5c, 0x69, 0x82), QColor(0x44, 0x4f, 0x66)));
  painter.drawRect(ground);

  // The vanishing point. The carriageway widens from 6 units here to 128 at the foot, and the
  // white edge lines run just inside it, 0.5 in at the horizon and 4 in at the foot.
  const QPointF far(150, kHorizon);
  const QPolygonF carriageway(
      {{far.x() - 3, far.y()}, {far.x() + 3, far.y()}, {214, 175}, {86, 175}});
  painter.setBrush(QColor(0x33, 0x3a, 0x49));
  painter.drawPolygon(carriageway);

  painter.setPen(QPen(QColor(0xd8, 0xdc, 0xe6), 1.2));
  painter.drawLine(QPointF(far.x() - 2.5, far.y()), QPointF(90, 175));
  painter.drawLine(QPointF(far.x() + 2.5, far.y()), QPointF(210, 175));

  // Centre-line dashes, each shorter and thinner the farther off it is.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xf0, 0xf2, 0xf6));
  // Here near is the distance below the horizon as a share of the ground's height. The first dash
  // spans y = 166.8 to 175, the next about 154.3 to 159.4, six in all. A dash begins at 0.8 of its
  // near and the next ends at 0.62, so the step factor must stay below 0.8 or the dashes would
  // merge.
  for (double near = 1.0; near > 0.08; near *= 0.62) {
    const double top = kHorizon + (kTitleHeight - kHorizon) * near * 0.8;
    const double bottom = kHorizon + (kTitleHeight - kHorizon) * near;
    const double halfTop = 0.3 + 1.6 * near * 0.8;
    const double halfBottom = 0.3 + 1.6 * near;
    painter.drawPolygon(QPolygonF({{150 - halfTop, top},
                                   {150 + halfTop, top},
                                   {150 + halfBottom, bottom},
                                   {150 - halfBottom, bottom}}));
  }
  painter.restore();
}

void drawTitleLettering(QPainter& painter) {
  painter.save();
  const QColor ink(0xf4, 0xf6, 0xfa);
  const QColor shade(0x26, 0x2f, 0x42, 150);

  // The 46 pixels are just the size the outline is taken at; lettering() then scales it to the 232
  // x 42 box. Bold and letter spacing must be set before that, as they change the outline's
  // proportions.
  QFont name = inPixels(timesNewRoman(30), 46);
  name.setBold(true);
  name.setLetterSpacing(QFont::PercentageSpacing, 112);
  const QPainterPath title = lettering(QStringLiteral("TAVRINO"), name, QRectF(34, 14, 232, 42));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  // The translucent shadow goes down first, two units right and below, so that the name covers
  // most of it.
  painter.drawPath(title.translated(2, 2));
  // The gradient follows the outline's real bounds, so the shading spans the letters' full height
  // even where they do not fill their box.
  painter.setBrush(downwards(title.boundingRect(), Qt::white, QColor(0xc8, 0xd2, 0xe6)));
  painter.drawPath(title);

  // A fine rule between the name and the edition.
  painter.setPen(QPen(QColor(0xdd, 0xe3, 0xee, 200), 1));
  // At y = 63.5 a pen 1 wide covers exactly the row from 63 to 64, which keeps the rule crisp at
  // the design scale.
  painter.drawLine(QPointF(60, 63.5), QPointF(240, 63.5));

  painter.setFont(inPixels(msPGothic(12, true), 17));
  const QRectF edition(0, 68, kTitleWidth, 22);
  // Bold from its outlines, as bold at every scale the picture is drawn at.
  for (const auto& [offset, pen] : {std::pair{1.0, shade}, std::pair{0.0, ink}}) {
    // The shadow is the first pass, offset by 1; the light letters follow at offset 0 and lie on
    // top.
    painter.setPen(pen);
    paintText(painter, [&](QPainter& letters) {
      letters.drawText(edition.translated(offset, offset), Qt::AlignCenter,
                       QStringLiteral("中央・東名編"));
    });
  }

  painter.setFont(inPixels(msPGothic(9), 12));
  const QRectF foot(10, 150, kTitleWidth - 20, 18);
  painter.setPen(ink);
  // Both texts use the same rectangle with opposite alignment, which puts them on one line, 10
  // units in from either side.
  painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 1.0"));
  painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1995.4"));
  painter.restore();
}

// --- Toolbar marks ---

// Letters such as "SA" across a 24-unit button face.
void drawLetterMark(QPainter& painter, const QString& letters, const QColor& fill,
                    const QColor& rim) {
  // The box leaves room for the rim: the strokes reach 1.0 beyond the letters, so at their widest
  // they span 1.5 to 22.5 of the 24 units.
  const QPainterPath path =
      lettering(letters, inPixels(msPGothic(12, true), 16), QRectF(2.5, 5.5, 19, 13));
  fillRimmed(painter, path, fill, rim, 0.7, 0.6);
}

// Japan, as (longitude, latitude) pairs going round each island.
using Coast = std::initializer_list<std::pair<double, double>>;

// The last point need not repeat the first, since drawPolygon closes the ring.
constexpr Coast kHokkaido = {{141.9, 45.5}, {143.0, 44.6}, {145.3, 44.3}, {144.9, 43.6},
                             {145.8, 43.3}, {144.5, 42.9}, {143.2, 41.9}, {141.7, 42.6},
                             {140.9, 42.5}, {141.1, 41.8}, {140.0, 41.4}, {139.9, 42.6},
                             {140.5, 43.2}, {141.4, 43.3}, {141.6, 44.0}, {141.7, 45.1}};
// Separate from the kHonshu in map_picture.cpp, which is in picture pixels. Both sit in unnamed
// namespaces of their own source files, so the names do not clash.
constexpr Coast kHonshu = {
    {141.4, 41.5}, {141.5, 40.5}, {142.0, 39.5}, {141.5, 38.3}, {140.9, 37.7}, {141.0, 36.9},
    {140.9, 35.7}, {140.4, 35.2}, {139.9, 34.9}, {139.8, 35.5}, {139.2, 35.2}, {138.9, 34.6},
    {138.7, 35.1}, {138.2, 34.6}, {137.0, 34.6}, {136.9, 34.3}, {135.8, 33.4}, {135.1, 34.2},
    {135.4, 34.7}, {134.5, 34.7}, {133.0, 34.4}, {132.0, 33.9}, {130.9, 34.0}, {131.5, 34.6},
    {132.6, 35.4}, {133.5, 35.5}, {134.7, 35.6}, {135.5, 35.5}, {136.0, 35.8}, {136.7, 36.9},
    {137.3, 37.5}, {137.0, 36.8}, {138.2, 37.1}, {139.0, 37.9}, {139.8, 39.0}, {140.0, 40.0},
    {139.9, 40.6}, {140.3, 41.2}, {140.8, 41.1}};
constexpr Coast kShikoku = {{132.0, 33.4}, {132.7, 33.9}, {133.6, 34.4},
                            {134.5, 34.2}, {134.7, 33.8}, {134.2, 33.25},
                            {133.6, 33.5}, {133.0, 32.7}, {132.5, 32.9}};
constexpr Coast kKyushu = {{130.9, 33.95}, {131.6, 33.6}, {131.9, 33.0}, {131.5, 31.6},
                           {131.1, 31.3},  {130.7, 31.0}, {130.2, 31.3}, {130.3, 32.0},
                           {130.6, 32.6},  {130.2, 32.8}, {129.8, 32.7}, {129.7, 33.2},
                           {130.0, 33.5},  {130.4, 33.6}};

QPolygonF plotted(Coast coast) {
  QPolygonF island;
  for (const auto& [longitude, latitude] : coast) {
    // Latitude grows northwards but y grows downwards, hence the minus: 45.5 becomes -45.5 and
    // lands above 31.0, which becomes -31.0.
    island << QPointF(longitude, -latitude);
  }
  return island;
}

// The islands, widened across their length so that Honshu is more than a thread on 24 pixels,
// and fitted to `box`.
std::vector<QPolygonF> mapOfJapan(const QRectF& box) {
  std::vector<QPolygonF> islands;
  QRectF bounds;
  for (Coast coast : {kHokkaido, kHonshu, kShikoku, kKyushu}) {
    QTransform widen;
    // Read from the last call to the first: turning by 42 degrees lays the south-west to
    // north-east length of the islands level, the stretch by 1.6 then acts across it, and the turn
    // back restores the slant.
    widen.rotate(-42);
    widen.scale(1, 1.6);
    widen.rotate(42);
    islands.push_back(widen.map(plotted(coast)));
    // The bounds gather all islands before any is fitted. One common scale and shift keeps their
    // sizes and distances in proportion; fitting them one by one would pile them up in the box.
    bounds = bounds.united(islands.back().boundingRect());
  }
  const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  QTransform fit;
  // Same order as in lettering(): centre to the origin, scale, then out to the middle of the box.
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scale, scale);
  fit.translate(-bounds.center().x(), -bounds.center().y());
  for (QPolygonF& island : islands) {
    island = fit.map(island);
  }
  return islands;
}

// The handset of a telephone, lying on its side, centred on the origin.
void drawHandset(QPainter& painter, const QColor& colour) {
  painter.save();
  QPainterPath grip;
  // The ends at x = -7.5 and 7.5 are the middles of the two end pieces, which are painted
  // afterwards and cover the ends of the stroke.
  grip.moveTo(-7.5, -1);
  grip.quadTo(0, -7, 7.5, -1);
  painter.setPen(QPen(colour, 2.8, Qt::SolidLine, Qt::RoundCap));
  // The grip is an open curve meant to be stroked; a brush would fill the space under its arch.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(grip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(roundedBox(QRectF(-11.5, -2, 8, 6), 2.5));
  painter.drawPath(roundedBox(QRectF(3.5, -2, 8, 6), 2.5));
  painter.restore();
}

// A car coming towards us, drawn on a 48-unit square.
void drawCarFront(QPainter& painter) {
  painter.save();
  const QColor body(0x1d, 0x5c, 0xd6);
  const QColor edge(0x0c, 0x2c, 0x70);
  const QColor tyre(0x1a, 0x1a, 0x1a);

  painter.setPen(Qt::NoPen);
  painter.setBrush(tyre);
  // The tyres come first, so the body, which reaches down to y = 37, hides their top 3 units. Left
  // and right parts mirror about x = 24: a part at x with width w has its twin at 48 - x - w, here
  // 6 and 33 for width 9.
  painter.drawPath(roundedBox(QRectF(6, 34, 9, 10), 2));
  painter.drawPath(roundedBox(QRectF(33, 34, 9, 10), 2));

  // Mirrors, then the cabin and the bonnet.
  painter.setBrush(body);
  painter.drawPath(roundedBox(QRectF(2, 19, 6, 4), 1.5));
  painter.drawPath(roundedBox(QRectF(40, 19, 6, 4), 1.5));
  QPainterPath cabin;
  cabin.moveTo(14, 8);
  cabin.lineTo(34, 8);
  cabin.quadTo(36, 8, 37, 10);
  cabin.lineTo(42, 23);
  cabin.lineTo(6, 23);
  cabin.lineTo(11, 10);
  cabin.quadTo(12, 8, 14, 8);
  outlined(painter, cabin, body, edge, 1.2);
  // Starts at y = 22, one unit above the cabin's foot, so the overlap hides the cabin's lower edge
  // line.
  outlined(painter, roundedBox(QRectF(4, 22, 40, 15), 4),
           downwards(QRectF(0, 22, 1, 15), body.lighter(120), body), edge, 1.2);

  const QPolygonF windscreen({{15, 11}, {33, 11}, {37.5, 21}, {10.5, 21}});
  painter.setPen(Qt::NoPen);
  painter.setBrush(
      downwards(QRectF(0, 11, 1, 10), QColor(0xd8, 0xec, 0xff), QColor(0x7f, 0xb2, 0xe8)));
  painter.drawPolygon(windscreen);

  // Headlamps, grille and bumper.
  painter.setBrush(QColor(0xff, 0xf2, 0xa8));
  // This pen also outlines the grille; it is switched off again for the bumper.
  painter.setPen(QPen(edge, 0.8));
  painter.drawEllipse(QPointF(11, 28.5), 3.5, 3);
  painter.drawEllipse(QPointF(37, 28.5), 3.5, 3);
  painter.setBrush(QColor(0x20, 0x2a, 0x3c));
  painter.drawPath(roundedBox(QRectF(17, 26, 14, 5.5), 1.2));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xb8, 0xbe, 0xc8));
  painter.drawPath(roundedBox(QRectF(5, 33.5, 38, 3.5), 1.5));
  painter.restore();
}

void drawTitle(QPainter& painter) {
  // The order matters: the mountains cover the sky, the ground starts at their foot, and the
  // lettering goes over everything.
  drawSky(painter);
  drawMountains(painter);
  drawHighway(painter);
  drawTitleLettering(painter);
}

void drawRoad(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, 78, 38), QColor(0x3f, 0x9b, 0x3f));
  painter.fillRect(QRectF(0, 5, 78, 28), QColor(0x84, 0x84, 0x88));

  const QColor paint(Qt::white);
  painter.fillRect(QRectF(0, 6, 78, 1), paint);
  painter.fillRect(QRectF(0, 31, 78, 1), paint);
  // Eight dashes, 6 long with gaps of 4, start at x = 1, 11, up to 71. The last ends at 77,
  // leaving one unit free at either end.
  for (int x = 1; x < 78; x += 10) {
    painter.fillRect(QRectF(x, 18, 6, 2), paint);
  }

  painter.setPen(Qt::NoPen);
  painter.setBrush(paint);
  // The arrows are centred on y = 12.5 and 25.5, the middles of the lanes between the edge lines
  // and the centre line.
  painter.drawPolygon(rightArrow(QRectF(10, 8, 24, 9), 3, 8));
  painter.drawPolygon(rightArrow(QRectF(44, 21, 24, 9), 3, 8));
}

void drawRucksack(QPainter& painter) {
  const QColor cloth(0xcf, 0x68, 0x2c);
  const QColor dark(0x6a, 0x32, 0x12);

  // Carrying loop.
  QPainterPath loop;
  // The loop's ends at y = 5 lie just inside the bag, whose top is at 4.5. The bag is painted next
  // and covers them.
  loop.moveTo(9.5, 5);
  loop.cubicTo(9.5, 0.8, 14.5, 0.8, 14.5, 5);
  painter.save();
  painter.setPen(QPen(dark, 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(loop);
  painter.restore();

  outlined(painter, roundedBox(QRectF(4.5, 4.5, 15, 18), 4),
           downwards(QRectF(0, 4.5, 1, 18), cloth.lighter(115), cloth.darker(110)), dark);

  // Top flap, with its two straps and buckles.
  QPainterPath flap;
  // The upper corners repeat the bag's outline, so a change to the bag's box or radius has to be
  // made here too. The lower edge sags to y = 12.25 in the middle.
  flap.moveTo(4.5, 11);
  flap.lineTo(4.5, 8.5);
  flap.quadTo(4.5, 4.5, 8.5, 4.5);
  flap.lineTo(15.5, 4.5);
  flap.quadTo(19.5, 4.5, 19.5, 8.5);
  flap.lineTo(19.5, 11);
  flap.quadTo(12, 13.5, 4.5, 11);
  outlined(painter, flap, cloth.darker(125), dark);
  painter.fillRect(QRectF(8, 11.5, 1.5, 3), dark);
  painter.fillRect(QRectF(14.5, 11.5, 1.5, 3), dark);
  // The buckles overlap the lower ends of the straps by half a unit and stick out half a unit on
  // both sides, so they must be painted after them.
  painter.fillRect(QRectF(7.5, 14, 2.5, 1.5), QColor(0xe8, 0xc8, 0x60));
  painter.fillRect(QRectF(14, 14, 2.5, 1.5), QColor(0xe8, 0xc8, 0x60));

  outlined(painter, roundedBox(QRectF(7, 16, 10, 5), 1.5), cloth.darker(115), dark);
}

void drawPrinter(QPainter& painter) {
  const QColor line(0x40, 0x40, 0x48);
  const QColor paper(Qt::white);

  // The sheet waiting at the back.
  outlined(painter, QRectF(6.5, 2.5, 11, 8), paper, line);

  outlined(painter, roundedBox(QRectF(1.5, 8.5, 21, 10), 2),
           downwards(QRectF(0, 8.5, 1, 10), QColor(0xb4, 0xb8, 0xc2), QColor(0x70, 0x74, 0x80)),
           line);
  painter.fillRect(QRectF(5, 11, 14, 1.5), line);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x30, 0xd0, 0x40));
  painter.drawEllipse(QPointF(19, 15), 1.2, 1.2);
  painter.restore();

  // The printed sheet coming out at the front, with its lines of type.
  outlined(painter, QRectF(5.5, 14.5, 13, 8), paper, line);
  // The lines of type have to follow the front sheet, whose white fill would otherwise cover them.
  painter.fillRect(QRectF(7.5, 17, 9, 1), QColor(0x60, 0x60, 0x70));
  painter.fillRect(QRectF(7.5, 19.5, 6, 1), QColor(0x60, 0x60, 0x70));
}

void drawJapanMap(QPainter& painter) {
  // The box is inset by 0.5 and the 0.7 pen reaches 0.35 beyond the coasts, so the outline stays
  // within the 24-unit face.
  for (const QPolygonF& island : mapOfJapan(QRectF(0.5, 0.5, 23, 23))) {
    outlined(painter, island, QColor(0x2c, 0xa8, 0x3a), QColor(0x14, 0x60, 0x1e), 0.7);
  }
}

void drawTelephone(QPainter& painter) {
  painter.save();
  // The handset is drawn about the origin, so it is turned there first and then moved to the
  // button's middle. With these two calls swapped, the shift itself would be turned.
  painter.translate(12, 12.5);
  painter.rotate(-45);
  drawHandset(painter, QColor(0x22, 0x22, 0x28));
  painter.restore();
}

void drawBlackArrow(QPainter& painter) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // The neck falls at x = 13 and the shaft spans y = 9 to 17, so the arrow sits centred in its 26
  // x 26 square.
  painter.drawPolygon(rightArrow(QRectF(3, 4, 20, 18), 8, 10));
  painter.restore();
}

// The toolbar drawings place their shapes by literal coordinates in this square, so changing the
// size alone would not rescale them but leave them off-centre or cut.
constexpr QSizeF kToolbarSize(24, 24);

}  // namespace

Drawing titlePicture() { return {QSizeF(kTitleWidth, kTitleHeight), drawTitle}; }

Drawing road() { return {QSizeF(78, 38), drawRoad}; }

Drawing rucksack() { return {kToolbarSize, drawRucksack}; }

Drawing saMark() {
  // The lambda fixes letters and colours, because the painting function in a Drawing is given
  // nothing but the painter.
  return {kToolbarSize, [](QPainter& painter) {
            drawLetterMark(painter, QStringLiteral("SA"), QColor(0xe8, 0x10, 0x10),
                           QColor(0x58, 0x00, 0x00));
          }};
}

Drawing paMark() {
  return {kToolbarSize, [](QPainter& painter) {
            drawLetterMark(painter, QStringLiteral("PA"), QColor(0xff, 0xd8, 0x00),
                           QColor(0x30, 0x28, 0x10));
          }};
}

Drawing printer() { return {kToolbarSize, drawPrinter}; }

Drawing japanMap() { return {kToolbarSize, drawJapanMap}; }

Drawing telephone() { return {kToolbarSize, drawTelephone}; }

Drawing blackArrow() { return {QSizeF(26, 26), drawBlackArrow}; }

// The size must match the 48-unit square drawCarFront is laid out on.
QIcon carIcon() { return drawnIcon({QSizeF(48, 48), drawCarFront}); }

}  // namespace tavrino::pictures
