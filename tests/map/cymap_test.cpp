/*
 * Drives a shown cymap window with real mouse and key events and checks its geometry, stacking,
 * focus order, marks and message boxes. Each test gets a new window over its own FakeServices,
 * which records the boxes shown and the settings written, so a test can also prove that nothing
 * happened. Controls are found by object name, such as Command5 or Shape4, and compared with the
 * tables the window is built from. Some checks read pixels from a grab of the window, since a mark
 * may be filled and still be covered.
 */
#include "app/cymap.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "map/map_buttons.h"
#include "map/map_icons.h"
#include "map/map_marks.h"
#include "map_window.h"
#include "platform/geometry.h"
#include "platform/text.h"
#include "support/fakes.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// Builds an object name from its stem and number: Command and 5 give Command5.
QString named(const char* stem, int number) {
  return QLatin1String(stem) + QString::number(number);
}

// The pixel colour of the window as it is drawn.
QColor shownAt(cymap& map, QPoint at) { return map.grab().toImage().pixelColor(at); }

const QColor kRed(255, 0, 0);

// A pixel of `mark` outside `other` where nothing but the picture lies above the marks.
QPoint openMapPixel(const cymap& map, const QRect& mark, const QRect& other) {
  // Marks let the pointer through, so childAt gives the picture wherever no label, icon or button
  // covers the point. Where it gives the picture, the pixel's colour can come only from the
  // picture or the marks.
  const QWidget* picture = map.findChild<QWidget*>(QStringLiteral("Image51"));
  for (int y = mark.top(); y <= mark.bottom(); ++y)
    for (int x = mark.left(); x <= mark.right(); ++x)
      if (!other.contains(x, y) && map.childAt(x, y) == picture) return {x, y};
  qFatal("no open pixel");
}

}  // namespace

// QtTest runs the private slots as test functions, with init and cleanup around each run. A slot
// whose name ends in _data fills the table for the function of the same name, which then runs once
// for each row.
class CymapTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void frameAndSize();
  void labelsAndButtons_data();
  void labelsAndButtons();
  void interchangeButtonsFollowTheTable();
  void layersFromPictureToButtons();
  void backHasTheFocusAndTabGoesOnInOrder();

  void heldButtonLightsItsMark_data();
  void heldButtonLightsItsMark();
  void releaseGoesToThePressedButton_data();
  void releaseGoesToThePressedButton();
  void doubleClickLightsAndEmpties();
  void releaseEmptiesAMarkFilledBeforeTheShowing();
  void marksTakeNoPointer();
  void emptyMarkLeavesAFilledNeighbourShowing_data();
  void emptyMarkLeavesAFilledNeighbourShowing();
  void keysOnAnInterchangeButtonDoNothing_data();
  void keysOnAnInterchangeButtonDoNothing();

  void iconClickShowsItsBox_data();
  void iconClickShowsItsBox();
  void everyIconAnswersOnItsOwnPixels();
  void onlyALeftClickOnTheIconCounts();
  void iconOverAFilledMarkKeepsTheMark();
  void legendDotsDoNothing();

  void enterOrSpaceCloseRightAfterOpening_data();
  void enterOrSpaceCloseRightAfterOpening();
  void escapeDoesNothing();
  void closeRequestUnloadsLikeBack();
  void enlargedShowsWhiteAndNothingMoves();

 private:
  std::unique_ptr<FakeServices> fakes_;
  std::unique_ptr<cymap> map_;
};

// The window takes its services from fakes_, so they must exist first. The wait matters because
// the tests send events to the native window and read what it draws.
void CymapTest::init() {
  fakes_ = std::make_unique<FakeServices>();
  map_ = std::make_unique<cymap>(fakes_->services);
  map_->show();
  QVERIFY(QTest::qWaitForWindowExposed(map_.get()));
}

void CymapTest::cleanup() {
  // The window goes before the services it was built on; the members are declared in the order
  // that gives the same result if they are destroyed without cleanup.
  map_.reset();
  fakes_.reset();
}

void CymapTest::frameAndSize() {
  QCOMPARE(map_->windowTitle(), QStringLiteral("MAP"));
  const Qt::WindowFlags flags = map_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  // The hints are tested one by one, so a failure names the unwanted flag by its hex value.
  for (const Qt::WindowType hint :
       {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
        Qt::WindowCloseButtonHint, Qt::MSWindowsFixedSizeDialogHint, Qt::FramelessWindowHint})
    QVERIFY2(!flags.testFlag(hint), QByteArray::number(hint, 16));
  QVERIFY(map_->isModal());
  // A sizable border: the size is designed, not fixed, and no layout follows it.
  QCOMPARE(map_->size(), clientSize(10932, 6960));
  // These are Qt's defaults for a widget without size limits; a fixed size would change both.
  QCOMPARE(map_->minimumSize(), QSize(0, 0));
  QCOMPARE(map_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  QVERIFY(!map_->layout());
  QCOMPARE(map_->palette().color(QPalette::Window), QColor(255, 255, 255));
  QVERIFY(map_->autoFillBackground());
}

// Places are in twips, 15 to the pixel. The buttons' rows leave both colours invalid because only
// labels have their colours compared.
void CymapTest::labelsAndButtons_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QColor>("ink");
  QTest::addColumn<QColor>("ground");  // invalid: not filled
  const QColor grey(128, 128, 128);
  const QColor green(0, 255, 0);
  // Taken from the default palette, since these two labels set no ink of their own and the colour
  // depends on the platform.
  const QColor windowText = QPalette().color(QPalette::WindowText);
  QTest::newRow("Label44") << "Label44"
                           << "中央自動車道" << twipsRect(0, 0, 1815, 255) << 11.4 << false
                           << QColor(0, 0, 255) << grey;
  QTest::newRow("Label1") << "Label1"
                          << "東名高速道路" << twipsRect(0, 3600, 1815, 255) << 11.4 << false
                          << QColor(255, 255, 0) << grey;
  QTest::newRow("Label42") << "Label42"
                           << "ｻｰﾋﾞｽｴﾘｱ" << twipsRect(2280, 240, 1695, 255) << 9.6 << true
                           << windowText << green;
  QTest::newRow("Label43") << "Label43"
                           << "ﾊﾟｰｷﾝｸﾞｴﾘｱ" << twipsRect(2280, 600, 1695, 255) << 9.6 << true
                           << windowText << green;
  QTest::newRow("Command1") << "Command1"
                            << "戻る" << twipsRect(0, 6240, 1815, 270) << 11.4 << true << QColor()
                            << QColor();
  QTest::newRow("Command30") << "Command30"
                             << "中野" << twipsRect(1200, 240, 615, 255) << 8.4 << false << QColor()
                             << QColor();
  QTest::newRow("Command72") << "Command72"
                             << "小牧" << twipsRect(1200, 5760, 615, 255) << 8.4 << false
                             << QColor() << QColor();
}

void CymapTest::labelsAndButtons() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  QFETCH(QRect, place);
  QFETCH(double, points);
  QFETCH(bool, bold);
  QFETCH(QColor, ink);
  QFETCH(QColor, ground);
  QWidget* control = mapControl(*map_, name);
  QCOMPARE(control->geometry(), place);
  QCOMPARE(control->font().pointSizeF(), points);
  QCOMPARE(control->font().bold(), bold);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->palette().color(QPalette::WindowText), ink);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), ground);
    // The grey ground tells the two kinds of label apart: the road names are boxed and centred,
    // the legend texts have no frame and start at the left.
    const bool heading = ground == QColor(128, 128, 128);
    QCOMPARE(label->frameShape(), heading ? QFrame::Box : QFrame::NoFrame);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
             heading ? Qt::AlignHCenter : Qt::AlignLeft);
  } else {
    QCOMPARE(qobject_cast<QPushButton*>(control)->text(), text);
  }
}

void CymapTest::interchangeButtonsFollowTheTable() {
  for (const IcButton& row : kIcButtons) {
    auto* button = mapControl<QPushButton>(*map_, named("Command", row.button));
    QCOMPARE(button->text(), toQString(row.caption));
    QCOMPARE(button->geometry(), twipsRect(row.place.left, row.place.top, 615, 255));
    // QDialog makes its push buttons auto-default unless told otherwise, and Enter would then
    // click the one that has the focus.
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->isDefault());
  }
  // The total catches a button that is in the window but not in the table.
  QCOMPARE(map_->findChildren<QPushButton*>().size(), 72);
  for (int n = 1; n <= kMarkCount; ++n) {
    // Marks are numbered from 1 and the table from 0, hence n - 1.
    const Place place = kMarkPlaces[n - 1];
    QCOMPARE(mapControl(*map_, named("Shape", n))->geometry(),
             twipsRect(place.left, place.top, 135, 135));
  }
}

// Children stack in the order they were made: picture, marks, labels and icons, buttons.
void CymapTest::layersFromPictureToButtons() {
  // Qt keeps sibling widgets in this list from bottom to top, so a later index means drawn above.
  // Calling raise or lower on a child would move it in the list too.
  const QObjectList children = map_->children();
  auto layer = [&](const QString& name) { return children.indexOf(mapControl(*map_, name)); };
  auto* picture = mapControl<QLabel>(*map_, QStringLiteral("Image51"));
  // The picture starts left of and above the window's corner, so the window's edge crops it there.
  QCOMPARE(picture->geometry(), QRect(-32, -8, 763, 475));
  QVERIFY(picture->hasScaledContents());
  QCOMPARE(layer(QStringLiteral("Image51")), 0);
  // The index has to equal the number, so nothing else may be made between the picture and the
  // last mark.
  for (int n = 1; n <= kMarkCount; ++n) QCOMPARE(layer(named("Shape", n)), n);
  const int topMark = layer(QStringLiteral("Shape70"));
  const int firstButton = layer(QStringLiteral("Command1"));
  for (const char* name : {"Label44", "Label1", "Label42", "Label43", "Image26", "Image27"}) {
    QVERIFY(layer(QLatin1String(name)) > topMark);
    QVERIFY(layer(QLatin1String(name)) < firstButton);
  }
  for (const AreaIcon& icon : kAreaIcons) {
    QVERIFY(layer(named("Image", icon.image)) > topMark);
    QVERIFY(layer(named("Image", icon.image)) < firstButton);
  }
  for (int n = 2; n <= 72; ++n) QVERIFY(layer(named("Command", n)) > firstButton);
}

void CymapTest::backHasTheFocusAndTabGoesOnInOrder() {
  QCOMPARE(map_->focusWidget(), mapControl(*map_, QStringLiteral("Command1")));
  QStringList chain;
  QWidget* next = map_->focusWidget();
  // The focus chain is a ring through all the widgets of the window. The walk keeps those that Tab
  // can reach and ends when it is back at its start.
  do {
    if (next->focusPolicy() & Qt::TabFocus) chain << next->objectName();
    next = next->nextInFocusChain();
  } while (next != map_->focusWidget());
  QStringList expected{QStringLiteral("Command1")};
  for (int n = 2; n <= 72; ++n) expected << named("Command", n);
  QCOMPARE(chain, expected);
}

// In these rows a mark's number is one below its button's, except for Command72, which shares mark
// 42 with Command43 because both stand for 小牧. Mouse buttons and modifiers vary to show that
// neither makes a difference.
void CymapTest::heldButtonLightsItsMark_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("mark");
  QTest::addColumn<Qt::MouseButton>("mouse");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("高井戸, left") << "Command2" << 1 << Qt::LeftButton << Qt::KeyboardModifiers();
  QTest::newRow("高井戸, right") << "Command2" << 1 << Qt::RightButton << Qt::KeyboardModifiers();
  QTest::newRow("八王子, middle") << "Command5" << 4 << Qt::MiddleButton << Qt::KeyboardModifiers();
  QTest::newRow("松本, left with shift")
      << "Command24" << 23 << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("Chuo 小牧, right with ctrl and alt")
      << "Command43" << 42 << Qt::RightButton
      << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
  QTest::newRow("Tomei 小牧, left")
      << "Command72" << 42 << Qt::LeftButton << Qt::KeyboardModifiers();
  QTest::newRow("東京, middle with all")
      << "Command44" << 43 << Qt::MiddleButton
      << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  QTest::newRow("春日井, right") << "Command71" << 70 << Qt::RightButton << Qt::KeyboardModifiers();
}

void CymapTest::heldButtonLightsItsMark() {
  QFETCH(QString, button);
  QFETCH(int, mark);
  QFETCH(Qt::MouseButton, mouse);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  const QPoint at = middleOf(*map_, button);
  pressAt(*map_, at, mouse, modifiers);
  QCOMPARE(filledMarks(*map_), QList<int>{mark});
  // Being filled is not enough: the middle of the mark must also show red in the drawn window.
  QVERIFY(shownAt(*map_, mapControl(*map_, named("Shape", mark))->geometry().center()) == kRed);
  releaseAt(*map_, at, mouse, modifiers);
  QCOMPARE(filledMarks(*map_), QList<int>{});
  QVERIFY(map_->isVisible());
  QVERIFY(fakes_->boxes.shown.isEmpty());
  // Settings are written when the window unloads, so an empty store shows that the click did not
  // start that.
  QVERIFY(fakes_->settings.values.isEmpty());
}

// The release points lie on another interchange button, on the bare map and beyond the window's
// edge.
void CymapTest::releaseGoesToThePressedButton_data() {
  QTest::addColumn<Qt::MouseButton>("mouse");
  QTest::addColumn<QPoint>("releasedAt");
  const QPoint onAnotherButton = twipsRect(600, 2160, 615, 255).center();  // 松本
  const QPoint onTheMap = QPoint(400, 300);
  const QPoint outside = QPoint(-40, 900);
  QTest::newRow("left, on another button") << Qt::LeftButton << onAnotherButton;
  QTest::newRow("right, on another button") << Qt::RightButton << onAnotherButton;
  QTest::newRow("left, on the map") << Qt::LeftButton << onTheMap;
  QTest::newRow("middle, on the map") << Qt::MiddleButton << onTheMap;
  QTest::newRow("left, outside the window") << Qt::LeftButton << outside;
  QTest::newRow("right, outside the window") << Qt::RightButton << outside;
}

void CymapTest::releaseGoesToThePressedButton() {
  QFETCH(Qt::MouseButton, mouse);
  QFETCH(QPoint, releasedAt);
  pressAt(*map_, middleOf(*map_, QStringLiteral("Command2")), mouse);
  // Qt sends the moves and the release of a held mouse button to the widget that took the press.
  // If the mark followed the pointer instead, mark 1 would be emptied here or stay lit after the
  // release.
  QTest::mouseMove(map_->windowHandle(), releasedAt);
  QCOMPARE(filledMarks(*map_), QList<int>{1});
  releaseAt(*map_, releasedAt, mouse);
  QCOMPARE(filledMarks(*map_), QList<int>{});
}

// Press, release, double-click, release: each press lights the mark, each release empties it.
void CymapTest::doubleClickLightsAndEmpties() {
  auto* button = mapControl(*map_, QStringLiteral("Command5"));
  // Installed after the window's own filter, so this one sees each event first: it records
  // what the events before left.
  struct Recorder : QObject {
    cymap* map;
    QList<QPair<QEvent::Type, bool>> seen;
    bool eventFilter(QObject*, QEvent* event) override {
      // The state is read before the window handles the event, so each entry shows what the
      // previous one did: false at the press, true at the release, false again at the
      // double-click. Returning false lets the event go on to the window's filter.
      const QEvent::Type type = event->type();
      if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
          type == QEvent::MouseButtonDblClick)
        seen.append({type, map->markFilled(4)});
      return false;
    }
  } recorder;
  recorder.map = map_.get();
  button->installEventFilter(&recorder);
  // Qt delivers the second press as a double-click event, so code that handled only plain presses
  // would leave the mark dark the second time.
  QTest::mouseDClick(map_->windowHandle(), Qt::LeftButton, {}, button->geometry().center());
  const QList<QPair<QEvent::Type, bool>> expected = {{QEvent::MouseButtonPress, false},
                                                     {QEvent::MouseButtonRelease, true},
                                                     {QEvent::MouseButtonDblClick, false},
                                                     {QEvent::MouseButtonRelease, true}};
  QCOMPARE(recorder.seen, expected);
  QCOMPARE(filledMarks(*map_), QList<int>{});
}

void CymapTest::releaseEmptiesAMarkFilledBeforeTheShowing() {
  // A second window is needed because init has already shown map_, and these marks must be filled
  // before the first showing.
  cymap map(fakes_->services);
  map.fillMark(4);
  map.fillMark(23);
  map.show();
  QVERIFY(QTest::qWaitForWindowExposed(&map));
  QCOMPARE(filledMarks(map), (QList<int>{4, 23}));
  clickAt(map, middleOf(map, QStringLiteral("Command5")));
  // Command5 empties only its own mark 4; mark 23 has to stay, so a release may not clear them
  // all.
  QCOMPARE(filledMarks(map), QList<int>{23});
  // Either 小牧 button empties the one 小牧 mark.
  map.fillMark(42);
  // Mark 42 was filled by a call and not by a press, and the right button empties it as well as
  // the left would.
  clickAt(map, middleOf(map, QStringLiteral("Command72")), Qt::RightButton);
  QCOMPARE(filledMarks(map), QList<int>{23});
}

void CymapTest::marksTakeNoPointer() {
  for (const int mark : {1, 23, 42}) {
    const QPoint middle = mapControl(*map_, named("Shape", mark))->geometry().center();
    // The picture lies beneath the mark, so getting it here proves that the mark lets the pointer
    // through.
    QCOMPARE(map_->childAt(middle), mapControl(*map_, QStringLiteral("Image51")));
    map_->fillMark(mark);
    clickAt(*map_, middle);
    clickAt(*map_, middle, Qt::RightButton);
    QVERIFY(map_->markFilled(mark));
  }
  QVERIFY(fakes_->boxes.shown.isEmpty());
}

void CymapTest::emptyMarkLeavesAFilledNeighbourShowing_data() {
  QTest::addColumn<int>("lower");  // made first, so drawn beneath
  QTest::addColumn<int>("upper");
  // In each pair the two marks overlap, which the test checks first; a pair that lay apart would
  // prove nothing about one covering the other.
  QTest::newRow("Shape2, Shape3") << 2 << 3;
  QTest::newRow("Shape14, Shape15") << 14 << 15;
  QTest::newRow("Shape22, Shape23") << 22 << 23;
  QTest::newRow("Shape43, Shape44") << 43 << 44;
  QTest::newRow("Shape67, Shape68") << 67 << 68;
}

void CymapTest::emptyMarkLeavesAFilledNeighbourShowing() {
  QFETCH(int, lower);
  QFETCH(int, upper);
  const QRect below = mapControl(*map_, named("Shape", lower))->geometry();
  const QRect above = mapControl(*map_, named("Shape", upper))->geometry();
  const QRect both = below.intersected(above);
  QVERIFY(!both.isEmpty());
  const QPoint belowOnly = openMapPixel(*map_, below, above);
  const QPoint aboveOnly = openMapPixel(*map_, above, below);

  map_->fillMark(lower);
  // The shared pixels belong to both marks, and the upper one is empty. It must be drawn with
  // nothing inside, or it would hide the red beneath.
  QVERIFY(shownAt(*map_, both.center()) == kRed);
  QVERIFY(shownAt(*map_, belowOnly) == kRed);
  QVERIFY(shownAt(*map_, aboveOnly) != kRed);

  // The other way round needs a new window, since the lower mark is still filled in map_.
  cymap fresh(fakes_->services);
  fresh.fillMark(upper);
  fresh.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fresh));
  QVERIFY(shownAt(fresh, both.center()) == kRed);
  QVERIFY(shownAt(fresh, aboveOnly) == kRed);
  QVERIFY(shownAt(fresh, belowOnly) != kRed);
}

void CymapTest::keysOnAnInterchangeButtonDoNothing_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Space") << int(Qt::Key_Space);
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void CymapTest::keysOnAnInterchangeButtonDoNothing() {
  QFETCH(int, key);
  map_->activateWindow();
  // Key events reach the focused control only while the window is active, so sending them earlier
  // could make the test pass for the wrong reason.
  QVERIFY(QTest::qWaitForWindowActive(map_.get()));
  // The focus starts on Command1, and four Tabs lead through Command2, 3 and 4 to Command5.
  for (int tab = 0; tab < 4; ++tab) QTest::keyClick(map_->windowHandle(), Qt::Key_Tab);
  QCOMPARE(map_->focusWidget(), mapControl(*map_, QStringLiteral("Command5")));
  QTest::keyPress(map_->windowHandle(), Qt::Key(key));
  // Checked after the press as well as after the release, because a push button goes down on Space
  // before it is clicked.
  QCOMPARE(filledMarks(*map_), QList<int>{});
  QTest::keyRelease(map_->windowHandle(), Qt::Key(key));
  QCOMPARE(filledMarks(*map_), QList<int>{});
  QVERIFY(map_->isVisible());
  QVERIFY(fakes_->settings.values.isEmpty());
}

// The texts are compared character for character. Some have a blank before the full-width bracket
// and some have none, and the window must keep that difference.
void CymapTest::iconClickShowsItsBox_data() {
  QTest::addColumn<QString>("icon");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("title");
  QTest::newRow("Image1, blank before the bracket")
      << "Image1" << QStringLiteral("石川ＰＡ （国立府中 八王子 間）") << "ＰＡ情報";
  QTest::newRow("Image30, none") << "Image30" << QStringLiteral("海老名ＳＡ（横浜 厚木 間）")
                                 << "ＳＡ情報";
  QTest::newRow("Image32") << "Image32" << QStringLiteral("鮎沢ＰＡ（大井松田 御殿場 間）")
                           << "ＰＡ情報";
  QTest::newRow("Image33, same places")
      << "Image33" << QStringLiteral("足柄ＳＡ（大井松田 御殿場 間）") << "ＳＡ情報";
  QTest::newRow("Image36") << "Image36" << QStringLiteral("富士川ＳＡ（富士 清水 間）")
                           << "ＳＡ情報";
  QTest::newRow("Image37, same places")
      << "Image37" << QStringLiteral("由比ＰＡ（富士 清水 間）") << "ＰＡ情報";
  QTest::newRow("Image24, direction")
      << "Image24" << QStringLiteral("虎渓山ＰＡ（土岐 多治見 間 上り線）") << "ＰＡ情報";
  QTest::newRow("Image11, junction")
      << "Image11" << QStringLiteral("諏訪湖ＳＡ （諏訪 岡谷ＪＣＴ 間）") << "ＳＡ情報";
}

void CymapTest::iconClickShowsItsBox() {
  QFETCH(QString, icon);
  QFETCH(QString, text);
  QFETCH(QString, title);
  clickAt(*map_, middleOf(*map_, icon));
  // Comparing the whole list also proves that just one box came up, with the plain style and the
  // map window as its parent.
  QCOMPARE(fakes_->boxes.shown, (QList<Box>{{text, kStylePlain, title, map_.get()}}));
}

// Each icon is its 6 x 6 picture, at its place, under the arrow with a question mark;
// the click on any of its pixels is its own, and the pixel past it is not.
void CymapTest::everyIconAnswersOnItsOwnPixels() {
  for (const AreaIcon& icon : kAreaIcons) {
    const QString name = named("Image", icon.image);
    auto* label = mapControl<QLabel>(*map_, name);
    const QRect picture(twipsPoint(icon.place.left, icon.place.top), QSize(6, 6));
    QCOMPARE(label->geometry(), picture);
    QCOMPARE(label->cursor().shape(), Qt::WhatsThisCursor);
    // The two opposite corners are the ends of the 6 x 6 area. The bottomRight of a QRect is still
    // inside it, 5 pixels right of and below the top left.
    for (const QPoint corner : {picture.topLeft(), picture.bottomRight()}) {
      // Emptied before each click, so the size of 1 counts this click alone.
      fakes_->boxes.shown.clear();
      clickAt(*map_, corner);
      QVERIFY2(fakes_->boxes.shown.size() == 1, qPrintable(name));
      QCOMPARE(fakes_->boxes.shown.front().text, toQString(icon.text));
      QCOMPARE(fakes_->boxes.shown.front().title, toQString(icon.title));
    }
  }
  fakes_->boxes.shown.clear();
  // The pixels just past a picture.
  clickAt(*map_, twipsPoint(8880, 3600) + QPoint(6, 6));
  clickAt(*map_, twipsPoint(9000, 4080) + QPoint(-1, 2));
  QCOMPARE(fakes_->boxes.shown, QList<Box>{});
}

void CymapTest::onlyALeftClickOnTheIconCounts() {
  const QPoint icon = middleOf(*map_, QStringLiteral("Image30"));
  clickAt(*map_, icon, Qt::RightButton);
  clickAt(*map_, icon, Qt::MiddleButton);
  // Pressed on the icon, released off it; pressed off it, released on it.
  pressAt(*map_, icon);
  // Both the press and the release must fall on the icon. Dragging off it and dragging onto it are
  // tried apart, since a check at one end only would let one of them through.
  QTest::mouseMove(map_->windowHandle(), icon + QPoint(20, 0));
  releaseAt(*map_, icon + QPoint(20, 0));
  pressAt(*map_, icon + QPoint(20, 0));
  QTest::mouseMove(map_->windowHandle(), icon);
  releaseAt(*map_, icon);
  QCOMPARE(fakes_->boxes.shown, QList<Box>{});
  // A double-click is one click.
  QTest::mouseDClick(map_->windowHandle(), Qt::LeftButton, {}, icon);
  // The second press of a double-click adds no box of its own. The boxes are counted from the
  // empty list checked just before.
  QCOMPARE(fakes_->boxes.shown.size(), 1);
}

void CymapTest::iconOverAFilledMarkKeepsTheMark() {
  map_->fillMark(4);  // 八王子, under Image1
  const QRect icon = mapControl(*map_, QStringLiteral("Image1"))->geometry();
  const QRect mark = mapControl(*map_, QStringLiteral("Shape4"))->geometry();
  QVERIFY(mark.intersects(icon));
  // The icon stays visible over the mark, the mark shows round it.
  const QImage shown = map_->grab().toImage();
  // Two pixels of the icon's own picture, a light grey one inside and a teal one at its corner;
  // red at either would mean that the mark was drawn over the icon.
  QCOMPARE(shown.pixelColor(icon.topLeft() + QPoint(2, 2)), QColor(192, 192, 192));
  QCOMPARE(shown.pixelColor(icon.topLeft() + QPoint(0, 0)), QColor(0, 128, 128));
  QCOMPARE(shown.pixelColor(mark.bottomRight()), kRed);
  clickAt(*map_, icon.center());
  QCOMPARE(fakes_->boxes.shown,
           (QList<Box>{{QStringLiteral("石川ＰＡ （国立府中 八王子 間）"), kStylePlain,
                        QStringLiteral("ＰＡ情報"), map_.get()}}));
  // The click went to the icon and not to an interchange button, so the mark under it stays
  // filled.
  QCOMPARE(filledMarks(*map_), QList<int>{4});
}

void CymapTest::legendDotsDoNothing() {
  for (const char* name : {"Image26", "Image27"}) {
    auto* dot = mapControl<QLabel>(*map_, QLatin1String(name));
    QCOMPARE(dot->size(), QSize(6, 6));
    // The dots have the size of the area icons, so the pointer's shape is what tells the user that
    // they do nothing. No cursor may be set on them, not even the arrow.
    QVERIFY(!dot->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(dot->cursor().shape(), Qt::ArrowCursor);
    clickAt(*map_, dot->geometry().center());
  }
  QCOMPARE(mapControl(*map_, QStringLiteral("Image26"))->pos(), twipsPoint(2040, 360));
  QCOMPARE(mapControl(*map_, QStringLiteral("Image27"))->pos(), twipsPoint(2040, 720));
  QCOMPARE(fakes_->boxes.shown, QList<Box>{});
  QVERIFY(map_->isVisible());
}

void CymapTest::enterOrSpaceCloseRightAfterOpening_data() {
  // The same three keys as in the test on an interchange button, but here the focus is still on
  // Command1, where they close the window.
  keysOnAnInterchangeButtonDoNothing_data();
}

void CymapTest::enterOrSpaceCloseRightAfterOpening() {
  QFETCH(int, key);
  map_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(map_.get()));
  // No Tab comes first, so the key goes to the control that has the focus on opening.
  QTest::keyClick(map_->windowHandle(), Qt::Key(key));
  QVERIFY(!map_->isVisible());
  QCOMPARE(map_->result(), int(QDialog::Accepted));
  // The position is saved on the way out, so its key shows that closing went through the unloading
  // step.
  QVERIFY(fakes_->settings.values.contains(QStringLiteral("Tavrino/map/Top")));
}

// QDialog closes on Escape by default, so the window has to hold that key back. It is tried with
// the focus as it was at opening and again after a click on an interchange button.
void CymapTest::escapeDoesNothing() {
  map_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(map_.get()));
  QTest::keyClick(map_->windowHandle(), Qt::Key_Escape);
  QTest::mouseClick(map_->windowHandle(), Qt::LeftButton, {},
                    middleOf(*map_, QStringLiteral("Command5")));
  QTest::keyClick(map_->windowHandle(), Qt::Key_Escape);
  QVERIFY(map_->isVisible());
  QVERIFY(fakes_->settings.values.isEmpty());
}

void CymapTest::closeRequestUnloadsLikeBack() {
  // Moved first, so that the saved numbers come from a known place: at 15 twips to the pixel, 150
  // from the top is 2250 and 300 from the left is 4500.
  map_->move(300, 150);
  QVERIFY(map_->close());
  QVERIFY(!map_->isVisible());
  QCOMPARE(fakes_->settings.values.value(QStringLiteral("Tavrino/map/Top")),
           QStringLiteral("2250"));
  QCOMPARE(fakes_->settings.values.value(QStringLiteral("Tavrino/map/Left")),
           QStringLiteral("4500"));
}

void CymapTest::enlargedShowsWhiteAndNothingMoves() {
  const QRect back = mapControl(*map_, QStringLiteral("Command1"))->geometry();
  const QRect picture = mapControl(*map_, QStringLiteral("Image51"))->geometry();
  // The picture ends at x = 730 and y = 466, so the pixels read below, at x = 850 and at y = 550,
  // lie in the area gained by enlarging.
  map_->resize(900, 600);
  QCoreApplication::processEvents();
  QCOMPARE(mapControl(*map_, QStringLiteral("Command1"))->geometry(), back);
  QCOMPARE(mapControl(*map_, QStringLiteral("Image51"))->geometry(), picture);
  const QImage shown = map_->grab().toImage();
  QCOMPARE(shown.pixelColor(850, 300), QColor(255, 255, 255));
  QCOMPARE(shown.pixelColor(400, 550), QColor(255, 255, 255));
  // Shrinking may not move a control either, even where the window then cuts it off.
  map_->resize(300, 200);
  QCoreApplication::processEvents();
  QCOMPARE(mapControl(*map_, QStringLiteral("Command1"))->geometry(), back);
}

}  // namespace tavrino::test

// The class with Q_OBJECT is declared in this source, so the moc output is included after it.
// Without that include its meta-object would be undefined, and QtTest finds the test slots through
// it.
TAVRINO_UI_TEST_MAIN(tavrino::test::CymapTest)
#include "cymap_test.moc"
