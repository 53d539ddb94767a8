#include "platform/message_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/box_icons.h"
#include "platform/box_size.h"
#include "platform/message_boxes.h"

namespace tavrino {
namespace {

// The high four bits choose the icon, the low four the buttons: 49 & 0xF0 is 48, a warning, and 49
// & 0x0F is 1, OK with Cancel.
QMessageBox::Icon iconOf(int style) {
  switch (style & 0xF0) {
    case kStyleCritical:
      return QMessageBox::Critical;
    case kStyleExclamation:
      return QMessageBox::Warning;
    case kStyleInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

MessageBox::MessageBox(QWidget& owner, const QString& text, int boxStyle, const QString& title)
    : QDialog(&owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      icon_(iconOf(boxStyle)),
      cancel_((boxStyle & 0x0F) == kStyleOkCancel) {
  setWindowTitle(title.isEmpty() ? QStringLiteral("Tavrino") : title);
  setWindowModality(Qt::ApplicationModal);

  // The text starts a margin and a spacing after what stands to its left, the box's edge or
  // the icon. A box widened for its title gives the width to the text's column, and the
  // text stays at the column's left.
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
  grid->setColumnStretch(1, 1);
  if (icon_ != QMessageBox::NoIcon) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("icon"));
    picture->setPixmap(boxIcon(icon_, owner.devicePixelRatioF()));
    grid->addWidget(picture, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->setColumnMinimumWidth(0, picture->sizeHint().width() + grid->contentsMargins().left());
  }
  // Stored texts break lines with a carriage return alone; the label needs a line feed.
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text_ = new QLabel(shown, this);
  text_->setObjectName(QStringLiteral("text"));
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(text_, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);

  buttons_ = new QDialogButtonBox(this);
  buttons_->setCenterButtons(true);
  QPushButton* ok = buttons_->addButton(QDialogButtonBox::Ok);
  ok->setText(QStringLiteral("OK"));
  connect(ok, &QPushButton::clicked, this, [this] { done(kButtonOk); });
  if (cancel_) {
    QPushButton* no = buttons_->addButton(QDialogButtonBox::Cancel);
    no->setText(QStringLiteral("キャンセル"));
    connect(no, &QPushButton::clicked, this, [this] { done(kButtonCancel); });
  }
  ok->setDefault(true);
  ok->setFocus();
  grid->addWidget(buttons_, 1, 0, 1, 2);

  // Each given line stays one line while the screen is wide enough for it; a longer one
  // wraps at the screen's width.
  const int limit = widestBox(owner);
  if (const int wanted = sizeHint().width(); wanted > limit) {
    const int besideText = wanted - text_->sizeHint().width();
    text_->setWordWrap(true);
    text_->setFixedWidth(limit - besideText);
  }
  settleBox(*this, owner);
}

int MessageBox::ask() { return exec() == kButtonCancel ? kButtonCancel : kButtonOk; }

// QDialog's own version would report 0, which ask() would turn into OK even in a box with Cancel.
void MessageBox::reject() { done(cancel_ ? kButtonCancel : kButtonOk); }

// The text as shown, with line feeds where carriage returns were given.
QString MessageBox::text() const { return text_->text(); }

QPushButton* MessageBox::button(int answer) const {
  return buttons_->button(answer == kButtonCancel ? QDialogButtonBox::Cancel
                                                  : QDialogButtonBox::Ok);
}

}  // namespace tavrino
