/*
 * Shows each message in a box that lives for one call and returns the button code.
 */
#include "platform/message_boxes.h"

#include "platform/message_box.h"

namespace tavrino {

int QtMessageBoxes::show(QWidget& owner, const QString& text, int style, const QString& title) {
  MessageBox box(owner, text, style, title);
  return box.ask();
}

}  // namespace tavrino
