/*
 * Shows the menu of quest types and opens a list for the chosen one. The list is built out of view
 * and moves into place when it reports that it has loaded, at which point the menu's top is
 * hidden. On return the top comes back and its marks are set again. Opening the page shows the ad
 * and closing it hides it.
 */
#include "home/menus/QuestPage.h"

#include "engine/scene/Binder.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/PrefabManager.h"
#include "home/menus/QuestList.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(QuestPage);

void QuestPage::Bind(Binder<QuestPage>& bind) {
  bind.Field("top", &QuestPage::top)
      .Field("main", &QuestPage::main)
      .Field("begginerButton", &QuestPage::begginerButton)
      .Field("dailyButton", &QuestPage::dailyButton)
      .Field("totalButton", &QuestPage::totalButton)
      .Handler("OnClickBegginerButton", &QuestPage::OnClickBegginerButton)
      .Handler("OnClickDailyButton", &QuestPage::OnClickDailyButton)
      .Handler("OnClickTotalButton", &QuestPage::OnClickTotalButton)
      .Handler("OnClickEventButton", &QuestPage::OnClickEventButton)
      .Handler("OnClickReturnButton", &QuestPage::OnClickReturnButton);
}

void QuestPage::Init(Action _onReturn) {
  onReturn = std::move(_onReturn);
  SocialInfo::Instance().ShowMyAd();
  CheckReached();
}

void QuestPage::CheckReached() {
  const auto& reached = SocialInfo::Instance().ReachedQuest;
  // The keys are the words that OpenList receives as the type, so their spelling, begginer
  // included, must stay the same in both places.
  begginerButton->Find("Reached").SetActive(reached.at("begginer"));
  dailyButton->Find("Reached").SetActive(reached.at("daily"));
  totalButton->Find("Reached").SetActive(reached.at("total"));
}

void QuestPage::OpenList(std::string type) {
  page = PageManager::BuildOutOfView(PrefabManager::QuestList(), *main);
  page->Get<QuestList>().Init(std::move(type), Callback(this, &QuestPage::OnCompleteLoadList),
                              Callback(this, &QuestPage::OnReturnFromList));
}

void QuestPage::OnCompleteLoadList() {
  top->SetActive(false);
  page->position = {};
}

void QuestPage::OnReturnFromList() {
  // Also runs when the list could not load; the top was not hidden then, so this leaves it as it
  // is.
  top->SetActive(true);
  CheckReached();
}

void QuestPage::OnClickEventButton() { SocialInfo::Instance().ServiceWithLoading("quest/test", {}, {}); }

void QuestPage::OnClickReturnButton() {
  SocialInfo::Instance().HideMyAd();
  // Lets enemies move on again, and is set before onReturn so that the opener already finds the
  // field released.
  GrowthInfo::Instance().isGrowth = true;
  onReturn();
  PageManager::Instance().HidePage(node());
}

}  // namespace urchin
