#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "checklist/list_file.h"

namespace tavrino {

// What the checklist was doing when a file operation failed.
enum class ListAction { Load, Show, Save, Add, Remove, Reload, Close };

// The message for a failed file operation: what failed, why, and what is on disk now.
// name is the list concerned, where there is one.
QString listFileFailure(ListAction action, const FileError& error, const QString& name = {});

// The message for a CLIST.TMP taken back in place of a missing CLIST.DAT: lists in all, and
// the name of the last where the copy ends inside it.
QString scratchCopyTakenBack(std::uint64_t lists, const std::optional<QString>& partialLast);

// Lines of a message, joined by a carriage return alone as every box of the program is.
QString messageLines(const QStringList& lines);

}  // namespace tavrino
