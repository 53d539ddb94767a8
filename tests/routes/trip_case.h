#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/route_table.h"
#include "common/text_forms.h"

namespace tavrino::test {

// One trip as the main window shows it; an empty time leaves the time unchecked.
struct TripCase {
  const char* start;
  const char* destination;
  const char* kyori;
  const char* ryoukin;
  const char* speed = "80";
  const char* jikan = "";
};

inline std::ostream& operator<<(std::ostream& out, const TripCase& trip) {
  return out << trip.start << " -> " << trip.destination << " at " << trip.speed;
}

inline void expectTrip(const KukanTable& table, const TripCase& trip) {
  const auto texts = table.find(trip.start, trip.destination);
  ASSERT_TRUE(texts) << trip;
  EXPECT_EQ(texts->kyoriText, trip.kyori) << trip;
  EXPECT_EQ(texts->ryoukinText, trip.ryoukin) << trip;
  if (*trip.jikan) {
    EXPECT_EQ(jikanText(headNumber(texts->kyoriText), headNumber(trip.speed)), trip.jikan) << trip;
  }
}

// The table holds a pair exactly when both are its road's interchanges and differ;
// returns how many it holds.
inline int expectEveryOrderedPair(const KukanTable& table) {
  int pairs = 0;
  for (std::string_view a : table.names())
    for (std::string_view b : table.names()) {
      EXPECT_EQ(table.find(a, b).has_value(), a != b) << a << " -> " << b;
      pairs += table.find(a, b).has_value();
    }
  return pairs;
}

}  // namespace tavrino::test
