#pragma once

#include <QFont>

namespace tavrino {

// "ＭＳ Ｐゴシック", falling back on a face of the same metrics where it is missing.
QFont msPGothic(double points, bool bold = false);
// "Times New Roman", likewise.
QFont timesNewRoman(double points);

}  // namespace tavrino
