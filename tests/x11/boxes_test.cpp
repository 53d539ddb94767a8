// Message boxes under a real X server and window manager: their frames, titles and places.

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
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

// The window manager has put the window in its frame and shows it, and Qt knows where the
// frame stands.
bool framed(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return window.isVisible() && handle && handle->isExposed() && handle->frameMargins().top() > 0 &&
         window.frameGeometry().top() < window.geometry().top();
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

// The first column of an image that holds ink.
int firstInk(const QImage& image) {
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 128) return x;
  qFatal("no ink");
}

// Where the box's text starts, from its client's left edge: the first ink of its first line,
// less the blank that the line's first letter, set alone at 0, has before its ink.
int textStart(const QWidget& box) {
  auto* text = box.findChild<QLabel*>(QStringLiteral("text"));
  if (!text) qFatal("no text in the box");
  const QFontMetrics metrics(text->font());
  QImage letter(2 * metrics.height(), 2 * metrics.height(), QImage::Format_RGB32);
  letter.fill(text->palette().color(QPalette::Window));
  QPainter painter(&letter);
  painter.setPen(text->palette().color(QPalette::WindowText));
  painter.setFont(text->font());
  painter.drawText(0, metrics.ascent(), text->text().front());
  painter.end();
  const QImage firstLine = text->grab().toImage().copy(0, 0, text->width(), metrics.lineSpacing());
  return text->mapTo(&box, QPoint()).x() + firstInk(firstLine) - firstInk(letter);
}

// The right edge of the box's icon, from its client's left edge; 0 where there is none.
int iconEnd(const QWidget& box) {
  const auto* icon = box.findChild<QLabel*>(QStringLiteral("icon"));
  return icon ? icon->mapTo(&box, QPoint()).x() +
                    icon->pixmap().deviceIndependentSize().toSize().width()
              : 0;
}

// How far the centre of a box's frame stands from the centre of its owner's frame.
QPoint offCentre(const QWidget& box) {
  return box.frameGeometry().center() - box.parentWidget()->window()->frameGeometry().center();
}

// A box of the Tomei service areas' window, from the button of its facility, its frame and
// text taken by `seen` before OK closes it.
void throughTmsa(RealBoxes& main, const char* button, const std::function<void(QWidget&)>& seen) {
  main.control<QRadioButton>("SSOption2")->click();
  ModalSteps steps;
  const auto isTmsa = [](const QWidget& w) { return w.objectName() == QLatin1String("tmsa"); };
  steps.then(isTmsa, [button](QWidget& tmsa) {
    tmsa.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  });
  steps.thenBox([&](QWidget& box) {
    seen(box);
    buttonOf(box, QStringLiteral("OK"))->click();
  });
  steps.then(isTmsa, [](QWidget& tmsa) {
    tmsa.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  main.control<QPushButton>("SSCommand4")->click();
  if (!steps.done()) qFatal("the facility box did not come");
}

}  // namespace

class BoxesX11Test : public QObject {
  Q_OBJECT

 private slots:
  void aBoxHoldsItsWholeTitle();
  void textStandsAtTheLeftMargin();
  void everyBoxOfACommandOpensOverItsWindow();
};

// 海老名's cash dispenser: the whole title in the title bar, the box centred on the window.
void BoxesX11Test::aBoxHoldsItsWholeTitle() {
  RealBoxes main;
  const QString title = QStringLiteral("海老名キャッシュコーナー");
  QRect frame;
  QRect client;
  QString shownTitle;
  QPoint off;
  throughTmsa(main, "SSCommand4", [&](QWidget& box) {
    frame = box.frameGeometry();
    client = box.geometry();
    shownTitle = box.windowTitle();
    off = offCentre(box);
  });
  QCOMPARE(shownTitle, title);
  const int caption = client.top() - frame.top() - openboxTitleBar().border;
  const int needed = neededFrameWidth(title, caption);
  QVERIFY2(
      frame.width() >= needed,
      qPrintable(
          QStringLiteral("frame %1 px wide, the title needs %2").arg(frame.width()).arg(needed)));
  QVERIFY2(qAbs(off.x()) <= 3 && qAbs(off.y()) <= 3,
           qPrintable(QStringLiteral("%1,%2 off the centre of tmsa").arg(off.x()).arg(off.y())));
}

// A box widened for its title keeps its text at the left: where the usage box's text
// starts, or as far beside the icon.
void BoxesX11Test::textStandsAtTheLeftMargin() {
  RealBoxes main;
  int usage = 0;
  {
    ModalSteps steps;
    steps.thenBox([&](QWidget& box) {
      usage = textStart(box);
      buttonOf(box, QStringLiteral("OK"))->click();
    });
    main.control<QAction>("manu")->trigger();
    QVERIFY(steps.done());
  }
  int cash = 0;
  throughTmsa(main, "SSCommand4", [&](QWidget& box) { cash = textStart(box); });
  QVERIFY2(cash <= usage,
           qPrintable(QStringLiteral("at %1, the usage box's at %2").arg(cash).arg(usage)));

  main.control<QRadioButton>("SSOption1")->click();
  main.control<QComboBox>("list1")->setCurrentIndex(
      main.control<QComboBox>("list1")->findText(QStringLiteral("都留")));
  main.control<QComboBox>("list2")->setCurrentIndex(
      main.control<QComboBox>("list2")->findText(QStringLiteral("河口湖")));
  main.control<QComboBox>("list3")->setEditText(QStringLiteral("80"));
  int besideIcon = -1;
  ModalSteps steps;
  steps.thenBox([&](QWidget& box) {
    besideIcon = textStart(box) - iconEnd(box);
    buttonOf(box, QStringLiteral("OK"))->click();
  });
  main.control<QPushButton>("SSCommand1")->click();
  QVERIFY(steps.done());
  QVERIFY2(besideIcon > 0 && besideIcon <= usage,
           qPrintable(QStringLiteral("%1 px beside the icon").arg(besideIcon)));
}

// 高井戸 to 高井戸 at 120: two cautions and a warning, each centred on the main window.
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
    QPoint off;
  };
  QList<Seen> seen;
  ModalSteps steps;
  for (int i = 0; i < 3; ++i)
    steps.thenBox([&](QWidget& box) {
      seen.append({box.windowTitle(), box.parentWidget(), offCentre(box)});
      buttonOf(box, QStringLiteral("OK"))->click();
    });
  main.control<QPushButton>("SSCommand1")->click();
  QVERIFY(steps.done());
  QCOMPARE(seen.size(), 3);
  for (const Seen& box : seen) {
    QCOMPARE(box.owner, &main.window);
    QVERIFY2(qAbs(box.off.x()) <= 3 && qAbs(box.off.y()) <= 3,
             qPrintable(QStringLiteral("%1 box %2,%3 off the centre")
                            .arg(box.title)
                            .arg(box.off.x())
                            .arg(box.off.y())));
  }
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::BoxesX11Test)
#include "boxes_test.moc"
