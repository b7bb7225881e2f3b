/*
 * Plays a boss's entrance while theWorld holds field time still. Show creates the node, Init loads
 * the picture, and the animation starts once that has arrived. Se and OnComplete are bound by name
 * as handlers, and OnComplete is what lets time run again.
 */
#include "home/field/BossAppear.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Binder.h"
#include "framework/data/ImageLoader.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(BossAppear);

void BossAppear::Bind(Binder<BossAppear>& bind) {
  bind.Field("image", &BossAppear::image).Handler("Se", &BossAppear::Se).Handler("OnComplete", &BossAppear::OnComplete);
}

void BossAppear::Show(const JsonValue& boss, Action onComplete) {
  // Read before theWorld is set: a throw after that point would leave field time stopped with no
  // cut-in to release it.
  const std::string filename = boss["filename"].Text();
  GrowthInfo::Instance().theWorld = true;
  Instantiate<BossAppear>(PrefabManager::BossAppear(), *SocialInfo::Instance().frontCanvas)
      .Init(filename, std::move(onComplete));
}

void BossAppear::Init(const std::string& filename, Action _onComplete) {
  onComplete = std::move(_onComplete);
  image->Load(filename, Callback(this, &BossAppear::OnCompleteLoadImage));
}

void BossAppear::OnCompleteLoadImage(RawImage& /*picture*/) {
  SocialInfo::Instance().StopLoading();
  node().Get<Animation>().Play();
}

void BossAppear::Se(std::string_view key) { SocialSound::Instance().PlaySe(key); }

void BossAppear::OnComplete() {
  GrowthInfo::Instance().theWorld = false;
  node().Destroy();
  // Comes after theWorld is cleared, so that a callback which stops time again is not undone.
  CallOnce(onComplete);
}

}  // namespace urchin
