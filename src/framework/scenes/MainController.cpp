#include "framework/scenes/MainController.h"

#include "engine/Engine.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Settings.h"
#include "framework/data/DBManager.h"
#include "framework/data/PatientWrite.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialConfig.h"
#include "framework/sound/SocialSound.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(MainController);

void MainController::Bind(Binder<MainController>& /*bind*/) {}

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
  // The check of the file reads it too, which a program that holds it whole stops as well, and the gains are read
  // after it. A damaged file stops the game, since going on would make a new player over what may still be rescued.
  PatientWrite::Run(
      "Opening the save",
      [] {
        DBManager::Init();
        GrowthInfo::Instance().LoadGains();
      },
      Callback(this, &MainController::OnOpened));
}

void MainController::OnOpened() { PageManager::Instance().ChangeScene("Title", Cover::Black); }

}  // namespace urchin
