/*
 * Switches a button between an idle and a lively look according to a count. The number last shown
 * is kept, and Raise continues from it.
 */
#include "home/field/BadgeButton.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace urchin {
namespace {

constexpr int kLargestCount = 10;
constexpr int kManyCount = 9;

}  // namespace

URCHIN_COMPONENT(BadgeButton);

void BadgeButton::SetCount(int count) {
  shown = count > kLargestCount ? kManyCount : count;
  // Zero or less hides the badge, swaps Main for MainIdle and stops the animation.
  const bool hasAny = shown > 0;
  node().Find<Text>("Count/Text").SetText(std::to_string(shown));
  node().Find("Count").SetActive(hasAny);
  node().Find("Main").SetActive(hasAny);
  node().Find("MainIdle").SetActive(!hasAny);
  auto& animation = node().Find<Animation>("Main");
  hasAny ? animation.Play() : animation.Stop();
}

// Works whatever the count is, but needs an Animator on the button's own node.
void BadgeButton::Highlight() const { node().Get<Animator>().SetTrigger("Highlighted"); }

}  // namespace urchin
