/*
 * Joins the lines into one text and passes it to the message boxes it is given, ignoring the
 * answer.
 */
#include "platform/annai_box.h"

namespace tavrino {

void annaiBox(MessageBoxes& boxes, QWidget& owner, const QString& title, const QStringList& lines) {
  boxes.show(owner, lines.join(QLatin1Char('\r')), kStylePlain, title);
}

}  // namespace tavrino
