#include "framework/ui/MenuHost.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"

namespace urchin {
namespace {

constexpr Vec2 kOutOfView{10'000, 0};

}  // namespace

void MenuHost::Bind(Binder<MenuHost>& bind) { bind.Field("top", &MenuHost::top).Optional("main", &MenuHost::main); }

Node& MenuHost::Park(const Prefab& prefab) {
  if (page) page->Destroy();
  page = Instantiate(prefab, main ? *main : *SocialInfo::Instance().frontCanvas);
  page->position = kOutOfView;
  PrefetchPictures(*page);
  return *page;
}

void MenuHost::RevealPage() {
  top->SetActive(false);
  page->position = {};
}

void MenuHost::ShowTop() { top->SetActive(true); }

void MenuHost::Close() {
  onReturn();
  PageManager::Instance().HidePage(node());
}

}  // namespace urchin
