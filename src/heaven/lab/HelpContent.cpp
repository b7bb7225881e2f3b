/*
 * Builds one page per topic up front and later only moves the whole pager in and out of view. Set
 * must run before Show, as it creates the pages that the swipe turns to.
 */
#include "heaven/lab/HelpContent.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlSwipe.h"

namespace urchin {
namespace {

constexpr Vec2 kOffScreen{1000, 0};

}  // namespace

URCHIN_COMPONENT(HelpContent);

void HelpContent::Bind(Binder<HelpContent>& bind) {
  bind.Field("swipe", &HelpContent::swipe).Handler("OnClickReturnButton", &HelpContent::OnClickReturnButton);
}

void HelpContent::Set(const JsonValue& _datas) {
  // Moved away rather than deactivated, so the node stays active while its pictures load.
  node().position = kOffScreen;
  std::vector<Ref<Node>> list;
  for (const JsonValue& topic : _datas) {
    Node& page = Instantiate(PrefabManager::HelpContentList(), node());
    pictures.Add(page.Find<ImageLoader>("Image"), topic["filename"].Text());
    list.emplace_back(page);
  }
  pictures.Start();
  // The list keeps the order of _datas, so Show(2) turns to the third topic.
  swipe->Init(std::move(list));
}

void HelpContent::Show(int _page, Action _onReturn) {
  onReturn = std::move(_onReturn);
  node().position = {};
  swipe->NavigatePage(_page);
}

void HelpContent::OnClickReturnButton() {
  node().position = kOffScreen;
  onReturn();
}

}  // namespace urchin
