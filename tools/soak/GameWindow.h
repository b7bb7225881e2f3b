#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "support/ChildProcess.h"

namespace urchin::test {

/// The real game as a process on the display: played through xdotool, and watched through its debug log.
class GameWindow {
 public:
  /// Throws, saying what is missing, unless there are a display and xdotool.
  static void CheckDisplay();

  explicit GameWindow(const std::filesystem::path& dataFolder);

  // Input is sent in the background, one gesture after the other, so that the log can be watched meanwhile.
  void Tap(Vec2 canvasPoint);
  void Slide(const std::vector<Vec2>& canvasPoints);
  /// Taps the middle of the screen, then types a letter and Enter.
  void TapAndType();
  /// Waits until the last gesture has been made.
  void Rest();
  /// Asks the game to leave, as closing its window does.
  void Close() const;

  /// Throws unless the log shows `text` in good time.
  void Await(std::string_view text);
  /// The same, repeating a gesture meanwhile.
  void Await(std::string_view text, const std::function<void()>& gesture);

  ChildProcess process;

 private:
  void Send(const std::string& commands);

  std::future<int> input;
};

}  // namespace urchin::test
