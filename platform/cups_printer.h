#pragma once

#include "platform/printer.h"

namespace tavrino {

// Renders the window into a PDF at its designed physical size and hands it to the
// default CUPS destination itself: Qt's own CUPS engine drops the job id, so a job CUPS
// refused would look printed.
class CupsPrinter final : public Printer {
 public:
  bool printWidget(QWidget& widget) override;
};

}  // namespace tavrino
