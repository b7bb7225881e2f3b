// The way in: the title, registration, and the home screen's opening state.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/core/Calendar.h"
#include "server/rules/Campaign.h"
#include "server/rules/Rewards.h"

namespace urchin::server {
namespace {

// Counted in bytes, not characters: a kana takes three in UTF-8, so 64 of them fit.
constexpr size_t kMaxNameBytes = 192;

/// The client marks an urchin as ready to level up once its harvests reach the table's entry, and only at rank 2 does
/// it take 0 for "never". The other ranks end with an entry that no count can reach.
constexpr int kRankEndingWithZero = 2;
// One more than the highest count. This works while harvests are capped at kMaxCount and that cap
// is below the largest int.
constexpr int kUnreachableHarvests = kMaxCount + 1;

// Building the Json does not check the bytes; dump does, and throws a type_error on invalid UTF-8.
// Its result has at least the two quotes, so the empty test is true whenever nothing was thrown.
bool IsUtf8(const std::string& text) {
  try {
    return !Json(text).dump().empty();
  } catch (const Json::type_error&) {
    return false;
  }
}

// Strips ASCII and full-width spaces from the front until something else turns up. The full-width
// one is several bytes long, so it has to go as a whole. An empty name counts as blank too.
bool IsBlank(std::string_view text) {
  constexpr std::string_view kWideSpace = "\u3000";
  while (text.starts_with(' ') || text.starts_with(kWideSpace)) {
    text.remove_prefix(text[0] == ' ' ? 1 : kWideSpace.size());
  }
  return text.empty();
}

std::string RequestedName(const Request& request) {
  std::string name(request.args.Text("name"));
  if (IsBlank(name)) throw Refusal("名前を入力しなさい");
  if (name.size() > kMaxNameBytes) throw Refusal("名前が長すぎるぞ");
  // The byte must be unsigned: as a signed char, the bytes of a kana would be negative, thus below
  // the space, and Japanese names would be rejected. Control characters such as tabs and line
  // breaks do fail here.
  if (!IsUtf8(name) || std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; })) throw BadRequest();
  return name;
}

/// Signs in the owner of "user_id" and returns a session id: the request's own if it is that player's.
std::string SignInByUserId(Request& request) {
  const auto key = request.accounts.FindByUserId(request.args.Text("user_id"));
  if (!key) throw Refusal("そのような下民は\n天上界の台帳に載っておらんぞ。");
  // The order matters, as Player() throws unless ResumeSession has succeeded.
  if (request.ResumeSession() && request.Player().Key() == *key) return std::string(request.args.Text("session_id"));
  // This also replaces the player whom ResumeSession signed in when the session belongs to someone
  // other than the owner of "user_id".
  request.SignIn(*key);
  return request.accounts.OpenSession(*key);
}

Json Title(Request& request) {
  Json reply = {{"now", FormatTime(request.now)}, {"name", ""}, {"ads", Json::array()}};
  // Without a user id nobody is signed in: the name stays empty and the reply has no session_id.
  if (!request.args.Text("user_id").empty()) {
    // Must come before the next line, which needs the player that this signs in.
    reply["session_id"] = SignInByUserId(request);
    reply["name"] = request.Player().LoadProfile().name;
  }
  return reply;
}

Json Register(Request& request) {
  // The name is checked before the account is made, so a refused name leaves no account behind.
  const auto [key, userId] = request.accounts.Register(RequestedName(request));
  request.SignIn(key);
  // The gifts go out as presents, which needs the new player signed in first.
  for (const Gift& gift : request.content.welcomeGifts) SendPresent(request.content, request.Player(), gift);
  return {{"user_id", userId}, {"session_id", request.accounts.OpenSession(key)}, {"now", FormatTime(request.now)}};
}

// The version sent to clients is a digest of the species file, not of this record. A change to the
// fields here does not reach a client whose version still matches.
Json SpeciesRecord(const Species& species) {
  Json record = ThingRecord(species, "uni_id");
  record["type"] = species.type;
  // Types run from 0 to 2, so this gives 1 to 3.
  record["rare"] = species.type + 1;
  record["reward"] = species.reward;
  record["series"] = species.series;
  record["attribute"] = species.attribute;
  record["necessary"] = species.necessary;
  record["necessary_count"] = species.necessaryCount;
  record["start_time"] = species.startHour;
  // The end hour is exclusive and can be 24.
  record["end_time"] = species.endHour;
  record["ex"] = species.extract;
  record["gods"] = species.god;
  record["probability"] = species.probability;
  record["is_enabled"] = true;
  record["stage"] = 0;
  return record;
}

Json MaterialRecord(const Material& material) {
  Json record = ThingRecord(material, "material_id");
  record["rare"] = material.rare;
  record["is_enabled"] = true;
  record["stage"] = 0;
  return record;
}

/// The species and materials, each only if the client's copy is of another version.
void AddMasterData(const Request& request, Json& reply) {
  const Content& content = request.content;
  // The versions are compared as text, so one that is not a number merely counts as stale.
  const bool speciesAreStale = request.args.Text("version") != std::to_string(content.speciesVersion);
  reply["version"] = content.speciesVersion;
  reply["is_update"] = speciesAreStale;
  // The list is present even when nothing is stale; is_update tells the client whether to use it.
  reply["unis"] = Json::array();
  if (speciesAreStale) std::ranges::transform(content.species, std::back_inserter(reply["unis"]), SpeciesRecord);

  const bool materialsAreStale = request.args.Text("mversion") != std::to_string(content.materialVersion);
  reply["mversion"] = content.materialVersion;
  reply["is_update_material"] = materialsAreStale;
  reply["materials"] = Json::array();
  if (materialsAreStale) {
    std::ranges::transform(content.materials, std::back_inserter(reply["materials"]), MaterialRecord);
  }
}

// Maps rank to level to the harvests needed, with both keys as text because JSON objects have no
// number keys.
Json HarvestTable(const Content& content) {
  Json table;
  for (int rank = 1; rank <= kMaxRank; ++rank) {
    for (int level = 1; level <= content.RankOf(rank).MaxLevel(); ++level) {
      const int need = content.HarvestsToLevelUp(rank, level);
      // HarvestsToLevelUp gives 0 at a rank's last level. That 0 stays for rank 2 and becomes
      // kUnreachableHarvests for ranks 1 and 3.
      table[std::to_string(rank)][std::to_string(level)] =
          need > 0 || rank == kRankEndingWithZero ? need : kUnreachableHarvests;
    }
  }
  return table;
}

void AddField(const Content& content, const PlayerStore& player, Json& reply) {
  // Assigning an array first keeps the key a list for a player who owns nothing.
  Json& owns = reply["owns"] = Json::array();
  for (const OwnedUni& uni : player.Unis()) {
    owns.push_back({{"uni_id", uni.species},
                    {"count", uni.count},
                    {"harvest", uni.harvest},
                    {"rank", uni.rank},
                    {"level", uni.level}});
  }
  Json& materials = reply["own_materials"] = Json::array();
  for (const auto& [id, count] : player.Holdings(GoodType::Material)) {
    materials.push_back({{"material_id", id}, {"count", count}});
  }

  // The grade is the id of an extract, which CheckField expects to count up from 1 without gaps.
  const int grade = player.LoadProfile().extract;
  reply["extract"] = ExtractRecord(content.extracts.At(grade));
  reply["next_extract"] = NextExtractRecord(content, grade);
  reply["harvest"] = HarvestTable(content);
  reply["serieses"] = SeriesList(content);
  reply["material_probs"] = content.materialWeights;
  reply["god_comments"] = content.godComments;
  reply["otohime_comments"] = content.otohimeComments;
}

void AddRoulette(const Content& content, const PlayerStore& player, Json& reply) {
  // True until the day's first spin; TakeRoulettePrize records and counts the same deed.
  reply["is_enabled_bonus"] = player.DoneToday(Deed::Roulette) == 0;
  // The order is part of the protocol: a prize's place in this list is the "num" that
  // TakeRoulettePrize uses as its index.
  for (const Good& prize : content.roulette) reply["login_bonus"].push_back(GoodRecord(content, prize));
  reply["gacha"] = GachaLineUp(content);
}

/// The newest news is put before each player once.
void AddNews(const Content& content, PlayerStore& player, Json& reply) {
  Profile profile = player.LoadProfile();
  // The table is newest first, so the front row is the newest. front() needs at least one row, and
  // CheckShop reports an empty news table.
  const int newest = content.news.rows.front().id;
  reply["news"] = NewsList(content);
  // Set from the old value, before the profile is updated below. Any difference counts as recent,
  // not just a higher id.
  reply["has_recent_news"] = profile.newsRead != newest;
  if (profile.newsRead == newest) return;
  profile.newsRead = newest;
  player.Save(profile);
}

/// An event boss that is waiting to be fought cuts in once a day.
void AddBosses(const Content& content, PlayerStore& player, Json& reply) {
  const Campaign campaign(content, player);
  // Story and event bosses are both counted.
  reply["new_boss_count"] =
      std::ranges::count_if(content.bosses, [&](const Boss& boss) { return campaign.IsWaiting(boss); });
  // With several event bosses waiting, the first in the table is the one shown.
  const auto event =
      std::ranges::find_if(content.bosses, [&](const Boss& boss) { return boss.isEvent && campaign.IsWaiting(boss); });
  const bool cutsIn = event != content.bosses.end() && player.DoneToday(Deed::EventNotice) == 0;
  reply["has_event_boss"] = cutsIn;
  reply["boss"] = cutsIn ? BossRecord(*event) : Json::object();
  // Recorded only when a boss is really shown, so a visit with none waiting does not use up the
  // day's notice.
  if (cutsIn) player.Record(Deed::EventNotice);
}

Json Home(Request& request) {
  // Signing in has to come first, since everything below works on Player().
  Json reply = {{"session_id", SignInByUserId(request)}};
  PlayerStore& player = request.Player();
  // Recorded at most once a day, however often the home screen is opened.
  if (player.DoneToday(Deed::Login) == 0) player.Record(Deed::Login);
  AddMasterData(request, reply);
  AddField(request.content, player, reply);
  AddRoulette(request.content, player, reply);
  AddNews(request.content, player, reply);
  AddBosses(request.content, player, reply);
  return reply;
}

}  // namespace

// These commands are open to anyone because their handlers do the signing in themselves. Title can
// end with no player at all, and it is the one that sends no shared keys.
std::vector<Command> TopCommands() {
  return {
      {"top/title", Title, Holdings::Untouched, kNoSharedKeys, Access::Anyone},
      {"top/register", Register, Holdings::Untouched, kAllSharedKeys, Access::Anyone},
      {"top/top", Home, Holdings::Untouched, kAllSharedKeys, Access::Anyone},
  };
}

}  // namespace urchin::server
