/*
 * Times a save posted to the game server over local HTTP and compares it with its bare parts: an
 * empty HTTP request and a small SQLite commit. One server holds a single player and another holds
 * 10,000, which shows whether a save slows as the player table grows. The first loop takes the
 * four kinds of sample in turn, the second compares saves with and without a request key, and the
 * reports divide medians so that the machine's own speed largely cancels out.
 */
#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "bench/Bench.h"
#include "engine/storage/Files.h"
#include "server/GameServer.h"
#include "server/storage/Accounts.h"
#include "server/storage/PlayerStore.h"
#include "server/storage/Transaction.h"

namespace urchin::bench {
namespace {

constexpr int kRounds = 601;
constexpr int kCrowd = 10'000;
constexpr int kSpeciesEach = 20;

std::string Post(const std::string& host, const std::string& path, const std::string& form) {
  // A new client for each post puts the cost of connecting into the bare requests and the saves
  // alike.
  httplib::Client client(host);
  client.set_tcp_nodelay(true);
  const httplib::Result result = client.Post(path, form, "application/x-www-form-urlencoded");
  // Throwing keeps the time of a failed request out of the samples.
  if (!result || result->status != 200) throw Error(fmt::format("{} failed: {}", path, result ? result->body : ""));
  return result->body;
}

/// The game server with one registered player, and as many others as asked for.
class PlayedServer {
 public:
  PlayedServer(const std::filesystem::path& folder, int others) {
    // The players are committed and the database closed before the server opens the same folder,
    // which is why `game` is an optional filled in here.
    AddPlayers(folder, others);
    game.emplace(server::ServerOptions{folder, InstallFolder() / "content"});
    host = game->BaseUrl().substr(0, game->BaseUrl().rfind("/mb/"));
    session = JsonValue::Parse(Post(host, "/mb/top/register", "name=bench"))["session_id"].Text();
  }

  /// With a request key when `serial` is above 0, as the game sends it.
  void Save(int serial = 0) const {
    const std::string key = serial > 0 ? fmt::format("&request_key={:032x}", serial) : "";
    Post(host, "/mb/user/save", "add_coin=3&add_unis=1,2:2,1&add_materials=&session_id=" + session + key);
  }

 private:
  static void AddPlayers(const std::filesystem::path& folder, int count) {
    server::Database database(folder, true);
    // One transaction spans the whole crowd: 9,999 players with 20 species each make 199,980
    // saves.
    server::Transaction transaction(database);
    server::Accounts accounts(database);
    for (int i = 0; i < count; ++i) {
      const server::PlayerKey key = accounts.Register("crowd").key;
      accounts.OpenSession(key);
      server::PlayerStore player(database, key, 0);
      for (int species = 1; species <= kSpeciesEach; ++species) player.Save(server::OwnedUni{species, 1});
    }
    transaction.Commit();
  }

  std::optional<server::GameServer> game;
  std::string host;
  std::string session;
};

/// Answers every post with an empty object.
class BareServer {
 public:
  BareServer() {
    http.set_tcp_nodelay(true).Post("/", [](const auto&, auto& response) { response.set_content("{}", "text/plain"); });
    host = fmt::format("http://127.0.0.1:{}", http.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
  }
  // Stopping ends the listening, and `thread`, declared last, is then joined before `http` is
  // destroyed.
  ~BareServer() { http.stop(); }

  void Ask() const { Post(host, "/", "a=1"); }

 private:
  httplib::Server http;
  std::string host;
  std::jthread thread;
};

}  // namespace

BENCH(Server) {
  const PlayedServer alone(DataFolder() / "alone", 0);
  // The constructor registers one player itself, so 9,999 others make 10,000.
  const PlayedServer crowded(DataFolder() / "crowded", kCrowd - 1);
  const BareServer bare;
  server::Database database(DataFolder() / "bare", true);
  database.Run("CREATE TABLE counter AS SELECT 0 AS value");

  Samples request, commit, one, many;
  // Taking turns spreads any drift in the machine's speed over all four.
  for (int round = 0; round < kRounds; ++round) {
    request.push_back(Time([&] { bare.Ask(); }));
    commit.push_back(Time([&] { database.Run("UPDATE counter SET value = value + 1"); }));
    one.push_back(Time([&] { alone.Save(); }));
    many.push_back(Time([&] { crowded.Save(); }));
  }
  // Apart, since a save that follows another to the same server is quicker than one that follows a save elsewhere.
  Samples plain, keyed;
  for (int round = 0; round < kRounds; ++round) {
    plain.push_back(Time([&] { alone.Save(); }));
    // Counts from 1, as 0 would send no key, and gives each save a key of its own.
    keyed.push_back(Time([&] { alone.Save(round + 1); }));
  }
  Report("a save, in bare requests plus commits", Median(one) / (Median(request) + Median(commit)), 3,
         fmt::format("{:.2f} ms against {:.2f} + {:.2f} ms", Median(one), Median(request), Median(commit)));
  Report("a save with a request key, in saves without one", Median(keyed) / Median(plain), 1.2,
         fmt::format("{:.2f} ms against {:.2f} ms", Median(keyed), Median(plain)));
  Report("a save among 10,000 players, in saves of one alone", Median(many) / Median(one), 1.2,
         fmt::format("{:.2f} ms against {:.2f} ms", Median(many), Median(one)));
}

}  // namespace urchin::bench
