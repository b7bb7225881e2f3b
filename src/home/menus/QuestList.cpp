/*
 * Loads the quests of one type, sorts their steps into rows and lets the player take the reward of
 * a reached step. The type selects the header, the row prefab and the server calls. SetQuest
 * builds the rows from quests, both after loading and after a reward has been taken, when the step
 * is first marked as taken in the local data. The opener hears of the finished load only when the
 * rows stand.
 */
#include "home/menus/QuestList.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Meter.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"

namespace urchin {
namespace {

constexpr float kRewardSize = 86;

}  // namespace

URCHIN_COMPONENT(QuestList);

void QuestList::Bind(Binder<QuestList>& bind) {
  bind.Field("header", &QuestList::header)
      .Field("scroll", &QuestList::scroll)
      .Field("emptyNote", &QuestList::emptyNote)
      .Handler("OnClickReturnButton", &QuestList::OnClickReturnButton);
}

void QuestList::Init(std::string _type, Action _onCompleteLoad, Action _onReturn) {
  // Must be set first: the header, the request and later the rows read it. "daily" gives
  // quest/get_daily here and quest/add_daily when a reward is taken.
  type = std::move(_type);
  onCompleteLoad = std::move(_onCompleteLoad);
  onReturn = std::move(_onReturn);
  header->texture = PrefabManager::GetQuestListHeader(type);
  // A failed load takes the same way out as the return button.
  SocialInfo::Instance().ServiceWithLoading("quest/get_" + type, {}, Callback(this, &QuestList::OnSuccess),
                                            Callback(this, &QuestList::OnClickReturnButton));
}

void QuestList::OnSuccess(const JsonValue& _result) {
  quests = _result["quests"];
  SetQuest();
  onCompleteLoad();
}

void QuestList::SetQuest() {
  std::vector<JsonValue> rquests;
  std::vector<JsonValue> nquests;
  std::vector<JsonValue> aquests;
  for (const JsonValue& chain : quests) {
    // Steps are read in order up to the first one whose reward is not taken. In a chain of taken,
    // taken, reached, open, the first two are listed as done, the third as reached, and the fourth
    // stays hidden until the third is taken.
    for (const JsonValue& step : chain["list"]) {
      if (step["is_got"].Text() != "1") {
        (step["is_reached"].Text() == "1" ? rquests : nquests).push_back(step);
        break;
      }
      aquests.push_back(step);
    }
  }

  // Three passes put the rewards that can be taken at the top, then the steps in progress, then
  // the finished ones.
  for (const JsonValue& step : rquests) SetQuestList(step, State::Reached);
  for (const JsonValue& step : nquests) SetQuestList(step, State::Open);
  for (const JsonValue& step : aquests) SetQuestList(step, State::Done);
  emptyNote->SetActive(rquests.empty() && nquests.empty() && aquests.empty());
  pictures.Start();
}

void QuestList::SetQuestList(const JsonValue& step, State state) {
  const int goal = step["reach_count"].Int();
  // Progress is capped at the goal: 12 of 10 counts as 10, so the meter does not pass full.
  const int shown = std::min(step["val"].Int(), goal);
  const std::string amount = "×" + step["reward_val"].Text();

  Node& row = Instantiate(PrefabManager::GetQuestList(type), *scroll);
  row.Find<Text>("NameText").SetText(step["name"].Text());
  row.Find<Text>("RewardText").SetText(step["reward_name"].Text() + amount);
  row.Find<Text>("CountText").SetText(amount);
  row.Find<Text>("ReachText").SetText(state == State::Open ? fmt::format("{}/{}", shown, goal) : "");
  // A value of 7 with a goal of 10 fills 0.7 of the meter. A goal of 0 counts as full, which
  // avoids dividing by it.
  row.Find<Meter>("Meter").Set(goal > 0 ? static_cast<float>(shown) / static_cast<float>(goal) : 1);
  pictures.Add(row.Find<ImageLoader>("Image"), step["filename"].Text(),
               [](RawImage& image) { image.FitLongerSide(kRewardSize); });

  row.Find("Meter").SetActive(state != State::Reached);
  row.Find("MeterBack").SetActive(state != State::Reached);
  row.Find("Cleared").SetActive(state == State::Reached);
  row.Find("Trying").SetActive(state == State::Open);
  row.Find("Already").SetActive(state == State::Done);
  row.Find("GetButton").SetActive(state == State::Reached);
  Util::AddQlButtonEvent(row.Find<Button>("GetButton"), Callback(this, &QuestList::OnClickGetButton, step));
}

void QuestList::OnClickGetButton(const JsonValue& step) {
  SocialInfo::Instance().ServiceWithLoading("quest/add_" + type, {{"quest_id", step["quest_id"].Text()}},
                                            Callback(this, &QuestList::OnSuccessGet, step));
}

void QuestList::OnSuccessGet(const JsonValue& step, const JsonValue& /*_result*/) {
  Dispose();
  // SetQuest reads quests again, so this mark has to show there: step must share its data with the
  // entry in quests, not be a detached copy. The chain's next step, if it has one, then appears.
  step.Set("is_got", 1);
  SetQuest();
  SocialSound::Instance().PlaySe("get");
}

void QuestList::Dispose() {
  // The chain holds loaders from the rows, so it is emptied before they go.
  pictures.Clear();
  scroll->DestroyChildren();
}

void QuestList::OnClickReturnButton() {
  onReturn();
  node().Destroy();
}

}  // namespace urchin
