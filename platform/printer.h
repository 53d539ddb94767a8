#pragma once

class QWidget;

namespace tavrino {

// Prints the image of a window on the system's default printer, without a dialog.
class Printer {
 public:
  virtual ~Printer() = default;
  // False when nothing could be printed: no default printer, a refused job, any error.
  virtual bool printWidget(QWidget& widget) = 0;
};

}  // namespace tavrino
