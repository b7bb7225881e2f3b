// What happens on the home field: harvests, beaten enemies, videos, the viper tonic and the extract.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/rules/Rewards.h"

namespace urchin::server {
namespace {

/// More than the field can grow in a day of unbroken play.
constexpr int kMaxHarvestsPerSave = 200'000;

/// Reads "id,count:id,count".
std::map<int, int> ParseGains(std::string_view text) {
  std::map<int, int> gains;
  int total = 0;
  for (const auto& [id, count] : ParsePairs(text, ':', ',')) {
    if (count < 1 || count > kMaxHarvestsPerSave - total || !gains.emplace(id, count).second) throw BadRequest();
    total += count;
  }
  return gains;
}

/// The field runs in the client, so the counts are its word; what they are worth is ours.
void BankGains(Request& request) {
  const Content& content = request.content;
  PlayerStore& player = request.Player();
  const int grade = player.LoadProfile().extract;

  int64_t worth = 0;
  int harvests = 0;
  for (const auto& [id, count] : ParseGains(request.args.Text("add_unis"))) {
    const Species& species = content.species.Requested(id);
    if (species.extract > grade) throw BadRequest();
    player.AddHarvest(id, count);
    worth += int64_t{species.reward} * count;
    harvests += count;
  }
  if (request.args.Int("add_coin") > worth) throw BadRequest();
  Grant(content, player, Coin(static_cast<int>(std::min<int64_t>(worth, kMaxCount))));
  player.Record(Deed::Harvest, harvests);

  for (const auto& [id, count] : ParseGains(request.args.Text("add_materials"))) {
    Grant(content, player, {GoodType::Material, content.materials.Requested(id).id, count});
    player.Record(Deed::Material, count);
  }
}

Json Save(Request& request) {
  BankGains(request);
  return Json::object();
}

int PayForVideo(Request& request) {
  const int coin = request.content.extracts.At(request.Player().LoadProfile().extract).videoCoin;
  Grant(request.content, request.Player(), Coin(coin));
  return coin;
}

Json WinGod(Request& request, const God& god) {
  Grant(request.content, request.Player(), {GoodType::Gods, god.id});
  return GodRecord(god);
}

/// After a beaten enemy, perhaps a god. After a video ("otohime"), the festival or else coin.
Json AddGods(Request& request) {
  const Content& content = request.content;
  const bool afterVideo = request.args.Has("otohime") && request.args.Int("otohime", 0, 1) == 1;
  BankGains(request);
  if (!afterVideo) request.Player().Record(Deed::Enemy);

  Json reply = {{"is_got", false}, {"gods", Json::object()}, {"got_coin", false}, {"coin", 0}};
  if (request.random.Percent(afterVideo ? content.videoFestivalPercent : content.enemyGodPercent)) {
    reply["is_got"] = true;
    reply["gods"] =
        WinGod(request, afterVideo ? content.gods.At(kFestivalGod) : request.random.PickWeighted(content.gods));
  } else if (afterVideo) {
    reply["got_coin"] = true;
    reply["coin"] = PayForVideo(request);
    request.shared.user = false;
  }
  return reply;
}

/// The entrusted god's report: one god for each enemy he beat while the player was away.
Json AddGodsOfEntrustedGod(Request& request) {
  PlayerStore& player = request.Player();
  Profile profile = player.LoadProfile();
  const int defeats = request.args.Int("count", 1);
  if (defeats > profile.paidDefeats) throw Refusal("そんなに働いた覚えはないぞ。\n神はタダ働きをせんのだ。");
  profile.paidDefeats -= defeats;
  player.Save(profile);
  player.Record(Deed::Enemy, defeats);

  Json reply;
  for (int i = 0; i < defeats; ++i) {
    reply["gods"].push_back(WinGod(request, request.random.PickWeighted(request.content.gods)));
  }
  return reply;
}

Json AddCoin(Request& request) { return {{"coin", PayForVideo(request)}}; }

Json RemoveTicket(Request& request) {
  const int ticket = request.args.Int("ticket_id", kMamushiTicket, kMamushiTicket);
  const int count = request.args.Int("count", 1);
  Charge(request.content, request.Player(), {GoodType::Ticket, ticket, count});
  request.Player().Record(Deed::Mamushi, count);
  return Json::object();
}

Json GetExtracts(Request& request) {
  Json reply;
  for (const Extract& extract : request.content.extracts) reply["extracts"].push_back(ExtractRecord(extract));
  return reply;
}

Json UpgradeExtract(Request& request) {
  PlayerStore& player = request.Player();
  Profile profile = player.LoadProfile();
  const Extract* next = request.content.extracts.Find(profile.extract + 1);
  if (!next) throw Refusal("これより上のエキスはない。\n神にだって限界はあるのだ。");
  Charge(request.content, player, Coin(next->cost));
  profile.extract = next->id;
  player.Save(profile);
  return {{"extract", ExtractRecord(*next)}, {"next_extract", NextExtractRecord(request.content, next->id)}};
}

}  // namespace

std::vector<Command> FieldCommands() {
  return {
      {"user/save", Save, Holdings::Changed, kAllSharedKeys},
      {"user/add_gods", AddGods, Holdings::Changed, kAllSharedKeys},
      {"user/add_gods2", AddGodsOfEntrustedGod, Holdings::Changed, kAllSharedKeys},
      {"user/add_coin", AddCoin, Holdings::Changed, kAllButUser},
      // Sent in mid-harvest, when our balance is behind the one on the player's screen.
      {"user/remove_ticket", RemoveTicket, Holdings::Changed, kBadgesOnly},
      {"extract/gets", GetExtracts},
      {"user/upgrade_extract", UpgradeExtract, Holdings::Changed, kAllButUser},
  };
}

}  // namespace urchin::server
