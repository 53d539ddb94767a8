#include "app/tavrino.h"

namespace tavrino {

// The map is not built yet.
void tavrino::showMap() {}

}  // namespace tavrino
