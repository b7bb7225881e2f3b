/*
 * Runs the benchmark groups, or just those named with --only, and sums their misses into the exit
 * status. A group that throws counts as one miss, and the rest still run.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/Bench.h"

int main(int argc, char** argv) {
  std::vector<std::string> names;
  CLI::App app("Measures the game against bare SDL, HTTP and SQLite in the same run. Needs a display; Xvfb will do.");
  app.add_option("--only", names, "Measure only the groups with these names");
  CLI11_PARSE(app, argc, argv);

  int measured = 0;
  int misses = 0;
  for (const auto& [name, make] : urchin::bench::Bench::All()) {
    if (!names.empty() && std::ranges::find(names, name) == names.end()) continue;
    ++measured;
    try {
      const auto bench = make();
      bench->Measure();
      misses += bench->misses;
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", name, error.what());
      ++misses;
    }
  }
  // A misspelt --only name measures nothing and so ends with 1.
  return measured > 0 && misses == 0 ? 0 : 1;
}
