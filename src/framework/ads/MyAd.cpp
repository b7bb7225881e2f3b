/*
 * Init replaces the list, and Show starts a coroutine that requests the picture at index count,
 * waits, and moves on to the next. OnLoaded puts the picture into the raw image, while OnClick
 * reads its link through the same index. Show and Dispose do nothing while the list is empty, so
 * Init has to come first.
 */
#include "framework/ads/MyAd.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "framework/data/PictureCache.h"
#include "platform/Platform.h"

namespace urchin {

URCHIN_COMPONENT(MyAd);

void MyAd::Bind(Binder<MyAd>& bind) { bind.Handler("OnClick", &MyAd::OnClick); }

void MyAd::OnCreate() { node().Get<RawImage>().SetEnabled(false); }

void MyAd::Init(const JsonValue& adsData) {
  ads.clear();
  count = 0;
  for (const JsonValue& ad : adsData)
    ads.push_back({ad["filename"].Text(), ad["ios_url"].Text(), ad["android_url"].Text()});
}

void MyAd::Show() {
  if (ads.empty()) return;
  node().SetActive(true);
  // A rotation under way keeps its place, so that a click opens the link of the picture in view.
  if (loadCoroutine.IsRunning()) return;
  count = Random::Shared().Index(ads.size());
  loadCoroutine = StartRoutine(Rotate());
}

Routine MyAd::Rotate() {
  while (!ads.empty()) {
    StartRoutine(PictureCache::Download(ads[count].path, Callback(this, &MyAd::OnLoaded)));
    co_await Seconds(wait);
    // With 3 ads the index runs 0, 1, 2 and back to 0.
    if (++count >= ads.size()) count = 0;
  }
}

void MyAd::OnLoaded(Picture picture) {
  RawImage& image = node().Get<RawImage>();
  // A null picture hides the image until a later one arrives.
  image.SetEnabled(picture != nullptr);
  image.texture = std::move(picture);
}

void MyAd::OnClick() {
  if (!ads.empty()) Platform::Instance().urls->Open(ads[count].androidUrl);
}

void MyAd::Dispose() {
  if (ads.empty()) return;
  loadCoroutine.Stop();
  node().SetActive(false);
}

}  // namespace urchin
