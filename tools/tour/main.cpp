/*
 * Reads the command line, walks the chosen tours one after another and turns their complaints into
 * an exit code. With a template path it walks a single TemplateTour; otherwise it goes through the
 * registered tours. Both ways pass through the same walk lambda, which sets the output folder and
 * window before the tour begins.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"
#include "tour/Tour.h"

namespace urchin::test {
namespace {

/// One template over the title, for quick work on its layout.
struct TemplateTour : Tour {
  void Walk() override {
    Start();
    Instantiate(Resources::Instance().LoadPrefab(path), *Shell().frontCanvas);
    int shown = 0;
    for (const int frame : frames) {
      // Steps only the difference from the last picture: frames 30 and 45 step 30 and then 15. The
      // list must therefore be in rising order.
      Step(frame - std::exchange(shown, frame));
      Shot(fmt::format("{}-{:03}", Split(path, "/").back(), frame));
    }
  }

  std::string path;
  std::vector<int> frames;
};

int Main(int argc, char** argv) {
  std::filesystem::path out;
  std::vector<std::string> names;
  std::pair<int, int> size{640, 1136};
  std::string path;
  std::vector<int> frames{30};
  CLI::App app("Plays the game without a display and takes a picture of every screen and state.");
  app.add_option("--out", out, "Folder for the pictures; without it the screens are only checked");
  app.add_option("--only", names, "Walk only the tours whose names start like this");
  app.add_option("--size", size, "Screen size, as WxH")->delimiter('x');
  app.add_option("--template", path, "Draw just this template, such as Prefabs/Alert/Alert");
  app.add_option("--frames", frames, "The frames at which to draw the template");
  // Returns from Main at once after a help request or a bad option.
  CLI11_PARSE(app, argc, argv);
  if (!out.empty()) std::filesystem::create_directories(out);

  int passed = 0;
  int failed = 0;
  const auto walk = [&](const std::string& name, Tour& tour) {
    tour.out = out;
    // Without an output folder nothing is drawn to file, but the tours still run and their text is
    // still checked.
    tour.options.window = {out.empty() ? Display::Software : Display::Offscreen,
                           "",
                           {static_cast<float>(size.first), static_cast<float>(size.second)}};
    // An exception ends only its own tour and counts as a complaint; the remaining tours still
    // walk.
    try {
      tour.Walk();
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", name, error.what());
      ++tour.complaints;
    }
    ++(tour.complaints == 0 ? passed : failed);
  };

  if (!path.empty()) {
    TemplateTour tour;
    tour.path = path;
    tour.frames = frames;
    walk(path, tour);
  } else {
    // The map is sorted, so tours run in order of name. Each is made just for its walk and
    // destroyed before the next begins.
    for (const auto& [name, make] : Tour::All()) {
      const auto isAsked = [&name = name](const std::string& start) { return name.starts_with(start); };
      // An empty list means all tours; "Home" picks Home, HomeHarvest and the others that start
      // so.
      if (names.empty() || std::ranges::any_of(names, isAsked)) walk(name, *make());
    }
  }
  fmt::print("tour: {} passed, {} failed\n", passed, failed);
  // A run in which nothing was walked also fails, so a mistyped name in --only does not pass
  // unnoticed.
  return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace
}  // namespace urchin::test

int main(int argc, char** argv) { return urchin::test::Main(argc, argv); }
