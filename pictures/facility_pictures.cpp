/*
 * Draws the facility pictures and the SA icon in code and hands them out as pixmaps. A kind
 * indexes kDesigns for its height and drawing routine; drawn() makes a silver canvas, maps the
 * design onto a box of it and runs the routine. Both facility() overloads go through drawn(), one
 * at design size and one fitted to a given face, while saIcon() puts letters straight onto its own
 * pixmap. Within a routine the order of calls matters: brush and pen stay set until changed, and
 * later shapes cover earlier ones.
 */
#include "pictures/facility_pictures.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>

#include "platform/fonts.h"

namespace tavrino::pictures {
namespace {

using areas::sisetuSyurui;

// The sixteen-colour palette the pictures are drawn in.
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kOlive(128, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kWhite(255, 255, 255);

QPen stroke(const QColor& colour, double width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sets brush and pen together, so nothing is left over from the shape before. Without a line
// colour the pen is switched off and width has no effect.
void fill(QPainter& painter, const QColor& colour, const QColor& line = Qt::transparent,
          double width = 1.0) {
  painter.setBrush(colour);
  painter.setPen(line == Qt::transparent ? QPen(Qt::NoPen) : stroke(line, width));
}

QFont sansBold() {
  QFont font(QStringLiteral("Arial"));
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setBold(true);
  return font;
}

// `text` in `font`, its ink scaled to fill `box` and centred there.
void letters(QPainter& painter, const QString& text, const QRectF& box, QFont font,
             const QColor& colour) {
  // Any size the font came with is replaced: the ink is measured at 100 pixels and then scaled, so
  // the box alone decides the final size.
  font.setPixelSize(100);
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
  // The smaller ratio keeps the proportions: ink of 60 x 72 in a box of 17 x 21 gives min(0.283,
  // 0.292) = 0.283, so the width fills the box and the height stays just inside. The text must
  // have ink, or this divides by zero.
  const double scale = std::min(box.width() / ink.width(), box.height() / ink.height());
  painter.save();
  painter.translate(box.center());
  painter.scale(scale, scale);
  // Transforms apply to the text in reverse order: the ink's centre moves to the origin, is scaled
  // there, then lands on the box's centre. This fits because the ink was measured from the same
  // origin (0, 0) the text is drawn at.
  painter.translate(-ink.center());
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QPointF(0, 0), text);
  painter.restore();
}

// --- The eighteen pictures, in pixels of their 37 x 37 or 37 x 38 design ---

void gasStation(QPainter& p) {
  fill(p, kBlue, kGreen, 2);
  p.drawRoundedRect(QRectF(15, 5, 15, 28), 2, 2);
  fill(p, kYellow, kBlack, 0.8);
  p.drawRect(QRectF(18, 8, 9, 7));
  fill(p, kGreen);
  p.drawRect(QRectF(12, 33, 21, 3));
  // The hose runs from the pump's foot up to the nozzle hung at its left.
  p.setBrush(Qt::NoBrush);
  p.setPen(stroke(kBlack, 2.2));
  QPainterPath hose(QPointF(15, 27));
  hose.cubicTo(QPointF(4, 29), QPointF(4, 20), QPointF(7, 13));
  p.drawPath(hose);
  fill(p, kBlack);
  // Drawn after the hose, so that the nozzle covers its upper end at (7, 13).
  p.drawPolygon(QPolygonF({{4, 7}, {10, 7}, {11, 10}, {9, 14}, {5, 14}}));
  p.drawRect(QRectF(9.5, 7.5, 5.5, 2));
}

void shopping(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(stroke(kBlack, 1.6));
  p.drawEllipse(QRectF(11.5, 4, 12, 14));  // the ring handle, half behind the bag
  fill(p, kOlive, kBlack, 0.8);
  p.drawPolygon(QPolygonF({{27, 13}, {32, 11}, {32, 32}, {27, 35}}));
  fill(p, kWhite, kBlack, 0.8);
  p.drawRect(QRectF(7, 13, 20, 22));
  fill(p, kOlive);
  p.drawRect(QRectF(10, 17, 6, 6));
  fill(p, kBlue);
  p.drawRect(QRectF(18, 17, 6, 6));
  fill(p, kGreen);
  // Five dots, at x = 10.5, 13.7, 16.9, 20.1 and 23.3; the next, 26.5, is past the limit.
  for (double x = 10.5; x < 25; x += 3.2) p.drawEllipse(QPointF(x, 28.5), 1.3, 1.3);
}

void restaurant(QPainter& p) {
  fill(p, kBlue);
  // Fork: three tines on a rounded root, then the handle.
  for (double x : {9.5, 12.5, 15.5}) p.drawRect(QRectF(x, 4, 1.6, 10));
  // The root runs from 9.5 to 17.1, the outer edges of the first and last tines (15.5 + 1.6), so
  // it joins all three.
  p.drawRoundedRect(QRectF(9.5, 12, 7.6, 5), 2, 2);
  p.drawRoundedRect(QRectF(11.8, 15, 3, 19), 1.4, 1.4);
  // Knife: a blade rounded on its cutting side, then the handle.
  QPainterPath blade(QPointF(22, 4));
  blade.cubicTo(QPointF(28, 6), QPointF(28.5, 15), QPointF(26.5, 20));
  blade.lineTo(22, 20);
  blade.closeSubpath();
  p.drawPath(blade);
  p.drawRoundedRect(QRectF(22, 19, 3.4, 15), 1.5, 1.5);
}

void disabled(QPainter& p) {
  p.fillRect(QRectF(0, 0, 37, 38), kGreen);
  fill(p, kWhite);
  p.drawEllipse(QPointF(16, 7), 3, 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(stroke(kWhite, 3));
  p.drawPolyline(QPolygonF({{15.5, 12}, {15.5, 22}, {24, 22}, {27.5, 30.5}}));
  p.drawLine(QPointF(15.5, 16), QPointF(22.5, 16));
  p.setPen(stroke(kWhite, 2.6));
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: this one
  // starts at 100 degrees and sweeps 250, to 350.
  p.drawArc(QRectF(6.5, 17, 17, 17), 100 * 16, 250 * 16);  // the wheel, open at its back
}

void toilets(QPainter& p) {
  fill(p, kBlue);
  p.drawEllipse(QPointF(10.5, 7.5), 3.5, 3.5);
  p.drawRoundedRect(QRectF(6, 12.5, 9, 11), 2, 2);
  p.drawRect(QRectF(6.8, 22, 3.2, 11));
  p.drawRect(QRectF(11, 22, 3.2, 11));
  fill(p, kRed);
  p.drawEllipse(QPointF(26.5, 7.5), 3.5, 3.5);
  p.drawPolygon(QPolygonF({{26.5, 12}, {32.5, 25}, {20.5, 25}}));
  p.drawRect(QRectF(23.5, 24, 2.6, 9));
  p.drawRect(QRectF(27, 24, 2.6, 9));
}

// Letters inside a frame of their own colour.
void framedLetters(QPainter& p, const QString& text, const QRectF& frame, double line,
                   const QRectF& ink, const QColor& colour) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, line));
  p.drawRect(frame);
  letters(p, text, ink, sansBold(), colour);
}

void parking(QPainter& p) {
  // The line is centred on the frame's edge, so its inner side lies at 4.75 and 32.25; the
  // letter's box, 10 to 27 across and 8 to 29 down, stays clear of it.
  framedLetters(p, QStringLiteral("P"), QRectF(3.5, 3.5, 30, 30), 2.5, QRectF(10, 8, 17, 21),
                kGreen);
}

void carWash(QPainter& p) {
  fill(p, kYellow, kBlack, 0.7);
  p.drawRect(QRectF(5, 9, 4, 26));
  p.drawRect(QRectF(28, 9, 4, 26));
  fill(p, kRed, kBlack, 0.7);
  p.drawRect(QRectF(3, 4, 31, 6));
  // The car, seen from the side.
  fill(p, kBlue);
  p.drawPolygon(QPolygonF({{14, 23}, {16.5, 17}, {22.5, 17}, {25, 23}}));
  p.drawRoundedRect(QRectF(10, 22, 18, 8), 2, 2);
  fill(p, kCyan);
  p.drawPolygon(QPolygonF({{16, 22.5}, {17.5, 18.5}, {21.5, 18.5}, {23, 22.5}}));
  fill(p, kBlack);
  p.drawEllipse(QPointF(14, 30.5), 2.6, 2.6);
  p.drawEllipse(QPointF(24, 30.5), 2.6, 2.6);
}

void bath(QPainter& p) {
  fill(p, kBlue);
  p.drawRect(QRectF(5, 6, 27, 29));
  // Slits part the curtain into panels below the sign.
  p.setPen(QPen(kSilver, 1.4));
  // The slits cut the 27-wide curtain into four panels of 6.75: 5 + 6.75 = 11.75, then 18.5 and
  // 25.25. They end at 35, the curtain's lower edge.
  for (double x : {11.75, 18.5, 25.25}) p.drawLine(QPointF(x, 28), QPointF(x, 35));
  fill(p, kBlack);
  p.drawRoundedRect(QRectF(2, 4, 33, 3), 1.5, 1.5);
  letters(p, QStringLiteral("ゆ"), QRectF(8.5, 8.5, 20, 18), msPGothic(9, true), kYellow);
}

void babyBed(QPainter& p) {
  fill(p, kYellow, kBlack, 0.7);
  QPainterPath teat(QPointF(15.5, 11));
  teat.lineTo(16.5, 6);
  teat.cubicTo(QPointF(16.5, 1.5), QPointF(20.5, 1.5), QPointF(20.5, 6));
  teat.lineTo(21.5, 11);
  teat.closeSubpath();
  p.drawPath(teat);
  fill(p, kBlue, kBlack, 0.7);
  p.drawRect(QRectF(12.5, 10.5, 12, 4));
  fill(p, kWhite, kBlack, 0.9);
  p.drawRoundedRect(QRectF(13, 14.5, 11, 21), 2.5, 2.5);
  // The empty top of the bottle, above the milk.
  fill(p, QColor(224, 240, 248));
  // Inset by half a unit from the bottle's sides, so that this fill does not cover the black
  // outline.
  p.drawRect(QRectF(13.5, 15, 10, 5));
  p.setPen(QPen(kBlack, 0.8));
  for (double y : {21.0, 25.0, 29.0}) p.drawLine(QPointF(19.5, y), QPointF(23, y));
}

void postbox(QPainter& p) {
  fill(p, kRed);
  p.drawRect(QRectF(7, 6, 23, 4));
  p.drawRect(QRectF(7, 14, 23, 4));
  p.drawRect(QRectF(16.5, 17, 4, 16));
}

void fax(QPainter& p) {
  framedLetters(p, QStringLiteral("FAX"), QRectF(2.5, 9.5, 32, 19), 1.6, QRectF(5.5, 13, 26, 12),
                kBlack);
}

void snackCorner(QPainter& p) {
  fill(p, kBlue);
  p.drawEllipse(QRectF(5, 27, 27, 6));  // the saucer
  p.drawPolygon(QPolygonF({{9.5, 15}, {25.5, 15}, {23.5, 28}, {11.5, 28}}));
  p.setBrush(Qt::NoBrush);
  p.setPen(stroke(kBlue, 2));
  // From six o'clock counter-clockwise to twelve: the right half of the circle, which makes the
  // cup's handle.
  p.drawArc(QRectF(22, 16.5, 8, 8), -90 * 16, 180 * 16);
  // Steam rising from the cup.
  p.setPen(stroke(kGrey, 1.2));
  for (double x : {13.5, 17.5, 21.5}) {
    QPainterPath wisp(QPointF(x, 13));
    wisp.cubicTo(QPointF(x - 2, 10.5), QPointF(x + 2, 7.5), QPointF(x, 4));
    p.drawPath(wisp);
  }
}

void coinShower(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(stroke(kBlack, 2.2));
  p.drawPolyline(QPolygonF({{31, 2}, {31, 5}, {18.5, 5}, {18.5, 8}}));
  fill(p, kBlack);
  p.drawPolygon(QPolygonF({{14, 8}, {23, 8}, {28, 14}, {9, 14}}));
  // Jets fanning out below the head.
  p.setPen(QPen(QColor(0, 170, 255), 1.4, Qt::DashLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i) {
    // The jets start 3 apart under the head, x = 11 to 26, and end 5.8 apart, x = 4 to 33. Both
    // rows centre on 18.5, so the fan is symmetrical.
    const double top = 11 + 3 * i;
    p.drawLine(QPointF(top, 16), QPointF(4 + 5.8 * i, 35));
  }
}

void lottery(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kRed, 2.2));
  p.drawEllipse(QPointF(18.5, 18.5), 15, 15);
  p.drawEllipse(QPointF(18.5, 18.5), 9.5, 9.5);
  fill(p, kRed);
  p.drawEllipse(QPointF(18.5, 18.5), 4, 4);
}

void drugstore(QPainter& p) {
  // Both bars centre on (18.5, 19), which keeps the cross even; moving one means moving the other.
  fill(p, kRed);
  p.drawRect(QRectF(14, 5, 9, 28));
  p.drawRect(QRectF(4.5, 14.5, 28, 9));
}

void restInn(QPainter& p) {
  fill(p, kOlive, kBlack, 0.7);
  p.drawRect(QRectF(3, 9, 4, 25));    // head board
  p.drawRect(QRectF(30, 17, 4, 17));  // foot board
  p.drawRect(QRectF(5, 25, 27, 4));   // frame
  fill(p, kWhite, kBlack, 0.8);
  p.drawRoundedRect(QRectF(7, 19, 23, 6), 1.5, 1.5);
  p.drawRoundedRect(QRectF(8, 15, 8, 4), 1.5, 1.5);  // pillow
}

void cashDispenser(QPainter& p) {
  fill(p, kWhite, kBlack, 1);
  p.drawRoundedRect(QRectF(2.5, 6.5, 32, 25), 2.5, 2.5);
  fill(p, kGrey);
  p.drawRect(QRectF(3, 9.5, 31, 11));
  letters(p, QStringLiteral("CD"), QRectF(9, 11, 19, 8), sansBold(), kWhite);
  letters(p, QStringLiteral("CARD"), QRectF(5.5, 22.5, 26, 6.5), sansBold(), kRed);
}

void coinLaundry(QPainter& p) {
  fill(p, kWhite, kBlack, 0.8);
  p.drawPolygon(QPolygonF({{14, 10},
                           {18.5, 12.5},
                           {23, 10},
                           {32, 14},
                           {35, 21},
                           {29, 23},
                           {28, 19},
                           {28, 35},
                           {9, 35},
                           {9, 19},
                           {8, 23},
                           {2, 21},
                           {5, 14}}));
  // The hanger's hook and shoulders show above the collar.
  p.setBrush(Qt::NoBrush);
  p.setPen(stroke(kNavy, 1.6));
  p.drawArc(QRectF(16.5, 1, 4.5, 4.5), 0, 200 * 16);
  p.setPen(stroke(kBlue, 1.8));
  // One stroke draws the whole hanger: down from the hook to (18.5, 7), out to the left shoulder,
  // along the bar and back up to the same point.
  p.drawPolyline(QPolygonF({{18.5, 5}, {18.5, 7}, {4, 14}, {33, 14}, {18.5, 7}}));
}

// Only the height varies between designs, 37 or 38; the width is kDesignWidth for all of them.
struct Design {
  int height;
  void (*draw)(QPainter&);
};

// In the order of sisetuSyurui.
constexpr std::array<Design, areas::kKindCount> kDesigns = {{
    {38, gasStation},
    {38, shopping},
    {38, restaurant},
    {38, disabled},
    {37, toilets},
    {37, parking},
    {38, carWash},
    {38, bath},
    {38, babyBed},
    {38, postbox},
    {38, fax},
    {37, snackCorner},
    {37, coinShower},
    {37, lottery},
    {38, drugstore},
    {38, restInn},
    {38, cashDispenser},
    {38, coinLaundry},
}};
constexpr int kDesignWidth = 37;

// The enum's value is the row number, so a new kind needs its row at the same place. A missing
// last row would still compile, with a null routine; a value past the table makes at() throw.
const Design& design(sisetuSyurui kind) { return kDesigns.at(static_cast<std::size_t>(kind)); }

// A silver canvas of `size` pixels with the design drawn into `box` of it.
QPixmap drawn(sisetuSyurui kind, QSize size, const QRectF& box, qreal ratio) {
  // The pixmap is sized in device pixels, and the ratio is set before the painter opens so that
  // box stays in logical units. A 40 x 40 face at ratio 2 has 80 x 80 pixels, yet is still drawn
  // on as 40 x 40.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(kSilver);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(box.topLeft());
  painter.scale(box.width() / kDesignWidth, box.height() / design(kind).height);
  design(kind).draw(painter);
  return pixmap;
}

}  // namespace

QSize facilitySize(sisetuSyurui kind) { return {kDesignWidth, design(kind).height}; }

QPixmap facility(sisetuSyurui kind) {
  const QSize size = facilitySize(kind);
  return drawn(kind, size, QRectF(QPointF(0, 0), size), 1);
}

// The picture keeps its proportions and the spare room stays silver. A 37 x 38 design on a 60 x 40
// face scales by 40 / 38 to about 38.9 x 40, leaving some 10.5 at each side. Needs a running
// QGuiApplication for the pixel ratio.
QPixmap facility(sisetuSyurui kind, QSize face) {
  const QSizeF fitted = QSizeF(facilitySize(kind)).scaled(face, Qt::KeepAspectRatio);
  const QRectF box(
      QPointF((face.width() - fitted.width()) / 2, (face.height() - fitted.height()) / 2), fitted);
  return drawn(kind, face, box, qGuiApp->devicePixelRatio());
}

QIcon saIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(kSilver);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  letters(painter, QStringLiteral("SA"), QRectF(2, 7, 28, 18), sansBold(), kRed);
  // The painter lets go of the pixmap before the icon takes its copy.
  painter.end();
  return QIcon(pixmap);
}

}  // namespace tavrino::pictures
