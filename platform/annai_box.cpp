#include "platform/annai_box.h"

namespace tavrino {

void annaiBox(MessageBoxes& boxes, const QString& title, const QStringList& lines) {
  boxes.show(lines.join(QLatin1Char('\r')), kStylePlain, title);
}

}  // namespace tavrino
