#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/shell/SocialConfig.h"
#include "framework/shell/SocialInfo.h"
#include "support/EngineDriver.h"
#include "support/LockedFile.h"
#include "support/PlayerSeed.h"
#include "support/ScriptedPeer.h"

namespace urchin::server {
class GameServer;
}

namespace urchin::test {

/// Boots the real game against the bundled server, with a scripted peer between the two, and plays it.
class Driver : public EngineDriver {
 public:
  Driver();
  ~Driver() override;

  /// Starts the game and returns after its first frames, before the title has come.
  void Boot();
  /// To the title, as whoever the data folder holds: at first a new player.
  void Start();
  void StartAtTitle(const PlayerSeed& player);
  /// By a tap on the title, until the field has caught up. Start-up dialogs are left open.
  void StartAtHome(const PlayerSeed& player);
  void EnterHome();
  /// Straight from the title into "Boss" or "Heaven".
  void StartInScene(const PlayerSeed& player, const std::string& scene);

  /// As closing the window does: a pause, and a wait for what it writes and sends. StopEngine is a killed process.
  void Quit();
  /// The reason that the game gave if it stopped itself by the last Quit, which the program says with a status of 1.
  const std::optional<std::string>& QuitReason() const { return quitReason; }
  /// Quits and starts again, to the title.
  void Restart();
  void Pause() { Engine::Instance().SetPaused(true); }
  void Resume() { Engine::Instance().SetPaused(false); }

  /// Another program holds the save file from now for that long on the virtual clock, as a backup would.
  void HoldSaveFileFor(LockedFile::Hold hold, int seconds);

  /// Closes the front-most message or reward dialog.
  void CloseDialog() { Tap("Button"); }

  /// Puts a template on the front canvas, for a page that is tried on its own.
  template <class T>
  T& Open(const Prefab& prefab) {
    return Instantiate<T>(prefab, *Shell().frontCanvas);
  }
  /// Asks the server behind the game's back, as the same player. Throws unless it answers with success.
  JsonValue AskServer(const std::string& command, Form args = {});

  ScriptedPeer& Peer();
  static SocialInfo& Shell() { return SocialInfo::Instance(); }
  static const std::string& Scene() { return SceneTree::Instance().SceneName(); }
  /// The seeded player's id.
  const std::string& UserId() const { return userId; }

  /// Read at each start; an empty address stands for the peer.
  Configuration configuration;

 private:
  int64_t ServerSeconds();
  int StalledTransfers() override;
  bool IsBusy() override;

  std::unique_ptr<server::GameServer> server;
  std::unique_ptr<ScriptedPeer> peer;
  std::string userId;
  std::optional<std::string> quitReason;
};

}  // namespace urchin::test
