#pragma once

#include <QPushButton>

#include "app/placed_dialog.h"
#include "areas/guide_table.h"

namespace tavrino {

// A guide window built from its table: the frame, the fixed labels and the close button.
// Labels let the mouse through, so anything placed over them takes the click.
class GuideDialog : public PlacedDialog {
  Q_OBJECT

 protected:
  GuideDialog(Services& services, const areas::GuideTable& table, QWidget* parent);

  // Gives the buttons their keys, sizes the window to hold every control and puts it where
  // it was left; the last step of a window's constructor.
  void settle();

  const areas::GuideTable& table_;
  QPushButton* Command1 = nullptr;
};

}  // namespace tavrino
