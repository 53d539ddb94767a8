#pragma once

#include "platform/cups_printer.h"
#include "support/window_driver.h"

namespace tavrino::test {

// 東京 to 名古屋 on the Tomei at 80 km/h, as a user asks it.
inline void askTokyoToNagoya(const MainWindowDriver& main) {
  main.ask(QStringLiteral("tomei"), QStringLiteral("東京"), QStringLiteral("名古屋"),
           QStringLiteral("80"));
}

}  // namespace tavrino::test
