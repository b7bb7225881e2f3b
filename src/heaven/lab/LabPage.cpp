/*
 * Opens the news, help and credits pages from a menu and switches the sound on or off. The pages
 * that load data reveal themselves through a callback, while the credits are revealed directly.
 * For the sound, SocialSound holds the one true state: both click handlers change it first, and
 * the buttons and the stored setting are then derived from it.
 */
#include "heaven/lab/LabPage.h"

#include "engine/Engine.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Settings.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/lab/Help.h"
#include "heaven/lab/News.h"
#include "heaven/lab/Staff.h"

namespace urchin {

URCHIN_COMPONENT(LabPage);

void LabPage::Bind(Binder<LabPage>& bind) {
  bind.Inherit<MenuHost>()
      .Field("soundOnButton", &LabPage::soundOnButton)
      .Field("soundOffButton", &LabPage::soundOffButton)
      .Handler("OnClickNewsButton", &LabPage::OnClickNewsButton)
      .Handler("OnClickHelpButton", &LabPage::OnClickHelpButton)
      .Handler("OnClickQuillonButton", &LabPage::OnClickQuillonButton)
      .Handler("OnClickSoudOnButton", &LabPage::OnClickSoudOnButton)
      .Handler("OnClickSoudOffButton", &LabPage::OnClickSoudOffButton)
      .Handler("OnClickReturnButton", &LabPage::OnClickReturnButton);
}

void LabPage::Init(Action _onReturn) {
  onReturn = std::move(_onReturn);
  ShowSoundButton();
}

void LabPage::OnClickNewsButton() {
  OpenPage<News>(PrefabManager::News()).Init(Callback(this, &LabPage::ShowTop), Callback(this, &LabPage::RevealPage));
}

void LabPage::OnClickHelpButton() {
  OpenPage<Help>(PrefabManager::Help()).Init(Callback(this, &LabPage::ShowTop), Callback(this, &LabPage::RevealPage));
}

void LabPage::OnClickQuillonButton() {
  OpenPage<Staff>(PrefabManager::Staff()).Init(Callback(this, &LabPage::ShowTop));
  // Staff takes no load callback because it fetches nothing, so the page is revealed here, right
  // after Init.
  RevealPage();
}

void LabPage::OnClickSoudOnButton() {
  SocialSound& sound = SocialSound::Instance();
  // The name is taken before Stop is called below. If no track is current, the previous one is
  // used: with an empty SoundName and a PreSoundName of "field", "field" is played.
  const std::string track = sound.SoundName().empty() ? sound.PreSoundName() : sound.SoundName();
  sound.SetIsEnabled(true);
  // A track chosen while sound was off counts as current though it never began, and Play would pass it over.
  sound.Stop();
  sound.Play(track);
  ShowSoundButton();
  StoreSound();
}

void LabPage::OnClickSoudOffButton() {
  SocialSound::Instance().SetIsEnabled(false);
  SocialSound::Instance().Stop();
  ShowSoundButton();
  StoreSound();
}

void LabPage::ShowSoundButton() {
  const bool isOn = SocialSound::Instance().IsEnabled();
  // Each button shows the action it offers, not the state: while sound is on, only the off button
  // is visible.
  soundOnButton->SetActive(!isOn);
  soundOffButton->SetActive(isOn);
}

void LabPage::StoreSound() {
  Settings& settings = Engine::Instance().GetSettings();
  // Reads the switch back from SocialSound, so it must be called after SetIsEnabled. The setting
  // is 1 for on and 0 for off.
  settings.SetInt("sound", SocialSound::Instance().IsEnabled() ? 1 : 0);
  settings.Save();
}

}  // namespace urchin
