#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Geometry.h"
#include "engine/render/Window.h"

namespace urchin {

class Settings;

struct EngineOptions {
  std::filesystem::path assetFolder;
  std::filesystem::path dataFolder;
  const Clock* clock = nullptr;  ///< Must outlive the engine.
  uint64_t seed = 0;
  WindowOptions window;
  bool isSilent = false;
  /// Told of every error that the frame loop catches.
  std::function<void(const std::string&)> onError;
};

/// Owns the window, the scene tree and the services around them, and runs one frame at a time.
/// There is at most one; its services are also reached through their own Instance functions.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();

  static Engine& Instance();

  /// One frame, all but the drawing.
  void Step();
  /// Draws the current state, ready for Window::Present.
  void Draw();

  /// Game time stands still while the application is paused.
  void SetPaused(bool paused);
  bool IsPaused() const;

  /// Delivers a notice from the platform at the start of the next frame.
  void Post(Action notice);

  /// Ends the game after this frame, as closing the window does, but as a failure: the program then gives the reason
  /// and a status that is not zero.
  void Stop(std::string reason);
  /// The reason given to Stop, if it was called.
  const std::optional<std::string>& StopReason() const;

  /// Game time in seconds, and how much of it the last frame took.
  double Time() const;
  float DeltaTime() const;
  int64_t FrameCount() const;
  /// The device's local time.
  DateTime Now() const;
  /// Ticks of the clock, which runs on while the game is paused; what the player does is timed by it.
  int64_t Elapsed() const;

  /// The size in pixels of the letterboxed picture, which is all of the screen that the game knows.
  Vec2 ScreenSize() const;
  Window& GetWindow();
  Settings& GetSettings();
  /// The persistent data folder and the read-only packaged one.
  const std::filesystem::path& DataFolder() const;
  const std::filesystem::path& AssetFolder() const;

  int targetFrameRate = 60;

  struct Services;

 private:
  std::unique_ptr<Services> services;
};

}  // namespace urchin
