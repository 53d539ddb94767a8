#pragma once

#include <QString>

namespace tavrino {

// Modal input boxes: (prompt, title, default text) -> the text typed; Cancel gives the
// empty text, as an empty answer does. A box given no title shows the application title
// "Tavrino".
class InputBoxes {
 public:
  virtual ~InputBoxes() = default;
  virtual QString ask(const QString& prompt, const QString& title = {},
                      const QString& defaultText = {}) = 0;
};

class QtInputBoxes final : public InputBoxes {
 public:
  QString ask(const QString& prompt, const QString& title, const QString& defaultText) override;
};

}  // namespace tavrino
