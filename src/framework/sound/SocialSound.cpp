/*
 * Plays sounds by key: one looping source for the music and a short-lived source for each play of
 * an effect. OnCreate loads the effects into `se` and gives each key a budget of plays in
 * `seCount`. PlaySe checks that budget, and SeLife takes one play from it and gives it back when
 * the sound ends. Play and Stop keep the current and the previous track name. Clips from the
 * downloader arrive one by one through the OnComplete methods.
 */
#include "framework/sound/SocialSound.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {
namespace {

using ClipTable = std::map<std::string_view, Sound (*)()>;

// Holds functions and not clips, so building the table loads nothing; GetBgm fetches a track when
// it is asked for.
const ClipTable kMusic = {
    {"top", PrefabManager::BgmTop},       {"main", PrefabManager::BgmMain},
    {"enemy", PrefabManager::BgmEnemy},   {"maturi", PrefabManager::BgmMaturi},
    {"boss", PrefabManager::BgmBoss},     {"bossselect", PrefabManager::BgmBossSelect},
    {"won", PrefabManager::BgmWon},       {"lost", PrefabManager::BgmLost},
    {"heaven", PrefabManager::BgmHeaven}, {"shop", PrefabManager::BgmShop},
    {"story", PrefabManager::BgmStory},   {"mamushi", PrefabManager::BgmMamushi},
};

// Callers must use these spellings, such as "atack1", because PlaySe drops a key that it does not
// find.
const ClipTable kEffects = {
    {"button", PrefabManager::SeButton},
    {"growth", PrefabManager::SeGrowth},
    {"harvest", PrefabManager::SeHarvest},
    {"splay", PrefabManager::SeSplay},
    {"get", PrefabManager::SeGet},
    {"call", PrefabManager::SeCallGods},
    {"kami", PrefabManager::SeKami},
    {"exup", PrefabManager::SeExtractUp},
    {"extouch", PrefabManager::SeExtractTouch},
    {"kirakira", PrefabManager::SeKirakira},
    {"atack1", PrefabManager::SeAtack1},
    {"atack2", PrefabManager::SeAtack2},
    {"atack3", PrefabManager::SeAtack3},
    {"atack4", PrefabManager::SeAtack4},
    {"atack5", PrefabManager::SeAtack5},
    {"defeat", PrefabManager::SeDefeat},
    {"page", PrefabManager::SePage},
    {"showenemy", PrefabManager::SeShowEnemy},
    {"roulette", PrefabManager::SeRoulette},
    {"gasagoso", PrefabManager::SeGasagoso},
    {"throw", PrefabManager::SeThrow},
    {"haoto", PrefabManager::SeHaoto},
    {"evoat", PrefabManager::SeEvoat},
    {"fadeout", PrefabManager::SeFadeout},
    {"levelup", PrefabManager::SeLevelup},
    {"fire", PrefabManager::SeFire},
    {"water", PrefabManager::SeWater},
    {"thunder", PrefabManager::SeThunder},
    {"light", PrefabManager::SeLight},
    {"darkness", PrefabManager::SeDarkness},
    {"hit", PrefabManager::SeHit},
    {"unihit", PrefabManager::SeUniHit},
    {"heal", PrefabManager::SeHeal},
    {"gacha", PrefabManager::SeGacha},
    {"gacha2", PrefabManager::SeGacha2},
    {"appear", PrefabManager::SeAppear},
    {"failed", PrefabManager::SeFailed},
    {"bossdead", PrefabManager::SeBossDead},
    {"bossatack", PrefabManager::SeBossAtack},
};

}  // namespace

URCHIN_COMPONENT(SocialSound);

void SocialSound::OnCreate() {
  // Without charge `se` stays empty, so PlaySe on this object plays nothing.
  if (!TakeCharge()) return;
  source.loop = true;
  source.volume = volume;
  SetSeAudioClip();
  // Must follow the loading, since it walks the keys of `se`.
  SetPlayLimit();
}

void SocialSound::SetSeAudioClip() {
  for (const auto& [key, load] : kEffects) se.emplace(key, load());
}

void SocialSound::SetPlayLimit() {
  // Keys that already have a budget keep it. With 3 plays sounding it stands at 7 and returns to
  // 10 as they end; a reset to 10 would let it climb to 13.
  for (const auto& [key, clip] : se) seCount.try_emplace(key, playLimit);
}

Sound SocialSound::GetBgm(std::string_view name) {
  const auto found = kMusic.find(name);
  return found == kMusic.end() ? nullptr : found->second();
}

void SocialSound::Play(std::string_view key) {
  if (key == soundName) return;
  // The key may be a view of preSoundName, so it is copied first.
  preSoundName = std::exchange(soundName, std::string(key));
  if (!isEnabled) return;
  source.clip = GetBgm(soundName);
  source.Play();
  PrefabManager::dispose();
}

void SocialSound::Stop() {
  source.Stop();
  // The name of the stopped track moves to `preSoundName`, where a caller can read it to bring the
  // music back.
  preSoundName = std::exchange(soundName, "");
}

void SocialSound::PlaySe(std::string_view key, int loopCount) {
  const auto clip = se.find(key);
  if (clip == se.end() || !isEnabled || PlayingCount(key) >= playLimit) return;
  StartRoutine(SeLife(clip->first, clip->second, loopCount));
}

// Key and clip are taken by value, because the routine outlives the call and `se` may be replaced
// while it plays.
Routine SocialSound::SeLife(std::string key, Sound clip, int loopCount) {
  --seCount.at(key);
  AudioSource seSource;
  seSource.clip = std::move(clip);
  seSource.volume = volume;
  // A count of 0 or less still plays once. A run of several plays takes only one from the budget.
  for (int left = std::max(loopCount, 1); left > 0; --left) {
    seSource.Play();
    while (seSource.IsPlaying()) co_await NextFrame();
  }
  ++seCount.at(key);
}

int SocialSound::PlayingCount(std::string_view key) const {
  const auto budget = seCount.find(key);
  // A budget of 7 means 10 - 7 = 3 plays sounding.
  return budget == seCount.end() ? 0 : playLimit - budget->second;
}

void SocialSound::SetSe(SoundClips clips) {
  se = std::move(clips);
  // Budgets of keys that are no longer in `se` remain, so a SeLife still running can give its play
  // back.
  SetPlayLimit();
}

void SocialSound::LoadAllSound(SoundFiles fileNames, Action onCompleteAll) {
  SetSound({});
  downloader.LoadAll(std::move(fileNames), Callback(this, &SocialSound::OnCompleteSound), std::move(onCompleteAll));
}

void SocialSound::LoadAllSe(SoundFiles fileNames, Action onCompleteAll) {
  // Until its clip arrives, PlaySe drops an effect.
  SetSe({});
  downloader.LoadAll(std::move(fileNames), Callback(this, &SocialSound::OnCompleteSe), std::move(onCompleteAll));
}

void SocialSound::OnCompleteSound(const std::string& key, Sound target) { sound[key] = std::move(target); }

void SocialSound::OnCompleteSe(const std::string& key, Sound target) {
  se[key] = std::move(target);
  // A key that is new needs its budget before the first play, or `seCount.at` in SeLife would
  // throw.
  SetPlayLimit();
}

}  // namespace urchin
