/*
 * Takes its whole content from johoTable; settle() comes last because it measures the controls the
 * base has made.
 */
#include "app/joho.h"

#include "areas/joho_table.h"

namespace tavrino {

joho::joho(Services& services, QWidget* parent) : GuideDialog(services, areas::johoTable, parent) {
  settle();
}

}  // namespace tavrino
