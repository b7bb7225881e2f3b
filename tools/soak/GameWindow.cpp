/*
 * Starts the game at half size and turns gestures into xdotool commands, each run on a background
 * thread whose future is `input`. A new gesture waits for the one before, while Await reads the
 * log and repeats its gesture until the text appears or a minute has passed.
 */
#include "soak/GameWindow.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/render/Window.h"

namespace urchin::test {
namespace {

using namespace std::chrono_literals;

constexpr float kScale = 0.5f;  // A small window draws quickly without a graphics card too.
constexpr auto kPatience = 60s;
// The taps that wait for a cue come as quickly as an eager player's.
constexpr auto kBetweenGestures = 100ms;

int RunXdotool(const std::string& commands) {
  return std::system(("xdotool " + commands + " >/dev/null 2>&1").c_str());
}

std::string MoveTo(Vec2 canvasPoint) {
  // %1 is the window that the search in Send found. Canvas y points up and window y down, so 100
  // higher on the canvas is 50 pixels nearer the top.
  return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", (kCanvasSize.x / 2 + canvasPoint.x) * kScale,
                     (kCanvasSize.y / 2 - canvasPoint.y) * kScale);
}

}  // namespace

void GameWindow::CheckDisplay() {
  if (RunXdotool("getdisplaygeometry") != 0) throw Error("this needs xdotool and an X display; xvfb-run provides one");
}

GameWindow::GameWindow(const std::filesystem::path& dataFolder)
    : process("urchin",
              {"--debug", "--data-dir", dataFolder, "--size",
               fmt::format("{:.0f}x{:.0f}", kCanvasSize.x * kScale, kCanvasSize.y * kScale)},
              {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}) {}

void GameWindow::Tap(Vec2 canvasPoint) { Send(MoveTo(canvasPoint) + "click 1"); }

// Needs at least one point, as the button goes down on the first.
void GameWindow::Slide(const std::vector<Vec2>& canvasPoints) {
  // The button may still be down from a slide that outlived its game.
  std::string commands = "mouseup 1 " + MoveTo(canvasPoints.front()) + "mousedown 1 ";
  for (const Vec2 point : canvasPoints) commands += MoveTo(point) + "sleep 0.03 ";
  Send(commands + "mouseup 1");
}

// Window 0 sends the keys to whatever has the focus, not to the window found.
void GameWindow::TapAndType() { Send(MoveTo({}) + "click 1 key --window 0 u Return"); }

void GameWindow::Close() const { kill(process.Id(), SIGTERM); }

void GameWindow::Await(std::string_view text) {
  Await(text, [] {});
}

void GameWindow::Await(std::string_view text, const std::function<void()>& gesture) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    // Skipped while a gesture still runs, since Send would block and leave the log unwatched.
    if (!input.valid() || input.wait_for(0s) == std::future_status::ready) gesture();
    if (process.WaitFor(text, kBetweenGestures)) return;
  }
  throw Error(fmt::format("the log never showed \"{}\"", text));
}

void GameWindow::Send(const std::string& commands) {
  // Without this, the new xdotool would start before the old one had finished.
  Rest();
  input = std::async(std::launch::async, RunXdotool,
                     fmt::format("search --all --onlyvisible --pid {} --class urchin {}", process.Id(), commands));
}

void GameWindow::Rest() {
  // Waiting leaves the future valid and ignores xdotool's status, so a failed gesture shows only
  // as a cue that never comes.
  if (input.valid()) input.wait();
}

}  // namespace urchin::test
