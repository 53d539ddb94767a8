#pragma once

#include <string_view>

#include "common/route_table.h"
#include "platform/message_boxes.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace tavrino {

// The controls of the main window that the route command reads and writes.
struct RouteControls {
  QComboBox& list1;  // start
  QComboBox& list2;  // destination
  QComboBox& list3;  // average speed, editable
  QLineEdit& Text2;  // distance
  QLineEdit& Text3;  // travel time
  QLineEdit& Text4;  // toll
};

// "実行": checks the speed and the interchanges with its messages, none of which stops
// it, then runs the rows of the start. It never empties the result boxes itself.
// Its boxes open over owner.
void runRouteCommand(const RouteControls& controls, MessageBoxes& boxes, QWidget& owner);

// The per-start row of start in table: on a held destination, the result step.
void runRow(const KukanTable& table, std::string_view start, const RouteControls& controls);

// The result step: Text2, Text4, then Text3 from Text2 read back and the speed.
void kekkaHyouji(const RouteTexts& texts, const RouteControls& controls);

}  // namespace tavrino
