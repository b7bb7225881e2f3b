/*
 * Gives a tap its feedback: one of five hit sounds, picked at random, and a flash at a random
 * point.
 */
#include "home/field/TapBlow.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {
namespace {

constexpr std::array atackSeStrs = {"atack1", "atack2", "atack3", "atack4", "atack5"};

}  // namespace

void TapBlow::Play(Vec2 reach) {
  SocialSound::Instance().PlaySe(GetAtackSeStr());
  Random& random = Random::Cosmetic();
  // The flash hangs on the front canvas and not on what was hit. A reach of {55.5, 124} puts it
  // between -55.5 and 55.5 across and between -124 and 124 up and down.
  Node& flash = Instantiate(PrefabManager::EnemyTapEffect(), *SocialInfo::Instance().frontCanvas);
  flash.position = {random.Between(-reach.x, reach.x), random.Between(-reach.y, reach.y)};
}

// The index is drawn from the array's own size, so a sound added to the list needs no change here.
std::string_view TapBlow::GetAtackSeStr() { return atackSeStrs[Random::Cosmetic().Index(atackSeStrs.size())]; }

}  // namespace urchin
