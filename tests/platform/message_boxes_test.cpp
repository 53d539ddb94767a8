/*
 * Opens the program's real Qt boxes and checks their titles, icons, buttons, answers, wrapping and
 * fonts. A modal box blocks its caller, so a test first hands whenModal() a callback and then
 * calls show(); the callback runs while the box is up, copies what the test needs and has to end
 * the box, or show() would not return. Most comparisons come after that, on the copies. QtTest
 * runs the private slots, and a slot with a _data twin once per row of its table.
 */
#include "platform/message_boxes.h"

#include <QAction>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/form5.h"
#include "app/tavrino.h"
#include "platform/annai_box.h"
#include "platform/input_boxes.h"
#include "platform/message_box.h"
#include "support/fakes.h"
#include "support/modal.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// How the user ends a box.
enum class End { Ok, Cancel, Escape, CloseBox };

// What a box showed, and what show() gave back once it was ended.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool hasCancel = false;
  const QWidget* owner = nullptr;
  int result = 0;
};

// The callback is put in place before show() is called, and show()'s return value completes the
// SeenBox. End::Cancel needs a style with a Cancel button, because that button is clicked
// directly.
SeenBox watch(const std::function<int()>& show, End end) {
  SeenBox seen;
  whenModal<MessageBox>([&](MessageBox& box) {
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    seen.hasCancel = box.button(kButtonCancel) != nullptr;
    seen.owner = box.parentWidget();
    switch (end) {
      case End::Ok:
        box.button(kButtonOk)->click();
        break;
      case End::Cancel:
        box.button(kButtonCancel)->click();
        break;
      case End::Escape:
        QTest::keyClick(&box, Qt::Key_Escape);
        break;
      case End::CloseBox:
        box.close();
        break;
    }
  });
  seen.result = show();
  return seen;
}

// The text must match exactly, and children at any depth count; nullptr tells the caller that no
// such button is there.
QPushButton* buttonOf(const QWidget& box, const QString& text) {
  for (auto* button : box.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

}  // namespace

// Q_OBJECT stands in a .cpp file here, so the .moc include at the end has to stay, or the class's
// meta-object would be undefined at link time.
class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void stylesMapToIconsAndButtons_data();
  void stylesMapToIconsAndButtons();
  void answers_data();
  void answers();
  void informationBoxShowsOneLinePerSegment();
  void usageShowsItsFiveLinesWhole();
  void buttonsShowTheirWordsOnly();
  void aLineWiderThanTheScreenWraps();
  void textsOfNoFaceOfTheirOwnAreJapanese();
};

void MessageBoxesTest::stylesMapToIconsAndButtons_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("icon");
  QTest::addColumn<bool>("cancel");
  QTest::newRow("0 plain") << 0 << int(QMessageBox::NoIcon) << false;
  QTest::newRow("16 stop") << 16 << int(QMessageBox::Critical) << false;
  QTest::newRow("48 exclamation") << 48 << int(QMessageBox::Warning) << false;
  QTest::newRow("64 information") << 64 << int(QMessageBox::Information) << false;
  // 49 is 48 plus 1: the 48 part still picks the Warning icon and the 1 adds Cancel.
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
            cancel ? End::Cancel : End::Ok);
  QCOMPARE(seen.title, QStringLiteral("注意"));
  QCOMPARE(int(seen.icon), icon);
  QCOMPARE(seen.hasCancel, cancel);
  QCOMPARE(seen.owner, &owner);
  QCOMPARE(seen.result, cancel ? int(kButtonCancel) : int(kButtonOk));
}

// Escape and the close box answer Cancel where there is one, OK where OK is all there is.
void MessageBoxesTest::answers_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<End>("end");
  QTest::addColumn<int>("answer");
  QTest::newRow("OK box, OK") << 48 << End::Ok << int(kButtonOk);
  // A QMessageBox with a single button treats it as the escape button, so Escape here counts as
  // OK.
  QTest::newRow("OK box, Escape") << 48 << End::Escape << int(kButtonOk);
  QTest::newRow("OK box, close box") << 0 << End::CloseBox << int(kButtonOk);
  QTest::newRow("OK/Cancel, OK") << 49 << End::Ok << int(kButtonOk);
  QTest::newRow("OK/Cancel, Cancel") << 49 << End::Cancel << int(kButtonCancel);
  QTest::newRow("OK/Cancel, Escape") << 49 << End::Escape << int(kButtonCancel);
  QTest::newRow("OK/Cancel, close box") << 49 << End::CloseBox << int(kButtonCancel);
}

void MessageBoxesTest::answers() {
  QFETCH(int, style);
  QFETCH(End, end);
  QFETCH(int, answer);
  QtMessageBoxes boxes;
  QWidget owner;
  const SeenBox seen =
      watch([&] { return boxes.show(owner, QStringLiteral("文"), style, QString()); }, end);
  QCOMPARE(seen.result, answer);
}

void MessageBoxesTest::informationBoxShowsOneLinePerSegment() {
  QtMessageBoxes boxes;
  QWidget owner;
  const SeenBox seen = watch(
      [&] {
        annaiBox(boxes, owner, QString(), {QStringLiteral("一行目"), QStringLiteral("二行目 ")});
        return 0;
      },
      End::Ok);
  QCOMPARE(seen.title, QStringLiteral("Tavrino"));  // no title of its own
  // One newline joins the segments, with none after the last, and the second segment's trailing
  // space survives.
  QCOMPARE(seen.text, QStringLiteral("一行目\n二行目 "));
  QCOMPARE(int(seen.icon), int(QMessageBox::NoIcon));
}

// The usage message, from the main window's menu: five lines, none wrapped or cut.
void MessageBoxesTest::usageShowsItsFiveLinesWhole() {
  FakeServices fakes;
  QtMessageBoxes boxes;
  Services services{boxes, fakes.settings, fakes.printer, fakes.inputs, fakes.listFiles};
  tavrino main(services);
  main.show();
  int lines = 0;
  const QDialog* box = nullptr;
  whenModal<QDialog>([&](QDialog& shown) {
    box = &shown;
    for (const QLabel* label : shown.findChildren<QLabel*>()) {
      // The label that begins with the full-width 1 holds the message; if none does, lines stays 0
      // and the test fails.
      if (!label->text().startsWith(QStringLiteral("１ "))) continue;
      const QFontMetrics metrics(label->font());
      // The text is laid out again at the label's actual width with wrapping on. A line too wide
      // for it would break in two and raise the count, say from 5 to 6.
      const QRect laid = metrics.boundingRect(label->contentsRect(),
                                              Qt::TextWordWrap | Qt::AlignLeft, label->text());
      lines = laid.height() / metrics.lineSpacing();
    }
    buttonOf(shown, QStringLiteral("OK"))->click();
  });
  // trigger() returns after the callback has ended the box, so box serves below only as a sign
  // that one was shown.
  main.findChild<QAction*>(QStringLiteral("manu"))->trigger();
  QVERIFY(box);
  QCOMPARE(lines, 5);
}

// OK and Cancel carry no pictures; Cancel is in Japanese, OK stays "OK".
void MessageBoxesTest::buttonsShowTheirWordsOnly() {
  QtMessageBoxes boxes;
  QWidget owner;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  // The icons are copied while the box is up; after show() the button pointers are only compared
  // with null, not followed.
  QIcon okIcon;
  QIcon cancelIcon;
  whenModal<QDialog>([&](QDialog& box) {
    ok = buttonOf(box, QStringLiteral("OK"));
    cancel = buttonOf(box, QStringLiteral("キャンセル"));
    if (ok) okIcon = ok->icon();
    if (cancel) cancelIcon = cancel->icon();
    // reject() ends the box even when a button was not found, so a missing one fails a check below
    // instead of hanging the test.
    box.reject();
  });
  boxes.show(owner, QStringLiteral("表示中のリストを削除してもよいですか"), 49,
             QStringLiteral("削除"));
  QVERIFY(ok);
  QVERIFY(cancel);
  QVERIFY(okIcon.isNull());
  QVERIFY(cancelIcon.isNull());
}

// A line the screen cannot hold wraps at the screen's width, and the box stays on it.
void MessageBoxesTest::aLineWiderThanTheScreenWraps() {
  QtMessageBoxes boxes;
  QWidget owner;
  // The 200 kana have no spaces between them, so the line can only wrap between characters.
  const QString line = QString(200, QChar(0x3042));
  QSize size;
  QRect screen;
  whenModal<MessageBox>([&](MessageBox& box) {
    size = box.size();
    screen = box.screen()->availableGeometry();
    box.button(kButtonOk)->click();
  });
  boxes.show(owner, line, 0, QString());
  QVERIFY(size.width() <= screen.width());
  // The lower bound shows that the line does not wrap early: on a screen 1000 pixels wide, box
  // widths from 901 to 1000 pass.
  QVERIFY(size.width() > screen.width() * 9 / 10);
  QVERIFY(size.height() > 3 * QFontMetrics(owner.font()).lineSpacing());
}

// What no window gives a face of its own is set in the program's Japanese face at 9 points,
// so that digits and Latin letters keep the face of the kana beside them: the boxes' texts
// and buttons, the menus, the about window's OK.
void MessageBoxesTest::textsOfNoFaceOfTheirOwnAreJapanese() {
  // Misfits are gathered instead of stopping at the first, so one run names them together with
  // their face and size.
  QStringList otherFaces;
  const auto check = [&](const QString& what, const QWidget& widget) {
    // QFontInfo names the family actually picked for drawing, which may differ from the one the
    // widget's font asks for.
    const QString face = QFontInfo(widget.font()).family();
    if (!QFontDatabase::writingSystems(face).contains(QFontDatabase::Japanese) ||
        widget.font().pointSizeF() != 9)
      otherFaces << what + QStringLiteral(": ") + face + QLatin1Char(' ') +
                        QString::number(widget.font().pointSizeF());
  };
  const auto checkAll = [&](const QWidget& window) {
    // Labels, push buttons and line edits are checked; other widgets, such as plain containers,
    // are passed over.
    for (const QWidget* widget : window.findChildren<QWidget*>())
      if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QPushButton*>(widget) ||
          qobject_cast<const QLineEdit*>(widget))
        check(window.metaObject()->className() + QStringLiteral(" ") + widget->objectName() +
                  QLatin1Char(' ') + widget->property("text").toString(),
              *widget);
  };

  QWidget owner;
  whenModal<MessageBox>([&](MessageBox& box) {
    checkAll(box);
    box.button(kButtonOk)->click();
  });
  QtMessageBoxes().show(owner, QStringLiteral("シングル6.000円 ツイン11.000円"), 49, {});
  whenModal<QInputDialog>([&](QInputDialog& box) {
    checkAll(box);
    box.reject();
  });
  QtInputBoxes().ask(owner, QStringLiteral("リストのタイトルを入力してください"), {}, {});

  FakeServices fakes;
  tavrino main(fakes.services);
  check(QStringLiteral("menu bar"), *main.menuBar());
  // The menus are children of the menu bar, so their fonts can be checked without opening them or
  // showing the main window.
  for (const QMenu* menu : main.menuBar()->findChildren<QMenu*>()) check(menu->title(), *menu);
  form5 about(&main);
  check(QStringLiteral("about OK"), *about.findChild<QPushButton*>(QStringLiteral("Command1")));
  QVERIFY2(otherFaces.isEmpty(), qPrintable(otherFaces.join(QStringLiteral("; "))));
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::MessageBoxesTest)
#include "message_boxes_test.moc"
