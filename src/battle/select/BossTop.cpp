/*
 * Builds the boss list from the server's reply and opens the pages that lead on from it. A tap on
 * an open boss goes through the party chooser to the battle, while a tap on a locked one asks the
 * server which boss unlocks it. The chooser, the editor and the book are parked out of view, and
 * come in through a callback once they have loaded. The filter is on while one of them is showing,
 * so each way back has to switch it off.
 */
#include "battle/select/BossTop.h"

#include "battle/select/BossBook.h"
#include "battle/select/BossProgress.h"
#include "battle/select/BossSelectDeck.h"
#include "collection/party/UniDeck.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"

namespace urchin {
namespace {

constexpr Vec2 kBesideScreen{10'000, 0};
constexpr Vec2 kAboveScreen{0, 2'000};
constexpr int kStoryPlate = 0;
constexpr int kEventPlate = 1;

/// Makes a page that waits out of view for its data.
Node& Park(const Prefab& prefab, Vec2 place) {
  Node& page = Instantiate(prefab, *SocialInfo::Instance().frontCanvas);
  page.position = place;
  return page;
}

}  // namespace

URCHIN_COMPONENT(BossTop);

void BossTop::Bind(Binder<BossTop>& bind) {
  bind.Field("filter", &BossTop::filter)
      .Field("view", &BossTop::view)
      .Field("scroll", &BossTop::scroll)
      .Field("emptyNote", &BossTop::emptyNote)
      .Handler("OnClickReturnButton", &BossTop::OnClickReturnButton)
      .Handler("OnClickDeckButton", &BossTop::OnClickDeckButton)
      .Handler("OnClickBossBookButton", &BossTop::OnClickBossBookButton);
}

void BossTop::Init(Action _onReturn, BattleAction _moveBattleScene, bool _isReload) {
  onReturn = std::move(_onReturn);
  moveBattleScene = std::move(_moveBattleScene);
  isReload = _isReload;
  // On a reload this also clears the filter that OnCompleteLoadDeckPage switched on, as
  // OnReturnFromDeck leaves that to Init.
  filter->SetActive(false);

  SocialInfo& shell = SocialInfo::Instance();
  const ReplyAction onSuccess = Callback(this, &BossTop::OnSuccess);
  // A reload that fails leaves the old rows to play on with.
  isReload ? shell.ServiceWithLoading("boss/get_bosses", {}, onSuccess)
           : shell.ServiceForScene("boss/get_bosses", {}, onSuccess);
}

void BossTop::OnSuccess(const JsonValue& result) {
  SocialInfo::Instance().StopLoading();
  const JsonValue bossesData = result["bosses"];
  const BossProgress progress(result["defeats"]);
  defeatsBoss = result["defeats"];

  // The list is emptied here as well as its nodes destroyed, because its size serves as the row
  // index below.
  for (const Ref<Node>& row : std::exchange(list, {})) row->Destroy();
  size_t newest = 0;  // The row of the story's latest boss.
  for (const JsonValue& boss : bossesData) {
    // Taken before AddRow, so the size is the index of the row about to be added: for the third
    // boss it is 2. The last open story boss in the server's order wins.
    if (progress.IsOpen(boss) && !IsEventBoss(boss)) newest = list.size();
    AddRow(boss, progress);
  }
  emptyNote->SetActive(list.empty());
  // On a reload the scene is already uncovered, and the scroll position is left alone.
  if (isReload) return;
  // An index above 0 means at least two rows, which also keeps ScrollToRow from dividing by zero.
  if (newest > 0) StartRoutine(ScrollToRow(newest));
  PageManager::Instance().ExecuteEndChangeScene();
}

Routine BossTop::ScrollToRow(size_t index) {
  co_await NextFrame();  // The rows have been stacked by then.
  // Position 1 belongs to the first row and 0 to the last. With five rows, index 3 gives 1 - 3/4 =
  // 0.25.
  view->SetVerticalPosition(1 - static_cast<float>(index) / static_cast<float>(list.size() - 1));
}

void BossTop::AddRow(const JsonValue& boss, const BossProgress& progress) {
  const bool isOpen = progress.IsOpen(boss);
  Node& row = Instantiate(PrefabManager::BossTopList(), *scroll);
  list.emplace_back(row);
  row.Get<RawImage>().texture = PrefabManager::GetBossSelect(IsEventBoss(boss) ? kEventPlate : kStoryPlate);
  row.Find<Text>("Text").SetText(boss["name"].Text());
  row.Find<RawImage>("Icon").texture = PrefabManager::GetUniAttributeIcon(boss["attribute"].Int());
  row.Find("Defeat").SetActive(progress.IsDefeated(boss));
  row.Find("Lock").SetActive(!isOpen);
  // Both the entry and its open state are bound now, so a tap acts on what the row shows.
  Util::AddQlButtonEvent(row.Get<Button>(), Callback(this, &BossTop::OnClickBoss, boss, isOpen));
}

void BossTop::OnClickBoss(const JsonValue& _data, bool isOpen) {
  // Stored before the branch, since GetBoss and later DecideDeck read the boss from here.
  bossData = _data;
  isOpen ? GoToBoss() : GetBoss();
}

void BossTop::GetBoss() {
  SocialInfo::Instance().ServiceWithLoading("boss/get_unlock_boss", {{"boss_id", bossData["boss_id"].Text()}},
                                            Callback(this, &BossTop::OnSuccessGetBoss));
}

void BossTop::OnSuccessGetBoss(const JsonValue& result) {
  // Tells the player that defeating the named boss will unlock this one.
  Alert::Show(result["boss"]["name"].Text() + "を倒せばアンロックされるぞ！");
}

void BossTop::GoToBoss() {
  deck = Park(PrefabManager::BossSelectDeck(), kBesideScreen);
  deck->Get<BossSelectDeck>().Init(Callback(this, &BossTop::OnCompleteLoadSelectDeckPage),
                                   Callback(this, &BossTop::OnReturnFromSelectDeck),
                                   Callback(this, &BossTop::DecideDeck), Callback(this, &BossTop::EmptyAction));
}

void BossTop::OnCompleteLoadSelectDeckPage() {
  filter->SetActive(true);
  deck->position = {};
}

// The chooser destroys itself after this call, so just the filter is left to deal with.
void BossTop::OnReturnFromSelectDeck() { filter->SetActive(false); }

void BossTop::DecideDeck(int _num) {
  filter->SetActive(false);
  // Unlike on the other ways out, the chooser does not remove itself after a choice; this has to
  // do it before the battle is asked for.
  deck->Destroy();
  moveBattleScene(bossData, _num);
}

void BossTop::EmptyAction() {
  filter->SetActive(false);
  // Says that there is no party and asks whether to put one together; "はい" (yes) leads to the
  // party editor.
  Alert::ShowConfirm("パーティがないではないか！！\nパーティを編成するか？", "はい", "いいえ",
                     Callback(this, &BossTop::OnClickDeckButton));
}

void BossTop::OnClickDeckButton() {
  deck = Park(PrefabManager::UniDeck(), kBesideScreen);
  deck->Get<UniDeck>().Init(Callback(this, &BossTop::OnCompleteLoadDeckPage),
                            Callback(this, &BossTop::OnReturnFromDeck));
}

void BossTop::OnCompleteLoadDeckPage() {
  SocialInfo::Instance().ShowMyAd();
  filter->SetActive(true);
  deck->position = {};
}

void BossTop::OnReturnFromDeck() {
  SocialInfo::Instance().HideMyAd();
  // Init takes its parameters by value, so the two members are copied before Init moves the copies
  // back into them. The reload is needed because only a new reply rebuilds the rows.
  Init(onReturn, moveBattleScene, true);
}

void BossTop::OnClickBossBookButton() {
  // The book gets the defeats of the latest reply, so it marks the same bosses as beaten as this
  // list does.
  book = Park(PrefabManager::BossBook(), kAboveScreen);
  book->Get<BossBook>().Init(defeatsBoss, Callback(this, &BossTop::OnCompleteLoadBook),
                             Callback(this, &BossTop::OnReturnFromBook));
}

void BossTop::OnCompleteLoadBook() {
  filter->SetActive(true);
  // The book comes in through PageManager, whereas the deck pages are simply moved to the origin.
  PageManager::Instance().ShowPage(*book);
}

void BossTop::OnReturnFromBook() { filter->SetActive(false); }

}  // namespace urchin
