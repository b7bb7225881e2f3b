#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/PerRun.h"

namespace urchin {

/// The values that the command line or a configuration file may set.
struct Configuration {
  bool isDemo = false;
  bool isDebug = false;
  /// Server bases, ending in "/mb/".
  std::string liveUrl;
  std::string demoUrl;
  /// Scheme and host of the sound server; the game server's when empty.
  std::string soundHost;
  /// The key and initialisation vector of save files, 32 characters each. There is no built-in pair.
  std::string AesKey;
  std::string AesIV;
  std::string storeKey;
  std::string developerPayload;
  /// The microblog's share endpoint, which takes the message as "/?status=".
  std::string shareUrl = "https://twitter.com";
};

/// The configuration of the run, as the shell and the widgets read it.
struct SocialConfig : Configuration, PerRun<SocialConfig> {
  static constexpr int buld = 18;
  static constexpr int fps = 60;
  static constexpr std::array<std::string_view, 11> productIdAry = {
      "tvx.2000ql",  "tvx.4200ql",  "tvx.8700ql",   "tvx.18500ql",  "tvx.28000ql", "tvx.39000ql",
      "tvx.60500ql", "tvx.80200ql", "tvx.115000ql", "tvx.172500ql", "tvx.244000ql"};

  void Apply(const Configuration& configuration) {
    Configuration::operator=(configuration);
    baseUrl = demoUrl;
  }

  /// The base in use; the shell chooses it by `isDemo`.
  std::string baseUrl;
  bool isIntegration = false;
  /// The click lock: true only while a QlButton runs its handlers.
  bool isClicked = false;

  std::map<std::string, std::string> tempStr;
  std::map<std::string, float> tempFloat;
  std::map<std::string, int64_t> tempLong;
  std::map<std::string, bool> tempBool;
};

}  // namespace urchin
