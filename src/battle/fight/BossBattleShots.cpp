/*
 * Turns taps and finger movements into shots at the boss. A tap fires a bullet that strikes with
 * the party's mean attack, and it also counts towards the sea urchins' own attacks, which come
 * back through ExecuteUniAtack. Damage is worked out when a bullet lands, so one still in the air
 * when the battle ends just vanishes. Both kinds of shot meet in HitBoss.
 */
#include "battle/fight/BattleEffects.h"
#include "battle/fight/BossBattle.h"
#include "battle/fight/Bullet.h"
#include "battle/fight/ScreenFit.h"
#include "engine/Engine.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/ui/Input.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/Tweener.h"
#include "framework/util/Converter.h"

namespace urchin {
namespace {

constexpr int kMovesPerShot = 4;
constexpr float kTapDamageDivisor = 5;

/// How one kind of shot flies.
struct Flight {
  int spreadX;  ///< How far from the middle of the boss it may land.
  int spreadY;
  int frames;
  std::string_view curve;
  float endScale;
};

constexpr Flight kTapFlight{100, 150, 20, "linear", 0.5f};
constexpr Flight kUniFlight{80, 120, 40, "easeInCubic", 0.3f};

void Launch(Bullet& bullet, const Flight& flight, Vec2 target, Action onReach) {
  // The target is a copy, so the scatter leaves the boss in place. With its middle at x = 0 and a
  // spread of 100, the shot lands between -100 and 100.
  target.x += static_cast<float>(Random::Shared().Range(-flight.spreadX, flight.spreadX));
  target.y += static_cast<float>(Random::Shared().Range(-flight.spreadY, flight.spreadY));
  Tweener::Instance().Execute(bullet.node(), flight.frames, flight.curve,
                              {.x = target.x, .y = target.y, .scaleX = flight.endScale, .scaleY = flight.endScale},
                              std::move(onReach));
}

}  // namespace

void BossBattle::OnMouseDownStage() {
  // The boss is checked as well because isEnd is set only in the next OnUpdate after it falls, and
  // a tap may come in between.
  if (IsRunning() && boss->IsLiving()) ExecuteAtack();
}

void BossBattle::OnMouseMoveStage() {
  // A fast mouse reports many movements a frame, and must not shoot faster than a finger can.
  const int64_t frame = Engine::Instance().FrameCount();
  // Stores this frame and compares it with the last: of three movements in one frame the first
  // counts and the others leave here. The start value of -1 lets the very first one through.
  if (std::exchange(lastMoveFrame, frame) == frame) return;
  // Movements 4, 8 and 12 shoot, the ones between do not. The count runs on when the finger is
  // lifted, so a new stroke may shoot sooner.
  if (++moveCount % kMovesPerShot == 0) OnMouseDownStage();
}

Vec2 BossBattle::ConvertScreenPos(Vec2 screenPosition) const {
  // The bullet becomes a child of the page, so its place must be relative to the page and not to
  // the canvas.
  return ScreenFit().ToCanvas(screenPosition) - node().position;
}

void BossBattle::ExecuteAtack() {
  const Vec2 start = ConvertScreenPos(Input::Instance().Finger().ScreenPosition());
  Bullet& bullet = SpawnEffect(bulletPrefab, node(), start).Get<Bullet>();
  bullet.Init(Bullet::kTap, nullptr);
  Launch(bullet, kTapFlight, boss->main->node().position,
         Callback(this, &BossBattle::OnReachBullet, Ref<Bullet>(bullet)));
  UpdateUniAtack();
}

void BossBattle::UpdateUniAtack() {
  for (const Ref<BossBattleUni>& uni : unis) uni->CountTap();
}

void BossBattle::ExecuteUniAtack(BossBattleUni& uni) {
  Bullet& bullet = SpawnEffect(bulletPrefab, node(), uni.node().position).Get<Bullet>();
  bullet.Init(uni.attr, uni.auraPrefab);
  // The sea urchin travels with the callback because its attack is read on landing. One that falls
  // while its shot is in the air still scores the hit.
  Launch(bullet, kUniFlight, boss->main->node().position,
         Callback(this, &BossBattle::OnReachUniBullet, Ref<Bullet>(bullet), Ref<BossBattleUni>(uni)));
}

void BossBattle::OnReachBullet(const Ref<Bullet>& bullet) {
  bullet->node().Destroy();
  // This asks for isEnd and not IsRunning, so shots already in the air still count during a
  // summon's cut-in.
  if (isEnd) return;
  // The finger has no attribute: like against like is neutral.
  const int64_t damage = Converter::GetDamage(static_cast<float>(atkAvg), static_cast<float>(boss->def), 0, 0);
  // A tap deals a fifth, rounded down: 23 / 5 = 4.6 gives 4. A damage of 3 would give 0, which the
  // next line raises to 1.
  const auto shown = Saturate<int64_t>(std::floor(static_cast<float>(damage) / kTapDamageDivisor));
  HitBoss(std::max<int64_t>(shown, 1), PrefabManager::BurstEffect(), bullet->node().position);
}

void BossBattle::OnReachUniBullet(const Ref<Bullet>& bullet, const Ref<BossBattleUni>& uni) {
  bullet->node().Destroy();
  if (isEnd) return;
  const int64_t damage =
      Converter::GetDamage(static_cast<float>(uni->atk), static_cast<float>(boss->def), uni->attr, boss->attr);
  HitBoss(damage, PrefabManager::GetUniBurstParEffect(bullet->Attribute()), bullet->node().position);
}

void BossBattle::HitBoss(int64_t damage, const Prefab& burst, Vec2 position) {
  SpawnEffect(burst, node(), position);
  hitNumbers.Show(damage, position, boss->main->node().position);
  // A boss that has already fallen ignores this, though the burst and the number are still shown.
  boss->Damage(damage);
  SocialSound::Instance().PlaySe("hit");
}

}  // namespace urchin
