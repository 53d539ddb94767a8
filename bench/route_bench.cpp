// The route command's core path: the lookup of a pair and the time text, over every
// ordered pair of both roads. Reported per lookup.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/ic_list.h"
#include "common/route_table.h"
#include "common/text_forms.h"

namespace {

struct Query {
  const tavrino::KukanTable* table;
  std::string start;  // owned copies, as the window hands them over
  std::string destination;
};

std::vector<Query> allPairs() {
  std::vector<Query> queries;
  for (const tavrino::KukanTable* table : {&tavrino::cyTable(), &tavrino::tmTable()})
    for (std::string_view a : table->names())
      for (std::string_view b : table->names())
        if (a != b) queries.push_back({table, std::string(a), std::string(b)});
  return queries;
}

void BM_FindAndJikanText(benchmark::State& state) {
  const std::vector<Query> queries = allPairs();
  const double speed = tavrino::headNumber("80");
  for (auto _ : state) {
    for (const Query& query : queries) {
      const auto texts = query.table->find(query.start, query.destination);
      std::string time = tavrino::jikanText(tavrino::headNumber(texts->kyoriText), speed);
      benchmark::DoNotOptimize(time);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(queries.size()));
  state.counters["ns_per_lookup"] =
      benchmark::Counter(static_cast<double>(state.iterations() * queries.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FindAndJikanText)->Unit(benchmark::kMicrosecond);

}  // namespace
