// The god menu: hiring the god to mind the field, and calling the visiting gods in store.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/rules/Rewards.h"

namespace urchin::server {
namespace {

// A hire lasts 3 hours and stacks to 12; the god meets at most one enemy every 6 minutes.
constexpr int kDefeatsPerHire = 30;
constexpr int kMaxPaidDefeats = 120;

Json GetTerms(Request& request) {
  const PlayerStore& player = request.Player();
  const std::vector<int>& motivations = request.content.motivations;
  const size_t hires = static_cast<size_t>(player.DoneToday(Deed::Entrust));
  return {{"cost", request.content.extracts.At(player.LoadProfile().extract).entrustCost},
          {"motivation", motivations[std::min(hires, motivations.size() - 1)]}};
}

Json Hire(Request& request) {
  PlayerStore& player = request.Player();
  Profile profile = player.LoadProfile();
  request.args.Int("count");  // The price that the client showed: it must be a number, but ours is charged.
  Charge(request.content, player, Coin(request.content.extracts.At(profile.extract).entrustCost));
  profile.paidDefeats = std::min(profile.paidDefeats + kDefeatsPerHire, kMaxPaidDefeats);
  player.Save(profile);
  player.Record(Deed::Entrust);
  return Json::object();
}

Json GetGods(Request& request) {
  Json gods = Json::array();
  for (const auto& [id, count] : request.Player().Holdings(GoodType::Gods)) {
    gods.push_back(GodRecord(request.content.gods.At(id)));
    gods.back()["count"] = count;
  }
  return {{"gods", std::move(gods)}};
}

Json CallGod(Request& request) {
  const God& god = request.content.gods.Requested(request.args.Int("gods_id"));
  Charge(request.content, request.Player(), {GoodType::Gods, god.id});
  request.Player().Record(Deed::GodVisit);
  return Json::object();
}

}  // namespace

std::vector<Command> GodCommands() {
  return {
      {"god/top", GetTerms},
      {"god/call", Hire, Holdings::Changed, kAllButUser},
      {"user/get_gods", GetGods},
      {"user/remove_gods", CallGod, Holdings::Changed, kAllSharedKeys},
  };
}

}  // namespace urchin::server
