#pragma once

#include <QString>
#include <QStringList>

#include "platform/message_boxes.h"

namespace tavrino {

// A short fact over owner: OK only, no icon, its lines joined by a carriage return alone.
void annaiBox(MessageBoxes& boxes, QWidget& owner, const QString& title, const QStringList& lines);

}  // namespace tavrino
