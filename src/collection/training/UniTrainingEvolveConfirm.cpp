/*
 * Takes an evolution from the list of materials to the closing animation. Init requests the
 * materials, and once they are drawn onCompleteLoad tells the caller to show the page; the evolve
 * button is enabled only if no material shown is short. When the evolution succeeds, GrowthInfo is
 * updated at once, but the changed keys wait in resultUniData until the complete button hands them
 * to the caller, who updates the record.
 */
#include "collection/training/UniTrainingEvolveConfirm.h"

#include <fmt/format.h>

#include "collection/Records.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlButton.h"
#include "framework/util/Util.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(UniTrainingEvolveConfirm);

void UniTrainingEvolveConfirm::Bind(Binder<UniTrainingEvolveConfirm>& bind) {
  using Page = UniTrainingEvolveConfirm;
  bind.Inherit<FadingCard>()
      .Field("uniImage", &Page::uniImage)
      .Field("formerImage", &Page::formerImage)
      .Field("frames", &Page::frames)
      .Field("images", &Page::images)
      .Field("offerings", &Page::offerings)
      .Field("frame", &Page::frame)
      .Field("returnButton", &Page::returnButton)
      .Field("completeButton", &Page::completeButton)
      .Field("evolveButton", &Page::evolveButton)
      .Field("lackingColor", &Page::lackingColor)
      .Handler("OnClickEvolveButton", &Page::OnClickEvolveButton)
      .Handler("OnClickCompleteButton", &Page::OnClickCompleteButton)
      .Handler("OnCompleteEvolve", &Page::OnCompleteEvolve)
      .Handler("PlaySe", &Page::PlaySe);
}

void UniTrainingEvolveConfirm::Init(const UniRecord& _uniData, Action _onCompleteLoad, Action _onReturn,
                                    Delegate<const JsonValue&> _onCompleteEvolve) {
  uniData = _uniData;
  onCompleteLoad = std::move(_onCompleteLoad);
  onReturn = std::move(_onReturn);
  onCompleteEvolve = std::move(_onCompleteEvolve);
  SocialInfo::Instance().ServiceWithLoading(
      "uni/get_necessary_materials", {{"uni_id", uniData["uni_id"].Text()}, {"rank", uniData["rank"].Text()}},
      Callback(this, &UniTrainingEvolveConfirm::OnSuccessGetMaterials), Callback(&node(), &Node::Destroy));
  // The picture of the next rank: a sea urchin of rank 2 loads that of rank 3. The card offers
  // evolution only below kMaxRank.
  uniImage->Load(Util::GetUniImage(uniData["filename"].Text(), uniData["rank"].Int() + 1));
  formerImage->Load(UniPictureOf(uniData));
}

void UniTrainingEvolveConfirm::OnSuccessGetMaterials(const JsonValue& result) {
  const JsonValue materials = result["materials"];
  // Limited to the number of frames, so that the indexes below stay in range. With 3 materials and
  // 5 frames, frames 0 to 2 are shown and the others hidden.
  mcount = std::min(materials.Count(), static_cast<int>(frames.size()));
  bool hasAll = true;
  for (int i = 0; i < std::ssize(frames); ++i) {
    frames[i]->SetActive(i < mcount);
    // &= does not short-circuit, so the materials after one that is short are drawn too. An empty
    // list leaves hasAll true.
    if (i < mcount) hasAll &= ShowMaterial(i, materials[i]);
  }
  evolveButton->SetEnabled(hasAll);
  onCompleteLoad();
}

bool UniTrainingEvolveConfirm::ShowMaterial(int index, const NecessaryMaterialRecord& material) {
  const int own = material["own"].Int();
  const int needed = material["count"].Int();
  // at() throws past the end, so images and offerings need an entry for each frame in use.
  images.at(index)->Load(material["filename"].Text());
  offerings.at(index)->Load(material["filename"].Text());
  Text& text = frames[index]->Find<Text>("Text");
  text.SetText(fmt::format("{}/{}", own, needed));
  if (own < needed) text.color = lackingColor;
  return own >= needed;
}

void UniTrainingEvolveConfirm::OnClickEvolveButton() {
  SocialInfo::Instance().ServiceWithLoading("uni/exec_evolution", {{"id", uniData["id"].Text()}},
                                            Callback(this, &UniTrainingEvolveConfirm::OnSuccessEvolution));
}

void UniTrainingEvolveConfirm::OnSuccessEvolution(const JsonValue& result) {
  resultUniData = PickKeys(result["uni"], {"rank", "level", "n_count", "hp", "atk", "def"});
  evolveButton->node().SetActive(false);
  frame->SetActive(false);
  returnButton->SetActive(false);
  completeButton->SetActive(true);
  uniImage->node().Get<RawImage>().color = Color::White();
  // The number of materials shown picks the animation: 3 of them set "Animation3".
  node().Get<Animator>().SetTrigger(fmt::format("Animation{}", mcount));

  const int species = uniData["uni_id"].Int();
  ++GrowthInfo::Instance().uniRank[species];
  // The rank goes up by one, but the level is set back to 1, without waiting for the complete
  // button.
  GrowthInfo::Instance().uniLevel[species] = 1;
}

// Reached through the name registered in Bind. It sets the closing trigger, after the one that
// OnSuccessEvolution picked.
void UniTrainingEvolveConfirm::OnCompleteEvolve() {
  node().Get<Animator>().SetTrigger("Complete");
  PlaySe("get");
  Instantiate(PrefabManager::EvoTextAnimation(), node());
}

void UniTrainingEvolveConfirm::OnClickCompleteButton() { onCompleteEvolve(resultUniData); }

void UniTrainingEvolveConfirm::PlaySe(std::string_view _se) { SocialSound::Instance().PlaySe(_se); }

}  // namespace urchin
