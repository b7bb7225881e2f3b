/*
 * Fills the card of one species from its row, the count the player owns and the stage reached.
 * Init sets the texts and type textures, then hands the stars to ShowStars and the pictures to
 * ShowStages. A species with a count of zero keeps its description but has its name and reward
 * masked, is blackened and shows stage 1 only.
 */
#include "collection/books/UniBookDetail.h"

#include "collection/Records.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlSwipe.h"
#include "framework/util/Util.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr float kStarStep = 42;

}  // namespace

URCHIN_COMPONENT(UniBookDetail);

void UniBookDetail::Bind(Binder<UniBookDetail>& bind) {
  bind.Inherit<BookCard>()
      .Field("image2", &UniBookDetail::image2)
      .Field("image3", &UniBookDetail::image3)
      .Field("emblem", &UniBookDetail::emblem)
      .Field("shell", &UniBookDetail::shell)
      .Field("countText", &UniBookDetail::countText)
      .Field("rewardText", &UniBookDetail::rewardText)
      .Field("swipe", &UniBookDetail::swipe)
      .Field("swipeMain", &UniBookDetail::swipeMain)
      .Field("leftButton", &UniBookDetail::leftButton)
      .Field("rightButton", &UniBookDetail::rightButton)
      .Field("stars", &UniBookDetail::stars);
}

void UniBookDetail::Init(const DataRow& _uniData, int _rank, Action _onReturn) {
  onReturn = std::move(_onReturn);
  const int count = GrowthInfo::Instance().uniOwn[_uniData["uni_id"].Int()];
  const bool isOwned = count != 0;
  nameText->SetText(isOwned ? _uniData["name"].Text() : "???");
  countText->SetText(std::to_string(count) + "個");
  rewardText->SetText((isOwned ? _uniData["reward"].Text() : "???") + "えん");
  descriptionText->SetText(_uniData["description"].Text());

  const int type = _uniData["type"].Int();
  shell->texture = PrefabManager::GetUniShellTexture(type);
  emblem->texture = PrefabManager::GetUniEmblem(type);
  attrIcon->texture = PrefabManager::GetUniAttributeIcon(_uniData["attribute"].Int());
  ShowStars(type);

  if (!isOwned) Blacken();
  // A rank outside 1 to kMaxRank falls back to 1, so ShowStages gets a stage that exists.
  ShowStages(_uniData["filename"].Text(), isOwned && _rank >= 1 && _rank <= kMaxRank ? _rank : 1);
}

void UniBookDetail::ShowStars(int type) {
  // A type without a matching star leaves the row as it was.
  if (type < 0 || type >= std::ssize(stars)) return;
  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i]->SetActive(i <= type);
    // Centres the lit stars on x = 0: for type 2, stars 0 to 2 stand at -42, 0 and 42.
    stars[i]->position.x = kStarStep * (static_cast<float>(i) - static_cast<float>(type) / 2);
  }
}

void UniBookDetail::ShowStages(const std::string& filename, int rank) {
  image->Load(Util::GetUniImage(filename, 1));
  // The shell's node is the first entry and stage 1 adds none, so rank 2 gives two entries and
  // rank 3 gives three.
  std::vector<Ref<Node>> list = {shell->node()};
  for (const auto& [stage, picture] : {std::pair{2, image2}, std::pair{3, image3}}) {
    picture->node().SetActive(stage <= rank);
    if (stage > rank) continue;
    picture->Load(Util::GetUniImage(filename, stage));
    list.emplace_back(picture->node());
  }

  // With the shell alone there is nothing to swipe to, so the swipe is never set up and its
  // controls are hidden.
  if (list.size() > 1) return swipe->Init(std::move(list));
  for (const Ref<Node>& part : {swipeMain, leftButton, rightButton}) part->SetActive(false);
}

}  // namespace urchin
