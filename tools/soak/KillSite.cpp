#include "soak/KillSite.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "server/core/Calendar.h"
#include "soak/SqliteFile.h"
#include "support/FieldSteps.h"

namespace urchin::test {
namespace {

namespace fs = std::filesystem;

constexpr int kSpecies = 3;   // Those of the first extract. The player has one of each, so that no card interrupts.
constexpr int kNoSlot = 999;  // The game skips an object saved there, so its row is gone after the first save.
constexpr int64_t kCansOfPack = 5;  // The first pack, which is the one bought. The player starts with none.

void Require(bool holds, std::string_view fault) {
  if (!holds) throw Error(std::string(fault));
}

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// One request as the debug log shows it: its arguments, and all that was logged before the next.
struct LoggedRequest {
  std::string_view text;

  bool IsAnswered() const { return Has(text, "--Dump_Start"); }
  /// Empty if the log breaks off before it.
  std::string_view Value(std::string_view key) const {
    const auto sides = Split(text, fmt::format("\n{} : ", key));
    return sides.size() < 2 ? "" : sides[1].substr(0, sides[1].find('\n'));
  }
};

std::vector<LoggedRequest> RequestsIn(std::string_view log, std::string_view command) {
  std::vector<LoggedRequest> requests;
  for (const std::string_view text : Split(log, "Execute Service ::command : ")) {
    if (text.starts_with(fmt::format("{}\n", command))) requests.push_back({text});
  }
  return requests;
}

int64_t HarvestsOnServer(const SqliteFile& server) { return server.Number("SELECT sum(count) FROM unis") - kSpecies; }

bool HasTable(const SqliteFile& file, std::string_view table) {
  return file.Number(fmt::format("SELECT count(*) FROM sqlite_schema WHERE name = '{}'", table)) == 1;
}

/// What the game keeps for the server and the server has not acted on, of one kind of gain (0 money, 1 harvests):
/// the pending gains, and the outbox's under a key that the server does not remember. An older file has neither.
int64_t Unpaid(const SqliteFile& local, const SqliteFile& server, int kind) {
  int64_t kept = 0;
  if (HasTable(local, "PendingGain")) {
    kept += local.Number(fmt::format("SELECT coalesce(sum(count), 0) FROM PendingGain WHERE kind = {}", kind));
  }
  if (!HasTable(local, "Outbox")) return kept;
  const std::string keys = local.Text("SELECT group_concat(DISTINCT request_key) FROM Outbox");
  for (const std::string_view key : Split(keys, ",")) {
    if (key.empty() || server.Number(fmt::format("SELECT count(*) FROM request_keys WHERE request_key = '{}'", key)))
      continue;
    kept += local.Number(
        fmt::format("SELECT coalesce(sum(count), 0) FROM Outbox WHERE request_key = '{}' AND kind = {}", key, kind));
  }
  return kept;
}

/// The harvests that the game keeps for the server, pending or in its outbox; an older file has no tables for them.
int64_t KeptHarvests(const SqliteFile& local) {
  int64_t kept = 0;
  for (const std::string_view table : {"PendingGain", "Outbox"}) {
    if (HasTable(local, table))
      kept += local.Number(fmt::format("SELECT coalesce(sum(count), 0) FROM {} WHERE kind = 1", table));
  }
  return kept;
}

int64_t ServerCoin(const SqliteFile& server) {
  return server.Number("SELECT coalesce(sum(count), 0) FROM holdings WHERE type = 'coin'");
}

/// What each seeded species pays for a harvest, as the content says.
std::map<int, int64_t> Rewards() {
  std::map<int, int64_t> rewards;
  for (const JsonValue& species : JsonValue::Parse(ReadFile(InstallFolder() / "content/tables/species.json").value())) {
    if (species["id"].Int() <= kSpecies) rewards[species["id"].Int()] = species["reward"].Long();
  }
  return rewards;
}

/// The worth of the seeded ripe sea urchins that have left the field: exactly what the server's money must be once
/// the game has settled.
int64_t HarvestedWorth(const SqliteFile& local) {
  int64_t worth = 0;
  for (const auto& [id, reward] : Rewards()) {
    int64_t seeded = 0;
    for (int slot = 0; slot < kFieldSlots; ++slot) seeded += 1 + slot % kSpecies == id ? 1 : 0;
    const int64_t left = local.Number(fmt::format(
        "SELECT count(*) FROM PendingUni WHERE level = 2 AND kind = 0 AND id = {} AND num <> {}", id, kNoSlot));
    worth += reward * (seeded - left);
  }
  return worth;
}

void CheckRegistration(const SqliteFile& server, std::string_view log, std::set<std::string>& cutShort) {
  const int64_t players = server.Number("SELECT count(*) FROM players");
  const auto requests = RequestsIn(log, "top/register");
  const auto answered = std::ranges::count_if(requests, &LoggedRequest::IsAnswered);
  Require(answered <= players && players <= std::ssize(requests), "the server's players are not those who registered");
  Require(server.Number("SELECT count(DISTINCT player) FROM presents") == players &&
              server.Number("SELECT count(DISTINCT player) FROM sessions") == players,
          "a registration is half done");
  if (answered < std::ssize(requests)) cutShort.insert("a registration");
}

void CheckFlushes(const SqliteFile& server, std::string_view log, std::set<std::string>& cutShort) {
  struct Gains {
    int64_t coin = 0;
    int64_t harvests = 0;
    bool operator==(const Gains&) const = default;
  };
  Gains sent;
  Gains answered;
  // A resend of a key is the same request, which the server acts on once.
  std::set<std::string_view> keys;
  for (const LoggedRequest& flush : RequestsIn(log, "user/save")) {
    if (!keys.insert(flush.Value("request_key")).second) continue;
    sent.coin += ParseNumber<int>(flush.Value("add_coin")).value_or(0);
    for (const std::string_view pair : Split(flush.Value("add_unis"), ":")) {
      sent.harvests += ParseNumber<int>(pair.substr(pair.find(',') + 1)).value_or(0);
    }
    if (flush.IsAnswered()) answered = sent;
  }
  const Gains held{server.Number("SELECT count FROM holdings WHERE type = 'coin'"), HarvestsOnServer(server)};
  Require(held == answered || held == sent,
          fmt::format("the server holds {} coin for {} harvests, but answered for {} and {}", held.coin, held.harvests,
                      answered.coin, answered.harvests));
  Require(server.Number("SELECT total FROM deeds WHERE deed = 'harvest'") == held.harvests, "a flush is half done");
  if (sent != answered) cutShort.insert(held == sent ? "a flush that had arrived" : "a flush on its way");
}

/// Each table has either its old single row under version 0, or all that the server sent under the server's version.
void CheckMasterData(const SqliteFile& local, std::string_view log) {
  const auto check = [&](std::string_view table, std::string_view versionColumn) {
    int64_t expected = 1;
    if (local.Number(fmt::format("SELECT {} FROM User", versionColumn)) != 0) {
      const auto sides = Split(log, fmt::format("INSERT INTO {} (", table));
      Require(sides.size() == 2, fmt::format("{} has a new version but no new rows", table));
      expected = std::ranges::count(sides[1].substr(0, sides[1].find('\n')), '(');
    }
    Require(local.Number(fmt::format("SELECT count(*) FROM {}", table)) == expected,
            fmt::format("the refresh of {} is half done", table));
  };
  check("BaseUni", "uni_version");
  check("BaseMaterial", "material_version");
}

/// Each of the seeded ripe sea urchins is at most in one place: on the field, kept for the server, or counted by it.
void CheckHarvests(const SqliteFile& local, const SqliteFile& server) {
  const int64_t ripe = local.Number("SELECT count(*) FROM PendingUni WHERE level = 2 AND kind = 0");
  Require(ripe + Unpaid(local, server, 1) + HarvestsOnServer(server) <= kFieldSlots,
          "a harvest is in two places at once: on the field, kept for the server, or counted by it");
}

/// Every harvest is paid for once, or kept by the game for the server: its money neither doubles nor goes.
void CheckMoney(const SqliteFile& local, const SqliteFile& server) {
  const int64_t worth = HarvestedWorth(local);
  const int64_t paid = ServerCoin(server);
  const int64_t unpaid = Unpaid(local, server, 0);
  Require(paid + unpaid == worth, fmt::format("the server holds {} coin and the game keeps {} unpaid for harvests "
                                              "worth {}",
                                              paid, unpaid, worth));
}

void CheckField(const SqliteFile& local, int64_t savedAt) {
  const bool hasNewTimers = local.Number("SELECT date FROM User") != savedAt;
  const bool hasNewField = local.Number(fmt::format("SELECT count(*) FROM PendingUni WHERE num = {}", kNoSlot)) == 0;
  Require(hasNewTimers == hasNewField, "the field and its timers are from different saves");
  Require(local.Number("SELECT count(*) > 0 AND count(*) = count(DISTINCT num) FROM PendingUni") == 1,
          "the saved field is empty or doubled");
}

/// The stand-in store's open transactions, by id.
std::set<std::string> OpenTransactions(const fs::path& folder) {
  std::set<std::string> open;
  std::error_code noneYet;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder / "store", noneYet)) {
    if (entry.path().extension() == ".receipt") open.insert(entry.path().stem().string());
  }
  return open;
}

/// Returns how many purchases the store has taken, and how many of them it holds open.
std::pair<int64_t, int64_t> CheckPurchases(const SqliteFile& server, const fs::path& folder,
                                           std::set<std::string>& cutShort) {
  const int64_t credited = server.Number("SELECT count(*) FROM receipts");
  Require(server.Number("SELECT coalesce(sum(count), 0) FROM holdings WHERE type = 'money'") == credited * kCansOfPack,
          "the cans are not those of the receipts");
  const std::set<std::string> open = OpenTransactions(folder);
  int64_t unheardOf = 0;
  for (const std::string& id : open) {
    const bool isCredited =
        server.Number(fmt::format("SELECT count(*) FROM receipts WHERE transaction_id = '{}'", id)) == 1;
    cutShort.insert(isCredited ? "a purchase that the server had credited" : "a purchase on its way to the server");
    unheardOf += isCredited ? 0 : 1;
  }
  return {credited + unheardOf, std::ssize(open)};
}

void CheckFiles(const fs::path& folder, std::set<std::string>& cutShort) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (file.extension() == ".tmp") cutShort.insert("the writing of a file");
    if (file.filename() == "marobel.db-journal") cutShort.insert("a transaction of the game");
    if (file.extension() != ".bytes") continue;
    const std::string served = "content/pictures" + ReplaceAll(file.stem().string(), "___", "/");
    Require(ReadFile(file) == ReadFile(InstallFolder() / served), "the cache holds a broken " + served);
  }
}

}  // namespace

KillSite::KillSite(fs::path _root, Player _player) : root(std::move(_root)), player(_player) {
  fs::remove_all(root);
  fs::create_directories(DataFolder());
  if (player == Player::Returning) SeedPlayer();
}

void KillSite::SeedPlayer() {
  PlayerSeed seed;
  for (int id = 1; id <= kSpecies; ++id) seed.WithUni(id);
  const std::string userId =
      seed.Create(DataFolder() / "server", InstallFolder() / "content", server::SystemLocalTime());

  savedAt = SystemClock().Now().ticks;
  std::string script = fmt::format(
      "BEGIN; INSERT INTO User (user_id, date) VALUES ('{}', '{}'); INSERT INTO PendingUni VALUES (1, {}, 0, 0, 0);"
      "INSERT INTO BaseUni (uni_id) VALUES (1); INSERT INTO BaseMaterial (material_id) VALUES (1);",
      userId, savedAt, kNoSlot);
  for (int slot = 0; slot < kFieldSlots; ++slot) {
    const PendingUni uni = Ripe(1 + slot % kSpecies, slot);
    script += fmt::format("INSERT INTO PendingUni VALUES ({}, {}, {}, 0, 0);", uni.id, uni.num, uni.level);
  }
  fs::copy_file(InstallFolder() / "assets/marobel.db", DataFolder() / "marobel.db");
  SqliteFile(DataFolder() / "marobel.db").Run(script + "COMMIT");
}

std::set<std::string> KillSite::Inspect(std::string_view log) {
  const fs::path copy = root / "copy";
  fs::copy(DataFolder(), copy, fs::copy_options::recursive);
  std::set<std::string> cutShort;
  CheckFiles(copy, cutShort);

  const SqliteFile local(copy / "marobel.db");
  const SqliteFile server(copy / "server/server.db");
  Require(local.Text("PRAGMA integrity_check") == "ok", "the game's database is damaged");
  Require(server.Text("PRAGMA integrity_check") == "ok", "the server's database is damaged");
  if (player == Player::Returning) {
    CheckFlushes(server, log, cutShort);
    CheckMasterData(local, log);
    CheckField(local, savedAt);
    CheckHarvests(local, server);
    CheckMoney(local, server);
    harvestsOwed = HarvestsOnServer(server) + Unpaid(local, server, 1);
    std::tie(purchases.taken, purchases.open) = CheckPurchases(server, copy, cutShort);
  } else if (!server.IsEmpty()) {
    CheckRegistration(server, log, cutShort);
  } else {
    Require(!Has(log, "--Dump_Start"), "the server answered, but its database is empty");
    cutShort.insert("the making of the server's database");
  }
  knowsPlayer = !local.IsEmpty() && local.Number("SELECT count(*) FROM User") > 0;
  Require(!knowsPlayer || local.Text("SELECT user_id FROM User") == server.Text("SELECT user_id FROM players"),
          "the server does not know the game's player");
  return cutShort;
}

void KillSite::RequireSettled() const {
  if (player != Player::Returning) return;
  const SqliteFile server(DataFolder() / "server/server.db");
  Require(KeptHarvests(SqliteFile(DataFolder() / "marobel.db")) == 0, "the game still keeps harvests for the server");
  Require(HarvestsOnServer(server) == harvestsOwed,
          fmt::format("the server counts {} harvests for {}", HarvestsOnServer(server), harvestsOwed));
  const int64_t worth = HarvestedWorth(SqliteFile(DataFolder() / "marobel.db"));
  Require(ServerCoin(server) == worth,
          fmt::format("the server holds {} coin for harvests worth {}", ServerCoin(server), worth));
  std::set<std::string> ignored;
  const auto [taken, open] = CheckPurchases(server, DataFolder(), ignored);
  Require(open == 0, "the store still holds a purchase");
  Require(taken == purchases.taken, fmt::format("{} purchases were credited for {}", taken, purchases.taken));
}

}  // namespace urchin::test
