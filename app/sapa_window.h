#pragma once

#include "app/guide_dialog.h"

namespace tavrino {

// A service- or parking-area guide (cysa, cypa, tmsa, tmpa): rows of areas, one picture
// button per facility, each showing its box of facts.
class sapaWindow final : public GuideDialog {
  Q_OBJECT

 public:
  sapaWindow(Services& services, const areas::GuideTable& table, QWidget* parent = nullptr);

 private:
  void showFacts(const areas::sisetuButton& button);
};

}  // namespace tavrino
