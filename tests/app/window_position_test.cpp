/*
 * Tests how window positions are stored and restored, first with stores in memory and last with a
 * real ini file. Positions are kept as texts in twips, 15 to the pixel, under the application, the
 * section of the window and the key Top or Left. LoadPosition() reads both texts and moves the
 * window, or puts it into the corner if they are of no use; SavePosition() writes them back.
 */
#include "platform/window_position.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "platform/settings_store.h"
#include "support/window_driver.h"
#include "support/window_test_main.h"

namespace tavrino::test {

class WindowPositionTest : public QObject {
  Q_OBJECT

 private slots:
  void firstRunOpensInTheCorner();
  void storedTextsMoveTheWindow_data();
  void storedTextsMoveTheWindow();
  void savesTheOuterCornerInTwips();
  void mainWindowComesBackWhereItWasClosed();
  void realStoreKeepsItsValuesInAnIniFile();
};

void WindowPositionTest::firstRunOpensInTheCorner() {
  MemorySettingsStore settings;
  QWidget window;
  // Moved away first, so that the corner can only come from LoadPosition().
  window.move(200, 100);
  LoadPosition(window, settings, QStringLiteral("map"));
  QCOMPARE(window.pos(), QPoint(0, 0));
}

// Top comes before Left, while the expected point has x first: 1380 and 990 give 66, 92. One bad
// text discards both, so a valid 300 beside it yields 0 and not 20.
void WindowPositionTest::storedTextsMoveTheWindow_data() {
  QTest::addColumn<QString>("top");
  QTest::addColumn<QString>("left");
  QTest::addColumn<QPoint>("place");
  QTest::newRow("designed place") << "1380"
                                  << "990" << QPoint(66, 92);
  QTest::newRow("blanks around") << " 1500 "
                                 << "300" << QPoint(20, 100);
  QTest::newRow("pushed past the edges") << "-300"
                                         << "-150" << QPoint(-10, -20);
  // 1507.5 twips are 100.5 pixels, and the half is rounded up to 101.
  QTest::newRow("fraction") << "1507.5"
                            << "0" << QPoint(0, 101);
  // The last row that is still accepted: -300 is 20 pixels above the screen, and one pixel more,
  // -315, sends the window to the corner.
  QTest::newRow("title bar on the screen's top row") << "-300"
                                                     << "0" << QPoint(0, -20);
  // Out of reach, a screen unplugged since: the corner.
  QTest::newRow("title bar above the screen") << "-315"
                                              << "300" << QPoint(0, 0);
  // 15600 twips are 1040 pixels, which lies beyond the right edge of the test's screen.
  QTest::newRow("right of the screen") << "300"
                                       << "15600" << QPoint(0, 0);
  QTest::newRow("far below") << "300000"
                             << "300" << QPoint(0, 0);
  // A damaged store: the corner, as on a first run.
  QTest::newRow("no number") << "abc"
                             << "300" << QPoint(0, 0);
  QTest::newRow("empty") << ""
                         << "300" << QPoint(0, 0);
  QTest::newRow("unit") << "300"
                        << "300tw" << QPoint(0, 0);
  QTest::newRow("huge") << "99999999999999999999"
                        << "300" << QPoint(0, 0);
  // A usual conversion to double would take this as 1000, so the text needs a stricter check than
  // that.
  QTest::newRow("exponent") << "1e3"
                            << "300" << QPoint(0, 0);
  QTest::newRow("full-width") << "３００"
                              << "300" << QPoint(0, 0);
}

void WindowPositionTest::storedTextsMoveTheWindow() {
  QFETCH(QString, top);
  QFETCH(QString, left);
  QFETCH(QPoint, place);
  MemorySettingsStore settings;
  // Written straight into the map, past SavePosition(), so that texts it would not produce can be
  // tried.
  settings.values.insert(QStringLiteral("Tavrino/cysa/Top"), top);
  settings.values.insert(QStringLiteral("Tavrino/cysa/Left"), left);
  QWidget window;
  LoadPosition(window, settings, QStringLiteral("cysa"));
  QCOMPARE(window.pos(), place);
}

void WindowPositionTest::savesTheOuterCornerInTwips() {
  MemorySettingsStore settings;
  // An unreadable old text must not keep the new value from being stored.
  settings.values.insert(QStringLiteral("Tavrino/joho/Top"), QStringLiteral("abc"));
  QWidget window;
  // Negative places are kept with their sign: -10 pixels become -150 twips, and 92 become 1380.
  window.move(-10, 92);
  SavePosition(window, settings, QStringLiteral("joho"));
  QCOMPARE(settings.values.value(QStringLiteral("Tavrino/joho/Top")), QStringLiteral("1380"));
  QCOMPARE(settings.values.value(QStringLiteral("Tavrino/joho/Left")), QStringLiteral("-150"));
}

void WindowPositionTest::mainWindowComesBackWhereItWasClosed() {
  FakeServices fakes;
  fakes.settings.values.insert(QStringLiteral("Tavrino/tavrino/Top"), QStringLiteral("1380"));
  fakes.settings.values.insert(QStringLiteral("Tavrino/tavrino/Left"), QStringLiteral("-990"));
  {
    // The constructor already restores the place, before show(). The block destroys this window
    // before the stored values are read.
    tavrino window(fakes.services);
    QCOMPARE(window.pos(), QPoint(-66, 92));
    window.show();
    window.move(120, 45);
    // Closing is what stores the place: 45 pixels from the top are 675 twips, 120 from the left
    // are 1800.
    window.close();
  }
  QCOMPARE(fakes.settings.values.value(QStringLiteral("Tavrino/tavrino/Top")),
           QStringLiteral("675"));
  QCOMPARE(fakes.settings.values.value(QStringLiteral("Tavrino/tavrino/Left")),
           QStringLiteral("1800"));
  tavrino again(fakes.services);
  QCOMPARE(again.pos(), QPoint(120, 45));
}

void WindowPositionTest::realStoreKeepsItsValuesInAnIniFile() {
  QTemporaryDir scratch;
  // Has to come before the store is used, since setPath() does not affect QSettings objects that
  // already exist. It also keeps the user's own settings out of the test.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());
  QtSettingsStore store;
  // With nothing stored yet, the default passed in comes back.
  QCOMPARE(store.read(QStringLiteral("Tavrino"), QStringLiteral("Clist"), QStringLiteral("Top"),
                      QStringLiteral("0")),
           QStringLiteral("0"));
  QWidget window;
  window.move(30, 60);
  SavePosition(window, store, QStringLiteral("Clist"));
  // Read with a plain QSettings, so the file's place and its key names are checked too, not only
  // that the store understands itself.
  QSettings file(scratch.path() + QStringLiteral("/Tavrino/Tavrino.ini"), QSettings::IniFormat);
  QCOMPARE(file.value(QStringLiteral("Clist/Top")).toString(), QStringLiteral("900"));
  QCOMPARE(file.value(QStringLiteral("Clist/Left")).toString(), QStringLiteral("450"));
  QWidget reopened;
  LoadPosition(reopened, store, QStringLiteral("Clist"));
  QCOMPARE(reopened.pos(), QPoint(30, 60));
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::WindowPositionTest)
#include "window_position_test.moc"
