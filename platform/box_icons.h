#pragma once

#include <QMessageBox>
#include <QPixmap>

namespace tavrino {

// The icon of a message box, 32 x 32, drawn for `ratio` device pixels to the pixel so that
// it is as sharp on a HiDPI screen as at 1x: a red disc with a white cross (stop), a yellow
// triangle with an exclamation mark (warning), a blue disc with an "i" (information).
QPixmap boxIcon(QMessageBox::Icon icon, qreal ratio);

}  // namespace tavrino
