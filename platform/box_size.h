#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace tavrino {

// The width a window needs to show its whole title in the window manager's title bar,
// beside the frame's icon and its buttons. The manager's own font is not known to the
// program: the title is measured in the platform's title font made bold, and the icon and
// three buttons are allowed a square each of a generous title bar.
int titleBarWidth(const QString& title);

// The widest a box over owner may be: its screen's available width, frame included.
int widestBox(const QWidget& owner);

// Gives a box its final size and place, to be called last before it is shown. The size is
// what its layout asks for, widened to hold its whole title in the title bar, and no wider
// than widestBox; fixed, so nothing later shrinks it. The box's frame is centred on the
// frame of the owner's window, on the screen.
void settleBox(QDialog& box, const QWidget& owner);

}  // namespace tavrino
