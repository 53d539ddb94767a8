#pragma once

#include "platform/printer.h"

namespace tavrino {

// Renders the window into a PDF at its designed physical size and hands it to the
// default CUPS destination.
class CupsPrinter final : public Printer {
 public:
  bool printWidget(QWidget& widget) override;
};

}  // namespace tavrino
