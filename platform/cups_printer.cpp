#include "platform/cups_printer.h"

namespace tavrino {

bool CupsPrinter::printWidget(QWidget&) { return false; }

}  // namespace tavrino
