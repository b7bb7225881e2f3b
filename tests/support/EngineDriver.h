#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneTree.h"

namespace urchin::test {

/// The driver could not do as it was told, or the frame loop caught an error.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  WindowOptions window{Display::Software};
  uint64_t seed = 1;
  DateTime start = DateTime::Of(2026, 4, 1, 12);
  std::filesystem::path assetFolder;    ///< The game's own when empty.
  std::filesystem::path dataSubfolder;  ///< Where in the temporary folder the data goes; the folder itself when empty.
};

/// Runs the engine on a virtual clock and a temporary data folder, plays it through real hit testing, and reads what
/// a player would see. Set URCHIN_LOG to see the game's log.
///
/// A path names the active nodes whose own path ends in it, such as "Return" or "PresentBox/Return".
class EngineDriver {
 public:
  EngineDriver();
  EngineDriver(const EngineDriver&) = delete;
  EngineDriver& operator=(const EngineDriver&) = delete;
  virtual ~EngineDriver();

  /// With an empty scene.
  void StartEngine();
  void StopEngine() { engine.reset(); }
  /// Builds a template that is given as text, under the root unless told otherwise.
  Node& Build(std::string_view xml, Node* parent = nullptr);

  /// Runs frames, letting transfers finish between them. Throws if the loop caught an error.
  void Step(int frames = 1);
  void Wait(float seconds);
  /// Throws when the condition does not come true in time.
  void WaitUntil(const std::function<bool()>& condition, float seconds = 15);
  /// Runs frames until requests are answered and fades have ended.
  void Settle();
  /// Moves the clock on without running frames.
  void SkipTime(int64_t ticks) { clock->Advance(ticks); }

  /// Taps the front-most node of that path that the finger can reach and that would take the tap, waiting briefly
  /// for one, and settles.
  void Tap(std::string_view path);
  void Tap(Node& node);
  /// The same for the control that shows this very text.
  void TapText(std::string_view text);
  /// These take a frame or two and do not settle.
  void TapAt(Vec2 point);
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  /// A drag whose motion events all come in one frame, as a quick hand makes them; nothing moves meanwhile.
  void Flick(Vec2 from, Vec2 to, int moves);
  void Wheel(Vec2 point, float notches);
  void Type(std::string text);

  /// Back to front.
  std::vector<Node*> FindAll(std::string_view path) const;
  /// The front-most; throws when there is none.
  Node& Find(std::string_view path) const;
  /// Active, on the screen and not faded out; it may still lie behind something else.
  bool Visible(std::string_view path) const;
  static bool Visible(const Node& node);
  /// A finger on the node's centre would reach it.
  bool CanTap(std::string_view path) const;
  static bool CanTap(const Node& node);
  /// Some visible text contains this.
  bool Shows(std::string_view text) const;
  std::string TextOf(std::string_view path) const;
  std::vector<std::string> VisibleTexts() const;
  static Vec2 CentreOf(const Node& node);
  /// Every active node, back to front.
  static std::vector<Node*> ActiveNodes();

  bool Logged(std::string_view text) const { return log.find(text) != std::string::npos; }
  /// Hands over the errors that the loop caught, for a test that expects some; see `failsOnError`.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  void Screenshot(const std::filesystem::path& file);
  std::filesystem::path DataFolder() const {
    return options.dataSubfolder.empty() ? dataFolder : dataFolder / options.dataSubfolder;
  }
  DateTime Now() { return GetClock().Now(); }

  /// Read when the engine starts.
  DriverOptions options;
  bool failsOnError = true;
  /// Called around every frame, for tools that draw or measure each one.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;
  /// Called with every line of the game's log.
  std::function<void(std::string_view)> onLog;

 protected:
  VirtualClock& GetClock();
  /// How many transfers will not finish however long the driver waits.
  virtual int StalledTransfers() { return 0; }
  /// Something is under way that will end by itself.
  virtual bool IsBusy() { return false; }

 private:
  void TapFirstReachable(const std::function<std::vector<Node*>()>& candidates, std::string_view what);

  std::filesystem::path dataFolder;
  std::unique_ptr<VirtualClock> clock;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> errors;
  std::string log;
  int64_t lastTransferFrame = 0;
};

}  // namespace urchin::test
