#include "platform/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "platform/annai_box.h"
#include "support/modal.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// Runs show() while the box it opened is looked at and `press` pressed.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  int result = 0;
};

SeenBox watch(const std::function<int()>& show, QMessageBox::StandardButton press) {
  SeenBox seen;
  whenModal<QMessageBox>([&](QMessageBox& box) {
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    seen.buttons = box.standardButtons();
    box.button(press)->click();
  });
  seen.result = show();
  return seen;
}

}  // namespace

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void stylesMapToIconsAndButtons_data();
  void stylesMapToIconsAndButtons();
  void informationBoxShowsOneLinePerSegment();
};

void MessageBoxesTest::stylesMapToIconsAndButtons_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("icon");
  QTest::addColumn<bool>("cancel");
  QTest::newRow("0 plain") << 0 << int(QMessageBox::NoIcon) << false;
  QTest::newRow("16 stop") << 16 << int(QMessageBox::Critical) << false;
  QTest::newRow("48 exclamation") << 48 << int(QMessageBox::Warning) << false;
  QTest::newRow("64 information") << 64 << int(QMessageBox::Information) << false;
  QTest::newRow("49 OK and Cancel") << 49 << int(QMessageBox::Warning) << true;
}

void MessageBoxesTest::stylesMapToIconsAndButtons() {
  QFETCH(int, style);
  QFETCH(int, icon);
  QFETCH(bool, cancel);
  QtMessageBoxes boxes;
  QWidget owner;
  const SeenBox seen =
      watch([&] { return boxes.show(owner, QStringLiteral("文"), style, QStringLiteral("注意")); },
            cancel ? QMessageBox::Cancel : QMessageBox::Ok);
  QCOMPARE(seen.title, QStringLiteral("注意"));
  QCOMPARE(int(seen.icon), icon);
  QCOMPARE(seen.buttons.testFlag(QMessageBox::Cancel), cancel);
  QVERIFY(seen.buttons.testFlag(QMessageBox::Ok));
  QCOMPARE(seen.result, cancel ? int(kButtonCancel) : int(kButtonOk));
}

void MessageBoxesTest::informationBoxShowsOneLinePerSegment() {
  QtMessageBoxes boxes;
  QWidget owner;
  const SeenBox seen = watch(
      [&] {
        annaiBox(boxes, owner, QString(), {QStringLiteral("一行目"), QStringLiteral("二行目 ")});
        return 0;
      },
      QMessageBox::Ok);
  QCOMPARE(seen.title, QStringLiteral("Tavrino"));  // no title of its own
  QCOMPARE(seen.text, QStringLiteral("一行目\n二行目 "));
  QCOMPARE(int(seen.icon), int(QMessageBox::NoIcon));
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::MessageBoxesTest)
#include "message_boxes_test.moc"
