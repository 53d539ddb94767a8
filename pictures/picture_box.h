#pragma once

#include <QWidget>

#include "pictures/drawing.h"

namespace tavrino {

// A picture stretched over the whole control, drawn in paintEvent at the painter's own
// scale: sharp on a HiDPI screen and on the printed sheet alike. Mouse events pass on to
// the window, as they do over a label.
class PictureBox final : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(const Drawing& drawing, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Drawing drawing_;
};

}  // namespace tavrino
