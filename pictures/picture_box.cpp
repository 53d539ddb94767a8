/*
 * Shows a stored Drawing as a widget, suggesting its design size but painting across whatever
 * rectangle the widget currently has.
 */
#include "pictures/picture_box.h"

#include <QPainter>

namespace tavrino {

PictureBox::PictureBox(const Drawing& drawing, QWidget* parent)
    : QWidget(parent), drawing_(drawing) {}

QSize PictureBox::sizeHint() const { return drawing_.size.toSize(); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawing_.paint(painter, rect());
}

}  // namespace tavrino
