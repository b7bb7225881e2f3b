/*
 * Takes the battle from its outcome back to whoever opened the page. End settles the outcome once
 * and sends the report, and the reply opens the result panel, with a bonus on it if one was won.
 * Closing the panel leads through a story or an ending, if the reply holds one, and then under a
 * black cover to ExecuteMoveTop. If the report fails, the player may send it again or give up,
 * which skips the panel.
 */
#include <fmt/format.h>

#include "battle/fight/BattleEffects.h"
#include "battle/fight/BossBattle.h"
#include "battle/fight/BossBattleEnd.h"
#include "battle/story/Ending15.h"
#include "battle/story/Story.h"
#include "framework/scenes/PageManager.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {
namespace {

constexpr float kBonusPictureSide = 200;

}  // namespace

void BossBattle::End(bool _isWon) {
  // The first outcome stands. Any later call returns here, so the battle is not reported twice.
  if (std::exchange(isDecided, true)) return;
  isWon = _isWon;
  isEnd = true;
  // The fight is over: a picture still held goes back to its slot when it is let go.
  for (const Ref<BossBattleItem>& item : items) item->Close();
  for (const Ref<BossBattleSummon>& summon : summons) summon->Close();
  isWon ? Defeat() : OnLose();
}

void BossBattle::Defeat() {
  SocialSound::Instance().Play("won");
  Report("boss/defeat", Callback(this, &BossBattle::OnSuccessDefeat));
}

void BossBattle::OnLose() {
  SocialSound::Instance().Play("lost");
  Report("boss/lost", Callback(this, &BossBattle::OnSuccessLost));
}

void BossBattle::Report(const std::string& command, const ReplyAction& onSuccess) {
  // A retry runs Report again with the same command and handler, and the list of items is joined
  // anew: items 3 and then 1 go out as "3,1", and none as empty text.
  const Action again = Callback(this, &BossBattle::Report, command, onSuccess);
  SocialInfo::Instance().ServiceWithLoading(
      command, {{"boss_id", bossId}, {"use_items", fmt::format("{}", fmt::join(useItem, ","))}}, onSuccess,
      Callback(this, [this, again] { StartRoutine(OfferToReportAgain(again)); }));
}

// The action is taken by value because the routine waits over several frames and outlives the
// callback that started it.
Routine BossBattle::OfferToReportAgain(Action report) {
  while (SocialInfo::Instance().IsShowingError()) co_await NextFrame();
  // The maintenance panel leads to the title, whose cover is falling by the next frame.
  co_await NextFrame();
  if (PageManager::Instance().IsCovered()) co_return;
  Alert::ShowConfirm("戦いの結果が届かなかったぞ。\nもう一度送るか？", "送る", "あきらめる", report,
                     Callback(this, &BossBattle::OnReturnBattle));
}

void BossBattle::OnSuccessDefeat(const JsonValue& result) {
  const JsonValue lines = result["story"];
  const bool hasStory = lines.Count() > 0;
  // An ending is marked by its first line, and its series number then chooses the prefab in
  // OnReturnFromWon. For an ordinary story series stays empty.
  if (hasStory && lines[0]["chara"].Text() == "ending") series = lines[0]["series"].Int();
  const bool hasBonus = result["is_got_bonus"].Text() == "1";
  const std::string bonusName = hasBonus ? result["bonus"]["name"].Text() : "";
  const std::string bonusFilename = hasBonus ? result["bonus"]["filename"].Text() : "";

  // Kept for OnReturnFromWon, which reads the story's lines only after the panel has been closed.
  battleResult = result;
  ShowResult(Callback(this, hasStory ? &BossBattle::OnReturnFromWon : &BossBattle::OnReturnBattle));
  // Must follow ShowResult, since the bonus is hung in the panel made there.
  if (hasBonus) ShowBonus(bonusName, bonusFilename);
}

void BossBattle::OnSuccessLost(const JsonValue&) { ShowResult(Callback(this, &BossBattle::OnReturnBattle)); }

void BossBattle::ShowResult(Action onClosed) {
  battleEnd = SpawnFrontEffect(PrefabManager::BossBattleEnd());
  battleEnd->Get<BossBattleEnd>().Init(isWon, std::move(onClosed));
}

void BossBattle::ShowBonus(const std::string& name, const std::string& filename) {
  Node& frame = Instantiate(PrefabManager::DefeatBonus(), *battleEnd).Find("Frame");
  frame.Find<Text>("NameText").SetText(name);
  frame.Find<ImageLoader>("Image").Load(filename, Callback(this, &BossBattle::OnCompleteLoadBonusImage));
}

void BossBattle::OnCompleteLoadBonusImage(RawImage& image) { image.FitLongerSide(kBonusPictureSide); }

void BossBattle::OnReturnFromWon() {
  battleEnd->Destroy();
  const Action onRead = Callback(this, &BossBattle::OnReturnFromStory);
  if (series) {
    story = SpawnFrontEffect(PrefabManager::Ending(*series));
    story->Get<Ending15>().Init(onRead);
  } else {
    story = SpawnFrontEffect(PrefabManager::Story());
    story->Get<Story>().Init(battleResult["story"], onRead);
  }
}

void BossBattle::OnReturnBattle() {
  // The cover comes down first and ExecuteMoveTop runs as its callback, because Init promises that
  // _onReturn runs under a cover.
  PageManager::Instance().ExecuteFadeInPageFilter(Cover::Black, Callback(this, &BossBattle::ExecuteMoveTop));
}

void BossBattle::ExecuteMoveTop() {
  SocialInfo::Instance().enabledInterstitial = true;
  SocialInfo::Instance().ShowInterstitial();
  // Either may be missing: there is no panel when the player gave up on the report, and no story
  // after a loss.
  if (battleEnd) battleEnd->Destroy();
  if (story) story->Destroy();
  Leave();
}

}  // namespace urchin
