/*
 * Loads the player's parties and shows those with at least one member as pages to swipe through.
 * The choice leaves through decideDeck as a party number, not as a page index. If no party
 * qualifies, the page reports that and destroys itself.
 */
#include "battle/select/BossSelectDeck.h"

#include <algorithm>

#include "collection/party/UniDeckList.h"
#include "engine/scene/Binder.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlSwipe.h"

namespace urchin {
namespace {

// True when fewer than all the slots hold kNoId.
bool HasUni(const JsonValue& deck) { return std::ranges::count(kUniSlots.IdsIn(deck), kNoId) < kUniSlots.count; }

}  // namespace

URCHIN_COMPONENT(BossSelectDeck);

void BossSelectDeck::Bind(Binder<BossSelectDeck>& bind) {
  bind.Field("swipe", &BossSelectDeck::swipe)
      .Handler("OnClickTryButton", &BossSelectDeck::OnClickTryButton)
      .Handler("OnClickReturnButton", &BossSelectDeck::OnClickReturnButton);
}

void BossSelectDeck::Init(Action _onCompleteLoadPage, Action _onReturn, Delegate<int> _decideDeck,
                          Action _emptyAction) {
  onCompleteLoadPage = std::move(_onCompleteLoadPage);
  onReturn = std::move(_onReturn);
  decideDeck = std::move(_decideDeck);
  emptyAction = std::move(_emptyAction);
  SocialInfo::Instance().ServiceWithLoading("user/get_decks", {}, Callback(this, &BossSelectDeck::OnSuccessGetDecks),
                                            Callback(&node(), &Node::Destroy));
}

void BossSelectDeck::OnSuccessGetDecks(const JsonValue& result) {
  const PartyRoster roster(result);
  std::vector<Ref<Node>> list;
  for (const JsonValue& deck : roster.decksData) {
    if (!HasUni(deck)) continue;
    // nums and list grow together, so a page's index finds its party. If parties 1, 2 and 3 come
    // and 2 is empty, nums is {1, 3} and page 1 stands for party 3.
    nums.push_back(deck["num"].Int());
    auto& row = Instantiate<UniDeckList>(PrefabManager::BossSelectDeckList(), node());
    row.Fill(deck, roster, pictures);
    list.emplace_back(row.node());
  }
  swipe->Init(std::move(list));
  // Has to come before emptyAction even when there is nothing to show: BossTop switches its filter
  // on here and off again in EmptyAction. In the other order the filter would stay on.
  onCompleteLoadPage();
  pictures.Start();
  if (!nums.empty()) return;
  emptyAction();
  node().Destroy();
}

// BossTop answers by destroying this page, so this stays the last step.
void BossSelectDeck::OnClickTryButton() { decideDeck(nums.at(swipe->Page())); }

void BossSelectDeck::ExecuteReturn() {
  onReturn();
  node().Destroy();
}

}  // namespace urchin
