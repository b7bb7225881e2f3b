/*
 * Carries out what follows a harvest, by the kind of object. Urchins and materials fly to the dust
 * node at once, and the first find of either opens a discovery dialog. That dialog's callback
 * leads on to a completed series, then to a request and the appearance of a boss. An ad object
 * stays where it is until its video has been watched and the reward request has succeeded. Steps
 * that wait for the player or the server stop the field through GrowthInfo::theWorld, and each way
 * out has to clear it again.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Text.h"
#include "framework/data/DBManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/Tweener.h"
#include "framework/util/Converter.h"
#include "home/field/BadgeButton.h"
#include "home/field/BossAppear.h"
#include "home/field/Uni.h"
#include "home/field/UniStage.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr int kFlightFrames = 30;
constexpr int kSpeciesToASeries = 3;
/// What a money text needs between its start and the top of the screen, and at its sides.
constexpr Vec2 kCoinMargin{8, 92};
constexpr float kTagPadding = 26;

void ResumeField() { GrowthInfo::Instance().theWorld = false; }

/// Behind the indicator, which `onSuccess` removes. The stopped field runs again if the request fails.
void AskWhileStopped(std::string command, Form args, ReplyAction onSuccess) {
  // The closure owns its arguments, since it may run after this function has returned. The caller
  // must have stopped the field already, as nothing here does so.
  SocialInfo::Instance().WhenRoadIsFree(
      [command = std::move(command), args = std::move(args), onSuccess = std::move(onSuccess)] {
        SocialInfo::Instance().StartLoading();
        SocialInfo::Instance().Service(command, args, onSuccess, ResumeField);
      });
}

}  // namespace

void UniStage::ExecuteHarvest(Uni& _uni) {
  if (_uni.kind != UniKind::Ad) FlyToDust(_uni);
  switch (_uni.kind) {
    case UniKind::Urchin: ExeciteHarvestUni(_uni); break;
    case UniKind::Material: ExecuteHarvestMaterial(_uni); break;
    case UniKind::Ad: ExecuteHarvestAdUni(_uni); break;
  }
  const GrowthInfo& growth = GrowthInfo::Instance();
  // Checked after the switch, so the harvest that sets off a festival is itself still treated as
  // an ordinary one.
  if (!growth.isMaturi && growth.maturiRest <= 0) ExecuteMaturi();
}

void UniStage::ExeciteHarvestUni(Uni& _uni) {
  const GrowthInfo& growth = GrowthInfo::Instance();
  ShowCoin(_uni, _uni.reward);
  if (growth.isMaturi || _uni.type >= 1) Instantiate(harvestEffect, _uni.node());
  // Relies on the harvest being counted in uniOwn before this call: 1 then means the first of its
  // species, and any later one gives 2 or more.
  if (growth.uniOwn.at(_uni.id) == 1) DiscoverNewUni(_uni.id);
}

void UniStage::ExecuteHarvestMaterial(const Uni& _uni) {
  if (GrowthInfo::Instance().materialOwn.at(_uni.id) == 1) DiscoverNewMaterial(_uni.id);
}

void UniStage::FlyToDust(Uni& _uni) {
  _uni.node().MoveToFront();
  _uni.Pluck();
  // The object stays on the field during the flight and leaves it in OnCompleteHarvest, when the
  // tween ends.
  Tweener::Instance().Execute(_uni.node(), kFlightFrames, "easeInQuint", {.x = dust->position.x, .y = dust->position.y},
                              Callback(this, &UniStage::OnCompleteHarvest, Ref<Uni>(_uni)));
  SocialSound::Instance().PlaySe("harvest");
}

void UniStage::OnCompleteHarvest(const Ref<Uni>& _uni) {
  _uni->LeaveField();
  dust->Get<Animation>().Play();
}

void UniStage::ShowCoin(const Uni& _uni, int amount) {
  Node& coin = Instantiate(getCoin, *SocialInfo::Instance().frontCanvas);
  auto& text = coin.Find<Text>("Tag/Text");
  text.SetText(Converter::GetCommaNumeric(amount) + "<size=25>えん</size>");
  const float width = text.PreferredWidth();
  coin.Find("Tag/Back").size.x = width + kTagPadding;
  // Positions count from the centre of the canvas, so half the text width comes off each side. On
  // a canvas 640 wide, a text of 100 could move as far as 320 - 8 - 50 = 262 either way. The text
  // must be narrower than the canvas less both margins, or std::clamp would get its bounds
  // reversed.
  const Vec2 limit = kCanvasSize / 2 - kCoinMargin - Vec2{width / 2, 0};
  const Vec2 place = _uni.node().position;
  coin.position = {std::clamp(place.x, -limit.x, limit.x), std::min(place.y, limit.y)};
}

void UniStage::DiscoverNewUni(int id) {
  const DataRow species =
      DBManager::Get("SELECT type, name, reward, series, description, filename FROM BaseUni WHERE uni_id = ?", {id})
          .at(0);
  // Worked out before the dialog opens, because the dialog's callback, CompleteSeries, reads it.
  completedSeries = CheckComplete(species["series"].Int());
  Alert::ShowGetUni(species["type"].Int(), species["name"].Text(), species["reward"].Text(),
                    species["description"].Text(), species["filename"].Text(),
                    Callback(this, &UniStage::CompleteSeries));
}

void UniStage::DiscoverNewMaterial(int id) {
  const DataRow material =
      DBManager::Get("SELECT name, description, filename FROM BaseMaterial WHERE material_id = ?", {id}).at(0);
  // One slide can find a species and then a material, whose dialog takes over the pending callback.
  Alert::ShowGetMaterial(material["name"].Text(), material["description"].Text(), material["filename"].Text(),
                         Callback(this, &UniStage::CompleteSeries));
}

std::vector<DataRow> UniStage::CheckComplete(int series) {
  auto rows = DBManager::Get("SELECT uni_id, name, type, series, filename FROM BaseUni WHERE series = ?", {series});
  const auto isOwned = [](const DataRow& row) { return GrowthInfo::Instance().uniOwn[row["uni_id"].Int()] > 0; };
  // Gives every row of the series or none. Owned counts of 2, 0 and 1 make two species and an
  // empty result; 2, 1 and 1 make three and return the rows.
  if (std::ranges::count_if(rows, isOwned) < kSpeciesToASeries) rows.clear();
  return rows;
}

void UniStage::CompleteSeries() {
  if (completedSeries.empty()) return;
  Log("CompleteSeries");
  // Nothing else may be discovered in the frame between the two dialogs.
  GrowthInfo::Instance().theWorld = true;
  // Emptying the member here keeps a later dialog with the same callback from announcing the
  // series again.
  StartRoutine(WaitCompleteSeries(std::exchange(completedSeries, {})));
}

// Takes the rows by value because the coroutine goes on after its caller has returned; a reference
// would dangle after the first co_await. The rows must not be empty, which CompleteSeries has
// checked.
Routine UniStage::WaitCompleteSeries(std::vector<DataRow> rows) {
  co_await NextFrame();
  Alert::ShowSeries(rows, Callback(this, &UniStage::OnCompleteSeries, rows.front()["series"].Int()));
}

void UniStage::OnCompleteSeries(int series) {
  // Set anew, so the field is stopped during the request whatever state the dialog left it in.
  GrowthInfo::Instance().theWorld = true;
  AskWhileStopped("boss/get_boss", {{"series", series}}, Callback(this, &UniStage::OnSuccessSeries));
}

void UniStage::OnSuccessSeries(const JsonValue& result) {
  BossAppear::Show(result["boss"], Callback(this, &UniStage::OnCompleteAppearBoss));
}

void UniStage::OnCompleteAppearBoss() {
  bossButton->Highlight();
  bossButton->Raise();
}

void UniStage::ExecuteHarvestAdUni(Uni& _uni) {
  GrowthInfo::Instance().theWorld = true;
  // Kept for the callbacks, which run after this harvest has returned and are not given the
  // object.
  adUni = _uni;
  Alert::ShowMovieUni("動画をみるとだなーお金を\nくれてやるぞよ。みとくか？", "みる", "みない",
                      Callback(this, &UniStage::ShowAd), Callback(this, &UniStage::DontShowAd));
}

void UniStage::ShowAd() {
  SocialInfo& shell = SocialInfo::Instance();
  // With no video at hand the field simply runs on, and the object is neither paid for nor
  // removed.
  if (!shell.IsVideoAdReady()) return ResumeField();
  shell.ShowVideoAd(Callback(this, &UniStage::ShowedAd), ResumeField);
}

void UniStage::ShowedAd() {
  // The sea urchin leaves the saved field only once paid, so a save must still be possible then.
  GrowthInfo::Instance().AfterSave(
      Callback(this, [this] { AskWhileStopped("user/add_coin", {}, Callback(this, &UniStage::OnSuccessShowedAd)); }));
}

void UniStage::OnSuccessShowedAd(const JsonValue& result) {
  SocialInfo& shell = SocialInfo::Instance();
  const int coin = result["coin"].Int();
  shell.StopLoading();
  // Reads the object's position, so it comes before the flight to the dust node begins.
  ShowCoin(*adUni, coin);
  // Added in 64 bits, so the sum cannot overflow before it is narrowed to int.
  shell.Coin = Saturate<int>(int64_t{shell.Coin} + coin);
  Alert::ShowText(fmt::format("<color=yellow>{}えんゲット！</color>", Converter::GetJpNumeric(coin)), false);
  Instantiate(harvestEffect, adUni->node());
  // Cleared before the save below, because ListPending keeps an object with this flag even when it
  // is harvested.
  adUni->awaitsVideo = false;
  FlyToDust(*adUni);
  ResumeField();
  GrowthInfo::Instance().SaveLocally();
}

// Declining removes the object on the spot, with no flight and no coins.
void UniStage::DontShowAd() {
  ResumeField();
  adUni->LeaveField();
}

}  // namespace urchin
