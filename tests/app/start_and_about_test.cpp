/*
 * Tests two small windows against real time and real events: the splash, which hides itself after
 * about two seconds, and the about window, which goes only by its button.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/form5.h"
#include "app/form6.h"
#include "support/modal.h"
#include "support/window_driver.h"
#include "support/window_test_main.h"

namespace tavrino::test {

class StartAndAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void splashGoesAfterTwoSecondsOnce();
  void aboutWindowClosesOnlyByOk();
};

void StartAndAboutTest::splashGoesAfterTwoSecondsOnce() {
  Form6 splash;
  QSignalSpy elapsed(&splash, &Form6::elapsed);
  splash.show();
  QCOMPARE(splash.pos(), QPoint(191, 180));
  QVERIFY(!splash.close());  // the user cannot close it
  QTest::qWait(1500);
  QVERIFY(splash.isVisible());
  // wait() counts only signals that come after its call, so elapsed has to fall between 1.5 and
  // about 3.5 seconds.
  QVERIFY(elapsed.wait(2000));
  QVERIFY(!splash.isVisible());
  // Longer than the first delay, so a timer that repeats would be caught.
  QTest::qWait(2500);
  QCOMPARE(elapsed.size(), 1);
}

void StartAndAboutTest::aboutWindowClosesOnlyByOk() {
  MainWindowDriver main;
  main.window->show();
  QStringList seen;
  for (int round = 0; round < 2; ++round) {
    // Set up before the trigger that opens the window. The callback only collects texts, since a
    // failed QCOMPARE would return from the lambda and not from the test.
    whenModal<form5>([&](form5& about) {
      seen << about.windowTitle()
           << QString::number(about.pos().x()) + QLatin1Char(',') + QString::number(about.pos().y())
           << about.findChild<QLabel*>(QStringLiteral("Label1"))->text();
      about.close();
      QTest::keyClick(&about, Qt::Key_Escape);
      seen << (about.isVisible() ? QStringLiteral("still open") : QStringLiteral("closed"));
      about.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    main.action("ver")->trigger();
  }
  const QStringList once{"Tavrino中央東名編", "160,122", "通行料金は1995年4月現在", "still open"};
  QCOMPARE(seen, once + once);  // at its designed place every time
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::StartAndAboutTest)
#include "start_and_about_test.moc"
