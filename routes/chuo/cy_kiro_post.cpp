/*
 * Places interchanges on a trunk or one of two branches and measures the path between two of them.
 * A name becomes an index through cyIndex, the index picks a place from a table kept in the same
 * order, and cyDistance joins two places by way of their junctions. Lengths stay whole tenths of a
 * km, so the sums are exact.
 */
#include "routes/chuo/cy_kiro_post.h"

#include <array>
#include <cstdlib>

#include "common/ic_list.h"

namespace tavrino {
namespace {

constexpr CyPlace trunk(int km) { return {CyLine::Trunk, km}; }
constexpr CyPlace kawaguchiko(int km) { return {CyLine::KawaguchikoBranch, km}; }
constexpr CyPlace nagano(int km) { return {CyLine::NaganoBranch, km}; }

// In cyIcList order.
// clang-format off
constexpr std::array<CyPlace, cyIcList.size()> kPlaces = {
    trunk(0),    trunk(77),   trunk(170),  trunk(258),  trunk(454),  trunk(503),  trunk(704),
    kawaguchiko(62), kawaguchiko(225),
    trunk(901),  trunk(963),  trunk(1056), trunk(1132), trunk(1244), trunk(1314), trunk(1401),
    trunk(1483), trunk(1609), trunk(1720),
    nagano(37),  nagano(109), nagano(176), nagano(258), nagano(331), nagano(563), nagano(749),
    nagano(818), nagano(917), nagano(1032),
    trunk(1960), trunk(2055), trunk(2206), trunk(2360), trunk(2515), trunk(2663), trunk(2883),
    trunk(2977), trunk(3158), trunk(3203), trunk(3291), trunk(3372), trunk(3512),
};
// clang-format on

constexpr int junctionPost(CyLine line) {
  switch (line) {
    case CyLine::KawaguchikoBranch:
      return kOtsukiJctPost;
    case CyLine::NaganoBranch:
      return kOkayaJctPost;
    case CyLine::Trunk:
      break;
  }
  // cyDistance does not get here: it takes a trunk place's own post instead.
  return 0;
}

}  // namespace

std::optional<CyPlace> cyKiroPost(std::string_view name) {
  const auto index = cyIndex(name);
  if (!index) return std::nullopt;
  // The table must match cyIcList entry by entry; places missing at its end would still compile
  // and read as trunk post 0.
  return kPlaces[static_cast<std::size_t>(*index)];
}

std::optional<int> cyDistance(std::string_view a, std::string_view b) {
  const auto from = cyKiroPost(a);
  const auto to = cyKiroPost(b);
  if (!from || !to) return std::nullopt;
  // On one branch the path does not touch the junction: offsets 37 and 109 are 72 apart, where the
  // sum below would give 146.
  if (from->line == to->line && from->line != CyLine::Trunk) return std::abs(from->km - to->km);
  // Along the trunk between the two trunk points, then out along each branch.
  const auto trunkPoint = [](CyPlace p) {
    return p.line == CyLine::Trunk ? p.km : junctionPost(p.line);
  };
  const auto offset = [](CyPlace p) { return p.line == CyLine::Trunk ? 0 : p.km; };
  // From Kawaguchiko offset 62 to Nagano offset 37: 1821 - 714 = 1107 along the trunk, plus 62 and
  // 37, makes 1206, or 120.6 km.
  return std::abs(trunkPoint(*from) - trunkPoint(*to)) + offset(*from) + offset(*to);
}

}  // namespace tavrino
