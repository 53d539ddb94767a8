#include "pictures/pictures.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "app/cymap.h"
#include "app/form8.h"
#include "pictures/map_picture.h"
#include "platform/message_box.h"
#include "platform/message_boxes.h"
#include "support/fakes.h"
#include "support/modal.h"
#include "support/window_driver.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// The screen of these tests has two device pixels to the pixel (see main).
constexpr qreal kScreenRatio = 2;

// What `widget` paints into an image of `ratio` device pixels to the pixel, as into the
// printed sheet's image.
QImage paintedAt(QWidget& widget, qreal ratio) {
  QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  image.setDevicePixelRatio(1);
  return image;
}

// The picture drawn straight into `size` at `ratio`; at 1, the picture that an enlargement
// starts from.
QPixmap drawnAt(const Drawing& drawing, const QSize& size, qreal ratio) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  drawing.paint(painter, QRectF(QPointF(), size));
  return pixmap;
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void toolbarPicturesAreDrawnAtTheRatio_data();
  void toolbarPicturesAreDrawnAtTheRatio();
  void sheetArrowIsDrawnAtTheRatio_data();
  void sheetArrowIsDrawnAtTheRatio();
  void boxIconsAreDrawnAtTheRatio_data();
  void boxIconsAreDrawnAtTheRatio();
  void mapDotsKeepTheirOwnColours_data();
  void mapDotsKeepTheirOwnColours();
};

void PicturesTest::toolbarPicturesAreDrawnAtTheRatio_data() {
  QTest::addColumn<void*>("picture");
  const auto row = [](const char* button, Drawing (*picture)()) {
    QTest::newRow(button) << reinterpret_cast<void*>(picture);
  };
  row("SSCommand3", pictures::rucksack);
  row("SSCommand4", pictures::saMark);
  row("SSCommand5", pictures::paMark);
  row("SSCommand6", pictures::printer);
  row("SSCommand7", pictures::japanMap);
  row("SSCommand8", pictures::telephone);
}

// On the HiDPI screen a button shows what it would show with its picture drawn at 2x for
// it, and not what it would show with the 1x picture.
void PicturesTest::toolbarPicturesAreDrawnAtTheRatio() {
  QFETCH(void*, picture);
  const Drawing drawing = reinterpret_cast<Drawing (*)()>(picture)();
  MainWindowDriver main;
  main.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(main.window.get()));
  auto* button = main.control<QPushButton>(QTest::currentDataTag());
  QCOMPARE(button->devicePixelRatio(), kScreenRatio);
  const QImage shown = button->grab().toImage();

  button->setIcon(QIcon(drawnAt(drawing, button->iconSize(), kScreenRatio)));
  QCOMPARE(shown, button->grab().toImage());
  button->setIcon(QIcon(drawnAt(drawing, button->iconSize(), 1)));
  QVERIFY(shown != button->grab().toImage());
}

void PicturesTest::sheetArrowIsDrawnAtTheRatio_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::newRow("HiDPI screen") << qreal(2);
  QTest::newRow("printed sheet") << qreal(4);
}

// On the sheet's ground, the arrow at the ratio is the arrow drawn at that ratio, not the
// 1x arrow enlarged.
void PicturesTest::sheetArrowIsDrawnAtTheRatio() {
  QFETCH(qreal, ratio);
  Form8 sheet;
  auto* arrow = sheet.findChild<QWidget*>(QStringLiteral("Image1"));
  QVERIFY(arrow);
  const QImage sheetImage = paintedAt(sheet, ratio);
  const QImage shown = sheetImage.copy(QRect(arrow->pos() * ratio, arrow->size() * ratio));

  const auto onGround = [&](const QPixmap& picture) {
    QImage image(shown.size(), shown.format());
    image.fill(sheet.palette().color(sheet.backgroundRole()));
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.drawPixmap(QPointF(0, 0), picture);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
  };
  QCOMPARE(shown, onGround(drawnAt(pictures::blackArrow(), arrow->size(), ratio)));
  QVERIFY(shown != onGround(drawnAt(pictures::blackArrow(), arrow->size(), 1)));
}

void PicturesTest::boxIconsAreDrawnAtTheRatio_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<QStyle::StandardPixmap>("stylePicture");
  QTest::newRow("16 stop") << 16 << QStyle::SP_MessageBoxCritical;
  QTest::newRow("48 exclamation") << 48 << QStyle::SP_MessageBoxWarning;
  QTest::newRow("64 information") << 64 << QStyle::SP_MessageBoxInformation;
}

// A box's icon has a device pixel for each of its own, and is not the style's 32-px picture
// enlarged.
void PicturesTest::boxIconsAreDrawnAtTheRatio() {
  QFETCH(int, style);
  QFETCH(QStyle::StandardPixmap, stylePicture);
  QWidget owner;
  QPixmap shown;
  whenModal<MessageBox>([&](MessageBox& box) {
    if (const auto* icon = box.findChild<QLabel*>(QStringLiteral("icon"))) shown = icon->pixmap();
    box.button(kButtonOk)->click();
  });
  QtMessageBoxes().show(owner, QStringLiteral("文"), style, {});
  QCOMPARE(shown.devicePixelRatio(), kScreenRatio);
  QCOMPARE(shown.size(), QSize(64, 64));
  const QImage small =
      QApplication::style()->standardIcon(stylePicture).pixmap(QSize(32, 32), 1).toImage();
  const QImage image = shown.toImage().convertToFormat(small.format());
  for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation})
    QVERIFY(image != small.scaled(shown.size(), Qt::IgnoreAspectRatio, mode));
}

void PicturesTest::mapDotsKeepTheirOwnColours_data() {
  QTest::addColumn<AreaKind>("kind");
  QTest::newRow("Image1") << AreaKind::PA;
  QTest::newRow("Image3") << AreaKind::SA;
  QTest::newRow("Image26") << AreaKind::SA;  // the legend
  QTest::newRow("Image27") << AreaKind::PA;
}

// Each pixel of a dot's 6 x 6 picture fills a block of 2 x 2 device pixels on the HiDPI
// screen, in its own colour: nothing smoothed.
void PicturesTest::mapDotsKeepTheirOwnColours() {
  QFETCH(AreaKind, kind);
  FakeServices fakes;
  cymap map(fakes.services);
  map.show();
  QVERIFY(QTest::qWaitForWindowExposed(&map));
  auto* dot = map.findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(dot);
  const QImage shown = dot->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage picture = pictures::areaDot(kind).toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), picture.size() * kScreenRatio);
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      QVERIFY2(
          shown.pixel(x, y) == picture.pixel(x / 2, y / 2),
          qPrintable(
              QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(QColor(shown.pixel(x, y)).name())));
}

}  // namespace tavrino::test

int main(int argc, char** argv) {
  // A HiDPI screen: Qt scales every window by 2.
  qputenv("QT_SCALE_FACTOR", "2");
  tavrino::test::PicturesTest test;
  return tavrino::test::runUiTest(test, argc, argv);
}
#include "pictures_test.moc"
