/*
 * Settles a widget's size without showing it, polishing first because the style and fonts affect
 * what the layout measures.
 */
#include "platform/final_size.h"

#include <QLayout>
#include <QWidget>

namespace tavrino {

void takeFinalSize(QWidget& widget) {
  widget.ensurePolished();
  if (QLayout* layout = widget.layout()) layout->activate();
  if (widget.isWindow() && !widget.testAttribute(Qt::WA_Resized)) widget.adjustSize();
}

}  // namespace tavrino
