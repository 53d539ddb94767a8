#include "app/cymap.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/enter_key.h"
#include "map/map_buttons.h"
#include "map/map_icons.h"
#include "map/map_marks.h"
#include "pictures/map_picture.h"
#include "platform/annai_box.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace tavrino {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kLand(0, 255, 0);

QString numbered(const char* stem, int number) {
  return QLatin1String(stem) + QString::number(number);
}

QLabel* heading(QWidget* parent, const char* name, const QString& text, int top,
                const QColor& ink) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(twipsRect(0, top, 1815, 255));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(msPGothic(11.4));
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, kGrey);
  palette.setColor(QPalette::WindowText, ink);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  return label;
}

QLabel* legendCaption(QWidget* parent, const char* name, const QString& text, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(twipsRect(2280, top, 1695, 255));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setFont(msPGothic(9.6, true));
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, kLand);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  return label;
}

// A dot at its own size, not the cell the place reserves for it.
QLabel* dot(QWidget* parent, const QString& name, AreaKind kind, Place place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  const QPixmap picture = pictures::areaDot(kind, parent->devicePixelRatioF());
  label->setPixmap(picture);
  label->setGeometry(
      QRect(twipsPoint(place.left, place.top), picture.deviceIndependentSize().toSize()));
  return label;
}

}  // namespace

cymap::cymap(Services& services, QWidget* parent)
    : PlacedDialog(services, QStringLiteral("map"), kNoControlBox, CloseRequest::Unloads, parent) {
  setObjectName(QStringLiteral("cymap"));
  setWindowTitle(QStringLiteral("MAP"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kWhite);
  setPalette(palette);
  setAutoFillBackground(true);

  // Children stack in the order they are made: the picture first, the buttons last.
  Image51 = new QLabel(this);
  Image51->setObjectName(QStringLiteral("Image51"));
  Image51->setGeometry(twipsRect(-480, -120, 11445, 7125));
  Image51->setScaledContents(true);
  Image51->setPixmap(pictures::interchangeMap(devicePixelRatioF()));
  buildMarks();
  buildLabels();
  buildIcons();
  buildButtons();
  enterPressesFocusedButton(*this);

  // Sizable, and nothing follows the border: no layout, no fixed size.
  resize(clientSize(10932, 6960));
  Command1->setFocus();
  restorePosition();
}

void cymap::buildMarks() {
  for (int n = 1; n <= kMarkCount; ++n) {
    auto* mark = new QWidget(this);
    mark->setObjectName(numbered("Shape", n));
    const Place place = kMarkPlaces[n - 1];
    mark->setGeometry(twipsRect(place.left, place.top, kMarkSide, kMarkSide));
    QPalette red = mark->palette();
    red.setColor(QPalette::Window, kRed);
    mark->setPalette(red);
    // Clicks fall through to whatever lies beneath.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    marks_[n - 1] = mark;
  }
}

void cymap::buildLabels() {
  Label44 = heading(this, "Label44", QStringLiteral("中央自動車道"), 0, QColor(0, 0, 255));
  Label1 = heading(this, "Label1", QStringLiteral("東名高速道路"), 3600, QColor(255, 255, 0));
  Label42 = legendCaption(this, "Label42", QStringLiteral("ｻｰﾋﾞｽｴﾘｱ"), 240);
  Label43 = legendCaption(this, "Label43", QStringLiteral("ﾊﾟｰｷﾝｸﾞｴﾘｱ"), 600);
  Image26 = dot(this, QStringLiteral("Image26"), AreaKind::SA, {2040, 360});
  Image27 = dot(this, QStringLiteral("Image27"), AreaKind::PA, {2040, 720});
}

void cymap::buildIcons() {
  for (const AreaIcon& icon : kAreaIcons) {
    QLabel* label = dot(this, numbered("Image", icon.image), icon.kind, icon.place);
    label->setCursor(Qt::WhatsThisCursor);
    label->installEventFilter(this);
    icons_.insert(label, &icon);
  }
}

void cymap::buildButtons() {
  // "戻る" first, so it is first in the tab order and takes Enter and Space at opening.
  Command1 = new QPushButton(QStringLiteral("戻る"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(twipsRect(0, 6240, 1815, 270));
  Command1->setFont(msPGothic(11.4, true));
  connect(Command1, &QPushButton::clicked, this, &cymap::unload);

  const QFont font = msPGothic(8.4);
  for (const IcButton& row : kIcButtons) {
    auto* button = new QPushButton(toQString(row.caption), this);
    button->setObjectName(numbered("Command", row.button));
    button->setGeometry(twipsRect(row.place.left, row.place.top, kIcButtonWidth, kIcButtonHeight));
    button->setFont(font);
    button->installEventFilter(this);
    buttonMarks_.insert(button, row.mark);
  }
}

void cymap::fillMark(int icNo) { setMark(icNo, true); }

bool cymap::markFilled(int icNo) const {
  return icNo >= 1 && icNo <= kMarkCount && marks_[icNo - 1]->autoFillBackground();
}

// An empty mark draws nothing at all, so the map, or a filled neighbour, shows through.
void cymap::setMark(int icNo, bool filled) {
  if (icNo < 1 || icNo > kMarkCount) return;
  QWidget* mark = marks_[icNo - 1];
  mark->setAutoFillBackground(filled);
  mark->update();
}

bool cymap::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // An interchange button acts on the mouse hold only: Enter on one would go on to the
  // window, which presses the focused button.
  if (type == QEvent::KeyPress && buttonMarks_.contains(watched)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  const bool release = type == QEvent::MouseButtonRelease;
  if (!press && !release) return PlacedDialog::eventFilter(watched, event);

  // Any mouse button lights the mark; the release goes to the button that took the press,
  // wherever the pointer is by then. The button still draws itself pressed.
  if (const auto button = buttonMarks_.constFind(watched); button != buttonMarks_.cend()) {
    setMark(*button, press);
    return false;
  }
  // A click on an icon is a left press and release on it; the second press of a
  // double-click is no new click.
  if (const auto icon = icons_.constFind(watched); icon != icons_.cend()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return true;
    if (type == QEvent::MouseButtonPress) pressedIcon_ = watched;
    if (!release) return true;
    const bool clicked =
        pressedIcon_ == watched &&
        static_cast<const QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    pressedIcon_ = nullptr;
    if (clicked)
      annaiBox(services_.boxes, *this, toQString((*icon)->title), {toQString((*icon)->text)});
    return true;
  }
  return PlacedDialog::eventFilter(watched, event);
}

}  // namespace tavrino
