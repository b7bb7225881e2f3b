/*
 * Declares a subcommand for each kind of soak run, parses the arguments and turns the resulting
 * tally into a summary line and an exit status. The options write into local variables, which the
 * chosen subcommand's callback reads once they are parsed. The runs therefore happen inside parse,
 * and what they throw arrives at the handlers around it.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "soak/Soak.h"

int main(int argc, char** argv) {
  using namespace urchin::test;
  CLI::App app("Plays the game for a long time.", "urchin-soak");
  // Exactly one subcommand has to be given, so one run fills the tally.
  app.require_subcommand(1);
  Tally tally;
  uint64_t seed = 1;

  int kills = 200;
  CLI::App& kill = *app.add_subcommand("kill", "Kill the real game at random moments (needs an X display and xdotool)");
  kill.add_option("--seed", seed, "Decides the moments")->capture_default_str();
  kill.add_option("--kills", kills, "How many times")->check(CLI::PositiveNumber)->capture_default_str();
  kill.callback([&] { tally = RunKills(seed, kills); });

  int days = 30;
  CLI::App& playthrough = *app.add_subcommand("playthrough", "Play a new player's game to the ending");
  playthrough.add_option("--seed", seed, "Decides the game's chances")->capture_default_str();
  playthrough.add_option("--days", days, "Give up after so many days")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  bool verbose = false;
  playthrough.add_flag("--verbose", verbose,
                       "Tell also of each boss list, battle, party, evolution, trade and call or hire of a god");
  playthrough.callback([&] { tally = RunPlaythrough(seed, days, verbose); });

  int64_t frames = 200'000;
  CLI::App& monkey = *app.add_subcommand("monkey", "Play at random while requests, videos and purchases fail");
  monkey.add_option("--seed", seed, "Decides the moves and the faults")->capture_default_str();
  monkey.add_option("--frames", frames, "How long, in all")->check(CLI::PositiveNumber)->capture_default_str();
  std::optional<int64_t> run;
  // The variable stays empty unless the option is given, which tells run 0 from no choice at all.
  monkey.add_option("--run", run, "Play only this run of the seed (0 is the first), as a failure names it")
      ->check(CLI::NonNegativeNumber);
  monkey.callback([&] { tally = RunMonkey(seed, frames, run); });

  try {
    // A request for help also leaves parse as a ParseError. That type derives from std::exception,
    // so its handler has to come first.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "urchin-soak: {}\n", error.what());
    return 1;
  }
  fmt::print("soak: {} passed, {} failed\n", tally.passed, tally.failed);
  return tally.failed == 0 ? 0 : 1;
}
