#pragma once

#include <QString>

namespace tavrino {

// A control made under its own name, which is also its objectName: tests find it by that.
template <typename T>
T* named(T* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

}  // namespace tavrino
