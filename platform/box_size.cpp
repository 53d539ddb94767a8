/*
 * Works out the width a title needs and the width the screen allows, and fixes a dialog's size
 * from the two.
 */
#include "platform/box_size.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "platform/final_size.h"
#include "platform/geometry.h"

namespace tavrino {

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

void fixBoxSize(QDialog& box, const QWidget& owner) {
  takeFinalSize(box);
  QLayout* layout = box.layout();
  // The screen's limit is applied last, so it wins over a longer title.
  const int width = std::min(std::max(box.sizeHint().width(), titleBarWidth(box.windowTitle())),
                             widestBox(owner));
  // Wrapped text needs more height at a smaller width, so the height is asked for at the width
  // just chosen.
  const int height =
      layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : box.sizeHint().height();
  box.setFixedSize(width, height);
}

}  // namespace tavrino
