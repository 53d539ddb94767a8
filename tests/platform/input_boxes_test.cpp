#include "platform/input_boxes.h"

#include <QInputDialog>
#include <QtTest>

#include "support/modal.h"
#include "support/window_test_main.h"

namespace tavrino::test {

class InputBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void asksAndAnswers_data();
  void asksAndAnswers();
};

void InputBoxesTest::asksAndAnswers_data() {
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("shownTitle");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("answer");
  QTest::newRow("no title, OK") << QString() << QStringLiteral("Tavrino") << QStringLiteral("夏山")
                                << true << QStringLiteral("夏山");
  QTest::newRow("Cancel is empty")
      << QString() << QStringLiteral("Tavrino") << QStringLiteral("夏山") << false << QString();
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
  QCOMPARE(got, answer);
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::InputBoxesTest)
#include "input_boxes_test.moc"
