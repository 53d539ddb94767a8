#pragma once

#include <QString>

#include "platform/list_file.h"

namespace tavrino {

// What the checklist was doing when a file operation failed.
enum class ListAction { Load, Show, Save, Add, Remove, Reload, Close };

// The message for a failed file operation: what failed, why, and what is on disk now.
// name is the list concerned, where there is one.
QString listFileFailure(ListAction action, const FileError& error, const QString& name = {});

// Lines of a message, joined by a carriage return alone as every box of the program is.
QString messageLines(std::initializer_list<QString> lines);

}  // namespace tavrino
