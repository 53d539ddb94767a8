#pragma once

#include "app/guide_dialog.h"

namespace tavrino {

// The traffic-information window: a fixed list of telephone numbers; "ＯＫ" closes it.
class joho final : public GuideDialog {
  Q_OBJECT

 public:
  explicit joho(Services& services, QWidget* parent = nullptr);
};

}  // namespace tavrino
