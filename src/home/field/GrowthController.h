#pragma once

#include <string>

#include "engine/core/JsonValue.h"
#include "engine/storage/Resources.h"
#include "framework/scenes/BaseController.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"

namespace urchin {

class BadgeButton;
class Canvas;
class GrowthStage;
enum class Cover;

/// The home scene: fetches the player's data, starts the field, runs the start-up dialogs and keeps the badges.
/// Its menu is in GrowthControllerMenu.cpp.
class GrowthController : public BaseController {
 public:
  static void Bind(Binder<GrowthController>& bind);

 private:
  void Initialize() override;
  void Remove() override;
  void OnDestroy() override;

  void OnSuccess(const JsonValue& result);
  void OnCompleteRefresh(const JsonValue& result);
  void ReadStartupDialogs(const JsonValue& result);
  void OnCompleteInit();

  // The start-up dialogs, in their order. Each passes on at once when it has nothing to show.
  void SetLoginBonus();
  void OnReturnFromLoginBonus();
  void SetNews();
  void OnReturnFromNews();
  void SetGachaInfo();
  void SetEventBoss();
  void OnCompleteAppearBoss();
  /// A page whose data lacks something is passed over.
  template <class Page>
  void OpenStartupPage(const Prefab& prefab, void (Page::*init)(const JsonValue&, Action), const JsonValue& data,
                       const Action& onReturn);

  void SeNewBoss(int count);
  void SetPresent();
  void SetQuest();
  void SetUni(bool isReached);
  void CheckUni();

  void OnClickUniButton();
  void OnClickGodButton();
  void OnClickExButton();
  void OnClickSummonButton();
  void OnClickQuestButton();
  void OnClickShopButton();
  void OnCompleteLoadShop();
  void OnReturnFromShop();
  void OnClickPresentButton();
  void OnCompleteLoadPresent();
  void OnClickHeavenButton();
  void OnClickBossButton();

  /// Rests the field and flushes its gains behind the indicator, which is still up when `open` runs.
  void FlushThen(Action open);
  template <class Page>
  void OpenMenu(const Prefab& prefab);
  /// A page shown at once, or, when it `waits` for its request, built out of view until the request has answered.
  template <class Page>
  Page& MakePage(const Prefab& prefab, bool waits = false) {
    Node& canvas = *SocialInfo::Instance().frontCanvas;
    page = waits ? PageManager::BuildOutOfView(prefab, canvas) : Instantiate(prefab, canvas);
    return page->Get<Page>();
  }
  void ShowPage();
  static void ShowExplanation();
  void ReturnHome();
  void LeaveFor(std::string scene, Cover cover);

  Ref<Canvas> menuCanvas;
  Ref<GrowthStage> growthStage;
  Ref<Node> filter;
  Ref<Node> display;
  Ref<Node> reachedQuest;
  Ref<BadgeButton> bossButton;
  Ref<BadgeButton> presentButton;
  Ref<Node> uniButton;
  Ref<Node> page;

  bool enabledBonus = false;
  bool hasNews = false;
  bool hasEventBoss = false;
  JsonValue bonusItems;
  JsonValue news;
  JsonValue gacha;
  JsonValue eventBoss;
};

}  // namespace urchin
