// Message boxes under a real X server and window manager: their frames, titles and places.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <deque>
#include <functional>

#include "app/tavrino.h"
#include "platform/input_boxes.h"
#include "platform/message_boxes.h"
#include "support/fakes.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// The window manager has put the window in its frame and shows it.
bool framed(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return window.isVisible() && handle && handle->isExposed() && handle->frameMargins().top() > 0;
}

bool isBox(const QWidget& window) { return window.findChild<QDialogButtonBox*>() != nullptr; }

QPushButton* buttonOf(const QWidget& box, const QString& text) {
  for (auto* button : box.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  qFatal("no button %s", qUtf8Printable(text));
}

// Acts on the modal windows a command opens, one step per window in the order they come:
// each waits until the modal window on top fits it and stands framed on the screen.
class ModalSteps {
 public:
  using Fits = std::function<bool(const QWidget&)>;
  using Act = std::function<void(QWidget&)>;

  ModalSteps() {
    poll_.setInterval(50);
    QObject::connect(&poll_, &QTimer::timeout, [this] { step(); });
    poll_.start();
  }
  void then(Fits fits, Act act) { steps_.push_back({std::move(fits), std::move(act)}); }
  void thenBox(Act act) {
    then([](const QWidget& w) { return isBox(w); }, std::move(act));
  }
  bool done() const { return steps_.empty(); }

 private:
  void step() {
    QWidget* top = QApplication::activeModalWidget();
    if (steps_.empty() || !top || !framed(*top) || !steps_.front().first(*top)) return;
    // Out of the timer's own handler: a box the step opens runs a loop of its own, in
    // which this timer has to go on.
    QTimer::singleShot(0, top, [top, act = steps_.front().second] { act(*top); });
    steps_.pop_front();
  }

  std::deque<std::pair<Fits, Act>> steps_;
  QTimer poll_;
};

// The main window over the real boxes, every other service a double.
struct RealBoxes {
  FakeServices fakes;
  QtMessageBoxes boxes;
  QtInputBoxes inputs;
  Services services{boxes, fakes.settings, fakes.printer, inputs, fakes.listFiles};
  tavrino window{services};

  RealBoxes() {
    window.show();
    if (!QTest::qWaitFor([this] { return framed(window); }, 10000))
      qFatal("the main window was not framed");
  }
  template <typename T>
  T* control(const char* name) const {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }
};

// What openbox's configuration of the fixture says of active titles and their frame.
struct TitleBar {
  QFont font;
  int paddingWidth = 0;
  int paddingHeight = 0;
  int border = 0;
};

TitleBar openboxTitleBar() {
  QFile rc(QStringLiteral("/etc/xdg/openbox/rc.xml"));
  if (!rc.open(QIODevice::ReadOnly)) qFatal("no openbox configuration");
  const QString config = QString::fromUtf8(rc.readAll());
  const auto font =
      QRegularExpression(QStringLiteral(R"(<font place="ActiveWindow">\s*<name>([^<]*)</name>)"
                                        R"(\s*<size>(\d+)</size>.*?<weight>(\w+)</weight>)"),
                         QRegularExpression::DotMatchesEverythingOption)
          .match(config);
  const auto theme =
      QRegularExpression(QStringLiteral(R"(<theme>\s*<name>([^<]*)</name>)")).match(config);
  if (!font.hasMatch() || !theme.hasMatch()) qFatal("no title font or theme in rc.xml");
  TitleBar bar;
  bar.font = QFont(font.captured(1), font.captured(2).toInt(),
                   font.captured(3) == QLatin1String("bold") ? QFont::Bold : QFont::Normal);
  QFile themerc(QStringLiteral("/usr/share/themes/%1/openbox-3/themerc").arg(theme.captured(1)));
  if (!themerc.open(QIODevice::ReadOnly)) qFatal("no openbox theme");
  const QString rcText = QString::fromUtf8(themerc.readAll());
  const auto value = [&](const char* key) {
    return QRegularExpression(QStringLiteral("^%1:\\s*(\\d+)").arg(QLatin1String(key)),
                              QRegularExpression::MultilineOption)
        .match(rcText)
        .captured(1)
        .toInt();
  };
  bar.paddingWidth = value("padding.width");
  bar.paddingHeight = value("padding.height");
  bar.border = value("border.width");
  return bar;
}

// The frame width openbox needs to show title whole in a frame whose title bar is
// captionHeight high: the label's text, and beside it the icon and three buttons (layout
// NLIMC), each element with its padding, and the borders.
int neededFrameWidth(const QString& title, int captionHeight) {
  const TitleBar bar = openboxTitleBar();
  const int button = captionHeight - 2 * bar.paddingHeight - 2;
  const int gaps = 6 * (bar.paddingWidth + 1);
  return QFontMetrics(bar.font).horizontalAdvance(title) + (button + 2) + 3 * button + gaps +
         2 * bar.border;
}

}  // namespace

class BoxesX11Test : public QObject {
  Q_OBJECT

 private slots:
  void aBoxHoldsItsWholeTitle();
  void everyBoxOfACommandOpensOverItsWindow();
};

void BoxesX11Test::aBoxHoldsItsWholeTitle() {
  RealBoxes main;
  main.control<QRadioButton>("SSOption2")->click();
  const QString title = QStringLiteral("海老名キャッシュコーナー");
  QRect frame;
  QRect client;
  QString shownTitle;
  ModalSteps steps;
  const auto isTmsa = [](const QWidget& w) { return w.objectName() == QLatin1String("tmsa"); };
  steps.then(isTmsa, [](QWidget& tmsa) {
    tmsa.findChild<QPushButton*>(QStringLiteral("SSCommand4"))->click();
  });
  steps.thenBox([&](QWidget& box) {
    frame = box.frameGeometry();
    client = box.geometry();
    shownTitle = box.windowTitle();
    buttonOf(box, QStringLiteral("OK"))->click();
  });
  steps.then(isTmsa, [](QWidget& tmsa) {
    tmsa.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  main.control<QPushButton>("SSCommand4")->click();
  QVERIFY(steps.done());
  QCOMPARE(shownTitle, title);
  const int caption = client.top() - frame.top() - openboxTitleBar().border;
  const int needed = neededFrameWidth(title, caption);
  QVERIFY2(
      frame.width() >= needed,
      qPrintable(
          QStringLiteral("frame %1 px wide, the title needs %2").arg(frame.width()).arg(needed)));
}

// 高井戸 to 高井戸 at 120: two cautions and a warning, each over the main window.
void BoxesX11Test::everyBoxOfACommandOpensOverItsWindow() {
  RealBoxes main;
  main.control<QRadioButton>("SSOption1")->click();
  for (const char* name : {"list1", "list2"}) {
    auto* list = main.control<QComboBox>(name);
    list->setCurrentIndex(list->findText(QStringLiteral("高井戸")));
  }
  main.control<QComboBox>("list3")->setEditText(QStringLiteral("120"));
  struct Seen {
    QString title;
    const QWidget* owner;
    QPoint centre;
  };
  QList<Seen> seen;
  ModalSteps steps;
  for (int i = 0; i < 3; ++i)
    steps.thenBox([&](QWidget& box) {
      seen.append({box.windowTitle(), box.parentWidget(), box.frameGeometry().center()});
      buttonOf(box, QStringLiteral("OK"))->click();
    });
  main.control<QPushButton>("SSCommand1")->click();
  QVERIFY(steps.done());
  const QRect mainFrame = main.window.frameGeometry();
  QCOMPARE(seen.size(), 3);
  for (const Seen& box : seen) {
    QCOMPARE(box.owner, &main.window);
    QVERIFY2(mainFrame.contains(box.centre), qPrintable(QStringLiteral("%1 box centred at %2,%3")
                                                            .arg(box.title)
                                                            .arg(box.centre.x())
                                                            .arg(box.centre.y())));
  }
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::BoxesX11Test)
#include "boxes_test.moc"
