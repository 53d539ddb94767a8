/*
 * Drives the checklist window through its named controls and compares the text on screen, the
 * boxes shown and the bytes of the list file. A test builds a Checklist over lists encoded by
 * record(), opens it, acts through click(), type(), choose() or add(), and reads the result back
 * with stored() or file(). Leaving a box is what saves an edit, so the order of the steps matters:
 * an edit still in its box is not yet in the file. Changes by another program are made in the
 * memory files or, through ChangedOnDisk, in a real folder.
 */
#include "app/clist.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "checklist/list_count.h"
#include "checklist/list_file.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/posix_list_files.h"
#include "platform/text.h"
#include "support/fakes.h"
#include "support/modal.h"
#include "support/outside_change.h"
#include "support/window_driver.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

using Op = MemoryListFiles::Op;
const std::string kDat = kListFileName;

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Encodes one list as it lies in the file. The given items fill the places from the first on, at
// most 30 of them, and the places left over are shown as blanks once the list is read. The string
// is built from pointer and size, so a zero byte inside the record would not cut it short.
std::string record(const QString& name, std::initializer_list<QString> items = {}) {
  ListRecord list;
  list.name = toStdString(name);
  int k = 0;
  for (const QString& item : items) list.items[k++] = toStdString(item);
  const RecordBytes bytes = encodeRecord(list);
  return std::string(bytes.data(), bytes.size());
}

// Box 7 is the one named with a capital T. findChild compares names by case, so a lookup by number
// has to go through here.
QString boxName(int k) { return k == 7 ? QStringLiteral("Txt7") : QStringLiteral("txt%1").arg(k); }

// The checklist window over the test doubles, driven the way a user drives it: a click
// moves the focus before it acts, so leaving a box saves first.
class Checklist {
 public:
  // Hands on a reference to a member that is not constructed yet. That is allowed because the
  // other constructor only binds it, and fakes, declared before services, is complete by the time
  // services is built. put() runs after that. With present false there is no file at all, which
  // the window meets differently from an empty one.
  explicit Checklist(const std::string& file = {}, bool present = true)
      : Checklist(fakes.listFiles) {
    if (present) fakes.listFiles.put(kDat, file);
  }
  // Over other list files: the real ones on disk.
  explicit Checklist(ListFiles& files)
      : services{fakes.boxes, fakes.settings, fakes.printer, fakes.inputs, files} {}

  // Opened over opener, as the main window opens it, or by itself.
  void open(QWidget* opener = nullptr) {
    // On a second open() the new window is built before the old one is destroyed, so a test that
    // reopens first clicks Command2, which makes the old window let go of the file and its lock.
    window = std::make_unique<CList>(services, opener);
    window->show();
    // Focus moves take effect only in an active window. Without this wait focusWidget() could
    // still be null and leaving a box would save nothing.
    if (!QTest::qWaitForWindowActive(window.get())) qFatal("the checklist is not active");
  }

  // Finds a control by its object name; usable only after open(), since window is null before. A
  // missing name ends the whole run: QVERIFY cannot be used in a function that returns a value,
  // and a null pointer handed on would crash far from the cause.
  template <typename T>
  T* control(const QString& name) const {
    T* found = window->findChild<T*>(name);
    if (!found) qFatal("no control %s", qUtf8Printable(name));
    return found;
  }
  QComboBox* names() const { return control<QComboBox>(QStringLiteral("cboName")); }
  QLineEdit* box(int k) const { return control<QLineEdit>(boxName(k)); }
  QCheckBox* tick(int k) const { return control<QCheckBox>(QStringLiteral("Check%1").arg(k)); }
  QPushButton* button(const char* name) const {
    return control<QPushButton>(QString::fromLatin1(name));
  }

  // Sends a real press and release, so the focus moves by the widget's focus policy before the
  // button acts. QPushButton::click() would leave the focus where it is and skip the save that
  // leaving a box brings.
  void click(QWidget* widget) const { QTest::mouseClick(widget, Qt::LeftButton); }
  void click(const char* buttonName) const { click(button(buttonName)); }
  // A pick in the drop-down list: the list takes the focus, then the entry changes.
  void choose(int position) const {
    // Taking the focus first makes the box being left save into the list still shown. The index
    // changes after that. Choosing the position already selected changes nothing, as the combo box
    // signals only a different index.
    names()->setFocus(Qt::MouseFocusReason);
    names()->setCurrentIndex(position);
  }
  // Into box k, at the start of its text (or at its end), and type, as an input method
  // hands Japanese text over.
  void type(int k, const QString& text, bool atEnd = false) const {
    // The click saves whatever box had the focus before. The key press then sets the caret, since
    // where a click in the middle of the box puts it depends on the text. The text arrives as one
    // commit event and stays in the box until the box is left.
    click(box(k));
    QTest::keyClick(box(k), atEnd ? Qt::Key_End : Qt::Key_Home);
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(box(k), &typed);
  }
  // The answer has to be queued before the click, because the title is asked for while the click
  // is being handled. Assigning the list also drops answers left from an earlier step.
  void add(const QString& title) {
    fakes.inputs.answers = {title};
    click("btnAdd");
  }

  QStringList entries() const {
    QStringList all;
    for (int i = 0; i < names()->count(); ++i) all << names()->itemText(i);
    return all;
  }
  // A missing file reads as "(none)", so it can never pass for an empty one in a comparison. This
  // reads the memory files even when the window was opened over other list files; tests on disk
  // use ChangedOnDisk::file() for that reason.
  std::string file() const { return fakes.listFiles.contents(kDat).value_or("(none)"); }
  // Decodes the record at a position counted from 0: position 2 starts at byte 2 * 732 = 1464. The
  // view points into a temporary string, which lives until the return expression is done and no
  // longer. A start beyond the end of the file throws.
  ListRecord stored(int position) const {
    return decodeRecord(std::string_view(file()).substr(position * kRecordSize, kRecordSize));
  }
  QWidget* focus() const { return QApplication::focusWidget(); }

  // The order of these members matters. services refers into fakes, and the window is built over
  // services, so the window has to be destroyed first, which being declared last ensures.
  FakeServices fakes;
  Services services;
  std::unique_ptr<CList> window;
};

// Three lists with one item each, at positions 0, 1 and 2; the tests below rely on this order.
// Built during static initialisation, before there is a QApplication, so record() can use nothing
// that needs one.
const std::string kThreeLists = record(QStringLiteral("北岳"), {QStringLiteral("テント")}) +
                                record(QStringLiteral("夏山"), {QStringLiteral("寝袋")}) +
                                record(QStringLiteral("海"), {QStringLiteral("水着")});

// The text a box shows for a stored item, with its padding: an item is kept 24 wide.
QString item(const QString& text) { return toQString(fitToWidth(toStdString(text), 24)); }
// The opposite of item(): drops the padding, so a name or an item from the file can be compared
// with what was typed. Blanks at the start go too.
QString stored(const std::string& text) { return toQString(text).trimmed(); }

QString lines(const QStringList& each) { return each.join(QLatin1Char('\r')); }

// Lists "夏山1" ... "夏山<count>", the last cut after bytes of it where given.
std::string numberedLists(int count, std::size_t lastBytes = kRecordSize) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) bytes += record(QStringLiteral("夏山%1").arg(n));
  // Takes the last record away and gives back lastBytes of it. With the default the length stays
  // as it is; with 8 lists and 366 it is 7 * 732 + 366 = 5490 bytes, seven whole records and half
  // of one. Cutting needs a count of at least 1.
  bytes.resize(bytes.size() - kRecordSize + lastBytes);
  return bytes;
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a test with a _data slot once for each
// row that slot adds. Every test builds its own window and files, so none depends on what an
// earlier one left. As the class is defined in a source file, its moc output has to be included
// after it, at the end.
class ChecklistTest : public QObject {
  Q_OBJECT

 private slots:
  void looksAsDesigned();
  void controlsStandAtTheirPlaces_data();
  void controlsStandAtTheirPlaces();
  void tabOrder();
  void firstUseCreatesAnEmptyFileAndStoresNothing();
  void opensWithTheStoredNamesAndNoListShown();
  void choosingAListShowsItAndClearsTheTicks();
  void addingAListShowsIt();
  void addingWithoutATitleChangesNothing_data();
  void addingWithoutATitleChangesNothing();
  void aLongTitleIsListedInFullUntilReread();
  void anEditIsStoredWhenTheBoxIsLeft_data();
  void anEditIsStoredWhenTheBoxIsLeft();
  void typingRightAfterAnAddIsStored();
  void anEditIsStoredBeforeAnotherListIsShown();
  void anEditIsStoredBeforeTheWindowCloses();
  void removalAsksAndKeepsTheOthersInOrder_data();
  void removalAsksAndKeepsTheOthersInOrder();
  void removalCancelledOrWithNoListChangesNothing();
  void afterARemovalTypingStoresNothing();
  void ticksSurvivePrintAndRemoval();
  void printOutcomes_data();
  void printOutcomes();
  void onlyBackCloses();
  void aFailedSaveKeepsTheEditAndSpendsTheClick();
  void aFailedAddChangesNothing();
  void aFailedRemovalKeepsEveryList();
  void aFileThatCannotBeOpenedKeepsTheWindowShut_data();
  void aFileThatCannotBeOpenedKeepsTheWindowShut();
  void aLeftScratchCopyIsTakenBackAsItIs_data();
  void aLeftScratchCopyIsTakenBackAsItIs();
  void anOutsideChangeIsNeverWrittenOver_data();
  void anOutsideChangeIsNeverWrittenOver();
  void aChangedFileIsToldOnceAndBackClosesAtOnce_data();
  void aChangedFileIsToldOnceAndBackClosesAtOnce();
  void aListChosenAfterAChangeIsTheWindowsOwnOrNone_data();
  void aListChosenAfterAChangeIsTheWindowsOwnOrNone();
  void aSaveThatMetAChangeIsNotCalledSaved_data();
  void aSaveThatMetAChangeIsNotCalledSaved();
  void aSaveWhoseFileCannotBeCheckedIsTheLast_data();
  void aSaveWhoseFileCannotBeCheckedIsTheLast();
  void aFailedSaveThenOneThatWorks_data();
  void aFailedSaveThenOneThatWorks();
  void addingBeyondTheLimitIsRefused();
  void aFileBeyondTheLimitListsTheFirst();
  void opensFromTheMainWindowWhateverTheRoad_data();
  void opensFromTheMainWindowWhateverTheRoad();
};

void ChecklistTest::looksAsDesigned() {
  Checklist list;
  list.open();
  CList& w = *list.window;
  QCOMPARE(w.windowTitle(), QStringLiteral("Tavrino Check List"));
  // The window offers no system menu, close button or size buttons, and its minimum size equals
  // its maximum, so a user cannot resize it or close it from the title bar.
  QVERIFY(!(w.windowFlags() & Qt::WindowSystemMenuHint));
  QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
  QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
  QCOMPARE(w.minimumSize(), w.maximumSize());
  QCOMPARE(w.size(), clientSize(9192, 5736));
  QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 255, 255));
  QCOMPARE(list.names()->palette().color(QPalette::Button), QColor(192, 192, 192));
  QCOMPARE(list.box(1)->palette().color(QPalette::Base), QColor(192, 192, 192));
  QCOMPARE(list.tick(1)->palette().color(QPalette::Window), QColor(255, 255, 255));
  QVERIFY(list.tick(1)->text().isEmpty());
  QVERIFY(!list.names()->isEditable());
  const QFont designed = msPGothic(11.4);
  for (const char* name : {"Label1", "btnAdd", "btnRemove", "Command1", "Command2"}) {
    const QFont font = list.control<QWidget>(QString::fromLatin1(name))->font();
    QCOMPARE(font.family(), designed.family());
    QCOMPARE(font.pointSizeF(), 11.4);
  }
  QCOMPARE(list.control<QLabel>(QStringLiteral("Label1"))->text(),
           QStringLiteral("持ち物リスト名"));
  const QStringList captions = {QStringLiteral("追加"), QStringLiteral("削除"),
                                QStringLiteral("印刷"), QStringLiteral("戻る")};
  int i = 0;
  for (const char* name : {"btnAdd", "btnRemove", "Command1", "Command2"}) {
    QCOMPARE(list.button(name)->text(), captions[i++]);
    // A push button inside a QDialog has autoDefault on unless it is turned off, and Enter typed
    // in a box would then press one. Both properties have to be off for Enter to do nothing.
    QVERIFY(!list.button(name)->isDefault());
    QVERIFY(!list.button(name)->autoDefault());
  }
}

void ChecklistTest::controlsStandAtTheirPlaces_data() {
  // The QRect only carries four numbers in twips; the test turns them into pixels with
  // twipsRect(), as geometry() is in pixels.
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  const auto row = [](const QString& name, int left, int top, int width, int height) {
    QTest::newRow(qPrintable(name)) << name << QRect(left, top, width, height);
  };
  row(QStringLiteral("Label1"), 360, 120, 1455, 255);
  row(QStringLiteral("cboName"), 1920, 120, 2172, 276);
  for (int k = 1; k <= 30; ++k) {
    // The boxes run down three columns of ten, the check box of the same number to the left of
    // each. Box 17 gives c = 1 and r = 6, so it stands at 600 + 2520 = 3120 and 720 + 480 * 6 =
    // 3600, and Check17 at 2760 and 3600.
    const int c = (k - 1) / 10;
    const int r = (k - 1) % 10;
    row(boxName(k), 600 + 2520 * c, 720 + 480 * r, 1935, 300);
    row(QStringLiteral("Check%1").arg(k), 240 + 2520 * c, 720 + 480 * r, 255, 270);
  }
  row(QStringLiteral("btnAdd"), 8040, 2760, 732, 372);
  row(QStringLiteral("btnRemove"), 8040, 3360, 732, 372);
  row(QStringLiteral("Command1"), 8040, 3960, 732, 372);
  row(QStringLiteral("Command2"), 7920, 4920, 975, 375);
}

void ChecklistTest::controlsStandAtTheirPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  Checklist list;
  list.open();
  QWidget* control = list.control<QWidget>(name);
  QCOMPARE(control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  // A control at its right place could still be cut off by a window that is too small, so it has
  // to lie wholly inside the window as well.
  QVERIFY(list.window->rect().contains(control->geometry()));
}

void ChecklistTest::tabOrder() {
  Checklist list;
  list.open();
  // Tab goes from the names through all boxes, then to Command2 before the other buttons, and to
  // the check boxes last: 1 + 30 + 4 + 30 = 65 stops.
  QStringList expected = {QStringLiteral("cboName")};
  for (int k = 1; k <= 30; ++k) expected << boxName(k);
  expected << QStringLiteral("Command2") << QStringLiteral("btnAdd") << QStringLiteral("btnRemove")
           << QStringLiteral("Command1");
  for (int k = 1; k <= 30; ++k) expected << QStringLiteral("Check%1").arg(k);
  QCOMPARE(list.focus(), list.names());
  QStringList order;
  QWidget* w = list.names();
  // The focus chain is a ring that also runs through widgets Tab never stops at, such as labels,
  // so those are left out by their focus policy. The loop tests at its end because it starts and
  // stops at the same widget.
  do {
    if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    w = w->nextInFocusChain();
  } while (w != list.names());
  // Widgets without an object name, such as the inner parts Qt builds for its own controls, are no
  // stops of this window's design.
  order.removeAll(QString());
  QCOMPARE(order, expected);
}

void ChecklistTest::firstUseCreatesAnEmptyFileAndStoresNothing() {
  Checklist list({}, false);
  list.open();
  // An empty string here proves that opening created the file; were there none, file() would give
  // "(none)".
  QCOMPARE(list.file(), std::string());
  QCOMPARE(list.names()->count(), 0);
  // With no list shown there is nowhere to store the text, so leaving the box writes nothing and
  // reports nothing. Removing does not even ask its question, yet printing still works.
  list.type(1, QStringLiteral("テント"));
  list.click(list.box(2));
  QCOMPARE(list.file(), std::string());
  list.click("btnRemove");
  QVERIFY(list.fakes.boxes.shown.isEmpty());
  list.click("Command1");
  QCOMPARE(list.fakes.printer.printed, 1);
}

void ChecklistTest::opensWithTheStoredNamesAndNoListShown() {
  Checklist list(kThreeLists);
  list.open();
  // An entry is padded to 12 characters whatever their width: two kanji get 10 blanks, one gets
  // 11.
  QCOMPARE(list.entries(),
           QStringList({QStringLiteral("北岳") + blanks(10), QStringLiteral("夏山") + blanks(10),
                        QStringLiteral("海") + blanks(11)}));
  // The names are filled in without selecting one. Boxes with no list shown are truly empty, while
  // an unused item of a chosen list shows 24 blanks.
  QCOMPARE(list.names()->currentIndex(), -1);
  QCOMPARE(list.window->listCount(), 3);
  for (int k = 1; k <= 30; ++k) {
    QVERIFY(list.box(k)->text().isEmpty());
    QVERIFY(!list.tick(k)->isChecked());
  }
  QCOMPARE(list.focus(), list.names());
}

void ChecklistTest::choosingAListShowsItAndClearsTheTicks() {
  Checklist list(kThreeLists);
  list.open();
  // Ticked before any list is chosen, so the check below can only pass if the choice itself clears
  // the ticks.
  list.tick(3)->setChecked(true);
  list.choose(1);
  QCOMPARE(list.box(1)->text(), item(QStringLiteral("寝袋")));
  QCOMPARE(list.box(30)->text(), blanks(24));
  QCOMPARE(list.window->curList(), 1);
  // Filling the boxes from the file must not count as an edit. changed() is 0 when nothing waits
  // to be saved and -1 when something does; were it -1 here, leaving a box would write a list
  // nobody touched.
  QCOMPARE(list.window->changed(), 0);
  QVERIFY(!list.tick(3)->isChecked());
  QCOMPARE(list.focus(), list.box(1));
}

void ChecklistTest::addingAListShowsIt() {
  Checklist list(kThreeLists);
  list.open();
  list.choose(0);
  list.tick(2)->setChecked(true);
  list.add(QStringLiteral("冬山"));
  // The title is asked for exactly once, over the checklist window, with no preset text.
  QCOMPARE(
      list.fakes.inputs.asked,
      QList<InputBox>(
          {{QStringLiteral("リストのタイトルを入力してください"), {}, {}, list.window.get()}}));
  // The new list goes to the end, at position 3 after 0 to 2, and becomes the one shown. Its
  // record is already in the file before anything is typed: 4 * 732 = 2928 bytes.
  QCOMPARE(list.entries().last(), QStringLiteral("冬山") + blanks(10));
  QCOMPARE(list.names()->currentIndex(), 3);
  QCOMPARE(list.window->listCount(), 4);
  for (int k = 1; k <= 30; ++k) QCOMPARE(list.box(k)->text(), blanks(24));
  QVERIFY(!list.tick(2)->isChecked());
  QCOMPARE(list.focus(), list.box(1));
  QCOMPARE(list.file().size(), 4 * kRecordSize);
  QCOMPARE(stored(list.stored(3).name), QStringLiteral("冬山"));
}

void ChecklistTest::addingWithoutATitleChangesNothing_data() {
  QTest::addColumn<QStringList>("answers");
  QTest::addColumn<int>("lists");
  // No queued answer stands for Cancel. Cancel and an empty answer both leave the three lists
  // alone, but blanks make a fourth list, so the title is not trimmed before it is tested.
  QTest::newRow("Cancel") << QStringList() << 3;
  QTest::newRow("empty answer") << QStringList({QString()}) << 3;
  QTest::newRow("blanks are a title") << QStringList({QStringLiteral("   ")}) << 4;
}

void ChecklistTest::addingWithoutATitleChangesNothing() {
  QFETCH(QStringList, answers);
  QFETCH(int, lists);
  Checklist list(kThreeLists);
  list.open();
  // Choosing the last list first lets one formula serve all rows: without an addition the
  // selection stays at 3 - 1 = 2, with one it moves to 4 - 1 = 3.
  list.choose(2);
  list.fakes.inputs.answers = answers;
  list.click("btnAdd");
  QCOMPARE(list.names()->count(), lists);
  QCOMPARE(list.file().size(), lists * kRecordSize);
  QCOMPARE(list.names()->currentIndex(), lists - 1);
  if (lists == 4)
    QCOMPARE(list.entries().last(), blanks(12));
  else
    QCOMPARE(list.box(1)->text(), item(QStringLiteral("水着")));
}

void ChecklistTest::aLongTitleIsListedInFullUntilReread() {
  Checklist list;
  list.open();
  list.add(QStringLiteral("一二三四五六七"));
  list.add(QStringLiteral("ABCDEFGHIJKLM"));
  list.add(QStringLiteral("A一二三四五六"));
  // Right after an add the entry is fitted to 12 characters, while the file keeps a width of 12,
  // where a kanji counts two. Seven kanji are 7 characters and stay whole with 5 blanks; 13
  // letters lose the last one at once.
  QCOMPARE(list.entries(), QStringList({QStringLiteral("一二三四五六七") + blanks(5),
                                        QStringLiteral("ABCDEFGHIJKL"),
                                        QStringLiteral("A一二三四五六") + blanks(5)}));
  // Closing and opening reads the names back from the file. Seven kanji, 14 wide, come back as
  // six. "A" with six kanji is 13 wide, so the last kanji does not fit and "A" with five is left.
  list.click("Command2");
  list.open();
  QCOMPARE(list.entries(),
           QStringList({QStringLiteral("一二三四五六") + blanks(6), QStringLiteral("ABCDEFGHIJKL"),
                        QStringLiteral("A一二三四五") + blanks(6)}));
}

void ChecklistTest::anEditIsStoredWhenTheBoxIsLeft_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<bool>("atEnd");
  QTest::addColumn<QString>("item");
  // The item column is what the file has to hold afterwards, not always what is typed: for the row
  // at the end of the padding the test types another word and expects the old item to be
  // unchanged.
  QTest::newRow("box 2, before the padding") << 2 << false << QStringLiteral("ヘッドランプ");
  QTest::newRow("Txt7") << 7 << false << QStringLiteral("地図");
  QTest::newRow("box 30") << 30 << false << QStringLiteral("雨具");
  // Text after the padding blanks lies beyond the item's width.
  QTest::newRow("after the padding") << 1 << true << QStringLiteral("寝袋");
}

void ChecklistTest::anEditIsStoredWhenTheBoxIsLeft() {
  QFETCH(int, box);
  QFETCH(bool, atEnd);
  QFETCH(QString, item);
  Checklist list(kThreeLists);
  list.open();
  list.choose(1);
  list.type(box, atEnd ? QStringLiteral("ヘッドランプ") : item, atEnd);
  // The edit is noted at once but written only when Tab leaves the box. Checking the file in
  // between shows that typing alone writes nothing.
  QCOMPARE(list.window->changed(), -1);
  QCOMPARE(list.file(), kThreeLists);  // still in the box
  QTest::keyClick(list.box(box), Qt::Key_Tab);
  QCOMPARE(list.window->changed(), 0);
  // Boxes count from 1, items from 0. The name and the record before are compared too, since a
  // save at a wrong offset would damage those.
  QCOMPARE(stored(list.stored(1).items[box - 1]), item);
  QCOMPARE(stored(list.stored(1).name), QStringLiteral("夏山"));
  QCOMPARE(list.file().substr(0, kRecordSize), kThreeLists.substr(0, kRecordSize));
}

// The focus lands in txt1 with the caret before the padding blanks.
void ChecklistTest::typingRightAfterAnAddIsStored() {
  Checklist list(kThreeLists);
  list.open();
  list.add(QStringLiteral("冬山"));
  QInputMethodEvent typed;
  typed.setCommitString(QStringLiteral("ロープ"));
  // The events go to whatever has the focus, not to box 1 by name, so the test fails if the add
  // leaves the focus elsewhere.
  QApplication::sendEvent(list.focus(), &typed);
  QTest::keyClick(list.focus(), Qt::Key_Tab);
  QCOMPARE(stored(list.stored(3).items[0]), QStringLiteral("ロープ"));
}

void ChecklistTest::anEditIsStoredBeforeAnotherListIsShown() {
  Checklist list(kThreeLists);
  list.open();
  list.choose(0);
  list.type(5, QStringLiteral("コンロ"));
  // The save has to come before the list changes. In the other order the edit in box 5 would go
  // into the list at position 2, or be lost when its items replace the text.
  list.choose(2);
  QCOMPARE(stored(list.stored(0).items[4]), QStringLiteral("コンロ"));
  QCOMPARE(list.box(5)->text(), blanks(24));
  QCOMPARE(list.box(1)->text(), item(QStringLiteral("水着")));
}

void ChecklistTest::anEditIsStoredBeforeTheWindowCloses() {
  Checklist list(kThreeLists);
  list.open();
  list.choose(2);
  list.type(3, QStringLiteral("日焼け止め"));
  list.click("Command2");
  QVERIFY(!list.window->isVisible());
  // Both the handle and the lock have to be gone once the window is closed, or opening again would
  // be refused as if another copy had the file.
  QCOMPARE(list.fakes.listFiles.openHandles(), 0);
  QVERIFY(!list.fakes.listFiles.locked);
  QVERIFY(list.fakes.settings.values.contains(QStringLiteral("Tavrino/Clist/Top")));
  list.open();
  // The list shown before is not remembered across a close; it has to be chosen again, and then
  // its items come from the file.
  QCOMPARE(list.names()->currentIndex(), -1);
  list.choose(2);
  QCOMPARE(list.box(3)->text(), item(QStringLiteral("日焼け止め")));
}

void ChecklistTest::removalAsksAndKeepsTheOthersInOrder_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QStringList>("left");
  QTest::newRow("first") << 0 << QStringList({QStringLiteral("夏山"), QStringLiteral("海")});
  QTest::newRow("middle") << 1 << QStringList({QStringLiteral("北岳"), QStringLiteral("海")});
  QTest::newRow("last") << 2 << QStringList({QStringLiteral("北岳"), QStringLiteral("夏山")});
}

void ChecklistTest::removalAsksAndKeepsTheOthersInOrder() {
  QFETCH(int, position);
  QFETCH(QStringList, left);
  Checklist list(kThreeLists);
  list.open();
  list.choose(position);
  // No answer is queued, and the test double then lets the removal go ahead. Only a queued
  // kButtonCancel, as in the next test, stops it.
  list.click("btnRemove");
  QCOMPARE(list.fakes.boxes.shown,
           QList<Box>({{QStringLiteral("表示中のリストを削除してもよいですか"), 49,
                        QStringLiteral("削除"), list.window.get()}}));
  QStringList names;
  for (const QString& entry : list.entries()) names << entry.trimmed();
  QCOMPARE(names, left);
  QCOMPARE(list.names()->currentIndex(), -1);
  QCOMPARE(list.window->listCount(), 2);
  for (int k = 1; k <= 30; ++k) QVERIFY(list.box(k)->text().isEmpty());
  QCOMPARE(list.focus(), list.names());
  QCOMPARE(list.file().size(), 2 * kRecordSize);
  // Each list that moved up shows under its own name with its own items.
  list.choose(1);
  QCOMPARE(stored(toStdString(list.names()->currentText())), left[1]);
  QCOMPARE(stored(list.stored(1).name), left[1]);
  QCOMPARE(list.box(1)->text(), toQString(list.stored(1).items[0]));
}

void ChecklistTest::removalCancelledOrWithNoListChangesNothing() {
  Checklist list(kThreeLists);
  list.open();
  // Without a list shown there is nothing to ask about, so no box comes up. The count of one
  // further down therefore belongs to the second click alone.
  list.click("btnRemove");
  QVERIFY(list.fakes.boxes.shown.isEmpty());
  list.choose(1);
  list.fakes.boxes.answers = {kButtonCancel};
  list.click("btnRemove");
  QCOMPARE(list.fakes.boxes.shown.size(), 1);
  QCOMPARE(list.file(), kThreeLists);
  QCOMPARE(list.names()->currentIndex(), 1);
  QCOMPARE(list.box(1)->text(), item(QStringLiteral("寝袋")));
}

// After a removal no list is shown, though CurList still names a position that another
// list now holds: the emptied boxes and anything typed store nothing.
void ChecklistTest::afterARemovalTypingStoresNothing() {
  Checklist list(kThreeLists);
  list.open();
  list.choose(0);
  // Position 0 is the case that matters: "夏山" moves up into it, so a save to the old position
  // would put the typed text into "夏山".
  list.click("btnRemove");
  const std::string left = list.file();
  list.type(1, QStringLiteral("ロープ"));
  list.click(list.box(2));
  list.click("Command2");
  QCOMPARE(list.file(), left);
  // The records that remain are moved byte for byte, not rewritten: the file is the old one
  // without its first 732 bytes.
  QCOMPARE(left, kThreeLists.substr(kRecordSize));
}

void ChecklistTest::ticksSurvivePrintAndRemoval() {
  Checklist list(kThreeLists);
  list.open();
  list.choose(0);
  list.click(list.tick(4));
  list.click(list.tick(30));
  list.click("Command1");
  list.click("btnRemove");
  QVERIFY(list.tick(4)->isChecked());
  QVERIFY(list.tick(30)->isChecked());
  // The removal left nothing selected, so position 0 counts as a new choice although it was the
  // last one chosen. Choosing or adding a list clears the ticks; printing and removing do not.
  list.choose(0);
  QVERIFY(!list.tick(4)->isChecked());
  QVERIFY(!list.tick(30)->isChecked());
  list.click(list.tick(5));
  list.add(QStringLiteral("秋"));
  QVERIFY(!list.tick(5)->isChecked());
}

void ChecklistTest::printOutcomes_data() {
  QTest::addColumn<bool>("succeed");
  QTest::addColumn<QList<Box>>("boxes");
  QTest::newRow("printed") << true << QList<Box>();
  QTest::newRow("no printer") << false
                              << QList<Box>(
                                     {{QStringLiteral("フォームの印刷ができません。"), 0, {}}});
}

void ChecklistTest::printOutcomes() {
  QFETCH(bool, succeed);
  QFETCH(QList<Box>, boxes);
  Checklist list(kThreeLists);
  list.open();
  // The rows are made before there is a window, so the owner of the expected box can be filled in
  // only here.
  for (Box& box : boxes) box.owner = list.window.get();
  list.choose(1);
  list.type(2, QStringLiteral("地図"));
  // This click is what leaves box 2 and saves the edit; the click on Command1 then finds nothing
  // left to store.
  list.click(list.tick(2));
  list.fakes.printer.succeed = succeed;
  list.click("Command1");
  QCOMPARE(list.fakes.printer.last, list.window.get());
  QCOMPARE(list.fakes.boxes.shown, boxes);
  // The edit was stored before the print; the window is as it was.
  QCOMPARE(stored(list.stored(1).items[1]), QStringLiteral("地図"));
  QCOMPARE(list.names()->currentIndex(), 1);
  QVERIFY(list.tick(2)->isChecked());
  QVERIFY(list.window->isVisible());
}

// Escape, Enter in a box and the window manager's close request do nothing: "戻る" is
// the only way out, and Enter presses no button.
void ChecklistTest::onlyBackCloses() {
  Checklist list(kThreeLists);
  list.open();
  list.choose(0);
  // The edit waits in its box throughout. The file being unchanged at the end shows that none of
  // the keys or the close request made the box lose the focus and save.
  list.type(1, QStringLiteral("x"));
  QTest::keyClick(list.box(1), Qt::Key_Return);
  QTest::keyClick(list.box(1), Qt::Key_Enter);
  QTest::keyClick(list.box(1), Qt::Key_Escape);
  list.window->close();
  QVERIFY(list.window->isVisible());
  QCOMPARE(list.focus(), list.box(1));
  QCOMPARE(list.file(), kThreeLists);
  QVERIFY(list.fakes.inputs.asked.isEmpty());
  QVERIFY(list.fakes.boxes.shown.isEmpty());
}

// A save that fails says so; the click that took the focus from the box does nothing
// more; the edit stays in its box; the next click goes ahead.
void ChecklistTest::aFailedSaveKeepsTheEditAndSpendsTheClick() {
  Checklist list(kThreeLists);
  list.open();
  list.choose(1);
  list.type(4, QStringLiteral("水筒"));
  // Set after the opening, so only the save meets the full disk. Leaving box 4 for Command2 tries
  // the write and fails, and the click closes nothing.
  list.fakes.listFiles.failAlways(Op::Write, ENOSPC);
  list.click("Command2");
  QCOMPARE(list.fakes.boxes.shown.size(), 1);
  const Box failure = list.fakes.boxes.shown.first();
  QVERIFY(failure.text.contains(QStringLiteral("「夏山」の変更を保存できません")));
  QVERIFY(failure.text.contains(QStringLiteral("ディスクに空きがありません")));
  QVERIFY(failure.text.contains(QStringLiteral("この変更は保存されていません")));
  QCOMPARE(failure.style, 48);
  QCOMPARE(failure.title, QStringLiteral("エラー"));
  QVERIFY(list.window->isVisible());
  QCOMPARE(list.file(), kThreeLists);
  QCOMPARE(list.window->changed(), -1);
  QCOMPARE(list.box(4)->text().left(2), QStringLiteral("水筒"));

  // Lets the event loop run once, so that whatever the window put off during the spent click is
  // done before the next one.
  QTest::qWait(0);
  // The disk is still full, yet this click closes the window and no second box appears. A window
  // that insisted on saving first could never be left.
  list.click("Command2");
  QVERIFY(!list.window->isVisible());
  QCOMPARE(list.fakes.boxes.shown.size(), 1);
}

void ChecklistTest::aFailedAddChangesNothing() {
  Checklist list(kThreeLists);
  list.open();
  list.choose(0);
  list.fakes.listFiles.failAlways(Op::Write, ENOSPC);
  // The title has been given by the time the write fails. The new name must not be listed then, or
  // the entries and the records in the file would no longer match by position.
  list.add(QStringLiteral("冬山"));
  QCOMPARE(list.fakes.boxes.shown.size(), 1);
  QVERIFY(list.fakes.boxes.shown.first().text.contains(QStringLiteral("「冬山」を追加できません")));
  QCOMPARE(list.file(), kThreeLists);
  QCOMPARE(list.names()->count(), 3);
  QCOMPARE(list.window->listCount(), 3);
  QCOMPARE(list.names()->currentIndex(), 0);
}

void ChecklistTest::aFailedRemovalKeepsEveryList() {
  Checklist list(kThreeLists);
  list.open();
  list.choose(1);
  // A removal writes the remaining lists to a scratch file and renames it over CLIST.DAT. Failing
  // the rename is the latest point at which it can break off: the old file is still whole, and the
  // scratch file has to be cleared away.
  list.fakes.listFiles.failAlways(Op::Rename, EIO);
  list.click("btnRemove");
  QCOMPARE(list.fakes.boxes.shown.size(), 2);
  QVERIFY(list.fakes.boxes.shown.last().text.contains(
      QStringLiteral("すべてのリストがそのまま残っています")));
  QCOMPARE(list.file(), kThreeLists);
  QVERIFY(!list.fakes.listFiles.contents(kScratchFileName));
  QCOMPARE(list.names()->count(), 3);
  QCOMPARE(list.names()->currentIndex(), 1);
  // Still usable: an edit is stored.
  list.type(6, QStringLiteral("傘"));
  list.click(list.box(7));
  QCOMPARE(stored(list.stored(1).items[5]), QStringLiteral("傘"));
}

void ChecklistTest::aFileThatCannotBeOpenedKeepsTheWindowShut_data() {
  QTest::addColumn<bool>("inUse");
  QTest::addColumn<QString>("says");
  QTest::newRow("another copy has it") << true << QStringLiteral("ほかに起動している Tavrino");
  QTest::newRow("the folder refuses it") << false << QStringLiteral("CLIST.DAT を開けません");
}

void ChecklistTest::aFileThatCannotBeOpenedKeepsTheWindowShut() {
  QFETCH(bool, inUse);
  QFETCH(QString, says);
  MainWindowDriver main;
  if (inUse)
    main.fakes.listFiles.lockedElsewhere = true;
  else
    main.fakes.listFiles.failAlways(Op::Open, EACCES);
  // A window that opened anyway is closed again, by a poll that ends with this test.
  bool opened = false;
  // Were the checklist to open, click() would sit in its modal loop and the test would hang; the
  // poll closes it and notes that it came. The timer is declared after opened, so it is gone
  // before the variable its handler writes to.
  QTimer poll;
  poll.setInterval(50);
  connect(&poll, &QTimer::timeout, [&] {
    if (auto* w = qobject_cast<CList*>(QApplication::activeModalWidget())) {
      opened = true;
      w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    }
  });
  poll.start();
  main.control<QPushButton>("SSCommand3")->click();
  QVERIFY(!opened);
  QCOMPARE(main.fakes.boxes.shown.size(), 1);
  QVERIFY(main.fakes.boxes.shown.first().text.contains(says));
  // Said before the checklist is shown: over the main window.
  QCOMPARE(main.fakes.boxes.shown.first().owner, main.window.get());
  // Neither refusal may leave a new, empty CLIST.DAT behind.
  QVERIFY(!main.fakes.listFiles.contents(kDat));
}

void ChecklistTest::aLeftScratchCopyIsTakenBackAsItIs_data() {
  QTest::addColumn<std::string>("scratch");
  QTest::addColumn<int>("lists");
  QTest::addColumn<QString>("says");
  const QString stopped = QStringLiteral("前回の削除が途中で止まっていました。");
  const QString mayLack =
      QStringLiteral("CLIST.TMP は削除の途中の写しなので、リストが欠けていることがあります。");
  // Seven whole records need three lines. The row with half a record adds a fourth that names the
  // torn list; its name can still be read because it stands at the start of the record.
  QTest::newRow("7 records") << numberedLists(7) << 7
                             << lines({stopped,
                                       QStringLiteral("CLIST.TMP から 7 件のリストを戻しました。"),
                                       mayLack});
  // 7.5 records count 8, the last torn.
  QTest::newRow("7.5 records")
      << numberedLists(8, kRecordSize / 2) << 8
      << lines({stopped, QStringLiteral("CLIST.TMP から 8 件のリストを戻しました。"), mayLack,
                QStringLiteral("最後のリスト「夏山8」は途中までしか残っていません。")});
}

// A CLIST.TMP beside no CLIST.DAT is a removal cut short: taken back, and said to be so,
// over the window that opens the checklist, once.
void ChecklistTest::aLeftScratchCopyIsTakenBackAsItIs() {
  QFETCH(std::string, scratch);
  QFETCH(int, lists);
  QFETCH(QString, says);
  // Declared before list so that it outlives the window opened over it. A Qt parent destroyed
  // first deletes its children, and the unique_ptr would then delete the window again.
  QWidget opener;
  Checklist list({}, false);
  list.fakes.listFiles.put(kScratchFileName, scratch);
  list.open(&opener);
  QCOMPARE(list.fakes.boxes.shown, QList<Box>({{says, 48, QStringLiteral("注意"), &opener}}));
  QCOMPARE(list.names()->count(), lists);
  QCOMPARE(stored(toStdString(list.entries().last())), QStringLiteral("夏山%1").arg(lists));
  // The copy becomes CLIST.DAT unchanged, torn end included: the 5490 bytes are not filled up to 8
  // * 732 = 5856 by opening.
  QCOMPARE(list.file(), scratch);
  QVERIFY(!list.fakes.listFiles.contents(kScratchFileName));
  list.choose(0);
  list.click("btnRemove");
  // The notice and the removal's question make two. A third box would mean that the notice had
  // been repeated.
  QCOMPARE(list.fakes.boxes.shown.size(), 2);
  QCOMPARE(list.names()->count(), lists - 1);
}

// Each item carries the name of its list, and the other program's items a different first
// character, so a box on screen tells both which list and whose file it came from.
const std::string kOwnLists = record(QStringLiteral("元1"), {QStringLiteral("元1の品")}) +
                              record(QStringLiteral("元2"), {QStringLiteral("元2の品")}) +
                              record(QStringLiteral("元3"), {QStringLiteral("元3の品")});

// The lists of another program, "物1" ... "物<count>", each with an item.
std::string otherLists(int count) {
  std::string bytes;
  for (int n = 1; n <= count; ++n)
    bytes += record(QStringLiteral("物%1").arg(n), {QStringLiteral("物%1の品").arg(n)});
  return bytes;
}

// What another program leaves as CLIST.DAT in place of three lists (but for a deletion):
// three of its own where it keeps the length, else five.
std::string otherFile(Outside change) {
  // Five lists are 3660 bytes against the window's 2196, three are 2196 again. In that last case
  // the length gives no hint of the change.
  return otherLists(change == Outside::OverwrittenSameLength ? 3 : 5);
}

void ChecklistTest::anOutsideChangeIsNeverWrittenOver_data() {
  QTest::addColumn<int>("change");
  QTest::addColumn<QString>("removal");
  QTest::addColumn<QString>("addition");
  const QString removalDeleted = QStringLiteral(
      "表示中のリストを削除できません。\r"
      "CLIST.DAT がほかのプログラムで削除されています。\r"
      "ファイルには何も書き込んでいません。\r"
      "画面のリストはもうどのファイルにもなく、閉じるとなくなります。\r"
      "この画面でのこれからの変更は書き込みません。\r"
      "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。");
  const QString additionDeleted = QStringLiteral(
      "リスト「冬山」を追加できません。\r"
      "CLIST.DAT がほかのプログラムで削除されています。\r"
      "ファイルには何も書き込んでいません。\r"
      "画面のリストはもうどのファイルにもなく、閉じるとなくなります。\r"
      "この画面でのこれからの変更は書き込みません。\r"
      "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。");
  const QString removalChanged = QStringLiteral(
      "表示中のリストを削除できません。\r"
      "CLIST.DAT がほかのプログラムで変更されています。\r"
      "ファイルには何も書き込んでいません。\r"
      "この画面でのこれからの変更は書き込みません。\r"
      "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。");
  const QString additionChanged = QStringLiteral(
      "リスト「冬山」を追加できません。\r"
      "CLIST.DAT がほかのプログラムで変更されています。\r"
      "ファイルには何も書き込んでいません。\r"
      "この画面でのこれからの変更は書き込みません。\r"
      "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。");
  for (const OutsideCase& c : kOutsideCases) {
    // A deletion adds one line to both texts: the lists on screen are then in no file and go when
    // the window closes. After other changes that line would be out of place, since CLIST.DAT
    // still exists.
    const bool deleted = c.change == Outside::Deleted;
    // The enum travels as an int because a test column of its own type would have to be registered
    // with Qt first.
    QTest::newRow(c.label) << static_cast<int>(c.change)
                           << (deleted ? removalDeleted : removalChanged)
                           << (deleted ? additionDeleted : additionChanged);
  }
}

// Another program replaces, deletes or writes over CLIST.DAT while the window is open: a
// removal and an add write nothing, say why, and the window goes on.
void ChecklistTest::anOutsideChangeIsNeverWrittenOver() {
  QFETCH(int, change);
  QFETCH(QString, removal);
  QFETCH(QString, addition);
  const bool deleted = static_cast<Outside>(change) == Outside::Deleted;
  const std::string outside = otherFile(static_cast<Outside>(change));
  Checklist list(kThreeLists);
  list.open();
  list.choose(1);
  // No edit is waiting, so neither click below tries a save. The removal is the first to meet the
  // change, and the add shows that a later command is refused as well.
  changeBehind(list.fakes.listFiles, static_cast<Outside>(change), kDat, outside);
  list.click("btnRemove");
  list.add(QStringLiteral("冬山"));
  const QString error = QStringLiteral("エラー");
  QCOMPARE(list.fakes.boxes.shown,
           QList<Box>({{QStringLiteral("表示中のリストを削除してもよいですか"), 49,
                        QStringLiteral("削除"), list.window.get()},
                       {removal, 48, error, list.window.get()},
                       {addition, 48, error, list.window.get()}}));
  // After a deletion the file has to stay away: making a new one from the lists in memory would
  // undo what the other program did.
  QCOMPARE(list.fakes.listFiles.contents(kDat),
           deleted ? std::nullopt : std::optional<std::string>(outside));
  QVERIFY(!list.fakes.listFiles.contents(kScratchFileName));
  // The names as read stay; the list can be printed, and "戻る" closes.
  QCOMPARE(list.names()->count(), 3);
  QCOMPARE(list.names()->currentIndex(), 1);
  list.click("Command1");
  QCOMPARE(list.fakes.printer.printed, 1);
  QCOMPARE(list.fakes.boxes.shown.size(), 3);
  list.click("Command2");
  QVERIFY(!list.window->isVisible());
  QCOMPARE(list.fakes.listFiles.openHandles(), 0);
}

// On disk, over the real POSIX files: the checklist opened over lists of its own in a
// folder of its own, "元2" shown, when another program changes CLIST.DAT.
struct ChangedOnDisk {
  // The members are ready when this body runs, in the order declared: the folder, then the files
  // in it, then the window's doubles. The stream is a temporary, so the lists are on disk and the
  // file is closed before the window opens it. "元2" is chosen before the change, so that its items
  // come from the window's own file.
  explicit ChangedOnDisk(Outside change) : change(change) {
    std::ofstream(dat(), std::ios::binary) << kOwnLists;
    list.open();
    list.choose(1);
    // A change that did not happen as asked would let the tests pass for the wrong reason, so it
    // ends the run.
    if (!changeOnDisk(dat(), change, otherFile(change))) qFatal("CLIST.DAT not changed as asked");
  }
  std::filesystem::path dat() const {
    return std::filesystem::path(folder.path().toStdString()) / kDat;
  }
  // Reads the file by its path, not through the window's handle. After a rename or a deletion the
  // two are different files, and what counts is what the other program finds.
  std::optional<std::string> file() const {
    if (!std::filesystem::exists(dat())) return std::nullopt;
    std::ifstream in(dat(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // What the other program left.
  std::optional<std::string> outside() const {
    if (change == Outside::Deleted) return std::nullopt;
    return otherFile(change);
  }

  const Outside change;
  // The folder has to come before files, which takes its path, and list after both. Destruction
  // runs the other way: the window closes its file before the folder is removed.
  QTemporaryDir folder;
  PosixListFiles files{folder.path().toStdString()};
  Checklist list{files};
};

void ChecklistTest::aChangedFileIsToldOnceAndBackClosesAtOnce_data() {
  QTest::addColumn<int>("change");
  QTest::addColumn<bool>("leftByBack");
  QTest::addColumn<QString>("says");
  const QString deleted = QStringLiteral(
      "リスト「元2」の変更を保存できません。\r"
      "CLIST.DAT がほかのプログラムで削除されています。\r"
      "ファイルには何も書き込んでいません。\r"
      "画面のリストはもうどのファイルにもなく、閉じるとなくなります。\r"
      "この画面でのこれからの変更は書き込みません。\r"
      "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。");
  const QString changed = QStringLiteral(
      "リスト「元2」の変更を保存できません。\r"
      "CLIST.DAT がほかのプログラムで変更されています。\r"
      "ファイルには何も書き込んでいません。\r"
      "この画面でのこれからの変更は書き込みません。\r"
      "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。");
  for (const OutsideCase& c : kOutsideCases)
    QTest::newRow(c.label) << static_cast<int>(c.change) << false
                           << (c.change == Outside::Deleted ? deleted : changed);
  // The one row that leaves the box by a click on Command2. It shows that this first click only
  // brings the message and the window stays.
  QTest::newRow("OverwrittenInPlaceLonger, left by 戻る")
      << static_cast<int>(Outside::OverwrittenLonger) << true << changed;
}

// On disk: another program replaces, deletes or copies over CLIST.DAT, then an edit is left
// with Tab, or by a click on "戻る", which the box then spends. That is said once: no later
// check can pass, so later boxes left try no save, and the next click on "戻る" closes the
// window. The other program's file stays as it is.
void ChecklistTest::aChangedFileIsToldOnceAndBackClosesAtOnce() {
  QFETCH(int, change);
  QFETCH(bool, leftByBack);
  QFETCH(QString, says);
  ChangedOnDisk disk(static_cast<Outside>(change));
  Checklist& list = disk.list;
  // The box belongs to "元2", chosen before the change; the check made on leaving it is the first
  // to see the other program's file.
  list.type(2, QStringLiteral("ロープ"));
  if (leftByBack)
    list.click("Command2");
  else
    QTest::keyClick(list.box(2), Qt::Key_Tab);
  QCOMPARE(list.fakes.boxes.shown,
           QList<Box>({{says, 48, QStringLiteral("エラー"), list.window.get()}}));
  QVERIFY(list.window->isVisible());
  QTest::qWait(0);
  // A second edit, made after the message. Leaving its box shows no further box, the text stays on
  // screen, and the next click on Command2 closes the window although neither edit is in the file.
  list.type(3, QStringLiteral("傘"));
  QTest::keyClick(list.box(3), Qt::Key_Tab);
  QCOMPARE(list.box(3)->text().left(1), QStringLiteral("傘"));
  list.click("Command2");
  QVERIFY(!list.window->isVisible());
  QCOMPARE(list.fakes.boxes.shown.size(), 1);
  QCOMPARE(disk.file(), disk.outside());
}

void ChecklistTest::aListChosenAfterAChangeIsTheWindowsOwnOrNone_data() {
  QTest::addColumn<int>("change");
  QTest::addColumn<QString>("says");
  for (const OutsideCase& c : kOutsideCases)
    QTest::newRow(c.label) << static_cast<int>(c.change)
                           << (c.change == Outside::Renamed || c.change == Outside::Deleted
                                   ? QString()
                                   : QStringLiteral(
                                         "リスト「元3」を読み込めません。\r"
                                         "CLIST.DAT がほかのプログラムで変更されています。\r"
                                         "ファイルには何も書き込んでいません。\r"
                                         "この画面でのこれからの変更は書き込みません。\r"
                                         "「戻る」で閉じてから開き直すと、CLIST.DAT を"
                                         "いまの状態で読み込みます。"));
}

// On disk: a list chosen after the change. Written over in place, the open file holds the
// other program's lists now: a box, and none of them shows. Replaced by a rename or
// deleted, the open file is still the window's own, and its lists show as they were.
void ChecklistTest::aListChosenAfterAChangeIsTheWindowsOwnOrNone() {
  QFETCH(int, change);
  QFETCH(QString, says);
  ChangedOnDisk disk(static_cast<Outside>(change));
  Checklist& list = disk.list;
  list.choose(2);
  if (says.isEmpty()) {
    QVERIFY(list.fakes.boxes.shown.isEmpty());
    QCOMPARE(list.names()->currentIndex(), 2);
    QCOMPARE(list.box(1)->text(), item(QStringLiteral("元3の品")));
  } else {
    QCOMPARE(list.fakes.boxes.shown,
             QList<Box>({{says, 48, QStringLiteral("エラー"), list.window.get()}}));
    // The selection is taken back as well. Leaving "元3" selected over empty boxes would let the
    // window seem to show a list it never read.
    QCOMPARE(list.names()->currentIndex(), -1);
    for (int k = 1; k <= 30; ++k) QVERIFY(list.box(k)->text().isEmpty());
  }
  QCOMPARE(disk.file(), disk.outside());
}

void ChecklistTest::aSaveThatMetAChangeIsNotCalledSaved_data() {
  QTest::addColumn<int>("change");
  QTest::addColumn<int>("at");
  QTest::addColumn<QString>("says");
  const QString writtenOver = QStringLiteral(
      "リスト「夏山」の変更を保存できません。\r"
      "CLIST.DAT がほかのプログラムで書き換えられています。\r"
      "変更はそのプログラムが書いた CLIST.DAT に入ったかもしれません。\r"
      "この画面でのこれからの変更は書き込みません。\r"
      "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。");
  // Op::Write brings the change in after the check has passed and just before the bytes go out.
  // They then go into a file that no longer has a name, or into the other program's lists; the
  // texts tell these two outcomes apart.
  QTest::newRow("ReplacedByARename")
      << static_cast<int>(Outside::Renamed) << static_cast<int>(Op::Write)
      << QStringLiteral(
             "リスト「夏山」の変更を保存できません。\r"
             "CLIST.DAT がほかのプログラムでほかのファイルに置き換えられています。\r"
             "変更はどの CLIST.DAT にも入っていません。\r"
             "画面のリストはもうどのファイルにもなく、閉じるとなくなります。\r"
             "この画面でのこれからの変更は書き込みません。\r"
             "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。");
  QTest::newRow("Deleted") << static_cast<int>(Outside::Deleted) << static_cast<int>(Op::Write)
                           << QStringLiteral(
                                  "リスト「夏山」の変更を保存できません。\r"
                                  "CLIST.DAT がほかのプログラムで削除されています。\r"
                                  "変更はどの CLIST.DAT にも入っていません。\r"
                                  "画面のリストはもうどのファイルにもなく、閉じるとなくなります。\r"
                                  "この画面でのこれからの変更は書き込みません。\r"
                                  "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で"
                                  "読み込みます。");
  QTest::newRow("OverwrittenInPlaceLonger")
      << static_cast<int>(Outside::OverwrittenLonger) << static_cast<int>(Op::Write) << writtenOver;
  // The flush takes a while: a copy of the same length landing then leaves CLIST.DAT leading
  // to the file written, at the length written.
  QTest::newRow("OverwrittenInPlaceSameLength during the flush")
      << static_cast<int>(Outside::OverwrittenSameLength) << static_cast<int>(Op::Flush)
      << writtenOver;
}

// Another program's change lands after the check, right before the write or during its
// flush: the box says where the change went, the edit stays unsaved in its box, and the
// window writes no more: an add is refused, and "戻る" closes at once.
void ChecklistTest::aSaveThatMetAChangeIsNotCalledSaved() {
  QFETCH(int, change);
  QFETCH(int, at);
  QFETCH(QString, says);
  Checklist list(kThreeLists);
  list.open();
  list.choose(1);
  bool changed = false;
  list.fakes.listFiles.onOperation = [&](Op op) {
    // The hook runs for each file operation but makes the change once. Without the flag a further
    // write in the same save would meet a second change.
    if (op != static_cast<Op>(at) || changed) return;
    changed = true;
    changeBehind(list.fakes.listFiles, static_cast<Outside>(change), kDat,
                 otherFile(static_cast<Outside>(change)));
  };
  list.type(4, QStringLiteral("水筒"));
  QTest::keyClick(list.box(4), Qt::Key_Tab);
  QCOMPARE(list.fakes.boxes.shown,
           QList<Box>({{says, 48, QStringLiteral("エラー"), list.window.get()}}));
  // Contrast with a file that cannot be checked after the write, where the edit counts as saved:
  // here it is known to be missing from, or mixed into, someone else's file, so it stays marked.
  QCOMPARE(list.window->changed(), -1);
  QCOMPARE(list.box(4)->text().left(2), QStringLiteral("水筒"));
  // Taken after the failed save, not compared with otherFile(): the edit may have landed in the
  // other program's file. What has to hold is that the window changes nothing from here on.
  const std::optional<std::string> left = list.fakes.listFiles.contents(kDat);
  QTest::qWait(0);
  list.add(QStringLiteral("冬山"));
  QCOMPARE(list.fakes.boxes.shown.size(), 2);
  QCOMPARE(list.names()->count(), 3);
  list.click("Command2");
  QVERIFY(!list.window->isVisible());
  QCOMPARE(list.fakes.boxes.shown.size(), 2);
  QCOMPARE(list.fakes.listFiles.contents(kDat), left);
}

void ChecklistTest::aSaveWhoseFileCannotBeCheckedIsTheLast_data() {
  QTest::addColumn<int>("op");
  QTest::addColumn<int>("error");
  QTest::addColumn<QString>("says");
  // The two rows fail the two stamps taken after a write: that of the open file, and that of
  // whatever the name CLIST.DAT leads to.
  QTest::newRow("stamp of the file written")
      << static_cast<int>(Op::Stamp) << EIO
      << QStringLiteral(
             "リスト「夏山」の変更は書き込みましたが、CLIST.DAT を確かめられません。\r"
             "ディスクの読み書きに失敗しました。\r"
             "この画面でのこれからの変更は書き込みません。「戻る」で閉じてから開き直してください"
             "。");
  QTest::newRow("stamp of CLIST.DAT")
      << static_cast<int>(Op::Verify) << EACCES
      << QStringLiteral(
             "リスト「夏山」の変更は書き込みましたが、CLIST.DAT を確かめられません。\r"
             "このフォルダーまたはファイルに書き込む権限がありません。\r"
             "この画面でのこれからの変更は書き込みません。「戻る」で閉じてから開き直してください"
             "。");
}

// After a save that took place, a stamp that cannot be taken leaves the file's state
// unknown: a stamp taken later would take in another program's change. The box says the
// change is written and why nothing more will be; later boxes left try no save, an add is
// refused, and "戻る" closes at once.
void ChecklistTest::aSaveWhoseFileCannotBeCheckedIsTheLast() {
  QFETCH(int, op);
  QFETCH(int, error);
  QFETCH(QString, says);
  Checklist list(kThreeLists);
  list.open();
  list.choose(1);
  list.fakes.listFiles.onOperation = [&](Op done) {
    // The failure is armed only once the write is reached. Armed from the start, it would also hit
    // the check before the write, and the edit would be reported as not stored at all.
    if (done == Op::Write) list.fakes.listFiles.failAlways(static_cast<Op>(op), error);
  };
  list.type(4, QStringLiteral("水筒"));
  QTest::keyClick(list.box(4), Qt::Key_Tab);
  QCOMPARE(list.fakes.boxes.shown,
           QList<Box>({{says, 48, QStringLiteral("エラー"), list.window.get()}}));
  QCOMPARE(stored(list.stored(1).items[3]), QStringLiteral("水筒"));
  // The bytes did reach the file, so the edit is not kept as unsaved. The window refuses further
  // writes for another reason, which the text of the next box gives.
  QCOMPARE(list.window->changed(), 0);
  const std::string saved = list.file();
  QTest::qWait(0);
  list.type(5, QStringLiteral("傘"));
  QTest::keyClick(list.box(5), Qt::Key_Tab);
  list.add(QStringLiteral("冬山"));
  QCOMPARE(list.fakes.boxes.shown.size(), 2);
  QCOMPARE(list.fakes.boxes.shown.last().text,
           QStringLiteral("リスト「冬山」を追加できません。\r"
                          "前の書き込みのあと CLIST.DAT を確かめられなかったので、"
                          "この画面ではもう書き込みません。\r"
                          "「戻る」で閉じてから開き直してください。"));
  list.click("Command2");
  QVERIFY(!list.window->isVisible());
  QCOMPARE(list.fakes.boxes.shown.size(), 2);
  // The file holds "水筒", the save that took place, and not "傘", which was typed after it.
  QCOMPARE(list.file(), saved);
}

void ChecklistTest::aFailedSaveThenOneThatWorks_data() {
  QTest::addColumn<int>("op");
  QTest::addColumn<bool>("torn");
  QTest::addColumn<int>("error");
  QTest::addColumn<QString>("says");
  const QString ioError = QStringLiteral(
      "リスト「夏山」の変更を保存できません。\r"
      "ディスクの読み書きに失敗しました。\r"
      "この変更は保存されていません。ファイルのリストは以前のままです。");
  // In this row part of the record has reached the file when the write fails, so the old bytes
  // have to be put back before the text can say that the lists are as before.
  QTest::newRow("torn write") << static_cast<int>(Op::Write) << true << EIO << ioError;
  QTest::newRow("flush") << static_cast<int>(Op::Flush) << false << EIO << ioError;
  // The check before the write cannot take CLIST.DAT's stamp: that says nothing of another
  // program.
  QTest::newRow("stamp, I/O error") << static_cast<int>(Op::Verify) << false << EIO << ioError;
  QTest::newRow("stamp, no access")
      << static_cast<int>(Op::Verify) << false << EACCES
      << QStringLiteral(
             "リスト「夏山」の変更を保存できません。\r"
             "このフォルダーまたはファイルに書き込む権限がありません。\r"
             "この変更は保存されていません。ファイルのリストは以前のままです。");
}

// A save that a retry can mend leaves the old bytes in place, whatever the window's own hand
// did to them, and the next save goes ahead without a word. A change by another program
// after it is still caught.
void ChecklistTest::aFailedSaveThenOneThatWorks() {
  QFETCH(int, op);
  QFETCH(bool, torn);
  QFETCH(int, error);
  QFETCH(QString, says);
  Checklist list(kThreeLists);
  list.open();
  list.choose(1);
  list.fakes.listFiles.tornWrites = torn;
  list.fakes.listFiles.failAlways(static_cast<Op>(op), error);
  list.type(4, QStringLiteral("水筒"));
  list.click(list.box(5));
  QCOMPARE(list.fakes.boxes.shown,
           QList<Box>({{says, 48, QStringLiteral("エラー"), list.window.get()}}));
  // Holds for every row: after a torn write or a failed flush as much as when the check stopped
  // the save before it wrote anything.
  QCOMPARE(list.file(), kThreeLists);

  // An error of 0 lifts the failure. The next click then saves the edit of box 4 again without its
  // being typed anew, because it was still marked as unsaved.
  list.fakes.listFiles.failAlways(static_cast<Op>(op), 0);
  QTest::qWait(0);
  list.click(list.box(6));
  QCOMPARE(list.fakes.boxes.shown.size(), 1);
  QCOMPARE(stored(list.stored(1).items[3]), QStringLiteral("水筒"));

  // Three numbered lists have the length of the three before, 2196 bytes, so only a check that
  // looks at more than the length can catch this. Writing the old bytes back and saving again must
  // not have cost the window that check.
  const std::string outside = numberedLists(3);
  list.fakes.listFiles.overwriteBehind(kDat, outside);
  list.type(6, QStringLiteral("傘"));
  list.click(list.box(7));
  QCOMPARE(list.fakes.boxes.shown.size(), 2);
  QCOMPARE(
      list.fakes.boxes.shown.last().text,
      QStringLiteral("リスト「夏山」の変更を保存できません。\r"
                     "CLIST.DAT がほかのプログラムで変更されています。\r"
                     "ファイルには何も書き込んでいません。\r"
                     "この画面でのこれからの変更は書き込みません。\r"
                     "「戻る」で閉じてから開き直すと、CLIST.DAT をいまの状態で読み込みます。"));
  QCOMPARE(list.file(), outside);
}

std::string manyLists(int records, std::size_t extra = 0) {
  const std::string one = record(QStringLiteral("A"));
  std::string bytes;
  // The string grows to about 24 million bytes at the limit; reserving one record more than asked
  // leaves room for extra and avoids copying it as it grows.
  bytes.reserve(one.size() * (records + 1));
  for (int n = 0; n < records; ++n) bytes += one;
  // Adds the first extra bytes of a further record; 0 adds nothing, and more than 732 still adds
  // one record.
  bytes += one.substr(0, extra);
  return bytes;
}

void ChecklistTest::addingBeyondTheLimitIsRefused() {
  Checklist list(manyLists(kMaxLists));
  list.open();
  QCOMPARE(list.names()->count(), kMaxLists);
  list.add(QStringLiteral("B"));
  // The limit is tested before the title is asked for, so nobody types a name that is then
  // refused.
  QVERIFY(list.fakes.inputs.asked.isEmpty());
  QCOMPARE(list.fakes.boxes.shown,
           QList<Box>({{QStringLiteral("リストは 32767 件までしか作れません。\r"
                                       "リストを追加できません。"),
                        48, QStringLiteral("注意"), list.window.get()}}));
  // 32767 * 732 = 23,985,444: the file is as long as before.
  QCOMPARE(list.file().size(), 23'985'444u);
}

// 32,767.5 records round up to 32,768: the first 32,767 are listed, and a removal keeps
// the rest in the file.
void ChecklistTest::aFileBeyondTheLimitListsTheFirst() {
  Checklist list(manyLists(kMaxLists, 366));
  list.open();
  QCOMPARE(list.names()->count(), kMaxLists);
  QCOMPARE(list.fakes.boxes.shown,
           QList<Box>({{QStringLiteral("CLIST.DAT には 32767 件より多くのリストがあります。\r"
                                       "最初の 32767 件のリストだけを表示します。"
                                       "ほかのリストもファイルに残ります。"),
                        48, QStringLiteral("注意"), list.window.get()}}));
  list.choose(0);
  list.click("btnRemove");
  // The file had 32767 * 732 + 366 bytes. Removing one record leaves 32,766 whole ones and the
  // half, which is now filled up to a full record: 32767 * 732 again. The list that was beyond the
  // limit moves into view, so the names still count 32,767.
  QCOMPARE(list.file().size(), 23'985'444u);
  QCOMPARE(list.names()->count(), kMaxLists);
  QCOMPARE(list.fakes.boxes.shown.size(), 2);  // the limit once, the removal's question
}

void ChecklistTest::opensFromTheMainWindowWhateverTheRoad_data() {
  QTest::addColumn<QString>("road");
  QTest::addColumn<bool>("menu");
  QTest::newRow("button, no road") << QString() << false;
  QTest::newRow("menu, no road") << QString() << true;
  QTest::newRow("button, Chuo") << QStringLiteral("chuo") << false;
  QTest::newRow("menu, Tomei") << QStringLiteral("tomei") << true;
}

void ChecklistTest::opensFromTheMainWindowWhateverTheRoad() {
  QFETCH(QString, road);
  QFETCH(bool, menu);
  MainWindowDriver main;
  main.fakes.listFiles.put(kDat, kThreeLists);
  // Multiples of 15: at 96 dpi, where a pixel is 15 twips, 1500 is 100 pixels and converts back
  // without loss.
  main.fakes.settings.values.insert(QStringLiteral("Tavrino/Clist/Left"), QStringLiteral("1500"));
  main.fakes.settings.values.insert(QStringLiteral("Tavrino/Clist/Top"), QStringLiteral("750"));
  main.window->show();
  if (road == QLatin1String("chuo")) main.chooseChuo();
  if (road == QLatin1String("tomei")) main.chooseTomei();
  bool modal = false;
  QPoint place;
  int entries = 0;
  // Has to be set up before the window is opened, because the click or menu action below returns
  // only when the modal window has closed. The values are kept and compared afterwards, as a
  // failing QCOMPARE in here would leave only this function and not the test.
  whenModal<CList>([&](CList& w) {
    modal = w.isModal();
    place = w.pos();
    entries = w.findChild<QComboBox*>(QStringLiteral("cboName"))->count();
    // Moved before it is closed, so that the settings checked at the end can only come from the
    // new place and not from the values put in above.
    w.move(px(3000), px(1500));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
  });
  if (menu)
    main.action("mnuCList")->trigger();
  else
    main.control<QPushButton>("SSCommand3")->click();
  QVERIFY(modal);
  QCOMPARE(place, twipsPoint(1500, 750));
  QCOMPARE(entries, 3);
  QCOMPARE(main.fakes.settings.values.value(QStringLiteral("Tavrino/Clist/Left")),
           QStringLiteral("3000"));
  QCOMPARE(main.fakes.settings.values.value(QStringLiteral("Tavrino/Clist/Top")),
           QStringLiteral("1500"));
  // The window is gone by now, and with it the last open handle on the list file.
  QCOMPARE(main.fakes.listFiles.openHandles(), 0);
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::ChecklistTest)
#include "clist_test.moc"
