#include "app/clist.h"
#include "app/tavrino.h"

namespace tavrino {

// A new checklist window at every opening, whatever road is chosen; one that could not
// open its list file has said why and is not shown.
void tavrino::showChecklist() {
  CList checklist(services_, this);
  if (checklist.isLoaded()) checklist.exec();
}

}  // namespace tavrino
