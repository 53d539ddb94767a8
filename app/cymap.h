#pragma once

#include <QHash>
#include <array>

#include "app/placed_dialog.h"
#include "map/map_types.h"

class QLabel;
class QPushButton;

namespace tavrino {

// The interchange map: a red mark per interchange, lit while its button is held down, and
// an icon per service or parking area that names it. Made afresh for every showing, so no
// mark carries over; only the place does (section "map"). Layers, bottom up: the picture,
// the marks, the legend, headings and icons, the buttons.
class cymap final : public PlacedDialog {
  Q_OBJECT

 public:
  explicit cymap(Services& services, QWidget* parent = nullptr);

  // Marks are numbered by icNo, 1 … kMarkCount; the show-map command fills them before
  // the showing.
  void fillMark(int icNo);
  bool markFilled(int icNo) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMarks();
  void buildLabels();
  void buildIcons();
  void buildButtons();
  void setMark(int icNo, bool filled);

  QLabel* Image51 = nullptr;
  QLabel* Label44 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label42 = nullptr;
  QLabel* Label43 = nullptr;
  QLabel* Image26 = nullptr;
  QLabel* Image27 = nullptr;
  QPushButton* Command1 = nullptr;
  std::array<QWidget*, kMarkCount> marks_{};      // Shape1 … Shape70
  QHash<const QObject*, int> buttonMarks_;        // Command2 … Command72 -> icNo
  QHash<const QObject*, const AreaIcon*> icons_;  // Image1 … Image50, not the legend
  const QObject* pressedIcon_ = nullptr;
};

}  // namespace tavrino
