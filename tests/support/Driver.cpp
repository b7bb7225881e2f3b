/*
 * Starts and shuts down the game for a test, with a private server behind a scripted peer. The
 * Start methods build on Boot, which makes the peer if a URL is left open; a seeded player is
 * created before the boot and entered in the game's own database after it. Quit lets the game
 * finish its writes and its sending before it stops the engine, and Restart follows it with a new
 * start. StalledTransfers and IsBusy judge whether the game still has something to wait for.
 */
#include "support/Driver.h"

#include <fmt/format.h>

#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "framework/data/DBManager.h"
#include "framework/data/PatientWrite.h"
#include "framework/scenes/MainController.h"
#include "framework/scenes/PageManager.h"
#include "server/GameServer.h"

namespace urchin::test {
namespace {

constexpr int kFarewellFrames = 180;

}  // namespace

Driver::Driver() = default;

// The game's connections close before the servers wait for them.
Driver::~Driver() { StopEngine(); }

int64_t Driver::ServerSeconds() { return (Now().ticks - DateTime::UnixEpoch().ticks) / kTicksPerSecond; }

ScriptedPeer& Driver::Peer() {
  if (!peer) {
    GetClock();  // Made now, before the server's threads read it.
    server = std::make_unique<server::GameServer>(server::ServerOptions{.dataDir = DataFolder() / "server",
                                                                        .contentDir = InstallFolder() / "content",
                                                                        .clock = [this] { return ServerSeconds(); },
                                                                        .seed = options.seed,
                                                                        .durable = false});
    peer = std::make_unique<ScriptedPeer>(server->BaseUrl());
  }
  return *peer;
}

void Driver::Boot() {
  Configuration effective = configuration;
  // Only an empty URL is filled in, so with both given no server or peer is made here.
  for (std::string* url : {&effective.liveUrl, &effective.demoUrl}) {
    if (url->empty()) *url = Peer().BaseUrl();
  }
  StartEngine();
  MainController::Boot(effective);
  Step(2);  // The boot scene is loaded, and then opens the database.
}

void Driver::Start() {
  Boot();
  Settle();
}

void Driver::StartAtTitle(const PlayerSeed& player) {
  userId = player.Create(DataFolder() / "server", InstallFolder() / "content", ServerSeconds());
  Boot();
  // Boot has opened the database by now, and Settle has not yet let the game run on, so the row is
  // in place in time.
  DBManager::Truncate("User");
  DBManager::Set("INSERT INTO User (user_id, date) VALUES (?, ?)", {userId, std::to_string(Now().ticks)});
  Settle();
}

void Driver::StartAtHome(const PlayerSeed& player) {
  StartAtTitle(player);
  EnterHome();
}

void Driver::EnterHome() { Tap("TapArea"); }

void Driver::StartInScene(const PlayerSeed& player, const std::string& scene) {
  StartAtTitle(player);
  PageManager::Instance().ChangeScene(scene, Cover::Black);
  Settle();
}

void Driver::Quit() {
  Pause();
  if (!Engine::Instance().StopReason()) Shell().OnLeaving();
  // As the window does: a write that waits for its file has a limit of its own.
  for (int frame = 0; PatientWrite::IsWaiting() || (frame < kFarewellFrames && Shell().IsSending()); ++frame) {
    // A waiting write sets the count back, so the 180 frames allowed for sending start only once
    // no write waits.
    if (PatientWrite::IsWaiting()) frame = 0;
    Step();
  }
  quitReason = Engine::Instance().StopReason();
  StopEngine();
}

void Driver::HoldSaveFileFor(LockedFile::Hold hold, int seconds) {
  auto lock = std::make_shared<LockedFile>(DataFolder() / "marobel.db", hold);
  // Counted on the game's clock and checked when beforeFrame is called, so the lock goes at the
  // first call on or after that moment.
  const int64_t until = Now().ticks + seconds * kTicksPerSecond;
  beforeFrame = [this, lock, until]() mutable {
    if (Now().ticks >= until) lock.reset();
  };
}

void Driver::Restart() {
  Quit();
  Start();
}

JsonValue Driver::AskServer(const std::string& command, Form args) {
  args.Set("session_id", Shell().Session_id);
  HttpClient http;
  // Goes straight to the server and not through the peer, so scripted answers do not touch it; the
  // server exists only once Peer() has been called.
  const auto post = http.Post(server->BaseUrl() + command, args);
  while (!post->IsDone()) http.Wait(1);
  if (post->Status() != 200) throw DriverError(fmt::format("{}: {} {}", command, post->Status(), post->Body()));
  return JsonValue::Parse(post->Body());
}

int Driver::StalledTransfers() {
  if (!peer || peer->HeldCount() == 0) return 0;
  // The game has given up on what the peer still holds.
  if (HttpClient::Instance().ActiveCount() == 0) peer->DropHeld();
  // Behind a peer whose threads all hold, the others wait too.
  return peer->IsFull() ? HttpClient::Instance().ActiveCount() : peer->HeldCount();
}

bool Driver::IsBusy() {
  // An answer held back or an error on screen counts as idle, although the game may still be
  // sending, so this check has to come first.
  if (StalledTransfers() > 0 || Shell().IsShowingError()) return false;
  return Shell().IsSending() || Shell().IsLoading() || PageManager::Instance().IsCovered() || PatientWrite::IsWaiting();
}

}  // namespace urchin::test
