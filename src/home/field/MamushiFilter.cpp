/*
 * Plays its own music while the node is enabled, gives the earlier music back when it is disabled,
 * and scatters snakes at random in between. SplayStage switches the node with the boost.
 */
#include "home/field/MamushiFilter.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {
namespace {

constexpr std::string_view kMusic = "mamushi";
constexpr int kSnakeReachX = 220;
constexpr int kSnakeBottom = -280;
constexpr int kSnakeTop = 435;
constexpr int kSnakeTilt = 32;
constexpr float kSmallestSnake = 0.3f;
constexpr float kLargestSnake = 0.9f;

}  // namespace

URCHIN_COMPONENT(MamushiFilter);

void MamushiFilter::OnEnable() { SocialSound::Instance().Play(kMusic); }

void MamushiFilter::OnDisable() {
  // A festival or the shop may have changed the music meanwhile; then theirs plays on.
  SocialSound* sound = SocialSound::TryInstance();
  if (sound && sound->SoundName() == kMusic) sound->Play(sound->PreSoundName());
}

void MamushiFilter::OnUpdate() {
  // The count starts at 5, so the first frame makes it 6 and shows a snake at once. After the
  // reset, five frames count 1 to 5 without one and the sixth shows the next.
  if (++count <= frequency) return;
  count = 0;
  ShowMamushiEffect();
}

void MamushiFilter::ShowMamushiEffect() {
  Random& random = Random::Cosmetic();
  const auto whole = [&random](int min, int end) { return static_cast<float>(random.Range(min, end)); };
  Node& snake = Instantiate(PrefabManager::MamushiEffect(), node());
  snake.position = {whole(-kSnakeReachX, kSnakeReachX), whole(kSnakeBottom, kSnakeTop)};
  snake.rotation = whole(-kSnakeTilt, kSnakeTilt);
  snake.scale = Vec2{1, 1} * random.Between(kSmallestSnake, kLargestSnake);
}

}  // namespace urchin
