// The heaven screen: its video, sharing, the help and the news.

#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/rules/Rewards.h"

namespace urchin::server {
namespace {

constexpr int64_t kMovieIntervalSeconds = int64_t{15} * 60;

/// The daily quests that the video counts towards, in order. Their rewards are all that it pays.
std::vector<Quest> MovieQuests(const Content& content) {
  std::vector<Quest> quests;
  for (const QuestChain& chain : content.questChains) {
    for (const Quest& quest : chain.steps) {
      if (chain.kind == QuestKind::Daily && quest.deed == Deed::Movie) quests.push_back(quest);
    }
  }
  return quests;
}

/// A wait longer than the interval means that the clock was put back, which is no reason to make the player wait.
bool MayWatchMovie(const Profile& profile, int64_t now) {
  const int64_t wait = profile.nextMovieAt - now;
  return wait <= 0 || wait > kMovieIntervalSeconds;
}

Json GetHeaven(Request& request) {
  const Content& content = request.content;
  const PlayerStore& player = request.Player();
  Json prizes = Json::array();
  for (const Quest& quest : MovieQuests(content)) prizes.push_back(GoodRecord(content, quest.reward));
  return {{"share", GoodRecord(content, content.shareReward)},
          {"has_share", player.DoneToday(Deed::Share) > 0},
          {"enable_movie", MayWatchMovie(player.LoadProfile(), request.now)},
          {"materials", std::move(prizes)}};
}

Json CountMovie(Request& request) {
  PlayerStore& player = request.Player();
  Profile profile = player.LoadProfile();
  if (!MayWatchMovie(profile, request.now)) throw Refusal("うにチューブの視聴は１５分に１回だ");
  profile.nextMovieAt = request.now + kMovieIntervalSeconds;
  player.Save(profile);
  player.Record(Deed::Movie);

  // The goal that this video has reached or is on the way to; 0 once all of today's lie behind.
  const int watched = player.DoneToday(Deed::Movie);
  int goal = 0;
  for (const Quest& quest : MovieQuests(request.content)) {
    if (goal == 0 && quest.count >= watched) goal = quest.count;
  }
  return {{"quest", {{"reach_count", goal}, {"val", watched}}}};
}

Json RewardShare(Request& request) {
  PlayerStore& player = request.Player();
  if (player.DoneToday(Deed::Share) > 0) throw Refusal("今日はもうシェア済みだ。\n布教はまた明日たのむぞ。");
  player.Record(Deed::Share);
  Grant(request.content, player, request.content.shareReward);
  return Json::object();
}

Json GetHelp(Request& request) {
  Json helps = Json::array();
  for (const HelpPage& page : request.content.helps) {
    helps.push_back({{"title", page.title}, {"filename", page.filename}});
  }
  return {{"helps", std::move(helps)}};
}

Json GetNews(Request& request) { return {{"news", NewsList(request.content)}}; }

}  // namespace

std::vector<Command> HeavenCommands() {
  return {
      {"top/heaven", GetHeaven, Holdings::Untouched, kAllSharedKeys},
      {"user/show_ad", CountMovie, Holdings::Changed, kAllSharedKeys},
      {"user/add_share", RewardShare, Holdings::Changed, kAllSharedKeys},
      {"top/help", GetHelp},
      {"top/news", GetNews},
  };
}

}  // namespace urchin::server
