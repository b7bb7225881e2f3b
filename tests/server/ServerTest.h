#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "server/GameServer.h"
#include "support/PlayerSeed.h"

namespace urchin::test {

using Json = nlohmann::json;
using Form = std::map<std::string, std::string>;

inline constexpr int64_t kMinute = 60;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;
inline constexpr int64_t kFirstMorning = 1'709'971'200;  // 2024-03-09 08:00:00

struct Response {
  int status = 0;  ///< 0 when there was no answer.
  std::string body;
};

Response Post(const std::string& url, const Form& form);
Response Get(const std::string& url);

/// Reads a number, which the server sends as text.
inline int Int(const Json& text) { return std::stoi(text.get<std::string>()); }

/// The values under one key of each record in a list, as numbers.
std::vector<int> Column(const Json& list, const char* key);

/// A well-formed "request_key", another for each serial.
std::string RequestKey(int serial);

/// The arguments of a save.
Form Gains(const std::string& unis, int coin = 0, const std::string& materials = "");

/// A server on a temporary folder, with a clock that the test sets, spoken to over HTTP.
class ServerTest : public ::testing::Test {
 protected:
  ServerTest();
  ~ServerTest() override;

  void Restart();
  void SignIn(const PlayerSeed& player);
  void Register();

  /// Posts with the session id.
  Response Send(const std::string& command, Form form = {}) const;
  /// Throws unless the command succeeds.
  Json Ok(const std::string& command, const Form& form = {}) const;
  /// A 501 with a message, and not one row of the database changed.
  ::testing::AssertionResult Refuses(const std::string& command, const Form& form = {}) const;

  Json Home() const { return Ok("top/top", {{"user_id", userId}, {"version", "0"}, {"mversion", "0"}}); }
  int Coin() const { return Int(Ok("quest/test")["user"]["coin"]); }
  int Cans() const { return Int(Ok("quest/test")["user"]["money"]); }
  std::string DumpDatabase() const;

  const std::filesystem::path contentDir = URCHIN_CONTENT_DIR;
  const std::filesystem::path dataDir;
  std::atomic<int64_t> now = kFirstMorning;
  std::optional<server::GameServer> server;
  std::string userId;
  std::string sessionId;
};

}  // namespace urchin::test
