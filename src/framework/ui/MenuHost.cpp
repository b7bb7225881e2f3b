/*
 * Builds a sub-page out of view, then swaps it with the menu's own buttons when its data is in.
 * RevealPage needs the page that OpenPage made.
 */
#include "framework/ui/MenuHost.h"

#include "engine/scene/Binder.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"

namespace urchin {

void MenuHost::Bind(Binder<MenuHost>& bind) { bind.Field("top", &MenuHost::top).Optional("main", &MenuHost::main); }

Node& MenuHost::Park(const Prefab& prefab) {
  // Only one page is kept; the test covers a first page and one that has removed itself.
  if (page) page->Destroy();
  page = PageManager::BuildOutOfView(prefab, main ? *main : *SocialInfo::Instance().frontCanvas);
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
