// Enter in every window: on a focused push button it presses that button; anywhere else it
// presses nothing. A click gives a button the focus.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>
#include <utility>

#include "app/clist.h"
#include "app/cymap.h"
#include "app/form5.h"
#include "app/sapa_window.h"
#include "app/tavrino.h"
#include "areas/cysa_table.h"
#include "checklist/list_file.h"
#include "support/fakes.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// A window over the doubles, shown and active. The main window holds a query whose route
// command shows one box (a speed over 100 draws a caution).
struct OpenWindow {
  // Sets up in a fixed order: doubles, window, activation, and last the main window's query.
  // Failures end the program through qFatal, because a QVERIFY here would only leave the
  // constructor and let the test run on.
  explicit OpenWindow(const QString& name) {
    // The list file exists but holds no records.
    fakes.listFiles.put(kListFileName, {});
    if (name == QLatin1String("tavrino")) {
      window = std::make_unique<tavrino>(fakes.services);
    } else if (name == QLatin1String("cysa")) {
      window = std::make_unique<sapaWindow>(fakes.services, areas::cysaTable);
    } else if (name == QLatin1String("cymap")) {
      window = std::make_unique<cymap>(fakes.services);
    } else if (name == QLatin1String("CList")) {
      window = std::make_unique<CList>(fakes.services);
    } else if (name == QLatin1String("form5")) {
      window = std::make_unique<form5>();
    } else {
      qFatal("no window %s", qUtf8Printable(name));
    }
    window->show();
    // QApplication::focusWidget() is only set within an active window, so the focus checks would
    // depend on timing without this wait.
    if (!QTest::qWaitForWindowActive(window.get()))
      qFatal("%s is not active", qUtf8Printable(name));
    if (name == QLatin1String("tavrino")) {
      control<QRadioButton>("SSOption1")->click();
      for (const auto& [list, item] : {std::pair{"list1", "八王子"}, std::pair{"list2", "松本"}}) {
        auto* combo = control<QComboBox>(list);
        // findText gives -1 for an item that is not listed, which clears the choice; the distance
        // expected from 実行 would then be missed.
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(item)));
      }
      // 120 is over 100 and so draws the caution that counts as the one press of 実行.
      control<QComboBox>("list3")->setEditText(QStringLiteral("120"));
    }
  }

  // Looks up by object name and type together, so a control of that name but another class counts
  // as missing. The default T accepts any widget.
  template <typename T = QWidget>
  T* control(const char* name) const {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }
  // Sent to the window, not to a control, so that Qt's own focus handling picks the receiver as it
  // does for a real key. The window must have been shown, since windowHandle() is null before
  // that.
  void key(int key) const { QTest::keyClick(window->windowHandle(), Qt::Key(key)); }
  // Every button of these windows that does something asks the doubles for it: a print,
  // a message box or an input box.
  qsizetype presses() const {
    // Counts from construction on, so the expected numbers also require that opening the window
    // and filling in the query ask for nothing.
    return fakes.printer.printed + fakes.boxes.shown.size() + fakes.inputs.asked.size();
  }

  // Declared before window and therefore destroyed after it, so the doubles outlive the window
  // built over them.
  FakeServices fakes;
  std::unique_ptr<QWidget> window;
};

}  // namespace

// Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class EnterKeyTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs the test once for each row of its _data slot; the column names and types there
  // must match the QFETCH lines.
  void enterOnTheFocusedControl_data();
  void enterOnTheFocusedControl();
  void aClickedButtonTakesEnter_data();
  void aClickedButtonTakesEnter();
};

void EnterKeyTest::enterOnTheFocusedControl_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("presses");
  QTest::addColumn<bool>("closes");
  // By default the window stays open and the key is Return. A row with another key has to spell
  // out closes too, as it comes first.
  const auto row = [](const char* tag, const char* window, const char* control, int presses,
                      bool closes = false, int key = Qt::Key_Return) {
    QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(control) << key
                       << presses << closes;
  };
  row("実行 runs the route command", "tavrino", "SSCommand1", 1);
  row("実行, the keypad's Enter", "tavrino", "SSCommand1", 1, false, Qt::Key_Enter);
  row("the printer button prints", "tavrino", "SSCommand6", 1);
  // Rows with 0 presses that stay open show that Enter does not stray from the focused control to
  // a default button.
  row("list3 presses nothing", "tavrino", "list3", 0);
  row("list1 presses nothing", "tavrino", "list1", 0);
  row("a result box presses nothing", "tavrino", "Text2", 0);
  row("戻る closes a guide window", "cysa", "Command1", 0, true);
  row("戻る closes the map at opening", "cymap", "Command1", 0, true);
  // Staying open matters as much as the 0 here: 戻る in the same window would close it without
  // adding to the count.
  row("an interchange button does nothing", "cymap", "Command5", 0);
  row("追加 asks for a title", "CList", "btnAdd", 1);
  row("印刷 prints the checklist", "CList", "Command1", 1);
  row("戻る closes the checklist", "CList", "Command2", 0, true);
  row("an item box presses nothing", "CList", "txt1", 0);
  row("the list names press nothing", "CList", "cboName", 0);
  row("a tick box presses nothing", "CList", "Check1", 0);
  row("OK closes the about window", "form5", "Command1", 0, true);
}

void EnterKeyTest::enterOnTheFocusedControl() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(int, key);
  QFETCH(int, presses);
  QFETCH(bool, closes);
  OpenWindow open(window);
  QWidget* focused = open.control(qPrintable(control));
  // Focus is given without a click, which would itself press a button and add to the count.
  focused->setFocus(Qt::TabFocusReason);
  // If the control refused the focus, the key would go elsewhere and a row expecting 0 could pass
  // without testing anything.
  QCOMPARE(QApplication::focusWidget(), focused);
  open.key(key);
  QCOMPARE(open.presses(), presses);
  // open still owns the window after it closes, so its visibility can be asked.
  QCOMPARE(open.window->isVisible(), !closes);
  if (window == QLatin1String("tavrino")) {
    const QString distance = open.control<QLineEdit>("Text2")->text();
    // The distance from 八王子 to 松本 proves that 実行 itself ran. After any other control the box must
    // still be empty, even after the printer button, which also counts one press.
    QCOMPARE(distance, presses && control == QLatin1String("SSCommand1") ? QStringLiteral("182.1")
                                                                         : QString());
  }
}

void EnterKeyTest::aClickedButtonTakesEnter_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("button");
  QTest::newRow("a toolbar button") << "tavrino"
                                    << "SSCommand6";
  QTest::newRow("a facility button: its box again") << "cysa"
                                                    << "Command3D1";
  QTest::newRow("追加") << "CList"
                        << "btnAdd";
}

// The click takes the focus; Enter, once the click's box is gone, presses the same button.
void EnterKeyTest::aClickedButtonTakesEnter() {
  QFETCH(QString, window);
  QFETCH(QString, button);
  OpenWindow open(window);
  auto* clicked = open.control<QPushButton>(qPrintable(button));
  QTest::mouseClick(clicked, Qt::LeftButton);
  // One press from the click alone; the total of 2 below means Enter added exactly one more.
  QCOMPARE(open.presses(), 1);
  open.key(Qt::Key_Return);
  QCOMPARE(open.presses(), 2);
  QVERIFY(open.window->isVisible());
  // The focus must be back on the button after its box has gone, or a further Enter would miss it.
  QCOMPARE(QApplication::focusWidget(), clicked);
  // The printer button may leave no boxes to compare. Where there are some, equal first and last
  // boxes show that Enter pressed the same button and not a neighbour.
  if (!open.fakes.boxes.shown.isEmpty())
    QCOMPARE(open.fakes.boxes.shown.last(), open.fakes.boxes.shown.first());
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::EnterKeyTest)
#include "enter_key_test.moc"
