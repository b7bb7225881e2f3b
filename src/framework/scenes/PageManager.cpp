/*
 * Covers the screen, swaps the scene behind the cover and lifts it again, and moves or fades
 * single pages with tweens. A change runs from ChangeScene through a new PageFilter to its
 * completion callback, which loads the scene; the new scene then has to call
 * ExecuteEndChangeScene. The field pageFilter holds the newest cover, and an older one hangs below
 * it as a child, so that one lift removes both.
 */
#include "framework/scenes/PageManager.h"

#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "framework/scenes/BaseController.h"
#include "framework/scenes/PageFilter.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/Tweener.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr float kBelowScreen = -1500;
constexpr Vec2 kOutOfView{10'000, 0};

}  // namespace

URCHIN_COMPONENT(PageManager);

void PageManager::Bind(Binder<PageManager>& bind) {
  bind.Field("pageFilterBlackPrefab", &PageManager::pageFilterBlackPrefab)
      .Field("pageFilterWhitePrafab", &PageManager::pageFilterWhitePrafab);
}

void PageManager::ChangeScene(std::string _scene, Cover _changeType) {
  // Kept in the field because the load may run frames later and reads the name only then: if "A"
  // still waits for its cover when "B" is asked for, both loads get "B".
  scene = std::move(_scene);
  const auto load = [this] { SceneTree::Instance().LoadScene(scene); };
  _changeType == Cover::None ? load() : ExecuteFadeInPageFilter(_changeType, Callback(this, load));
}

void PageManager::ExecuteFadeInPageFilter(Cover _changeType, Action onComplete) {
  changeType = _changeType;
  // onComplete is dropped here without being called, which is why ChangeScene loads directly for
  // Cover::None.
  if (changeType != Cover::Black && changeType != Cover::White) return;
  const Ref<PageFilter> earlier = pageFilter;
  pageFilter = Instantiate<PageFilter>(changeType == Cover::Black ? pageFilterBlackPrefab : pageFilterWhitePrafab,
                                       *SocialInfo::Instance().headCanvas);
  pageFilter->StartFadeOut(std::move(onComplete));
  // Only the newest cover is ever lifted, so one that is still down goes with it.
  if (earlier) {
    earlier->node().SetParent(pageFilter->node());
    earlier->node().SetSiblingIndex(0);
  }
}

void PageManager::ExecuteEndChangeScene() {
  if (!pageFilter) return;
  // The field is emptied before the lift starts, so a second call returns early and a cover that
  // falls meanwhile does not adopt this one.
  PageFilter& lifted = *std::exchange(pageFilter, nullptr);
  lifted.node().DestroyChildren();
  lifted.StartFadeIn(Callback(&lifted.node(), &Node::Destroy));
}

bool PageManager::IsCovered() const { return SocialInfo::Instance().headCanvas->ChildCount() > 0; }

void PageManager::ReturnToTitle() {
  if (!returning.IsRunning()) returning = StartRoutine(GoToTitle());
}

Routine PageManager::GoToTitle() {
  while (SocialInfo::Instance().IsShowingError()) co_await NextFrame();
  // The canvases are cleared only once the screen is black. ClearScreen spares headCanvas, where
  // the cover hangs, so the title can load behind it with Cover::None.
  ExecuteFadeInPageFilter(Cover::Black, Callback(this, [this] {
                            SocialInfo::Instance().ClearScreen();
                            GrowthInfo::Instance().theWorld = false;
                            ChangeScene("Title", Cover::None);
                          }));
}

Node& PageManager::BuildOutOfView(const Prefab& prefab, Node& parent) {
  Node& page = Instantiate(prefab, parent);
  page.position = kOutOfView;
  PrefetchPictures(page);
  return page;
}

void PageManager::ShowPage(Node& page) {
  // Setting x to 0 also brings back a page from BuildOutOfView, since the tween is given only y:
  // from -1500 to 0 in 15 frames.
  page.position = {0, kBelowScreen};
  Tweener::Instance().Execute(page, kFadeFrames, "easeOutCirc", {.y = 0});
}

void PageManager::HidePage(Node& page) {
  page.position = {};
  // A page on its way out is done: a second tap on its back button must not return twice.
  page.GetOrAdd<CanvasGroup>().reacts = false;
  Tweener::Instance().Execute(page, kFadeFrames, "linear", {.y = kBelowScreen}, Callback(&page, &Node::Destroy));
}

void PageManager::FadeIn(Node& page, int frames, Action onComplete) {
  page.GetOrAdd<CanvasGroup>().reacts = true;
  Fade(page, frames, 0, 1, std::move(onComplete));
}

void PageManager::FadeOut(Node& page, int frames, Action onComplete) {
  page.GetOrAdd<CanvasGroup>().reacts = false;
  Fade(page, frames, 1, 0, std::move(onComplete));
}

// Needs a CanvasGroup on the page, which FadeIn and FadeOut ensure with GetOrAdd.
void PageManager::Fade(Node& page, int frames, float from, float to, Action onComplete) {
  page.Get<CanvasGroup>().alpha = from;
  Tweener::Instance().Execute(page, frames, "linear", {.alpha = to}, std::move(onComplete));
}

void PageManager::ChangeSceneOnTheSurface(std::string _scene) {
  IsSurface = true;
  ChangeScene(std::move(_scene), Cover::None);
}

void PageManager::DisposeSurfaceScene() {
  if (surfaceController) surfaceController->Dispose();
  CallOnce(disposeSurfaceSceneEvent);
  IsSurface = false;
}

}  // namespace urchin
