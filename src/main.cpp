/*
 * Reads the options, brings up a game server if no address makes one needless, opens the engine
 * and runs the main loop until the game ends. Play owns whatever lives as long as the game, and
 * the order of its declarations decides what is torn down first. Startup errors travel as
 * exceptions to main, which reports them on the terminal and in a window and ends with status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <future>
#include <random>

#include "engine/Engine.h"
#include "engine/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/render/Notice.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "framework/data/PatientWrite.h"
#include "framework/scenes/MainController.h"
#include "framework/shell/SocialConfig.h"
#include "framework/shell/SocialInfo.h"
#include "server/GameServer.h"

namespace urchin {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

struct Options {
  Configuration configuration;
  std::filesystem::path dataFolder = UserDataFolder("urchin-tribute");
  Vec2 windowSize;
};

// Takes exactly two numbers: "480x852" gives {480, 852}. A wrong number of parts or a part that is
// no number counts as length 0, which the lower bound then refuses.
Vec2 ParseSize(const std::string& text) {
  const auto side = [&, sides = Split(text, "x")](size_t index) {
    const int length = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (length < kSmallestSide || length > kLargestSide) throw CLI::ValidationError("--size", "expected, say, 480x852");
    return static_cast<float>(length);
  };
  return {side(0), side(1)};
}

// Follows the CLI11 convention for validators: a returned text is the error, an empty one means
// accepted. It also edits the address in place to end in a slash, so it has to be attached with
// transform, as check would discard the edit.
std::string CheckBaseUrl(std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return "expected an http:// or https:// address";
  if (!url.ends_with('/')) url += '/';
  return "";
}

// Binds the options to the fields by reference, so `options` has to stay in place until parsing is
// over.
void Describe(CLI::App& app, Options& options) {
  Configuration& config = options.configuration;
  const CLI::Validator baseUrl(CheckBaseUrl, "");
  app.add_option("--server", config.liveUrl, "Base address of a game server (default: run the bundled one)")
      ->type_name("URL")
      ->transform(baseUrl);
  app.add_flag("--demo", config.isDemo, "Play on the demo server");
  app.add_flag("--debug", config.isDebug, "Log requests, replies and SQL statements");
  app.add_option("--data-dir", options.dataFolder, "Where the game keeps its data")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); },
         "Window size (default: fit the desktop)")
      ->type_name("WxH");
  app.set_config("--config", "", "Read options from a file of name = value lines")->type_name("FILE");
  // A misspelt name in the file is an error and not silently ignored.
  app.allow_config_extras(false);

  const auto setting = [&](const char* name, std::string& value, const char* help) {
    return app.add_option(name, value, help)->group("Settings, best kept in the --config file");
  };
  setting("--demo-server", config.demoUrl, "Base address of the demo server (default: as --server)")
      ->transform(baseUrl);
  setting("--sound-host", config.soundHost, "Scheme and host of the sound server");
  setting("--aes-key", config.AesKey, "Key of encrypted save files, 32 characters");
  setting("--aes-iv", config.AesIV, "Initialisation vector of encrypted save files, 32 characters");
  setting("--store-key", config.storeKey, "Public key of the platform store");
  setting("--developer-payload", config.developerPayload, "Text sent along with every purchase");
  setting("--share-url", config.shareUrl, "Share endpoint of the microblog service");
}

/// Says on the terminal why the game could not go on.
void Say(const std::string& reason) { fmt::print(stderr, "urchin: {}\n", reason); }

/// The status that the program ends with.
int Play(Options options) {
  Configuration& config = options.configuration;
  // Taken before the server or the engine touches the folder, and released last, since it is
  // declared first.
  const FolderLock lock(options.dataFolder);

  // The bundled server starts while the window opens, and outlives the engine so that the last save reaches it.
  std::shared_future<std::unique_ptr<server::GameServer>> bundled;
  // With --demo and a demo address no server is started. With --demo alone one is, and the demo
  // address becomes the bundled server's further down.
  if (config.liveUrl.empty() && (!config.isDemo || config.demoUrl.empty())) {
    // The thread gets its own copy of the folder. The future is a shared one because its get()
    // leaves the server in place, while that of a plain future would move it out and destroy it at
    // the end of the statement.
    bundled = std::async(std::launch::async, [folder = options.dataFolder] {
      return std::make_unique<server::GameServer>(
          server::ServerOptions{folder / "server", InstallFolder() / "content"});
    });
  }

  // Declared before the engine, which is given a pointer to it.
  const SystemClock clock;
  std::random_device entropy;
  Engine engine({.assetFolder = InstallFolder() / "assets",
                 .dataFolder = options.dataFolder,
                 .clock = &clock,
                 .seed = uint64_t{entropy()} << 32 | entropy(),
                 .window = {Display::Desktop, "うに献上", options.windowSize}});
  if (bundled.valid()) {
    // get() waits for the server and rethrows here what its start threw. The two handlers differ
    // in their advice: reinstall the edition that the held items came from, or check the
    // permissions of the server folder or restore it from a backup.
    try {
      config.liveUrl = bundled.get()->BaseUrl();
    } catch (const server::ContentDropsHeldIds& error) {
      throw CannotStart(
          fmt::format("ゲームのサーバーを始められません（{}）。このうに献上には、これまでに手に入れたものの一部の"
                      "データがありません。それを手に入れたときの版のうに献上を入れ直してください。",
                      error.what()));
    } catch (const std::exception& error) {
      throw CannotStart(
          fmt::format("ゲームのサーバーを始められません（{}）。データフォルダの server "
                      "フォルダの書き込みの許可を確かめるか、そのフォルダをバックアップから戻してください。",
                      error.what()));
    }
  }
  // Has to follow the wait above, since the live address may have been empty until then.
  if (config.demoUrl.empty()) config.demoUrl = config.liveUrl;
  MainController::Boot(config);

  // SocialInfo may not exist when the loop asks, so TryInstance is checked before Instance is
  // used.
  RunMainLoop(engine, {.isSending = [] { return SocialInfo::TryInstance() && SocialInfo::Instance().IsSending(); },
                       .isSaving = [] { return PatientWrite::IsWaiting(); },
                       .onLeaving =
                           [] {
                             if (SocialInfo::TryInstance()) SocialInfo::Instance().OnLeaving();
                           },
                       .onPresented =
                           [&] {
                             if (config.isDebug && engine.FrameCount() == 1) Log("First frame presented");
                           }});
  // The game has shown the player why it stopped, or nobody could have seen it.
  if (const std::optional<std::string>& reason = engine.StopReason()) {
    Say(*reason);
    return 1;
  }
  return 0;
}

// Said on the terminal in one line and, for a player who started the game from a menu and sees no terminal, in a
// window with a paragraph to each sentence.
void TellWhyItStopped(const std::exception& error) {
  // A CannotStart already carries a full message for the player; the text of any other exception
  // is wrapped in one.
  const std::string reason = dynamic_cast<const CannotStart*>(&error)
                                 ? error.what()
                                 : fmt::format("うに献上を始められません（{}）。", error.what());
  Say(reason);
  std::string lines = ReplaceAll(reason, "。", "。\n");
  // The last sentence ends in a break as well, which would show as an empty line at the bottom.
  if (lines.ends_with('\n')) lines.pop_back();
  ShowNotice("うに献上", lines, InstallFolder() / "assets/Fonts/Main.ttf");
}

}  // namespace
}  // namespace urchin

int main(int argc, char** argv) {
  // Writing to a connection that the other side has closed would otherwise end the process; now
  // the write fails with an error instead.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    urchin::Options options;
    CLI::App app("うに献上 (Urchin Tribute): grow sea urchins for a god who will not stop asking.", "urchin");
    urchin::Describe(app, options);
    try {
      app.parse(argc, argv);
    } catch (const CLI::Success& request) {
      // CLI11 throws a Success for requests such as --help; exit prints the text and gives status
      // 0. Real parse errors pass on to the outer handler, so a player without a terminal sees
      // them too.
      return app.exit(request);
    }
    return urchin::Play(std::move(options));
  } catch (const std::exception& error) {
    urchin::TellWhyItStopped(error);
    return 1;
  }
}
