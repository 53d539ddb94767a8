#pragma once

class QWidget;

namespace tavrino {

// The keyboard rule of every window: a push button takes the focus when it is clicked, and
// Enter (Return or the keypad's Enter) on a focused push button presses it. No button is a
// default button, so Enter anywhere else (a drop-down, a text box, a tick box) presses
// nothing. Call once the window's buttons are made.
void enterPressesFocusedButton(QWidget& window);

}  // namespace tavrino
