#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace urchin::server {

struct ServerOptions {
  std::filesystem::path dataDir;     ///< Where the players' database lives; created when missing.
  std::filesystem::path contentDir;  ///< Holds tables/, stories/ and the rendered pictures/.
  std::string host = "127.0.0.1";
  int port = 0;                    ///< 0 takes a free one.
  std::function<int64_t()> clock;  ///< Local wall time in seconds since 1970; called on the server's threads.
  std::optional<uint64_t> seed;    ///< Fixes every draw. Player and session ids stay unpredictable.
  bool durable = true;             ///< False skips fsync, for tests.
};

/// Why the server would not start: its content lacks ids that players' rows name, so those players could not be
/// served. The message names the ids and how many players hold each.
class ContentDropsHeldIds : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game server of docs/protocol.md, listening on threads of its own for as long as the object lives.
class GameServer {
 public:
  /// Throws when the content is faulty or lacks what players hold, the database cannot be opened or the address cannot
  /// be bound.
  explicit GameServer(const ServerOptions& options);
  ~GameServer();

  /// "http://127.0.0.1:PORT/mb/"
  std::string BaseUrl() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace urchin::server
