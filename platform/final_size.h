#pragma once

class QWidget;

namespace tavrino {

// What showing would do to a widget's size, done now: polish, the layout, and, for a
// top-level window no one has sized yet, its size hint. For a window about to be placed,
// and for one that is printed but never shown.
void takeFinalSize(QWidget& widget);

}  // namespace tavrino
