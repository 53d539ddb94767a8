/*
 * Drives the main window and checks the map that SSCommand7 opens: which marks it fills for the
 * chosen trip, that it is modal and built anew each time, and how its place is kept between
 * showings. Each test builds its own MainWindowDriver and sets up the roads, picks or saved values
 * it needs. showMap() presses the button and runs a handler while the map is up; what the handler
 * reads usually leaves it through captured locals and is compared after the map has closed.
 */
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "app/cymap.h"
#include "map_window.h"
#include "support/modal.h"
#include "support/window_driver.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// allWidgets() also lists hidden widgets, so a map that was closed but not deleted still counts.
int mapsAlive() {
  int count = 0;
  for (QWidget* widget : QApplication::allWidgets())
    if (qobject_cast<cymap*>(widget)) ++count;
  return count;
}

// Presses SSCommand7 and runs `act` on the map while it is shown; "戻る" closes it unless
// `act` did.
void showMap(const MainWindowDriver& main, std::function<void(cymap&)> act) {
  bool shown = false;
  // The handler must be set before the click below, because the click returns only once the modal
  // map has closed.
  whenModal<cymap>([&](cymap& map) {
    shown = true;
    act(map);
    // `act` may have closed the map already, through pressBack() or close().
    if (map.isVisible()) pressBack(map);
  });
  main.control<QPushButton>("SSCommand7")->click();
  // Without this check a map that never opened would pass the rows that expect no marks. A failure
  // here returns from this helper only; the calling test goes on.
  QVERIFY(shown);
}

}  // namespace

class ShowMapTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a slot with the _data slot of the same name and runs it once for each row.
  void marksTheStartAndTheDestination_data();
  void marksTheStartAndTheDestination();
  void everyShowingIsAFreshWindow();
  void opensModalOverTheMainWindow();
  void comesBackWhereItWasLeft();
  void damagedPlaceOpensInTheCorner();
};

void ShowMapTest::marksTheStartAndTheDestination_data() {
  QTest::addColumn<QString>("road");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("destination");
  QTest::addColumn<QList<int>>("marks");
  QTest::newRow("no road") << ""
                           << ""
                           << "" << QList<int>{};
  QTest::newRow("road, nothing picked") << "chuo"
                                        << ""
                                        << "" << QList<int>{};
  QTest::newRow("八王子 to 松本") << "chuo"
                                  << "八王子"
                                  << "松本" << QList<int>{4, 23};
  // filledMarks() counts upwards, so the expected marks ascend whatever the direction: 信州中野 is the
  // start, yet its 29 stands after the 27 of 長野.
  QTest::newRow("信州中野 as start") << "chuo"
                                     << "信州中野"
                                     << "長野" << QList<int>{27, 29};
  QTest::newRow("信州中野 as destination") << "chuo"
                                           << "塩尻"
                                           << "信州中野" << QList<int>{21, 29};
  QTest::newRow("東京 to 小牧") << "tomei"
                                << "東京"
                                << "小牧" << QList<int>{42, 43};
  // Both ends have the same mark, so it appears once.
  QTest::newRow("小牧 to 小牧") << "chuo"
                                << "小牧"
                                << "小牧" << QList<int>{42};
  QTest::newRow("名古屋 to 春日井") << "tomei"
                                    << "名古屋"
                                    << "春日井" << QList<int>{69, 70};
  QTest::newRow("start only") << "tomei"
                              << "浜松西"
                              << "" << QList<int>{62};
  QTest::newRow("destination only") << "chuo"
                                    << ""
                                    << "高井戸" << QList<int>{1};
}

void ShowMapTest::marksTheStartAndTheDestination() {
  QFETCH(QString, road);
  QFETCH(QString, start);
  QFETCH(QString, destination);
  QFETCH(QList<int>, marks);
  MainWindowDriver main;
  main.window->show();
  // The empty road of the first row matches neither name, so no road is chosen.
  if (road == QLatin1String("chuo")) main.chooseChuo();
  if (road == QLatin1String("tomei")) main.chooseTomei();
  if (!start.isEmpty()) main.pick("list1", start);
  if (!destination.isEmpty()) main.pick("list2", destination);
  QList<int> shown;
  showMap(main, [&](cymap& map) { shown = filledMarks(map); });
  QCOMPARE(shown, marks);
  // The command writes nothing into the main window and shows no box.
  QCOMPARE(main.list("list1")->currentText(), start);
  QCOMPARE(main.list("list2")->currentText(), destination);
  QVERIFY(main.fakes.boxes.shown.isEmpty());
}

void ShowMapTest::everyShowingIsAFreshWindow() {
  MainWindowDriver main;
  main.window->show();
  main.chooseChuo();
  main.pick("list1", QStringLiteral("八王子"));
  main.pick("list2", QStringLiteral("松本"));
  QList<int> first;
  showMap(main, [&](cymap& map) {
    // 八王子 pressed and released; 東京 lit and held while the map closes.
    clickAt(map, middleOf(map, QStringLiteral("Command5")));
    pressAt(map, middleOf(map, QStringLiteral("Command44")), Qt::RightButton);
    first = filledMarks(map);
    pressBack(map);
    // The map object still exists inside the handler, so the late release has a window to go to.
    releaseAt(map, middleOf(map, QStringLiteral("Command44")), Qt::RightButton);
  });
  // The trip filled 4 and 23; the click on Command5 cleared 4 and the press on Command44 filled
  // 43.
  QCOMPARE(first, (QList<int>{23, 43}));
  QCOMPARE(mapsAlive(), 0);

  QList<int> again;
  showMap(main, [&](cymap& map) { again = filledMarks(map); });
  // The marks follow the lists again: 4 is back and 43 is gone.
  QCOMPARE(again, (QList<int>{4, 23}));

  main.pick("list1", QStringLiteral("伊那"));
  main.pick("list2", QStringLiteral("河口湖"));
  QList<int> other;
  showMap(main, [&](cymap& map) { other = filledMarks(map); });
  QCOMPARE(other, (QList<int>{9, 31}));
  QCOMPARE(mapsAlive(), 0);
}

void ShowMapTest::opensModalOverTheMainWindow() {
  MainWindowDriver main;
  main.window->show();
  showMap(main, [&](cymap& map) {
    // These hold only while the map is up, so they are checked in the handler. A failing one
    // leaves the handler, and showMap() then still closes the map.
    QCOMPARE(QApplication::activeModalWidget(), &map);
    QCOMPARE(map.parentWidget(), main.window.get());
    QVERIFY(map.windowModality() != Qt::NonModal);
    QCOMPARE(map.focusWidget(), mapControl(map, QStringLiteral("Command1")));
  });
}

void ShowMapTest::comesBackWhereItWasLeft() {
  MainWindowDriver main;
  auto& values = main.fakes.settings.values;
  // Only the main window has a saved place here. The map must not borrow it, so it opens at (0,
  // 0), and these two values must stay as they are.
  values.insert(QStringLiteral("Tavrino/tavrino/Top"), QStringLiteral("1380"));
  values.insert(QStringLiteral("Tavrino/tavrino/Left"), QStringLiteral("990"));
  main.window->show();
  QPoint first;
  showMap(main, [&](cymap& map) {
    first = map.pos();
    map.move(120, 45);
  });
  QCOMPARE(first, QPoint(0, 0));
  // A pixel is stored as 15 units: Top is 45 * 15 = 675 and Left is 120 * 15 = 1800.
  QCOMPARE(values.value(QStringLiteral("Tavrino/map/Top")), QStringLiteral("675"));
  QCOMPARE(values.value(QStringLiteral("Tavrino/map/Left")), QStringLiteral("1800"));
  // One write for Top and one for Left; storing anything more would raise the count.
  QCOMPARE(main.fakes.settings.writes, 2);
  QCOMPARE(values.value(QStringLiteral("Tavrino/tavrino/Top")), QStringLiteral("1380"));
  QCOMPARE(values.value(QStringLiteral("Tavrino/tavrino/Left")), QStringLiteral("990"));

  QPoint second;
  QSize size;
  showMap(main, [&](cymap& map) {
    second = map.pos();
    // Read before the resize below, so this is the size the map opens with.
    size = map.size();
    map.move(200, 90);
    map.resize(400, 300);
    QVERIFY(map.close());  // the window manager's close: the same unload
  });
  QCOMPARE(second, QPoint(120, 45));
  // Closing without the button stores the place too: 90 * 15 = 1350 and 200 * 15 = 3000.
  QCOMPARE(values.value(QStringLiteral("Tavrino/map/Top")), QStringLiteral("1350"));
  QCOMPARE(values.value(QStringLiteral("Tavrino/map/Left")), QStringLiteral("3000"));

  // The size is never kept.
  QSize third;
  showMap(main, [&](cymap& map) { third = map.size(); });
  QCOMPARE(third, size);
}

void ShowMapTest::damagedPlaceOpensInTheCorner() {
  MainWindowDriver main;
  main.fakes.settings.values.insert(QStringLiteral("Tavrino/map/Top"), QStringLiteral("abc"));
  // Left alone is readable and would mean 900 / 15 = 60 pixels, but one bad value sends both
  // coordinates to 0.
  main.fakes.settings.values.insert(QStringLiteral("Tavrino/map/Left"), QStringLiteral("900"));
  main.window->show();
  QPoint place;
  showMap(main, [&](cymap& map) { place = map.pos(); });
  QCOMPARE(place, QPoint(0, 0));
}

}  // namespace tavrino::test

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below, after
// the class.
TAVRINO_UI_TEST_MAIN(tavrino::test::ShowMapTest)
#include "show_map_test.moc"
