/*
 * Renders the map and the small area dots, then reads pixels back and compares them with fixed
 * colours. The map is drawn at scale 1 and 2 so that its size and the ink of its names can be
 * compared. Mark positions come from the shared table in twips and go through pictureAt, while the
 * hand-picked map points are already pixels at scale 1. Qt Test feeds a slot its rows from the
 * slot of the same name ending in _data.
 */
#include "pictures/map_picture.h"

#include <QImage>
#include <QtTest>

#include "map/map_marks.h"
#include "support/window_test_main.h"

// The data rows carry AreaKind through Qt's meta-type system. The macro has to stand at global
// scope, outside the namespace.
Q_DECLARE_METATYPE(tavrino::AreaKind)

namespace tavrino::test {
namespace {

// The picture pixel under a point of the window given in twips.
QPoint pictureAt(double left, double top) {
  // A pixel is 15 twips, and the picture starts 480 twips left of the window's origin and 120
  // above it: 9360, 3720 becomes pixel 656, 256.
  return QPoint(static_cast<int>((left + 480) / 15), static_cast<int>((top + 120) / 15));
}

const QColor kLand(0, 255, 0);
const QColor kSea(0, 255, 255);

}  // namespace

class MapPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void sizeOfTheArea();
  void everyMarkSitsOnItsRoad();
  void landAndSea_data();
  void landAndSea();
  void areaDots_data();
  void areaDots();
  void boldNamesKeepTheirWeightAtTwice_data();
  void boldNamesKeepTheirWeightAtTwice();
};

void MapPictureTest::sizeOfTheArea() {
  const QPixmap map = pictures::interchangeMap();
  QCOMPARE(map.deviceIndependentSize().toSize(), QSize(763, 475));
  const QPixmap sharp = pictures::interchangeMap(2);
  // Scale 2 doubles the pixels, but the device-independent size must stay the same.
  QCOMPARE(sharp.size(), QSize(1526, 950));
  QCOMPARE(sharp.deviceIndependentSize().toSize(), QSize(763, 475));
}

// The middle of every mark lies on its road: blue for the Chuo, yellow for the Tomei, and
// 小牧, where they meet, under the red junction dot.
void MapPictureTest::everyMarkSitsOnItsRoad() {
  const QImage map = pictures::interchangeMap().toImage();
  for (int n = 1; n <= kMarkCount; ++n) {
    const Place place = kMarkPlaces[n - 1];
    const QPoint middle = pictureAt(place.left + kMarkSide / 2.0, place.top + kMarkSide / 2.0);
    const QColor road = n == 42  ? QColor(255, 0, 0)
                        : n < 42 ? QColor(0, 0, 255)
                                 : QColor(255, 255, 0);
    // The macro returns on the first mismatch, so the message names the lowest failing mark.
    QVERIFY2(map.pixelColor(middle) == road, qPrintable(QStringLiteral("mark %1").arg(n)));
  }
}

void MapPictureTest::landAndSea_data() {
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("under the buttons") << QPoint(60, 100) << kSea;
  QTest::newRow("Ise Bay") << QPoint(175, 360) << kSea;
  QTest::newRow("Mikawa Bay") << QPoint(245, 378) << kSea;
  QTest::newRow("Lake Hamana") << QPoint(307, 388) << kSea;
  QTest::newRow("off the Enshu coast") << QPoint(340, 440) << kSea;
  QTest::newRow("Suruga Bay") << QPoint(500, 380) << kSea;
  QTest::newRow("Sagami Bay") << QPoint(600, 370) << kSea;
  QTest::newRow("Tokyo Bay") << QPoint(672, 320) << kSea;
  QTest::newRow("Chita peninsula") << QPoint(212, 350) << kLand;
  QTest::newRow("Atsumi peninsula") << QPoint(240, 403) << kLand;
  QTest::newRow("Omaezaki") << QPoint(397, 402) << kLand;
  QTest::newRow("Izu peninsula") << QPoint(545, 400) << kLand;
  QTest::newRow("Miura peninsula") << QPoint(644, 350) << kLand;
  QTest::newRow("Boso peninsula") << QPoint(730, 370) << kLand;
  QTest::newRow("Kai") << QPoint(480, 200) << kLand;
  QTest::newRow("Shinano") << QPoint(330, 60) << kLand;
}

void MapPictureTest::landAndSea() {
  QFETCH(QPoint, at);
  QFETCH(QColor, colour);
  // The match is exact, so a point must keep clear of lines, lettering and blended edges.
  QCOMPARE(pictures::interchangeMap().toImage().pixelColor(at), colour);
}

void MapPictureTest::areaDots_data() {
  QTest::addColumn<AreaKind>("kind");
  QTest::addColumn<QColor>("dot");
  QTest::newRow("SA") << AreaKind::SA << QColor(255, 0, 255);
  QTest::newRow("PA") << AreaKind::PA << QColor(192, 192, 192);
}

void MapPictureTest::areaDots() {
  QFETCH(AreaKind, kind);
  QFETCH(QColor, dot);
  const QImage picture = pictures::areaDot(kind).toImage();
  QCOMPARE(picture.size(), QSize(6, 6));
  // Read as rows[y][x]: o is the dot's colour, c a teal corner, a point black.
  const char* rows[] = {"c....c", "..oo..", ".oooo.", ".oooo.", "..oo..", "c....c"};
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const char cell = rows[y][x];
      const QColor want = cell == 'o' ? dot : cell == 'c' ? QColor(0, 128, 128) : QColor(0, 0, 0);
      QVERIFY2(picture.pixelColor(x, y) == want, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
  }
}

void MapPictureTest::boldNamesKeepTheirWeightAtTwice_data() {
  QTest::addColumn<QPoint>("centre");
  QTest::addColumn<QSize>("size");
  QTest::newRow("長野, bold") << QPoint(420, 120) << QSize(36, 20);
  QTest::newRow("愛知, bold") << QPoint(262, 292) << QSize(36, 20);
  QTest::newRow("神奈川, bold") << QPoint(616, 320) << QSize(50, 20);
  QTest::newRow("浜名湖, regular") << QPoint(304, 416) << QSize(44, 18);
}

// Ink on the land counts each pixel's darkness: drawn at twice the scale, a name carries
// four times the ink, the bold ones too.
void MapPictureTest::boldNamesKeepTheirWeightAtTwice() {
  QFETCH(QPoint, centre);
  QFETCH(QSize, size);
  const auto inkAt = [&](double ratio) {
    const QImage map = pictures::interchangeMap(ratio).toImage();
    // The box is given at scale 1 and grows with the ratio: 長野 starts at 402, 110 with 36 by 20
    // pixels, then at 804, 220 with 72 by 40.
    const QRect area(((centre - QPoint(size.width(), size.height()) / 2) * ratio), size * ratio);
    // Green alone measures ink: land and sea both have 255 and add nothing, black adds 1, and so
    // would a blue road inside the box.
    double ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) ink += 1 - qGreen(map.pixel(x, y)) / 255.0;
    return ink / (ratio * ratio);
  };
  const double one = inkAt(1);
  const double two = inkAt(2);
  // Without this, an empty box would pass the next check as 0 >= 0.
  QVERIFY(one > 0);
  QVERIFY2(two >= 0.95 * one, qPrintable(QStringLiteral("%1 of the ink at 1x").arg(two / one)));
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::MapPictureTest)
#include "map_picture_test.moc"
