#pragma once

#include <QString>

#include "platform/settings_store.h"

class QWidget;

namespace tavrino {

// Where a window stood when it was last closed: section of its own under "Tavrino",
// keys "Top" and "Left" in twips as decimal text. Missing keys read as "0"; a value
// that is no number puts the window in the top-left corner.
void LoadPosition(QWidget& window, SettingsStore& settings, const QString& section);
void SavePosition(const QWidget& window, SettingsStore& settings, const QString& section);

}  // namespace tavrino
