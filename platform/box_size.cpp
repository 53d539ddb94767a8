#include "platform/box_size.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <algorithm>

#include "platform/final_size.h"
#include "platform/geometry.h"

namespace tavrino {
namespace {

// Qt's own placing at show time takes the frame's top and left off once too often on X11,
// and the box stands a title bar above the centre. The box's frame is not known before the
// window manager has framed it; the owner's, drawn by the same manager, stands in for it.
void centreOnOwner(QDialog& box, const QWidget& owner) {
  const QWidget& window = *owner.window();
  const QRect ownerFrame = window.frameGeometry();
  const QRect ownerClient = window.geometry();
  // A box of fixed size has no handle to size it by: its bottom edge is as thin as a side.
  const int side = ownerClient.left() - ownerFrame.left();
  const QMargins frame(side, ownerClient.top() - ownerFrame.top(), side, side);
  QRect boxFrame(QPoint(), box.size().grownBy(frame));
  boxFrame.moveCenter(ownerFrame.center());
  const QRect screen = window.screen()->availableGeometry();
  boxFrame.moveLeft(
      std::max(std::min(boxFrame.left(), screen.right() + 1 - boxFrame.width()), screen.left()));
  boxFrame.moveTop(
      std::max(std::min(boxFrame.top(), screen.bottom() + 1 - boxFrame.height()), screen.top()));
  // The client's own place: whatever the window manager's gravity, the frame then stands
  // around it where it was reckoned.
  box.setGeometry(boxFrame.marginsRemoved(frame));
}

}  // namespace

int titleBarWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  // With a title font 20 pixels high the square is max(18, 20) + 6 = 26, so icon and buttons take
  // 104 pixels.
  const int square = std::max(kFrameCaption, metrics.height()) + 6;
  constexpr int kIconAndButtons = 4;
  constexpr int kLabelPadding = 16;
  return metrics.horizontalAdvance(title) + kLabelPadding + kIconAndButtons * square +
         2 * kFrameBorder;
}

int widestBox(const QWidget& owner) {
  return owner.screen()->availableGeometry().width() - 2 * kFrameBorder;
}

void settleBox(QDialog& box, const QWidget& owner) {
  takeFinalSize(box);
  QLayout* layout = box.layout();
  const int width = std::min(std::max(box.sizeHint().width(), titleBarWidth(box.windowTitle())),
                             widestBox(owner));
  const int height =
      layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : box.sizeHint().height();
  box.setFixedSize(width, height);

  centreOnOwner(box, owner);
}

}  // namespace tavrino
