#include "framework/scenes/MainController.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Settings.h"
#include "framework/data/DBManager.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialConfig.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(MainController);

void MainController::Bind(Binder<MainController>& bind) {
  bind.Field("damagedSavePrefab", &MainController::damagedSavePrefab);
}

void MainController::Boot(const Configuration& configuration) {
  SocialConfig::Instance().Apply(configuration);
  SceneTree::Instance().LoadScene("Boot");
}

void MainController::OnStart() {
  Settings& settings = Engine::Instance().GetSettings();
  settings.SetInt("build", SocialConfig::buld);
  if (!settings.HasKey("sound")) {
    settings.SetInt("sound", 1);
    Guarded("saving the settings", [&] { settings.Save(); });
  }
  SocialSound::Instance().SetIsEnabled(settings.GetInt("sound") == 1);
  try {
    DBManager::Init();
  } catch (const DamagedDatabase& error) {
    // Going on would make a new player over what may still be rescued.
    LogError(error.what());
    SocialInfo::Instance().ShowStop(damagedSavePrefab);
    return;
  } catch (const UnwritableDatabase& error) {
    // Nothing of this visit could be kept.
    LogError(error.what());
    SocialInfo::Instance().ShowUnwritableSave();
    return;
  }
  GrowthInfo::Instance().LoadGains();
  PageManager::Instance().ChangeScene("Title", Cover::Black);
}

}  // namespace urchin
