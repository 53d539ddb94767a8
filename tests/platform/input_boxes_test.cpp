/*
 * Runs the real QtInputBoxes against a live QInputDialog and checks what the user sees and what
 * ask() returns. Each test sets a whenModal() handler first, since ask() blocks until the box is
 * ended; the handler copies what it needs from the box, ends it, and the comparisons follow.
 */
#include "platform/input_boxes.h"

#include <QInputDialog>
#include <QPushButton>
#include <QtTest>

#include "support/modal.h"
#include "support/window_test_main.h"

namespace tavrino::test {

class InputBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void asksAndAnswers_data();
  void asksAndAnswers();
  void opensOverItsOwnerWithJapaneseButtons();
};

void InputBoxesTest::asksAndAnswers_data() {
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("shownTitle");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("answer");
  QTest::newRow("no title, OK") << QString() << QStringLiteral("Tavrino") << QStringLiteral("夏山")
                                << true << QStringLiteral("夏山");
  // The same text is typed as in the OK row, so the empty answer shows that Cancel drops it.
  QTest::newRow("Cancel is empty")
      << QString() << QStringLiteral("Tavrino") << QStringLiteral("夏山") << false << QString();
  // The two blanks come back untrimmed, and a title that is given replaces "Tavrino".
  QTest::newRow("blanks are kept") << QStringLiteral("追加") << QStringLiteral("追加")
                                   << QStringLiteral("  ") << true << QStringLiteral("  ");
}

void InputBoxesTest::asksAndAnswers() {
  QFETCH(QString, title);
  QFETCH(QString, shownTitle);
  QFETCH(QString, typed);
  QFETCH(bool, ok);
  QFETCH(QString, answer);
  QString seenTitle;
  QString seenPrompt;
  // The expected default is empty, so this starts as something else; otherwise a box that never
  // opened would match.
  QString seenDefault = QStringLiteral("(not seen)");
  whenModal<QInputDialog>([&](QInputDialog& box) {
    seenTitle = box.windowTitle();
    seenPrompt = box.labelText();
    seenDefault = box.textValue();
    box.setTextValue(typed);
    ok ? box.accept() : box.reject();
  });
  QtInputBoxes boxes;
  QWidget owner;
  const QString got =
      boxes.ask(owner, QStringLiteral("リストのタイトルを入力してください"), title, {});
  QCOMPARE(seenTitle, shownTitle);
  QCOMPARE(seenPrompt, QStringLiteral("リストのタイトルを入力してください"));
  QCOMPARE(seenDefault, QString());
  // QString compares null and empty as equal, so the Cancel row accepts either.
  QCOMPARE(got, answer);
}

// OK stays "OK", Cancel reads "キャンセル", neither carries a picture, and the box holds its
// whole title.
void InputBoxesTest::opensOverItsOwnerWithJapaneseButtons() {
  QWidget owner;
  const QWidget* parent = nullptr;
  QStringList words;
  bool pictures = false;
  int width = 0;
  whenModal<QInputDialog>([&](QInputDialog& box) {
    parent = box.parentWidget();
    for (const QPushButton* button : box.findChildren<QPushButton*>()) {
      words << button->text();
      pictures = pictures || !button->icon().isNull();
    }
    width = box.width();
    box.reject();
  });
  QtInputBoxes boxes;
  const QString title = QStringLiteral("リストのタイトルを入力してください（とても長い題名）");
  boxes.ask(owner, QStringLiteral("題"), title, {});
  QCOMPARE(parent, &owner);
  // findChildren() gives no reading order to rely on. Sorted by code unit, "OK" comes before the
  // katakana word.
  words.sort();
  QCOMPARE(words, QStringList({QStringLiteral("OK"), QStringLiteral("キャンセル")}));
  QVERIFY(!pictures);
  // The title bar does not widen a dialog by itself, so the width is held against the title's
  // length in the owner's font.
  QVERIFY(width >= QFontMetrics(owner.font()).horizontalAdvance(title));
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::InputBoxesTest)
#include "input_boxes_test.moc"
