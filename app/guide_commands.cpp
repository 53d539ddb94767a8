#include <QRadioButton>

#include "app/joho.h"
#include "app/sapa_window.h"
#include "app/tavrino.h"
#include "areas/cypa_table.h"
#include "areas/cysa_table.h"
#include "areas/tmpa_table.h"
#include "areas/tmsa_table.h"

namespace tavrino {
namespace {

// Each showing loads the window afresh and discards it when it closes.
void showGuide(Services& services, const areas::GuideTable& table, QWidget* main) {
  sapaWindow window(services, table, main);
  window.exec();
}

}  // namespace

// The road is asked twice, the second time after the first window has closed; with
// neither road chosen nothing opens.
void tavrino::showServiceAreas() {
  if (SSOption1->isChecked()) showGuide(services_, areas::cysaTable, this);
  if (SSOption2->isChecked()) showGuide(services_, areas::tmsaTable, this);
}

void tavrino::showParkingAreas() {
  if (SSOption1->isChecked()) showGuide(services_, areas::cypaTable, this);
  if (SSOption2->isChecked()) showGuide(services_, areas::tmpaTable, this);
}

void tavrino::showTrafficInfo() {
  joho window(services_, this);
  window.exec();
}

}  // namespace tavrino
