#include "home/field/GodsStage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/ui/Alert.h"
#include "framework/util/Converter.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(GodsStage);

void GodsStage::Bind(Binder<GodsStage>& bind) {
  bind.Field("restText", &GodsStage::restText).Field("image", &GodsStage::image);
}

void GodsStage::Init() {
  GrowthInfo& growth = GrowthInfo::Instance();
  growth.callGods = Callback(this, &GodsStage::CallGods);
  if (growth.godsId > 0) CallGods({}, true);
}

void GodsStage::CallGods(const JsonValue& _godsData, bool _isInherit) {
  GrowthInfo& growth = GrowthInfo::Instance();
  if (!_isInherit) {
    Alert::ShowCallGods(_godsData);
    growth.godsId = _godsData["gods_id"].Int();
    growth.godsRestTime = GrowthConfig::godsTime;
    growth.godsFilename = _godsData["filename"].Text();
  }
  isRemoving = false;
  leaving.Undo(node());
  image->Load(growth.godsFilename, Callback(this, &GodsStage::OnCompleteLoadImage));
}

void GodsStage::OnCompleteLoadImage(RawImage& _target) {
  _target.SetNativeSize();
  restText->node().position = {0, _target.node().size.y};
}

void GodsStage::UpdateStage() {
  GrowthInfo& growth = GrowthInfo::Instance();
  node().SetActive(growth.godsId > 0);
  if (growth.godsId <= 0) return;
  growth.godsRestTime -= growth.diff;
  restText->SetText(Converter::GetRestHMS2(growth.godsRestTime * kTicksPerMillisecond));
  if (growth.godsRestTime < 0 && !isRemoving) RemoveGods();
}

void GodsStage::RemoveGods() {
  isRemoving = true;
  leaving.Start(node(), Callback(this, &GodsStage::OnCompleteRemoveGods));
}

void GodsStage::OnCompleteRemoveGods() {
  GrowthInfo::Instance().godsId = 0;
  isRemoving = false;
}

}  // namespace urchin
