#pragma once

#include <QIcon>

#include "pictures/drawing.h"

namespace tavrino {

// An icon that draws its picture afresh at the size and pixel ratio of every use, so that a
// button's picture is as sharp on a HiDPI screen as at 1x. The picture keeps its
// proportions, centred in the size asked for.
QIcon drawnIcon(const Drawing& drawing);

}  // namespace tavrino
