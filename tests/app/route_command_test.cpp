/*
 * Checks what one run of the route command does: which boxes it draws, in which order, and what it
 * leaves in the speed and result fields. A table feeds road, places and speed through the driver's
 * ask() and compares everything shown afterwards. The order is the speed, the 高井戸 caution, equal
 * places and last the unusable section, and a box does not stop the steps after it. Two further
 * tests type result texts by hand to reveal steps that a plain query would hide.
 */
#include <QtTest>

#include "common/route_table.h"
#include "platform/text.h"
#include "support/window_driver.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// The boxes as "title|style|text", in the order shown.
QStringList shownBoxes(const FakeMessageBoxes& boxes) {
  // One string per box lets a single list compare check title, style, text, number and order
  // together.
  QStringList shown;
  for (const Box& box : boxes.shown)
    shown << box.title + QLatin1Char('|') + QString::number(box.style) + QLatin1Char('|') +
                 box.text;
  return shown;
}

// Written in the form that shownBoxes() builds; a change of the separator there has to be made in
// these constants too.
const QString kNoSpeed = QStringLiteral("エラー|48|平均時速を半角数字で入力してください");
const QString kTooFast = QStringLiteral("注意|48|スピードの出し過ぎに注意しましょう");
// Depends on the start and not on the destination, so it comes even when no destination is picked.
const QString kTakaido =
    QStringLiteral("注意|48|高井戸I.Cから中央自動車道（八王子方面）へは入れません");
const QString kSamePlace = QStringLiteral("警告|16|違う場所を選んでください");
const QString kUnusable = QStringLiteral("インフォメーション|64|この区間は利用できません");

}  // namespace

class RouteCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void runsItsStepsInOrder_data();
  void runsItsStepsInOrder();
  void neverEmptiesTheBoxesItself();
  void runningTwiceShowsTheSameAgain();
  void komakiChuoRowRunsAfterTheUnusableTest();
};

// Times are cut to whole minutes, not rounded: 325.5 km at 120 takes 162.75 minutes, which gives
// 02:42. The results are listed as distance, toll, time, which is not the order of the field
// numbers.
void RouteCommandTest::runsItsStepsInOrder_data() {
  QTest::addColumn<QString>("road");  // "", "chuo" or "tomei"
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("destination");
  QTest::addColumn<QString>("speed");
  QTest::addColumn<QStringList>("boxes");
  QTest::addColumn<QString>("speedAfter");
  QTest::addColumn<QStringList>("result");  // Text2, Text4, Text3

  const QStringList none{QString(), QString(), QString()};
  // Two empty places count as equal, so the box for the same place follows the one for the speed.
  QTest::newRow("nothing chosen") << ""
                                  << ""
                                  << ""
                                  << "" << QStringList{kNoSpeed, kSamePlace} << "80" << none;
  // Only an empty speed is replaced. The box is drawn all the same, and the run goes on with 80.
  QTest::newRow("empty speed becomes 80")
      << "tomei"
      << "東京"
      << "名古屋"
      << "" << QStringList{kNoSpeed} << "80" << QStringList{"325.5", " 6950", "04:04"};
  QTest::newRow("speed 100 draws no caution")
      << "tomei"
      << "東京"
      << "小牧"
      << "100" << QStringList{} << "100" << QStringList{"346.7", " 7350", "03:28"};
  QTest::newRow("speed 120 is cautioned and used")
      << "tomei"
      << "東京"
      << "名古屋"
      << "120" << QStringList{kTooFast} << "120" << QStringList{"325.5", " 6950", "02:42"};
  // The caution starts just above 100, not at 101, and the fraction counts in the time: 325.5 km
  // at 100.5 takes 194.3 minutes, so 03:14.
  QTest::newRow("speed 100.5 is cautioned")
      << "tomei"
      << "東京"
      << "名古屋"
      << "100.5" << QStringList{kTooFast} << "100.5" << QStringList{"325.5", " 6950", "03:14"};
  // The time uses the number that the text starts with, and the text itself stays as typed.
  QTest::newRow("80km: no caution, time at 80")
      << "tomei"
      << "東京"
      << "名古屋"
      << "80km" << QStringList{} << "80km" << QStringList{"325.5", " 6950", "04:04"};
  // Here the two readings of the speed part: the caution ignores a text with a unit, while the
  // time is still worked out with 120.
  QTest::newRow("120km: the strict check refuses it, the rows use 120")
      << "tomei"
      << "東京"
      << "名古屋"
      << "120km" << QStringList{} << "120km" << QStringList{"325.5", " 6950", "02:42"};
  // A speed of zero or less allows no time, so Text3 stays empty; distance and toll do not depend
  // on the speed and are filled in. Unlike an empty speed, the text is not replaced by 80.
  QTest::newRow("speed 0: no time, and why")
      << "tomei"
      << "東京"
      << "名古屋"
      << "0" << QStringList{kNoSpeed} << "0" << QStringList{"325.5", " 6950", ""};
  QTest::newRow("speed -5") << "tomei"
                            << "東京"
                            << "名古屋"
                            << "-5" << QStringList{kNoSpeed} << "-5"
                            << QStringList{"325.5", " 6950", ""};
  QTest::newRow("speed abc") << "chuo"
                             << "八王子"
                             << "松本"
                             << "abc" << QStringList{kNoSpeed} << "abc"
                             << QStringList{"182.1", " 4250", ""};
  QTest::newRow("start equal to destination") << "tomei"
                                              << "東京"
                                              << "東京"
                                              << "80" << QStringList{kSamePlace} << "80" << none;
  QTest::newRow("小牧 to 東京 on the Tomei")
      << "tomei"
      << "小牧"
      << "東京"
      << "80" << QStringList{} << "80" << QStringList{"346.7", " 7350", "04:20"};
  // 21.2 km at 80 takes 15.9 minutes; rounding would give 00:16.
  QTest::newRow("小牧 to 名古屋 on the Tomei")
      << "tomei"
      << "小牧"
      << "名古屋"
      << "80" << QStringList{} << "80" << QStringList{"21.2", " 700", "00:15"};
  QTest::newRow("小牧 to 多治見 on the Chuo")
      << "chuo"
      << "小牧"
      << "多治見"
      << "80" << QStringList{} << "80" << QStringList{"22.1", " 700", "00:16"};
  QTest::newRow("八王子 to 松本") << "chuo"
                                  << "八王子"
                                  << "松本"
                                  << "100" << QStringList{} << "100"
                                  << QStringList{"182.1", " 4250", "01:49"};
  // The blank after 600 belongs to the expected text, since the fields are compared character by
  // character.
  QTest::newRow("高井戸 to 八王子")
      << "chuo"
      << "高井戸"
      << "八王子"
      << "80" << QStringList{kTakaido} << "80" << QStringList{"25.8", " 600 ", "00:19"};
  // The box for the unusable section comes last because it depends on the toll text that the
  // result has just put into Text4.
  QTest::newRow("高井戸 to 園原: caution, result, unusable")
      << "chuo"
      << "高井戸"
      << "園原"
      << "80" << QStringList{kTakaido, kUnusable} << "80"
      << QStringList{"266.3", "   0 /   0", "03:19"};
  QTest::newRow("高井戸 to 高井戸") << "chuo"
                                    << "高井戸"
                                    << "高井戸"
                                    << "80" << QStringList{kTakaido, kSamePlace} << "80" << none;
  QTest::newRow("都留 to 河口湖") << "chuo"
                                  << "都留"
                                  << "河口湖"
                                  << "80" << QStringList{kUnusable} << "80"
                                  << QStringList{"16.3", "   0 /   0", "00:12"};
  // The toll text for this direction lacks the slash and second zero of the way out, so it draws
  // no box. At 60 the minutes equal the kilometres: 266 of them make 04:26.
  QTest::newRow("園原 to 高井戸: no box for the way back")
      << "chuo"
      << "園原"
      << "高井戸"
      << "60" << QStringList{} << "60" << QStringList{"266.3", "   0 ", "04:26"};
  // A place and an empty text differ, so no box for equal places comes, yet no result is found
  // either.
  QTest::newRow("start only") << "chuo"
                              << "高井戸"
                              << ""
                              << "120" << QStringList{kTooFast, kTakaido} << "120" << none;
  // Three boxes in one run show the order of the checks, and that an earlier one does not end the
  // run.
  QTest::newRow("everything at once")
      << "chuo"
      << "高井戸"
      << "高井戸"
      << "" << QStringList{kNoSpeed, kTakaido, kSamePlace} << "80" << none;
}

void RouteCommandTest::runsItsStepsInOrder() {
  QFETCH(QString, road);
  QFETCH(QString, start);
  QFETCH(QString, destination);
  QFETCH(QString, speed);
  QFETCH(QStringList, boxes);
  QFETCH(QString, speedAfter);
  QFETCH(QStringList, result);

  MainWindowDriver main;
  main.ask(road, start, destination, speed);

  QCOMPARE(shownBoxes(main.fakes.boxes), boxes);
  QCOMPARE(main.list("list3")->currentText(), speedAfter);
  QCOMPARE(main.text("Text2"), result[0]);
  QCOMPARE(main.text("Text4"), result[1]);
  QCOMPARE(main.text("Text3"), result[2]);
}

// With equal places no result is written, so whatever stands in the fields afterwards was there
// before the run.
void RouteCommandTest::neverEmptiesTheBoxesItself() {
  MainWindowDriver main;
  main.chooseTomei();
  main.pick("list1", QStringLiteral("東京"));
  main.pick("list2", QStringLiteral("東京"));
  main.typeSpeed(QStringLiteral("80"));
  // Texts the user typed stay; a typed unusable-section text draws its box.
  main.box("Text2")->setText(QStringLiteral("12.3"));
  // Typed after the picks, because picking a place empties the results.
  main.box("Text4")->setText(toQString(riyouFuka));
  main.run();
  QCOMPARE(shownBoxes(main.fakes.boxes), (QStringList{kSamePlace, kUnusable}));
  QCOMPARE(main.text("Text2"), QStringLiteral("12.3"));
}

// The first run leaves its results in place, so the second starts with filled fields and must
// still draw the caution and the unusable box again, four boxes in all.
void RouteCommandTest::runningTwiceShowsTheSameAgain() {
  MainWindowDriver main;
  main.ask(QStringLiteral("chuo"), QStringLiteral("高井戸"), QStringLiteral("園原"),
           QStringLiteral("80"));
  const QStringList first = shownBoxes(main.fakes.boxes);
  main.run();
  QCOMPARE(shownBoxes(main.fakes.boxes), first + first);
  QCOMPARE(main.text("Text3"), QStringLiteral("03:19"));
}

void RouteCommandTest::komakiChuoRowRunsAfterTheUnusableTest() {
  // A typed unusable-section text is still there for the test, because 小牧's Chuo row
  // writes its result only at the very end.
  MainWindowDriver main;
  // The same query without typed text draws no box, as its row in the table shows; a box here can
  // come only from the text typed into Text4.
  main.chooseChuo();
  main.pick("list1", QStringLiteral("小牧"));
  main.pick("list2", QStringLiteral("多治見"));
  main.typeSpeed(QStringLiteral("80"));
  main.box("Text4")->setText(toQString(riyouFuka));
  main.run();
  // Both checks are needed: the box shows that the typed text was still there for the test, and
  // the toll shows that the result replaced it afterwards.
  QCOMPARE(shownBoxes(main.fakes.boxes), QStringList{kUnusable});
  QCOMPARE(main.text("Text4"), QStringLiteral(" 700"));
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::RouteCommandTest)
#include "route_command_test.moc"
