#pragma once

#include <QString>

class QWidget;

namespace tavrino {

// Message-box styles: buttons plus icon, as the program's boxes use them.
enum BoxStyle : int {
  kStylePlain = 0,         // OK, no icon
  kStyleOkCancel = 1,      // OK and Cancel
  kStyleCritical = 16,     // stop icon
  kStyleExclamation = 48,  // warning icon
  kStyleInformation = 64,  // information icon
};

// Buttons a box reports.
enum BoxButton : int { kButtonOk = 1, kButtonCancel = 2 };

// Modal message boxes: (owner, text, style, title) -> the button pressed. The owner is the
// window whose control asked; the box opens over it. A box given no title shows the
// application title "Tavrino". Lines joined by a carriage return alone are shown one per
// line.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual int show(QWidget& owner, const QString& text, int style = kStylePlain,
                   const QString& title = {}) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
 public:
  int show(QWidget& owner, const QString& text, int style, const QString& title) override;
};

}  // namespace tavrino
