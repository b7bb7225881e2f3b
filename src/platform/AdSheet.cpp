/*
 * Instantiates platform templates as persistent layers, and lets the sheet on such a layer destroy
 * its node before the matching notice is posted.
 */
#include "platform/AdSheet.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/scene/Binder.h"
#include "engine/scene/SceneTree.h"

namespace urchin {

Node& OpenPlatformLayer(std::string_view name) {
  const Prefab prefab = Resources::Instance().LoadPrefab(fmt::format("Prefabs/Platform/{}", name));
  Node& layer = Instantiate(prefab, SceneTree::Instance().Root());
  layer.MakePersistent();
  return layer;
}

URCHIN_COMPONENT(AdSheet);

void AdSheet::Bind(Binder<AdSheet>& bind) {
  bind.Handler("Dismiss", &AdSheet::Dismiss).Handler("Finish", &AdSheet::Finish);
}

void AdSheet::Close(const Action& notice) {
  // A second tap finds the node already doomed, so one sheet posts at most one notice.
  if (node().IsDoomed()) return;
  node().Destroy();
  Engine::Instance().Post(notice);
}

}  // namespace urchin
