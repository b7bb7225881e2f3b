/*
 * Fills the report page from two lists, one slot at a time. SetResult has TallyGods merge repeated
 * gods, then writes each slot's enemy count, god name and god count. The slot number means two
 * things: it is the kind of enemy for the first, and the place in the order of gods won for the
 * others.
 */
#include "home/field/WorkingOfGod.h"

#include "engine/core/JsonValue.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/scenes/PageManager.h"

namespace urchin {
namespace {

struct Tally {
  std::string id;
  std::string name;
  int count = 0;
};

/// In the order in which the gods first appear.
std::vector<Tally> TallyGods(const JsonValue& gods) {
  std::vector<Tally> tallies;
  for (const JsonValue& god : gods) {
    const std::string id = god["gods_id"].Text();
    auto tally = std::ranges::find(tallies, id, &Tally::id);
    // A new god goes in with a count of 0 and is raised to 1 below, like any repeat. The ids 7, 3,
    // 7 give 7 twice, then 3 once.
    if (tally == tallies.end()) tally = tallies.insert(tally, {id, god["name"].Text()});
    ++tally->count;
  }
  return tallies;
}

}  // namespace

URCHIN_COMPONENT(WorkingOfGod);

void WorkingOfGod::Bind(Binder<WorkingOfGod>& bind) {
  bind.Field("defeatCountTexts", &WorkingOfGod::defeatCountTexts)
      .Field("godsTexts", &WorkingOfGod::godsTexts)
      .Field("godsCountTexts", &WorkingOfGod::godsCountTexts)
      .Field("filters", &WorkingOfGod::filters)
      .Field("etc", &WorkingOfGod::etc)
      .Handler("OnClickReturnButton", &WorkingOfGod::OnClickReturnButton);
}

void WorkingOfGod::SetResult(const JsonValue& _gods, const std::vector<int>& _dlist) {
  const std::vector<Tally> tallies = TallyGods(_gods);
  for (size_t slot = 0; slot < defeatCountTexts.size(); ++slot) {
    // A kind without a slot of its own is not shown.
    defeatCountTexts[slot]->SetText(std::to_string(std::ranges::count(_dlist, static_cast<int>(slot))));
    const bool hasGod = slot < tallies.size();
    godsTexts.at(slot)->SetText(hasGod ? tallies[slot].name : "");
    godsCountTexts.at(slot)->SetText(hasGod ? std::to_string(tallies[slot].count) : "");
    filters.at(slot)->SetActive(!hasGod);
  }
  // Tells the player that more gods were won than there are slots for.
  etc->SetActive(tallies.size() > defeatCountTexts.size());
}

void WorkingOfGod::OnClickReturnButton() { PageManager::Instance().HidePage(node()); }

}  // namespace urchin
