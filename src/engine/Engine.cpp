/*
 * Builds every service as one block and publishes it through a file-level pointer, which the
 * Instance functions and AtEndOfRun go through, so they throw while no engine exists. Each Step
 * turns a clock reading into a capped delta, then lets input, finished HTTP work, posted notices
 * and at last the scene tree run on that frame's time. Draw only paints what Step has left behind.
 * The destructor takes things down in a fixed order while the pointer is still set.
 */
#include "engine/Engine.h"

#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Input.h"

namespace urchin {
namespace {

// A hitch, or a laptop's sleep, must not fire every time-out at once.
constexpr int64_t kLongestFrame = kTicksPerSecond / 3;

// Both pointers are set after the services are built and cleared last in the destructor. A service
// must therefore not call an Instance function from its own constructor.
Engine* currentEngine = nullptr;
Engine::Services* current = nullptr;

Engine::Services& Current() {
  if (!current) throw Error("no engine is running");
  return *current;
}

std::filesystem::path FontIn(const std::filesystem::path& assetFolder) {
  std::filesystem::path font = assetFolder / "Fonts/Main.ttf";
  if (!exists(font)) throw Error(fmt::format("the game's assets are missing from {}", assetFolder.string()));
  return font;
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse, so their order matters: options
// comes first because the others read from it, and window comes before the font and painter that
// take it.
struct Engine::Services {
  EngineOptions options;
  // Checked before the window member is built, so missing assets throw without a window having
  // opened.
  std::filesystem::path fontFile = FontIn(options.assetFolder);
  Window window{options.window};
  AudioDevice audio{options.isSilent};
  Font font{fontFile, window};
  Painter painter{window};
  HttpClient http;
  Settings settings{options.dataFolder / "settings.txt"};
  Resources resources{options.assetFolder};
  Random shared{options.seed};
  // The complement gives a second sequence from the same seed, so cosmetic draws do not shift the
  // numbers that Shared hands out.
  Random cosmetic{~options.seed};
  Input input;
  std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
  std::vector<Action> notices;
  std::vector<void (*)()> cleanUps;

  int64_t lastElapsed = options.clock->Elapsed();
  int64_t time = 0;
  int64_t deltaTime = 0;
  int64_t frameCount = 0;
  bool isPaused = false;
  std::optional<std::string> stopReason;
};

Engine::Engine(EngineOptions options) {
  if (current) throw Error("an engine is running already");
  // If building a service throws, current is still null and another engine can be created.
  services.reset(new Services{std::move(options)});
  current = services.get();
  currentEngine = this;
}

Engine::~Engine() {
  // Notices not yet delivered are dropped. The tree goes next, while the other services can still
  // be reached.
  services->notices.clear();
  services->tree.reset();
  // Last registered runs first. Each entry is popped before its call, so a clean-up may register
  // another and the loop will still run it.
  while (!services->cleanUps.empty()) {
    const auto cleanUp = services->cleanUps.back();
    services->cleanUps.pop_back();
    cleanUp();
  }
  // Comes after the tree and the clean-ups, so that settings changed by them are written too.
  Guarded("saving the settings", [this] { services->settings.Save(); });
  current = nullptr;
  currentEngine = nullptr;
}

void Engine::Step() {
  Services& own = *services;
  const int64_t elapsed = own.options.clock->Elapsed();
  // Stores the new reading and subtracts the old one. After a ten-second stall the game advances
  // by a third of a second, and the rest is dropped, not caught up later.
  own.deltaTime = std::min(elapsed - std::exchange(own.lastElapsed, elapsed), kLongestFrame);
  own.time += own.deltaTime;
  ++own.frameCount;
  own.tree->Routines().BeginFrame(Time());
  own.window.Measure();

  own.input.Dispatch();
  own.http.Poll();
  // The list is emptied before any notice runs. One that posts another appends to the fresh list,
  // which waits for the next frame, and the loop's iterators stay valid.
  for (const Action& notice : std::exchange(own.notices, {})) Guarded("a platform notice", notice);
  own.tree->RunFrame();
}

void Engine::Draw() {
  services->font.BeginFrame();
  services->painter.Paint(*services->tree);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(services->isPaused, paused) == paused) return;
  // Keeps the pause out of game time: paused at 10 s and resumed at 70 s, the next Step measures
  // from 70 s.
  services->lastElapsed = services->options.clock->Elapsed();
  services->audio.SetPaused(paused);
  if (paused) services->input.Cancel();
  // Comes last, so that listeners asking IsPaused already get the new state.
  services->tree->NotifyPause(paused);
}

bool Engine::IsPaused() const { return services->isPaused; }
void Engine::Post(Action notice) { services->notices.push_back(std::move(notice)); }
// Only records the reason, and a later call replaces it. The current frame finishes, and
// RunMainLoop checks before the next.
void Engine::Stop(std::string reason) { services->stopReason = std::move(reason); }
const std::optional<std::string>& Engine::StopReason() const { return services->stopReason; }
// Time is summed in whole ticks and converted on reading, so rounding errors do not add up over a
// long run.
double Engine::Time() const { return static_cast<double>(services->time) / kTicksPerSecond; }
float Engine::DeltaTime() const { return static_cast<float>(services->deltaTime) / kTicksPerSecond; }
int64_t Engine::FrameCount() const { return services->frameCount; }
DateTime Engine::Now() const { return services->options.clock->Now(); }
int64_t Engine::Elapsed() const { return services->options.clock->Elapsed(); }
Vec2 Engine::ScreenSize() const { return kCanvasSize * services->window.PixelsPerUnit(); }
Window& Engine::GetWindow() { return services->window; }
Settings& Engine::GetSettings() { return services->settings; }
const std::filesystem::path& Engine::DataFolder() const { return services->options.dataFolder; }
const std::filesystem::path& Engine::AssetFolder() const { return services->options.assetFolder; }

Engine& Engine::Instance() {
  // Called for its throw: past it, currentEngine is not null.
  Current();
  return *currentEngine;
}

Font& Font::Instance() { return Current().font; }
HttpClient& HttpClient::Instance() { return Current().http; }
Input& Input::Instance() { return Current().input; }
Random& Random::Cosmetic() { return Current().cosmetic; }
Random& Random::Shared() { return Current().shared; }
Resources& Resources::Instance() { return Current().resources; }
SceneTree& SceneTree::Instance() { return *Current().tree; }

void AtEndOfRun(void (*cleanUp)()) { Current().cleanUps.push_back(cleanUp); }

void ReportError(std::string_view where, const std::exception& error) {
  const std::string line = fmt::format("Error in {}: {}", where, error.what());
  LogError(line);
  // Tests the pointer instead of calling Current, so an error can be reported with no engine
  // running; it is then only logged.
  if (current && current->options.onError) current->options.onError(line);
}

}  // namespace urchin
