// Enter and the focus that a box hands back, under a real window manager: the facility
// button that opened a box has the focus again once the box is gone, so Enter shows the
// box again instead of closing the window.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "app/sapa_window.h"
#include "areas/cysa_table.h"
#include "platform/message_boxes.h"
#include "support/fakes.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// The program's own boxes, each title noted.
class NotedBoxes final : public MessageBoxes {
 public:
  int show(QWidget& owner, const QString& text, int style, const QString& title) override {
    titles << title;
    return real.show(owner, text, style, title);
  }
  QtMessageBoxes real;
  QStringList titles;
};

// Presses Return where the focus is once the next box over `window` is the active window,
// as a user dismisses it. A box that Return leaves up is closed a second later and noted in
// `stuck`; a box that never comes is waited for five seconds.
void enterOnTheNextBox(const QWidget& window, bool& stuck) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, [poll, &window, &stuck, ticks = 0]() mutable {
    QWidget* box = QApplication::activeModalWidget();
    const bool up = box && box != &window && box->isVisible();
    const bool waiting = ticks >= 0;
    if (waiting && up && QApplication::activeWindow() == box) {
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
      ticks = -1;
    } else if (waiting ? ++ticks > 100 : !up) {
      poll->stop();
      poll->deleteLater();
    } else if (!waiting && --ticks < -20) {
      stuck = true;
      box->close();
    }
  });
  poll->start();
}

}  // namespace

class EnterFocusTest : public QObject {
  Q_OBJECT

 private slots:
  void enterAfterAFacilityBoxShowsItAgain();
};

void EnterFocusTest::enterAfterAFacilityBoxShowsItAgain() {
  FakeServices fakes;
  NotedBoxes boxes;
  Services services{boxes, fakes.settings, fakes.printer, fakes.inputs, fakes.listFiles};
  sapaWindow guide(services, areas::cysaTable);
  guide.show();
  QVERIFY(QTest::qWaitForWindowActive(&guide));
  auto* button = guide.findChild<QPushButton*>(QStringLiteral("Command3D1"));
  QVERIFY(button);
  bool stuck = false;

  // The click returns once Return has dismissed its box.
  enterOnTheNextBox(guide, stuck);
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(boxes.titles, QStringList{QStringLiteral("談合坂給油所")});
  QTRY_VERIFY(guide.isActiveWindow());
  QCOMPARE(QApplication::focusWidget(), button);

  enterOnTheNextBox(guide, stuck);
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
  QCOMPARE(boxes.titles, QStringList(2, QStringLiteral("談合坂給油所")));
  QVERIFY(guide.isVisible());
  QVERIFY(!stuck);
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::EnterFocusTest)
#include "enter_focus_test.moc"
