#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tavrino {

// The core speaks UTF-8; the windows speak QString. Convert here only.
inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string toStdString(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace tavrino
