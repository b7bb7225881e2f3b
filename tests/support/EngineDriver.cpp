/*
 * Runs an engine frame by frame on a clock that moves only when told to, and turns taps, drags and
 * lookups into input events and walks over the node tree. Frames run through Step, which first
 * lets transfers finish, then advances the clock, runs the engine and raises the errors it caught.
 * Taps look for a reachable node, press and release on its centre, then Settle until nothing has
 * happened for a while. The clock outlives the engine, so time goes on across a restart, while
 * frame counts begin anew.
 */
#include "support/EngineDriver.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/net/HttpClient.h"
#include "engine/render/DrawState.h"
#include "engine/scene/TemplateFile.h"
#include "engine/storage/Files.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace urchin::test {
namespace {

constexpr int kFramesPerSecond = 60;
// Rounded up, so that 60 frames never add up to less than a second.
constexpr int64_t kFrameTicks = (kTicksPerSecond + kFramesPerSecond - 1) / kFramesPerSecond;
// Long enough for one dialog to fade out and the next to fade in.
constexpr int kQuietFrames = 34;
// Settle gives up after these 1200 frames without an error.
constexpr int kLongestSettle = 20 * kFramesPerSecond;
constexpr int kLongestReach = 3 * kFramesPerSecond;
// Once the log has grown past this it is emptied before the next line, so Logged can miss older
// lines.
constexpr size_t kLongestLog = 1 << 20;

// Parents come before their children and earlier siblings before later ones, which gives the
// back-to-front order that the lookups rely on. An inactive or marked node hides its whole
// subtree.
void Collect(Node& node, std::vector<Node*>& nodes) {
  if (!node.IsActive() || node.IsMarked()) return;
  nodes.push_back(&node);
  for (const auto& child : node.Children()) Collect(*child, nodes);
}

// Compares from the last name upwards: for "PresentBox/Return" the node must be called "Return"
// and its parent "PresentBox". Without a slash, npos + 1 wraps to 0 and the whole path is the
// name. Running out of parents is a mismatch.
bool PathEndsIn(const Node* node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (!node || node->name != path.substr(slash + 1)) return false;
  return slash == std::string_view::npos || PathEndsIn(node->Parent(), path.substr(0, slash));
}

// Recurses to the root first, so that each ancestor's transform and shading apply before the
// node's own.
DrawState StateOf(const Node& node) {
  DrawState state = node.Parent() ? StateOf(*node.Parent()) : DrawState();
  state.transform = state.transform * node.LocalTransform();
  for (const auto& component : node.Components()) {
    if (component->IsLive()) component->Shade(state);
  }
  return state;
}

bool IsTarget(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) { return component->AsPointerHandler(); });
}

}  // namespace

EngineDriver::EngineDriver() {
  // Writing to a connection that the other end has closed would otherwise kill the whole test
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  std::string name = std::filesystem::temp_directory_path() / "urchin-XXXXXX";
  // Replaces the X's inside the string itself, so the name is final only after this call.
  if (!mkdtemp(name.data())) throw DriverError("cannot make a temporary folder");
  dataFolder = name;
  RedirectLog([this, isEchoed = std::getenv("URCHIN_LOG") != nullptr](std::string_view line) {
    if (isEchoed) fmt::print(stderr, "{}\n", line);
    if (log.size() > kLongestLog) log.clear();
    log.append(line).push_back('\n');
    if (onLog) onLog(line);
  });
}

EngineDriver::~EngineDriver() {
  StopEngine();
  // The log callback holds `this`, so it must be gone before the members are. The engine stops
  // first, and what it logs on its way out is still caught.
  RedirectLog({});
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
}

VirtualClock& EngineDriver::GetClock() {
  // Made at first use, so `options.start` can still be set after construction; later changes to it
  // have no effect.
  if (!clock) clock = std::make_unique<VirtualClock>(options.start);
  return *clock;
}

void EngineDriver::StartEngine() {
  // Assigning over a running engine would build the second before destroying the first.
  StopEngine();
  lastTransferFrame = 0;
  // The seed goes up by one with each start, so a restart runs with 2 where the first run had 1.
  engine = std::make_unique<Engine>(
      EngineOptions{.assetFolder = options.assetFolder.empty() ? InstallFolder() / "assets" : options.assetFolder,
                    .dataFolder = DataFolder(),
                    .clock = &GetClock(),
                    .seed = options.seed++,
                    .window = options.window,
                    .isSilent = true,
                    .onError = [this](const std::string& error) { errors.push_back(error); }});
}

Node& EngineDriver::Build(std::string_view xml, Node* parent) {
  if (!engine) StartEngine();
  return Instantiate(ParseTemplate(xml, "Built", Resources::Instance()),
                     parent ? *parent : SceneTree::Instance().Root());
}

void EngineDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Waits in real time while the virtual clock stands still, so a slow answer costs the game no
    // time. A transfer that never ends has to be counted by StalledTransfers, or this loop would
    // not end either.
    for (HttpClient& http = HttpClient::Instance(); http.ActiveCount() > StalledTransfers(); http.Wait(1)) {
      lastTransferFrame = engine->FrameCount();
    }
    clock->Advance(kFrameTicks);
    if (beforeFrame) beforeFrame();
    engine->Step();
    if (afterFrame) afterFrame();
    // Taking the errors also empties the list, so one error is thrown once and does not fail the
    // next Step too.
    if (failsOnError && !errors.empty()) throw DriverError(fmt::to_string(fmt::join(TakeErrors(), "\n")));
  }
}

void EngineDriver::Wait(float seconds) { Step(Saturate<int>(std::ceil(seconds * kFramesPerSecond))); }

void EngineDriver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before any frame runs, so one that already holds costs no time. The
  // deadline is in engine time, not real time.
  for (const double deadline = engine->Time() + seconds; !condition(); Step()) {
    if (engine->Time() < deadline) continue;
    throw DriverError(fmt::format("waited in vain; the screen shows: {}", fmt::join(VisibleTexts(), " | ")));
  }
}

void EngineDriver::Settle() {
  for (int frame = 0, quiet = 0; frame < kLongestSettle && quiet < kQuietFrames; ++frame) {
    Step();
    // A step that had a transfer stamps the count before its frame: stamped at 100, the count is
    // 101 afterwards and quiet goes back to 0; at 102 it starts counting. Only 34 quiet frames in
    // a row end the loop early.
    quiet = IsBusy() || lastTransferFrame + 1 >= engine->FrameCount() ? 0 : quiet + 1;
  }
}

void EngineDriver::Tap(std::string_view path) {
  TapFirstReachable([&] { return FindAll(path); }, path);
}

void EngineDriver::Tap(Node& node) {
  // The node may be destroyed while frames run; the reference then turns empty and the tap fails
  // with a message.
  const Ref<Node> target = node;
  TapFirstReachable([&] { return target ? std::vector{target.get()} : std::vector<Node*>(); }, node.Path());
}

void EngineDriver::TapText(std::string_view text) {
  const auto showing = [text] {
    std::vector<Node*> nodes = ActiveNodes();
    // The whole text must match, whereas Shows is content with a part of it.
    std::erase_if(nodes, [&](Node* node) { return !node->TryGet<Text>() || node->Get<Text>().GetText() != text; });
    return nodes;
  };
  TapFirstReachable(showing, text);
}

// Asks for the candidates anew on each of up to 180 frames, since nodes come, go and move
// meanwhile. The last in the list is the front-most, hence the reversed order.
void EngineDriver::TapFirstReachable(const std::function<std::vector<Node*>()>& candidates, std::string_view what) {
  for (int frame = 0; frame < kLongestReach; ++frame, Step()) {
    const std::vector<Node*> nodes = candidates();
    for (const Node* node : std::views::reverse(nodes)) {
      // A control that spends waits until the player has seen it long enough to mean a tap.
      if (!CanTap(*node) || !Input::WouldTake(CentreOf(*node))) continue;
      TapAt(CentreOf(*node));
      return Settle();
    }
  }
  // Looked up once more, because the last frame may have changed the screen; the message describes
  // the front-most candidate.
  const std::vector<Node*> nodes = candidates();
  const Node* obstacle = nodes.empty() ? nullptr : Input::HitTest(CentreOf(*nodes.back()));
  throw DriverError(fmt::format("cannot tap \"{}\": {}; the screen shows: {}", what,
                                nodes.empty() ? "no such active node"
                                : obstacle    ? "the finger meets " + obstacle->Path()
                                              : "the finger meets nothing there",
                                fmt::join(VisibleTexts(), " | ")));
}

void EngineDriver::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void EngineDriver::Press(Vec2 point) {
  // The pointer must be there before the button goes down, or the press would land where the last
  // gesture ended.
  Input::Instance().MoveTo(engine->GetWindow().ToWindow(point));
  Input::Instance().Press();
  Step();
}

void EngineDriver::MoveTo(Vec2 point) {
  Input::Instance().MoveTo(engine->GetWindow().ToWindow(point));
  Step();
}

void EngineDriver::Release() {
  Input::Instance().Release();
  Step();
}

void EngineDriver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // One frame for each move, ending exactly on `to`; with the press and the release, 10 moves take
  // 12 frames.
  for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Release();
}

void EngineDriver::Flick(Vec2 from, Vec2 to, int moves) {
  Press(from);
  // All moves are queued before the single Step, so the engine gets them in one frame.
  for (int i = 1; i <= moves; ++i) {
    Input::Instance().MoveTo(
        engine->GetWindow().ToWindow(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves))));
  }
  Step();
  Release();
}

void EngineDriver::Wheel(Vec2 point, float notches) {
  MoveTo(point);
  Input::Instance().Scroll(notches);
  Step();
}

void EngineDriver::Type(std::string text) {
  Input::Instance().Type(std::move(text));
  Step();
}

std::vector<Node*> EngineDriver::ActiveNodes() {
  std::vector<Node*> nodes;
  for (Node* layer : SceneTree::Instance().Layers()) Collect(*layer, nodes);
  return nodes;
}

std::vector<Node*> EngineDriver::FindAll(std::string_view path) const {
  std::vector<Node*> nodes = ActiveNodes();
  std::erase_if(nodes, [path](const Node* node) { return !PathEndsIn(node, path); });
  return nodes;
}

Node& EngineDriver::Find(std::string_view path) const {
  const std::vector<Node*> nodes = FindAll(path);
  if (nodes.empty()) throw DriverError(fmt::format("no active node \"{}\"", path));
  return *nodes.back();
}

bool EngineDriver::Visible(std::string_view path) const {
  return std::ranges::any_of(FindAll(path), [](const Node* node) { return Visible(*node); });
}

bool EngineDriver::Visible(const Node& node) {
  const DrawState state = StateOf(node);
  const Rect bounds = state.transform.Bounds(node.LocalRect());
  // The centre counts as well, so that a node whose rectangle has no area can still be visible.
  return node.IsActiveInHierarchy() && !node.IsDoomed() && state.tint.a > 0 &&
         (bounds.Overlaps(state.clip) || state.clip.Contains(bounds.Centre()));
}

bool EngineDriver::CanTap(std::string_view path) const {
  return std::ranges::any_of(FindAll(path), [](const Node* node) { return CanTap(*node); });
}

bool EngineDriver::CanTap(const Node& node) {
  // A caption or a picture is tapped through the control that holds it.
  const Node* hit = Input::HitTest(CentreOf(node));
  // Hitting the node or something inside it is enough; hitting nothing is not.
  if (!hit || hit->IsWithin(node)) return hit != nullptr;
  const Node* holder = &node;
  while (holder && !IsTarget(*holder)) holder = holder->Parent();
  // For a caption on a button, the finger meets the button, which is also the caption's nearest
  // ancestor that handles pointers. Without such an ancestor the holder is null and the answer is
  // no.
  return holder == hit;
}

bool EngineDriver::Shows(std::string_view text) const {
  return std::ranges::any_of(VisibleTexts(),
                             [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string EngineDriver::TextOf(std::string_view path) const { return Find(path).Get<Text>().GetText(); }

std::vector<std::string> EngineDriver::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const Node* node : ActiveNodes()) {
    const Text* text = node->TryGet<Text>();
    if (text && text->IsLive() && !text->GetText().empty() && Visible(*node)) texts.push_back(text->GetText());
  }
  return texts;
}

Vec2 EngineDriver::CentreOf(const Node& node) { return node.WorldTransform().Apply(node.LocalRect().Centre()); }

void EngineDriver::Screenshot(const std::filesystem::path& file) {
  // Draws the present state without running a frame or moving the clock.
  engine->Draw();
  engine->GetWindow().SavePng(file);
}

}  // namespace urchin::test
