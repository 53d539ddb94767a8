#include "app/tavrino.h"

namespace tavrino {

// The guides and the traffic information are not built yet.
void tavrino::showServiceAreas() {}
void tavrino::showParkingAreas() {}
void tavrino::showTrafficInfo() {}

}  // namespace tavrino
