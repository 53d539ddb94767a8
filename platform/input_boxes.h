#pragma once

#include <QString>

class QWidget;

namespace tavrino {

// Modal input boxes: (owner, prompt, title, default text) -> the text typed; Cancel gives
// the empty text, as an empty answer does. The owner is the window whose control asked;
// the box opens over it. A box given no title shows the application title "Tavrino".
class InputBoxes {
 public:
  virtual ~InputBoxes() = default;
  virtual QString ask(QWidget& owner, const QString& prompt, const QString& title = {},
                      const QString& defaultText = {}) = 0;
};

class QtInputBoxes final : public InputBoxes {
 public:
  QString ask(QWidget& owner, const QString& prompt, const QString& title,
              const QString& defaultText) override;
};

}  // namespace tavrino
