/*
 * Builds fonts from lists of families in order of preference, so that Qt falls through to a later
 * name where an earlier one is missing.
 */
#include "platform/fonts.h"

#include <QStringList>

namespace tavrino {
namespace {

QFont named(const QStringList& families, double points, bool bold) {
  QFont font(families.front());
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont msPGothic(double points, bool bold) {
  // The full-width and the Latin spelling name the same face, which a system may list under
  // either.
  return named({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                QStringLiteral("IPAPGothic")},
               points, bold);
}

QFont timesNewRoman(double points) {
  return named({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, points,
               false);
}

}  // namespace tavrino
