/*
 * Drives the main window the way a user does, through MainWindowDriver, and checks what its boxes,
 * lists, menus and focus show afterwards. The driver picks a road, asks a query or triggers a
 * command. Message boxes, the printer and the settings are fakes that record each use, so a test
 * reads its outcome from counters and lists. Each test builds a driver of its own, so no query or
 * recorded box carries over to the next.
 */
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

#include "common/ic_list.h"
#include "platform/geometry.h"
#include "platform/text.h"
#include "support/window_driver.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

QStringList items(const QComboBox* list) {
  QStringList all;
  for (int i = 0; i < list->count(); ++i) all << list->itemText(i);
  return all;
}

// N is deduced, so the lists of both roads pass through here although their lengths differ.
template <std::size_t N>
QStringList names(const std::array<std::string_view, N>& list) {
  QStringList all;
  for (std::string_view name : list) all << toQString(name);
  return all;
}

// Puts a placeholder in the three result boxes, so that finding them empty later shows the action
// emptied them and not that they were never filled.
void fillResults(const MainWindowDriver& main) {
  for (const char* name : {"Text2", "Text3", "Text4"}) main.box(name)->setText(QStringLiteral("x"));
}

bool resultsEmpty(const MainWindowDriver& main) {
  return main.text("Text2").isEmpty() && main.text("Text3").isEmpty() &&
         main.text("Text4").isEmpty();
}

}  // namespace

// QtTest calls a slot ending in _data first and then runs the slot of the same name once per row.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandAtTheirPlaces_data();
  void controlsStandAtTheirPlaces();
  void opensWithEverythingEmpty();
  void choosingARoadFillsTheLists();
  void switchingRoadsDiscardsTheQuery();
  void picksAndClearEmptyTheResultsAndMoveTheFocus();
  void changingTheSpeedEmptiesNothing();
  void menuBarInItsOrder();
  void menuBarsFaceLeavesTheWindowsSize();
  void mapMenuDoesNothing();
  void clockShowsTheTime();
  void usageMessage();
  void printCopiesTheTextsAsTheyStand();
  void printFailureIsReported();
  void endSavesNothingButTheCloseBoxDoes();
};

void MainWindowTest::controlsStandAtTheirPlaces_data() {
  QTest::addColumn<QRect>("twips");  // left, top, width, height
  // The row's name is also the control's object name, which the test reads back with
  // currentDataTag(). The QRect only carries four numbers in twips; it is no pixel rectangle yet.
  const auto row = [](const char* name, int left, int top, int width, int height) {
    QTest::newRow(name) << QRect(left, top, width, height);
  };
  row("SSCommand3", 120, 120, 375, 375);
  row("SSCommand4", 600, 120, 375, 375);
  row("SSCommand5", 960, 120, 375, 375);
  row("SSCommand6", 1440, 120, 375, 375);
  row("SSCommand7", 1920, 120, 372, 372);
  row("SSCommand8", 2400, 120, 372, 372);
  row("Frame1", 3240, 0, 3375, 615);
  row("syuppatu", 1200, 840, 855, 255);
  row("list1", 600, 1200, 2415, 345);
  row("Picture1", 3480, 1080, 936, 456);
  row("toucyaku", 5640, 840, 855, 255);
  row("list2", 4920, 1200, 2295, 345);
  row("jisoku", 1920, 2040, 1335, 255);
  row("list3", 3360, 1920, 1215, 345);
  row("kiro1", 4920, 2040, 495, 375);
  row("kyori", 1200, 2760, 615, 255);
  row("Text2", 2160, 2640, 735, 330);
  row("kiro2", 3000, 2760, 495, 375);
  row("syasyu", 4800, 3000, 1335, 255);
  row("jikan", 1200, 3480, 615, 255);
  row("Text3", 2160, 3360, 735, 330);
  row("ryoukin", 3720, 3480, 615, 255);
  row("Text4", 4440, 3360, 1455, 330);
  row("yen", 6120, 3480, 255, 255);
  row("SSCommand1", 1920, 4200, 1215, 375);
  row("SSCommand2", 4680, 4200, 1215, 375);
}

void MainWindowTest::controlsStandAtTheirPlaces() {
  QFETCH(QRect, twips);
  MainWindowDriver main;
  const QWidget* control = main.control<QWidget>(QTest::currentDataTag());
  // geometry() counts from the control's parent, so the twips do too. For the check against the
  // window the corner is therefore mapped through the parents first.
  QCOMPARE(control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  // Nothing sticks out of the window.
  const QRect inWindow(control->mapTo(main.window.get(), QPoint(0, 0)), control->size());
  QVERIFY(main.window->rect().contains(inWindow));
}

void MainWindowTest::opensWithEverythingEmpty() {
  MainWindowDriver main;
  // No road is preset, which is why the three lists below have no entries yet.
  QVERIFY(!main.control<QRadioButton>("SSOption1")->isChecked());
  QVERIFY(!main.control<QRadioButton>("SSOption2")->isChecked());
  for (const char* name : {"list1", "list2", "list3"}) QCOMPARE(main.list(name)->count(), 0);
  QVERIFY(resultsEmpty(main));
  QCOMPARE(main.window->windowTitle(), QStringLiteral("Tavrino"));
  // A speed may be typed freely, while an interchange can only be picked from its list.
  QVERIFY(main.list("list3")->isEditable());
  QVERIFY(!main.list("list1")->isEditable());
  QVERIFY(!main.window->windowIcon().isNull());
}

void MainWindowTest::choosingARoadFillsTheLists() {
  MainWindowDriver main;
  main.chooseChuo();
  QCOMPARE(items(main.list("list1")), names(cyIcList));
  QCOMPARE(items(main.list("list2")), names(cyIcList));
  // The order matters, not just the content: 80 comes first, and index 1 is 90.
  QCOMPARE(items(main.list("list3")), (QStringList{"80", "90", "100", "70", "60"}));
  // A QComboBox selects its first entry when an empty list is filled, so the window has to undo
  // that selection for each list to open blank.
  for (const char* name : {"list1", "list2", "list3"})
    QVERIFY2(main.list(name)->currentText().isEmpty(), name);
  main.chooseTomei();
  // The second road replaces the first: entries appended to the 42 of Chuo would make 71 instead
  // of 29.
  QCOMPARE(items(main.list("list1")), names(tmIcList));
  QCOMPARE(items(main.list("list2")).last(), QStringLiteral("小牧"));
}

void MainWindowTest::switchingRoadsDiscardsTheQuery() {
  MainWindowDriver main;
  main.ask(QStringLiteral("chuo"), QStringLiteral("八王子"), QStringLiteral("松本"),
           QStringLiteral("95"));
  // Makes sure the query gave results; without them the emptiness checked after the switch would
  // prove nothing.
  QVERIFY(!resultsEmpty(main));
  main.chooseTomei();
  QVERIFY(resultsEmpty(main));
  for (const char* name : {"list1", "list2", "list3"})
    QVERIFY2(main.list(name)->currentText().isEmpty(), name);
  QCOMPARE(main.list("list1")->findText(QStringLiteral("八王子")), -1);
}

void MainWindowTest::picksAndClearEmptyTheResultsAndMoveTheFocus() {
  MainWindowDriver main;
  main.window->show();
  QApplication::setActiveWindow(main.window.get());
  // Only an active window has a focus widget, so the focus checks below would fail without this
  // wait.
  QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
  main.chooseTomei();

  // Filled again before each of the three actions, so each has to empty the results by itself.
  fillResults(main);
  main.pick("list1", QStringLiteral("東京"));
  QVERIFY(resultsEmpty(main));
  // Retried while events are processed, since the focus may move only after the pick has returned.
  QTRY_COMPARE(QApplication::focusWidget(), main.list("list2"));

  fillResults(main);
  main.pick("list2", QStringLiteral("横浜"));
  QVERIFY(resultsEmpty(main));
  // list3 is editable and holds a line edit, so the focus counts as arrived on either the list or
  // a widget inside it.
  QTRY_VERIFY(main.list("list3")->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == main.list("list3"));

  fillResults(main);
  main.control<QPushButton>("SSCommand2")->click();
  QVERIFY(resultsEmpty(main));
  QTRY_COMPARE(QApplication::focusWidget(), main.list("list1"));
  // The picks stay.
  QCOMPARE(main.list("list1")->currentText(), QStringLiteral("東京"));
  QCOMPARE(main.list("list2")->currentText(), QStringLiteral("横浜"));
}

void MainWindowTest::changingTheSpeedEmptiesNothing() {
  MainWindowDriver main;
  main.ask(QStringLiteral("tomei"), QStringLiteral("東京"), QStringLiteral("横浜"),
           QStringLiteral("80"));
  const QString time = main.text("Text3");
  // Picks 90, then 60 is typed. For 19.7 km the time is about 15 minutes at 80 and 20 at 60, so a
  // recalculation would show in Text3.
  main.list("list3")->setCurrentIndex(1);
  main.typeSpeed(QStringLiteral("60"));
  QCOMPARE(main.text("Text3"), time);
  QCOMPARE(main.text("Text2"), QStringLiteral("19.7"));
}

void MainWindowTest::menuBarInItsOrder() {
  MainWindowDriver main;
  QStringList titles, objects;
  for (QAction* action : main.window->menuBar()->actions()) {
    titles << action->text();
    // An entry that opens a menu is known by the menu's object name, a plain command by the
    // action's own.
    objects << (action->menu() ? action->menu()->objectName() : action->objectName());
  }
  QCOMPARE(titles, (QStringList{"ファイル(&F)", "マップ(&M)", "S.A P.A 一覧(&J)", "使い方(&E)",
                                "バージョン情報(&A)"}));
  QCOMPARE(objects, (QStringList{"mnuFile", "map", "Sapa", "manu", "ver"}));
  QStringList file;
  for (QAction* action : main.control<QMenu>("mnuFile")->actions()) file << action->text();
  QCOMPARE(file, (QStringList{"持ち物リスト", "印刷", "終了"}));
  QStringList sapa;
  for (QAction* action : main.control<QMenu>("Sapa")->actions()) sapa << action->text();
  QCOMPARE(sapa, (QStringList{"サービスエリア", "パーキングエリア", "交通情報センター一覧"}));
}

// The window's outer size is its own: a face that makes the menu bar lower leaves the
// window as large, its body taking the difference.
void MainWindowTest::menuBarsFaceLeavesTheWindowsSize() {
  // The application's font is shared by the whole program, so it is put back before the second
  // window is built, which also keeps it from later tests.
  const QFont programs = QApplication::font();
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  MainWindowDriver other;
  other.window->show();
  QApplication::setFont(programs);
  MainWindowDriver main;
  main.window->show();
  // The two faces must really give different heights, or equal window sizes would say nothing.
  QVERIFY(main.window->menuBar()->height() != other.window->menuBar()->height());
  QCOMPARE(main.window->size(), other.window->size());
}

void MainWindowTest::mapMenuDoesNothing() {
  MainWindowDriver main;
  main.action("map")->trigger();
  QVERIFY(main.fakes.boxes.shown.isEmpty());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MainWindowTest::clockShowsTheTime() {
  MainWindowDriver main;
  auto* tokei = main.control<QLabel>("tokei");
  QVERIFY(tokei->text().isEmpty());
  // The label starts empty and needs the event loop to run before it is filled. After that only
  // the form is checked: 09:05 passes, 9:05 and 24:00 do not.
  QTRY_VERIFY_WITH_TIMEOUT(!tokei->text().isEmpty(), 3000);
  QVERIFY(QRegularExpression(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"))
              .match(tokei->text())
              .hasMatch());
}

void MainWindowTest::usageMessage() {
  MainWindowDriver main;
  main.action("manu")->trigger();
  QCOMPARE(main.fakes.boxes.shown.size(), 1);
  const Box& box = main.fakes.boxes.shown.front();
  QCOMPARE(box.title, QStringLiteral("使い方"));
  QCOMPARE(box.style, 0);
  // Lines are parted by a bare carriage return; the check for no line feed rules out CR LF pairs.
  const QStringList lines = box.text.split(QLatin1Char('\r'));
  QCOMPARE(lines.size(), 5);
  QVERIFY(!box.text.contains(QLatin1Char('\n')));
  QCOMPARE(lines[0], QStringLiteral("１ メニューバーより高速道路を選んでください"));
  QCOMPARE(lines[1], QStringLiteral("２ 上方の2つのコンボボックスより出発点､到着点を"
                                    "ドロップダウンメニューで選択して下さい｡ "));
  QCOMPARE(lines[2], QStringLiteral("３ 平均時速を半角数字で入力するか 速度を選択して 実行 "
                                    "をクリックしてください。"));
  QCOMPARE(lines[3],
           QStringLiteral("４ ＩＣ選択中に、マップを開くと各インターが赤でマークされます"));
  QCOMPARE(lines[4], QStringLiteral("５ ＳＡ、ＰＡ情報は１で選択した高速道路の情報が表示されます"
                                    "（選択しないと表示されません）"));
}

void MainWindowTest::printCopiesTheTextsAsTheyStand() {
  MainWindowDriver main;
  main.ask(QStringLiteral("chuo"), QStringLiteral("都留"), QStringLiteral("河口湖"),
           QStringLiteral("80"));
  // Drops any box the query raised, so the checks below speak of printing alone.
  main.fakes.boxes.shown.clear();

  for (const char* command : {"menu", "button"}) {
    if (QLatin1String(command) == QLatin1String("menu"))
      main.action("mnuPrint")->trigger();
    else
      main.control<QPushButton>("SSCommand6")->click();
    QVERIFY(main.fakes.boxes.shown.isEmpty());
    QWidget* sheet = main.fakes.printer.last;
    QVERIFY(sheet);
    QCOMPARE(sheet->objectName(), QStringLiteral("Form8"));
    QVERIFY(!sheet->isVisible());
    const auto value = [sheet](const char* name) {
      return sheet->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    // The sheet must repeat the window's texts: 16.3 km at 80 takes 12.2 minutes, shown as 00:12,
    // and the toll keeps its leading blanks.
    QCOMPARE(value("Label3"), QStringLiteral("都留"));
    QCOMPARE(value("Label4"), QStringLiteral("河口湖"));
    QCOMPARE(value("Label6"), QStringLiteral("80"));
    QCOMPARE(value("Label9"), QStringLiteral("16.3"));
    QCOMPARE(value("Label12"), QStringLiteral("00:12"));
    QCOMPARE(value("Label15"), QStringLiteral("   0 /   0"));
  }
  // The second pass would still find the first sheet in last, so this count is what proves the
  // button printed too.
  QCOMPARE(main.fakes.printer.printed, 2);
}

void MainWindowTest::printFailureIsReported() {
  MainWindowDriver main;
  main.fakes.printer.succeed = false;
  main.action("mnuPrint")->trigger();
  // Comparing the whole list also fixes the style, the empty title, the owner and that there is
  // exactly one box.
  QCOMPARE(main.fakes.boxes.shown, (QList<Box>{{QStringLiteral("フォームの印刷ができません。"), 0,
                                                QString(), main.window.get()}}));
  // The window goes on as before.
  main.chooseTomei();
  QCOMPARE(main.list("list1")->count(), 29);
}

void MainWindowTest::endSavesNothingButTheCloseBoxDoes() {
  MainWindowDriver main;
  main.window->show();
  QSignalSpy ended(main.window.get(), &tavrino::programEnd);
  main.action("mnuEnd")->trigger();
  QCOMPARE(ended.size(), 1);
  QCOMPARE(main.fakes.settings.writes, 0);
  QVERIFY(main.window->close());
  // The count runs from the start of the test. Two writes match the Top and Left keys of a saved
  // position.
  QCOMPARE(main.fakes.settings.writes, 2);
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::MainWindowTest)
#include "main_window_test.moc"
