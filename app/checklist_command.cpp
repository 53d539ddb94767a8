#include "app/tavrino.h"

namespace tavrino {

// The checklist is not built yet.
void tavrino::showChecklist() {}

}  // namespace tavrino
