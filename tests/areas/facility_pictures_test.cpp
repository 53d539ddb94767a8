/*
 * Checks the pictures drawn for the kinds of facility: their size, their colours, that no two are
 * alike, and how one is fitted into a smaller square. Each test renders a picture to a QImage and
 * reads its pixels, so no stored image files are needed. The colour checks count exact matches
 * through pixelsOf, with silver as the ground around the drawing. A table of kinds, heights and
 * colours feeds the first test row by row.
 */
#include "pictures/facility_pictures.h"

#include <QImage>
#include <QtTest>

#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

using areas::sisetuSyurui;

const QColor kSilver(192, 192, 192);

int pixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
  return count;
}

}  // namespace

class FacilityPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void eachKindIsDrawnInItsColoursAtItsSize_data();
  void eachKindIsDrawnInItsColoursAtItsSize();
  void noTwoKindsShareAPicture();
  void aFittedPictureFillsTheFaceOnSilver();
  void saIconIsRedLettersOnSilver();
};

void FacilityPicturesTest::eachKindIsDrawnInItsColoursAtItsSize_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("height");
  QTest::addColumn<QList<QColor>>("colours");
  const QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255),
      green(0, 128, 0), olive(128, 128, 0), yellow(255, 255, 0), grey(128, 128, 128);
  // The kind travels as an int and is cast back in the test, so the enum itself needs no column
  // type.
  const auto row = [](const char* name, sisetuSyurui kind, int height, QList<QColor> colours) {
    QTest::newRow(name) << static_cast<int>(kind) << height << colours;
  };
  row("gas station", sisetuSyurui::gasStation, 38, {blue, yellow, green, black});
  row("shopping", sisetuSyurui::shopping, 38, {white, olive, blue, green});
  row("restaurant", sisetuSyurui::restaurant, 38, {blue});
  row("disabled", sisetuSyurui::disabled, 38, {green, white});
  row("toilets", sisetuSyurui::toilets, 37, {blue, red});
  row("parking", sisetuSyurui::parking, 37, {green});
  row("car wash", sisetuSyurui::carWash, 38, {blue, red, yellow});
  row("bath", sisetuSyurui::bath, 38, {blue, yellow, black});
  row("baby bed", sisetuSyurui::babyBed, 38, {yellow, white});
  row("postbox", sisetuSyurui::postbox, 38, {red});
  row("fax", sisetuSyurui::fax, 38, {black});
  row("snack corner", sisetuSyurui::snackCorner, 37, {blue});
  row("coin shower", sisetuSyurui::coinShower, 37, {black});
  row("lottery", sisetuSyurui::lottery, 37, {red});
  row("drugstore", sisetuSyurui::drugstore, 38, {red});
  row("rest inn", sisetuSyurui::restInn, 38, {olive, white});
  row("cash dispenser", sisetuSyurui::cashDispenser, 38, {white, grey, red});
  row("coin laundry", sisetuSyurui::coinLaundry, 38, {white, blue});
}

void FacilityPicturesTest::eachKindIsDrawnInItsColoursAtItsSize() {
  QFETCH(int, kind);
  QFETCH(int, height);
  QFETCH(QList<QColor>, colours);
  const auto k = static_cast<sisetuSyurui>(kind);
  QCOMPARE(pictures::facilitySize(k), QSize(37, height));
  const QImage image = pictures::facility(k).toImage();
  QCOMPARE(image.size(), QSize(37, height));
  // Only exact matches count, so colours blended at an edge add nothing; four pixels are enough to
  // show that the colour was used.
  for (const QColor& colour : colours)
    QVERIFY2(pixelsOf(image, colour) >= 4, qPrintable(colour.name()));
  // Silver ground, but where the picture fills its square.
  if (k != sisetuSyurui::disabled) QCOMPARE(image.pixelColor(0, 0), kSilver);
}

void FacilityPicturesTest::noTwoKindsShareAPicture() {
  QList<QImage> seen;
  // The index is cast straight to a kind, so the kinds must run from 0 to kKindCount - 1 without
  // gaps.
  for (std::size_t k = 0; k < areas::kKindCount; ++k) {
    const QImage image = pictures::facility(static_cast<sisetuSyurui>(k)).toImage();
    // QImage compares size as well as pixels, so a 37-high and a 38-high picture differ at once.
    QVERIFY2(!seen.contains(image), qPrintable(QString::number(k)));
    seen << image;
  }
}

void FacilityPicturesTest::aFittedPictureFillsTheFaceOnSilver() {
  const QPixmap fitted = pictures::facility(sisetuSyurui::drugstore, QSize(21, 21));
  // The pixmap may carry a device pixel ratio, so its size is checked in logical units and the
  // points below are taken from the image's own width and height.
  QCOMPARE(fitted.deviceIndependentSize().toSize(), QSize(21, 21));
  const QImage image = fitted.toImage();
  // The cross stands whole in the middle, silver around it.
  QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(255, 0, 0));
  QCOMPARE(image.pixelColor(0, 0), kSilver);
  QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), kSilver);
}

void FacilityPicturesTest::saIconIsRedLettersOnSilver() {
  const QImage image = pictures::saIcon().pixmap(32, 32).toImage();
  QCOMPARE(image.size(), QSize(32, 32));
  QCOMPARE(image.pixelColor(0, 0), kSilver);
  // More than 40 of the 1024 pixels must be pure red.
  QVERIFY(pixelsOf(image, QColor(255, 0, 0)) > 40);
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::FacilityPicturesTest)
#include "facility_pictures_test.moc"
