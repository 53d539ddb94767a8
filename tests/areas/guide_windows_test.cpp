/*
 * Opens the real guide windows against fake services and compares what Qt shows with the tables:
 * frames, labels, buttons, pictures and message boxes. Most tests take the window's name as a data
 * row, build the window through open and look up the expected entries through tableOf. Fake boxes
 * record each message, and fake settings hold the stored positions, so the effects of clicks and
 * closing can be read back. The last group presses commands of the main window, where the guides
 * run modally; a GuideCloser must be created first, as it closes them from inside that wait.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <map>
#include <memory>

#include "app/joho.h"
#include "app/sapa_window.h"
#include "areas/cypa_table.h"
#include "areas/cysa_table.h"
#include "areas/joho_table.h"
#include "areas/tmpa_table.h"
#include "areas/tmsa_table.h"
#include "guide_closer.h"
#include "pictures/facility_pictures.h"
#include "platform/geometry.h"
#include "platform/text.h"
#include "support/window_driver.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// Maps a window's name to its table. An unknown name makes at() throw, so a mistyped data row
// cannot pass unnoticed.
const areas::GuideTable& tableOf(const QString& window) {
  static const std::map<QString, const areas::GuideTable*> tables = {
      {QStringLiteral("cysa"), &areas::cysaTable},
      {QStringLiteral("cypa"), &areas::cypaTable},
      {QStringLiteral("tmsa"), &areas::tmsaTable},
      {QStringLiteral("tmpa"), &areas::tmpaTable},
      {QStringLiteral("joho"), &areas::johoTable}};
  return *tables.at(window);
}

// joho has a class of its own; the other four share sapaWindow and differ by their table. The
// caller owns the window even when it has a parent, so it must be destroyed before that parent, or
// the parent would delete it too. The tests get this by declaring the main window first.
std::unique_ptr<QDialog> open(const QString& window, Services& services,
                              QWidget* parent = nullptr) {
  if (window == QLatin1String("joho")) return std::make_unique<joho>(services, parent);
  return std::make_unique<sapaWindow>(services, tableOf(window), parent);
}

// Table places are in twips, widget geometry in pixels; 15 twips make one pixel, as the position
// tests below show.
QRect inPixels(const areas::Twips& twips) {
  return twipsRect(twips.left, twips.top, twips.width, twips.height);
}

QColor colourOf(const areas::Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// Builds the expected message from the table, with a carriage return between lines and none after
// the last.
QString boxText(const areas::sisetuButton& button) {
  QStringList lines;
  for (std::string_view line : button.boxLines()) lines << toQString(line);
  return lines.join(QLatin1Char('\r'));
}

// Ends the whole run when the button is not there, so callers can use the result without a check.
QPushButton* child(QWidget& window, const QString& name) {
  auto* found = window.findChild<QPushButton*>(name);
  if (!found) qFatal("no button %s", qUtf8Printable(name));
  return found;
}

// A toolbar button or a menu item of the main window, by its name.
void press(const MainWindowDriver& main, const QString& command) {
  // Menu items are QActions and are triggered; everything else is a button and gets a click. When
  // the command opens a guide, the call returns only after that guide has closed.
  if (command.startsWith(QLatin1String("mnu"))) {
    main.action(qPrintable(command))->trigger();
  } else {
    main.control<QPushButton>(qPrintable(command))->click();
  }
}

void addWindowRows(bool withJoho = true) {
  QTest::addColumn<QString>("window");
  // Each row is named after its window. Tests of facility buttons leave joho out, as it has none.
  for (const char* name : {"cysa", "cypa", "tmsa", "tmpa", "joho"})
    if (withJoho || qstrcmp(name, "joho") != 0) QTest::newRow(name) << QString::fromLatin1(name);
}

}  // namespace

class GuideWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();

  void framesAsDesigned_data();
  void framesAsDesigned();
  void labelsAsDesignedAndDeafToTheMouse_data() { addWindowRows(); }
  void labelsAsDesignedAndDeafToTheMouse();
  void buttonsStandInPlaceWithTheirKindsPicture_data() { addWindowRows(false); }
  void buttonsStandInPlaceWithTheirKindsPicture();
  void everyButtonShowsItsOwnBoxAndNothingElse_data() { addWindowRows(false); }
  void everyButtonShowsItsOwnBoxAndNothingElse();
  void boxJoinsItsLinesWithACarriageReturn_data();
  void boxJoinsItsLinesWithACarriageReturn();
  void clickOnALabelThatReachesOverAButtonPressesTheButton_data();
  void clickOnALabelThatReachesOverAButtonPressesTheButton();
  void johoHoldsNoFacilityButtons();

  void comesBackWhereItWasClosed_data() { addWindowRows(); }
  void comesBackWhereItWasClosed();
  void firstOpeningIsInTheCornerNotOverTheMainWindow_data() { addWindowRows(); }
  void firstOpeningIsInTheCornerNotOverTheMainWindow();
  void movingOneWindowMovesNoOther();
  void escapeDoesNothingButACloseRequestUnloads_data() { addWindowRows(); }
  void escapeDoesNothingButACloseRequestUnloads();
  void resizingTmpaMovesNothing();

  void commandsOpenTheChosenRoadsGuide_data();
  void commandsOpenTheChosenRoadsGuide();
  void bothRoadsAreAskedOneAfterTheOther_data();
  void bothRoadsAreAskedOneAfterTheOther();
  void clockRunsWhileAGuideIsOpen();

 private:
  // Windows opened in a test use these services, so they are destroyed with the test function,
  // before init replaces the fakes.
  std::unique_ptr<FakeServices> fakes_;
};

// Qt Test calls this before every data row, so recorded boxes and stored positions do not carry
// over from one row to the next.
void GuideWindowsTest::init() { fakes_ = std::make_unique<FakeServices>(); }

// --- Frames, labels and buttons ---

void GuideWindowsTest::framesAsDesigned_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("tool");
  QTest::addColumn<bool>("fixed");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<QString>("close");
  QTest::addColumn<QRect>("closeTwips");
  QTest::addColumn<bool>("saIcon");
  const QColor cyan(192, 255, 255), yellow(255, 255, 192), silver(192, 192, 192);
  // Fixes the types and order of the columns in one place. Captions are decoded as UTF-8 because
  // they hold Japanese text.
  const auto row = [](const char* window, const char* caption, bool tool, bool fixed,
                      const QColor& background, const char* close, QRect closeTwips, bool saIcon) {
    QTest::newRow(window) << QString::fromLatin1(window) << QString::fromUtf8(caption) << tool
                          << fixed << background << QString::fromUtf8(close) << closeTwips
                          << saIcon;
  };
  row("cysa", "中央サービスエリア", false, true, cyan, "戻る", {7560, 4800, 975, 255}, true);
  row("cypa", "中央パーキングエリア", false, true, cyan, "戻る", {7920, 6000, 975, 255}, false);
  row("tmsa", "東名サービスエリア", true, true, yellow, "戻る", {7440, 4560, 975, 255}, true);
  // The only window that may be resized, which resizingTmpaMovesNothing relies on.
  row("tmpa", "東名パーキングエリア", false, false, yellow, "戻る", {7680, 5040, 975, 255}, false);
  row("joho", "交通情報", false, true, silver, "ＯＫ", {6120, 5520, 1095, 375}, false);
}

void GuideWindowsTest::framesAsDesigned() {
  QFETCH(QString, window);
  QFETCH(QString, caption);
  QFETCH(bool, tool);
  QFETCH(bool, fixed);
  QFETCH(QColor, background);
  QFETCH(QString, close);
  QFETCH(QRect, closeTwips);
  QFETCH(bool, saIcon);
  MainWindowDriver main;
  // Declared after the main window, its parent, and therefore destroyed before it.
  const auto guide = open(window, main.services, main.window.get());
  QCOMPARE(guide->objectName(), window);
  QCOMPARE(guide->windowTitle(), caption);
  QVERIFY(guide->isModal());

  // A title and no control box.
  const Qt::WindowFlags flags = guide->windowFlags();
  // The type bits are compared as a whole, because Qt::Tool includes the bits of Qt::Dialog and a
  // plain flag test would take a tool window for a dialog.
  QCOMPARE(flags & Qt::WindowType_Mask, tool ? Qt::Tool : Qt::Dialog);
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  for (Qt::WindowType hint :
       {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
        Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint})
    QVERIFY(!flags.testFlag(hint));
  // A fixed window has equal minimum and maximum sizes; tmpa must have different ones.
  QCOMPARE(guide->minimumSize() == guide->maximumSize(), fixed);
  QCOMPARE(guide->parentWidget(), main.window.get());  // tool windows stay with the main one

  QCOMPARE(guide->palette().color(QPalette::Window), background);
  // The palette colour alone does not make a child widget paint its background, hence the second
  // check.
  QVERIFY(guide->autoFillBackground());

  QPushButton* command1 = child(*guide, QStringLiteral("Command1"));
  QCOMPARE(command1->text(), close);
  QCOMPARE(command1->geometry(),
           twipsRect(closeTwips.x(), closeTwips.y(), closeTwips.width(), closeTwips.height()));
  QCOMPARE(command1->font().pointSizeF(), tableOf(window).frame.closeFont.points);

  // At least the designed client, grown to hold every control: cypa's "戻る" would
  // otherwise lie under the frame.
  const QSize designed =
      clientSize(tableOf(window).frame.outerWidth, tableOf(window).frame.outerHeight);
  QVERIFY(guide->width() >= designed.width() && guide->height() >= designed.height());
  // Only direct children are compared, since their geometry is in the guide's own coordinates.
  for (QWidget* control : guide->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    QVERIFY2(guide->rect().contains(control->geometry()), qPrintable(control->objectName()));

  // QIcon offers no comparison, so both icons are rendered at 32 x 32 and compared as images. The
  // SA windows carry the SA icon, the others the icon of the main window.
  const QImage icon = guide->windowIcon().pixmap(32, 32).toImage();
  const QImage expected = saIcon ? pictures::saIcon().pixmap(32, 32).toImage()
                                 : main.window->windowIcon().pixmap(32, 32).toImage();
  QCOMPARE(icon, expected);
}

void GuideWindowsTest::labelsAsDesignedAndDeafToTheMouse() {
  QFETCH(QString, window);
  const auto guide = open(window, fakes_->services);
  const areas::GuideTable& table = tableOf(window);
  // With equal counts and every table entry found by name below, the window can hold no label
  // beyond the table.
  QCOMPARE(guide->findChildren<QLabel*>().size(), static_cast<qsizetype>(table.labels.size()));
  for (const areas::GuideLabel& entry : table.labels) {
    const QString name = toQString(entry.name);
    auto* label = guide->findChild<QLabel*>(name);
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(label->text(), toQString(entry.text));
    const QRect designed = inPixels(entry.place);
    QCOMPARE(label->pos(), designed.topLeft());
    QCOMPARE(label->height(), designed.height());
    // Position and height are exact, but the width may grow beyond the design so that the text
    // fits the font in use.
    QVERIFY(label->width() >= designed.width());
    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));  // never cut
    QCOMPARE(label->font().pointSizeF(), entry.font.points);
    QCOMPARE(label->font().bold(), entry.font.bold);
    const QColor text = label->palette().color(QPalette::WindowText);
    // A system colour has no fixed value and is compared with the application's palette.
    if (entry.colour.system) {
      QCOMPARE(text, QApplication::palette().color(QPalette::WindowText));
    } else {
      QCOMPARE(text, colourOf(entry.colour.rgb));
    }
    // Mouse events pass through the label to whatever lies beneath it; the click test further down
    // depends on this.
    QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
  }
}

void GuideWindowsTest::buttonsStandInPlaceWithTheirKindsPicture() {
  QFETCH(QString, window);
  const auto guide = open(window, fakes_->services);
  const areas::GuideTable& table = tableOf(window);
  // The facility buttons and Command1.
  QCOMPARE(guide->findChildren<QPushButton*>().size(),
           static_cast<qsizetype>(table.buttons.size() + 1));
  for (const areas::sisetuButton& entry : table.buttons) {
    // child stops the run if the name is unknown, so each table entry is known to have its button.
    QPushButton* button = child(*guide, toQString(entry.name));
    QCOMPARE(button->geometry(), inPixels(entry.place));
    QVERIFY(button->text().isEmpty());
    // The kind's own picture, fitted to the face inside the bevel.
    QVERIFY(button->iconSize().width() <= button->width() - 2);
    // Rendered at the button's own icon size on both sides, so a wrong kind or a different scaling
    // shows as a pixel difference.
    QCOMPARE(button->icon().pixmap(button->iconSize()).toImage(),
             pictures::facility(entry.kind, button->iconSize()).toImage());
  }
}

void GuideWindowsTest::everyButtonShowsItsOwnBoxAndNothingElse() {
  QFETCH(QString, window);
  const auto guide = open(window, fakes_->services);
  guide->show();
  for (const areas::sisetuButton& entry : tableOf(window).buttons) {
    // Compared with the count after the click, so a button that opens no box or two boxes fails
    // even if the last box looks right.
    const qsizetype before = fakes_->boxes.shown.size();
    child(*guide, toQString(entry.name))->click();
    QCOMPARE(fakes_->boxes.shown.size(), before + 1);
    QCOMPARE(fakes_->boxes.shown.last(),
             (Box{boxText(entry), 0, toQString(entry.title), guide.get()}));
  }
  // Pressing facility buttons must neither close the guide nor store its position.
  QVERIFY(guide->isVisible());
  QCOMPARE(fakes_->settings.writes, 0);
}

void GuideWindowsTest::boxJoinsItsLinesWithACarriageReturn_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("text");
  // These texts are written out in full, while the test above builds its expectation from
  // boxLines; a mistake in boxLines would show only here.
  QTest::newRow("one line") << "cysa"
                            << "SSCommand3"
                            << "ＳＡ共通サービス"
                            << "ＦＡＸサービス（姨捨ＳＡを除く）";
  QTest::newRow("two lines") << "cysa"
                             << "Command3D17"
                             << "諏訪湖温泉"
                             << "上下線 ハイウエイ温泉\r大人585円 小人（12才未満）257円 "
                                "幼児（６才未満）無料 営業(11:00-21:00)";
  QTest::newRow("four lines") << "cysa"
                              << "SSCommand11"
                              << "談合坂手洗い"
                              << "上り線\r男大１２小３６女５４\r下り線\r男大１５小４５女７５";
  // The blank before the carriage return belongs to the stored line and must survive the joining.
  QTest::newRow("trailing blank") << "tmsa"
                                  << "SSCommand45"
                                  << "駐車"
                                  << "上り 大型３４ 小型１０１ \r下り 大型４２ 小型１３６";
  QTest::newRow("five lines")
      << "tmsa"
      << "SSCommand26"
      << "足柄ＳＡ"
      << "上り線 レストイン足柄\r宿泊 シングル6.000円 ツイン11.000円 和室16.000円(IN16:00 "
         "OUT10:00）\r仮眠 大人２時間600円 小人（１２才未満）２時間300円 幼児（６才未満）無料\r"
         "マッサージ（２０分）2.000円 延長（２０分）2.000円\rお問合せ＞ レストイン足柄 "
         "0550(83)8610";
  QTest::newRow("one direction")
      << "tmpa"
      << "SSCommand2"
      << "港北レストラン"
      << "下り線\r海の幸フライ定食 浜っ子パスタセット 和風ハンバーグ定食";
}

void GuideWindowsTest::boxJoinsItsLinesWithACarriageReturn() {
  QFETCH(QString, window);
  QFETCH(QString, button);
  QFETCH(QString, title);
  QFETCH(QString, text);
  const auto guide = open(window, fakes_->services);
  guide->show();
  // Pressed twice, the same box twice.
  child(*guide, button)->click();
  child(*guide, button)->click();
  const Box box{text, 0, title, guide.get()};
  // The whole list is compared, which also fixes the number of boxes at two.
  QCOMPARE(fakes_->boxes.shown, (QList<Box>{box, box}));
}

void GuideWindowsTest::clickOnALabelThatReachesOverAButtonPressesTheButton_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("label");
  // Rows where a label is wide enough to cover the left edge of a button.
  QTest::newRow("cypa みどり湖") << "cypa"
                                 << "SSCommand13"
                                 << "Label10";
  QTest::newRow("tmsa 牧の原") << "tmsa"
                               << "SSCommand15"
                               << "Label5";
}

void GuideWindowsTest::clickOnALabelThatReachesOverAButtonPressesTheButton() {
  QFETCH(QString, window);
  QFETCH(QString, button);
  QFETCH(QString, label);
  const auto guide = open(window, fakes_->services);
  guide->show();
  // The native window has to be on screen before a click can be sent through its handle.
  QVERIFY(QTest::qWaitForWindowExposed(guide.get()));
  QPushButton* target = child(*guide, button);
  // The common area of label and button. If it starts at the button's own left edge, the label
  // covers that edge; this proves that the click below really lands where both lie.
  const QRect over = guide->findChild<QLabel*>(label)->geometry() & target->geometry();
  QVERIFY2(over.left() == target->x(), "the label reaches over the button's left edge");
  // Through the window, as the window system delivers it.
  const QPoint edge(target->x() + 1, over.center().y());
  // Sent to the window handle so that Qt itself finds the widget under the point. A click sent to
  // the button widget would reach it whether or not the label was in the way.
  QTest::mouseClick(guide->windowHandle(), Qt::LeftButton, {}, edge);
  QCOMPARE(fakes_->boxes.shown.size(), 1);
  const auto& table = tableOf(window);
  // Looks up the expected title by name, which shows that the box came from this button and not
  // from a neighbour.
  for (const areas::sisetuButton& entry : table.buttons)
    if (toQString(entry.name) == button)
      QCOMPARE(fakes_->boxes.shown[0].title, toQString(entry.title));
}

void GuideWindowsTest::johoHoldsNoFacilityButtons() {
  joho window(fakes_->services);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The one button is the close button, Command1.
  QCOMPARE(window.findChildren<QPushButton*>().size(), 1);
  // A click on a number does nothing.
  const QRect number = window.findChild<QLabel*>(QStringLiteral("Label21"))->geometry();
  // Aimed at the middle of the first telephone number and, as above, sent through the window.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, number.center());
  QVERIFY(window.isVisible());
  QVERIFY(fakes_->boxes.shown.isEmpty());
  QCOMPARE(fakes_->settings.writes, 0);
}

// --- Places and closing ---

void GuideWindowsTest::comesBackWhereItWasClosed() {
  QFETCH(QString, window);
  // A reference, so values written when the guide closes can be read here later.
  auto& values = fakes_->settings.values;
  const QString top = QStringLiteral("Tavrino/") + window + QStringLiteral("/Top");
  const QString left = QStringLiteral("Tavrino/") + window + QStringLiteral("/Left");
  values.insert(top, QStringLiteral("1380"));
  values.insert(left, QStringLiteral("990"));
  {
    const auto guide = open(window, fakes_->services);
    // Stored positions are strings in twips: 990 / 15 = 66 across and 1380 / 15 = 92 down.
    QCOMPARE(guide->pos(), QPoint(66, 92));
    guide->show();
    guide->move(120, 45);
    child(*guide, QStringLiteral("Command1"))->click();
    QVERIFY(!guide->isVisible());
  }
  // 45 pixels * 15 = 675 twips, and for the left edge 120 * 15 = 1800.
  QCOMPARE(values.value(top), QStringLiteral("675"));
  QCOMPARE(values.value(left), QStringLiteral("1800"));
  // The first guide was destroyed with its block, so the position can only come from the settings.
  const auto again = open(window, fakes_->services);
  QCOMPARE(again->pos(), QPoint(120, 45));
}

void GuideWindowsTest::firstOpeningIsInTheCornerNotOverTheMainWindow() {
  QFETCH(QString, window);
  MainWindowDriver main;
  // Placed away from the corner because a QDialog is by default centred over its parent; with the
  // main window near the origin, that could go unnoticed.
  main.window->move(300, 200);
  main.window->show();
  const auto guide = open(window, main.services, main.window.get());
  guide->show();
  QCOMPARE(guide->pos(), QPoint(0, 0));
}

void GuideWindowsTest::movingOneWindowMovesNoOther() {
  {
    const auto cysa = open(QStringLiteral("cysa"), fakes_->services);
    cysa->show();
    cysa->move(150, 90);
    child(*cysa, QStringLiteral("Command1"))->click();
  }
  // Comparing the full list of keys shows that closing cysa wrote its own two values and nothing
  // under another window's name.
  QCOMPARE(fakes_->settings.values.keys(),
           (QStringList{QStringLiteral("Tavrino/cysa/Left"), QStringLiteral("Tavrino/cysa/Top")}));
  for (const char* other : {"cypa", "tmsa", "tmpa", "joho"})
    QCOMPARE(open(QString::fromLatin1(other), fakes_->services)->pos(), QPoint(0, 0));
  QCOMPARE(open(QStringLiteral("cysa"), fakes_->services)->pos(), QPoint(150, 90));
}

void GuideWindowsTest::escapeDoesNothingButACloseRequestUnloads() {
  QFETCH(QString, window);
  const auto guide = open(window, fakes_->services);
  guide->show();
  // The key press goes to the focused control, which needs an active window.
  QVERIFY(QTest::qWaitForWindowActive(guide.get()));
  // To the focused control, as a key press reaches the window.
  QTest::keyClick(guide->windowHandle(), Qt::Key_Escape);
  QVERIFY(guide->isVisible());
  // Besides staying visible, the guide must not have stored anything, so Escape has not gone down
  // the closing path either. A QDialog would normally close on this key.
  QCOMPARE(fakes_->settings.writes, 0);
  guide->move(30, 60);
  // The window manager's close request takes the same path as the close button.
  QVERIFY(guide->close());
  QVERIFY(!guide->isVisible());
  // The guide was moved to 30 pixels, and 30 * 15 = 450 twips.
  QCOMPARE(
      fakes_->settings.values.value(QStringLiteral("Tavrino/") + window + QStringLiteral("/Left")),
      QStringLiteral("450"));
}

void GuideWindowsTest::resizingTmpaMovesNothing() {
  const auto tmpa = open(QStringLiteral("tmpa"), fakes_->services);
  tmpa->show();
  QVERIFY(QTest::qWaitForWindowExposed(tmpa.get()));
  std::map<QString, QRect> places;
  const auto controls = tmpa->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Taken before the first resize, as the reference for both sizes.
  for (QWidget* control : controls) places[control->objectName()] = control->geometry();
  // Both sizes are worked out from the original size before the loop starts, so the second is
  // smaller than the design and not merely smaller than the first.
  for (const QSize size : {tmpa->size() + QSize(200, 150), tmpa->size() - QSize(300, 200)}) {
    tmpa->resize(size);
    // Gives pending resize and layout events the chance to move a control before the places are
    // compared.
    QCoreApplication::processEvents();
    // Shows that the window accepted the size; a minimum that kept it larger would make the
    // comparison below worthless.
    QCOMPARE(tmpa->size(), size);
    for (QWidget* control : controls)
      QCOMPARE(control->geometry(), places.at(control->objectName()));
  }
}

// --- The commands of the main window ---

void GuideWindowsTest::commandsOpenTheChosenRoadsGuide_data() {
  QTest::addColumn<QString>("road");
  QTest::addColumn<QString>("command");
  QTest::addColumn<QStringList>("opened");
  const QStringList none;
  for (const char* command : {"SSCommand4", "mnuSA", "SSCommand5", "mnuPA"}) {
    // True for SSCommand4 and mnuSA. SSCommand5 and mnuPA contain neither "4" nor "SA", so they
    // expect the PA windows.
    const bool sa = QByteArray(command).contains("4") || QByteArray(command).contains("SA");
    // Without a chosen road the SA and PA commands open nothing.
    QTest::addRow("%s no road", command) << "" << command << none;
    QTest::addRow("%s chuo", command)
        << "chuo" << command << QStringList{QString::fromLatin1(sa ? "cysa" : "cypa")};
    QTest::addRow("%s tomei", command)
        << "tomei" << command << QStringList{QString::fromLatin1(sa ? "tmsa" : "tmpa")};
  }
  // The traffic information does not depend on the road, so joho is expected for all three
  // choices.
  for (const char* command : {"SSCommand8", "mnuJouhou"})
    for (const char* road : {"", "chuo", "tomei"})
      QTest::addRow("%s %s", command, *road ? road : "no road")
          << road << command << QStringList{QStringLiteral("joho")};
}

void GuideWindowsTest::commandsOpenTheChosenRoadsGuide() {
  QFETCH(QString, road);
  QFETCH(QString, command);
  QFETCH(QStringList, opened);
  MainWindowDriver main;
  main.window->show();
  if (road == QLatin1String("chuo")) main.chooseChuo();
  if (road == QLatin1String("tomei")) main.chooseTomei();
  // Must exist before the command is pressed: the press blocks in the guide's own event loop, and
  // the closer's timer fires inside that loop.
  GuideCloser closer;
  // The command returns only once its window has closed.
  press(main, command);
  QCOMPARE(closer.opened, opened);
  QVERIFY(main.fakes.boxes.shown.isEmpty());
  // Discarded at its closing: the next opening loads it afresh.
  QVERIFY(main.window->findChildren<QDialog*>().isEmpty());
  // Each closed guide stores Left and Top, so one opened window leaves two values and none leaves
  // an empty store.
  QCOMPARE(main.fakes.settings.values.size(), 2 * opened.size());
}

void GuideWindowsTest::bothRoadsAreAskedOneAfterTheOther_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QStringList>("opened");
  QTest::newRow("SSCommand4") << "SSCommand4" << QStringList{"cysa", "tmsa"};
  QTest::newRow("mnuPA") << "mnuPA" << QStringList{"cypa", "tmpa"};
}

// The options exclude each other; were both set, the Tomei guide would follow the Chuo one.
void GuideWindowsTest::bothRoadsAreAskedOneAfterTheOther() {
  QFETCH(QString, command);
  QFETCH(QStringList, opened);
  MainWindowDriver main;
  for (const char* name : {"SSOption1", "SSOption2"}) {
    auto* option = main.control<QRadioButton>(name);
    // Radio buttons of one group uncheck each other; with this turned off, both can stay checked.
    option->setAutoExclusive(false);
    option->setChecked(true);
  }
  GuideCloser closer;
  press(main, command);
  // The closer notes names in the order it closes the windows, so this proves the sequence as well
  // as the set.
  QCOMPARE(closer.opened, opened);
}

void GuideWindowsTest::clockRunsWhileAGuideIsOpen() {
  MainWindowDriver main;
  main.window->show();
  main.chooseChuo();
  auto* tokei = main.control<QLabel>("tokei");
  // Emptied first, so any text found later must have been written while the guide was open.
  tokei->clear();
  // Held open until the main window's clock has written the time.
  GuideCloser closer([tokei] { return !tokei->text().isEmpty(); });
  press(main, QStringLiteral("SSCommand4"));
  QCOMPARE(closer.opened, QStringList{QStringLiteral("cysa")});
  QVERIFY(!tokei->text().isEmpty());
}

}  // namespace tavrino::test

// The moc output is included below because the class with Q_OBJECT is defined in this source file;
// without it the class would lack its meta-object code and fail to link.
TAVRINO_UI_TEST_MAIN(tavrino::test::GuideWindowsTest)
#include "guide_windows_test.moc"
