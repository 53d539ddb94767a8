#pragma once

#include <QPoint>
#include <QString>

#include "platform/settings_store.h"

class QWidget;

namespace tavrino {

// Puts a top-level window's frame, not its client area, with its top-left corner at
// corner. The window takes its final size first: a window manager reads a place given
// before the window is mapped as the frame's only while the window keeps the size it had
// then, and as the client's once it is resized after that.
void placeFrame(QWidget& window, QPoint corner);

// Where a window stood when it was last closed: section of its own under "Tavrino",
// keys "Top" and "Left" in twips as decimal text, the frame's corner. Missing keys read as
// "0". A value that is no number, or a place that leaves none of the title bar on any
// screen, puts the window in the top-left corner.
void LoadPosition(QWidget& window, SettingsStore& settings, const QString& section);
void SavePosition(const QWidget& window, SettingsStore& settings, const QString& section);

}  // namespace tavrino
