/*
 * Photographs the uni and summon menus with an empty, a full and an extreme collection, then plays
 * evolutions. BrowseAll walks the pages through Browse, which comes back to the menu so that the
 * next button can be tapped. Evolve likewise ends on the training card, which lets one evolution
 * follow another. The player seed given at the start decides what there is to see.
 */
#include <fmt/format.h>

#include "framework/ui/QlSwipe.h"
#include "tour/Tour.h"

namespace urchin::test {
namespace {

void StartInMenu(Tour& tour, const PlayerSeed& player, std::string_view button) {
  tour.StartAtHome(player);
  // Has to be cleared before the tap that opens the menu.
  Tour::Shell().firstPage = false;
  tour.Tap(button);
}

/// Shows one page of the menu and the card of one of its cells, if it has any.
void Browse(Tour& tour, std::string_view button, std::string_view cell, const std::string& shot) {
  tour.Tap(button);
  tour.Wait(2);
  tour.Shot(shot);
  // An empty collection has no cell to tap. The card and its own Return are then skipped, leaving
  // the one Return that closes the page.
  if (!tour.FindAll(cell).empty()) {
    tour.Tap(cell);
    tour.Wait(1);
    tour.Shot(shot + "-card");
    tour.Tap("Return");
  }
  tour.Tap("Return");
}

void BrowseAll(Tour& tour, const PlayerSeed& player, const std::string& prefix) {
  StartInMenu(tour, player, "UniButton");
  tour.Shot(prefix + "-menu");
  Browse(tour, "TrainingButton", "UniTrainingList", prefix + "-training");
  Browse(tour, "EquipmentButton", "UniAuraList", prefix + "-auras");
  Browse(tour, "ItemBookButton", "UniItemBookList", prefix + "-items");
  Browse(tour, "BookButton", "Shell0", prefix + "-book");
  tour.Tap("Close");
  tour.Tap("SummonButton");
  tour.Shot(prefix + "-summon-menu");
  Browse(tour, "BookButton", "SummonList", prefix + "-summons");
}

/// From the training card, through the whole evolution, back to the card.
void Evolve(Tour& tour, const std::string& prefix) {
  tour.Tap("EvolveButton");
  tour.Shot(prefix + "-materials");
  tour.Tap(tour.Find("ExecuteButton"));
  tour.WaitUntil([&] { return tour.Visible("CompleteButton"); });
  int frame = 0;
  for (const int next : {30, 60, 84, 92, 120, 152, 192, 290}) {
    // Frames count from the moment CompleteButton shows, so the first steps are 30, 30, 24 and 8.
    // The exchange also sets frame to next, which then names the picture.
    tour.Step(next - std::exchange(frame, next));
    tour.Shot(fmt::format("{}-{:03}", prefix, frame));
  }
  tour.Tap("CompleteButton");
}

}  // namespace

TOUR(CollectionEmpty) { BrowseAll(*this, Player(), "collection-empty"); }

TOUR(CollectionFull) { BrowseAll(*this, Player().WithEverything(), "collection-full"); }

TOUR(CollectionExtremes) {
  constexpr int kLongestName = 39;
  constexpr int kPlenty = 9'999'999;
  StartInMenu(*this,
              Player()
                  .WithExtract(8)
                  .WithUni(1, 1, 10)
                  .WithUni(2, 2, 9, kPlenty)
                  .WithUni(kLongestName, 3, 10)
                  .WithMaterial(2, kPlenty),
              "UniButton");
  Browse(*this, "ItemBookButton", "UniItemBookList", "collection-extreme-items");
  Browse(*this, "TrainingButton", "UniTrainingList", "collection-extreme-training");
  Tap("TrainingButton");
  Tap(*FindAll("UniTrainingList").at(1));
  Tap("LevelUpButton");
  Wait(0.4f);
  Shot("collection-level-up");
  Wait(2);
  Tap("EvolveButton");
  Shot("collection-materials-lacking");
  Tap("Return");
  Tap("Return");
  Tap("Return");
  Tap("BookButton");
  Wait(2);
  Shot("collection-book-chance");
  // With three shells to a page, uni 39 has index 38, which is page 12 (38 / 3) with 2 left over,
  // hence Shell2.
  Find("UniBook/Pager").Get<QlSwipe>().NavigatePage((kLongestName - 1) / 3);
  Tap("Shell2");
  Tap("RightArrow");
  Wait(1);
  Shot("collection-book-stages");
}

TOUR(CollectionEvolution) {
  PlayerSeed player = Player().WithUni(4).WithUni(7, 2);
  // The results are dropped, so this counts on WithMaterial changing the player itself.
  for (const int material : {2, 3, 5, 6, 9}) player.WithMaterial(material, 9);
  StartInMenu(*this, player, "UniButton");
  Tap("TrainingButton");
  Tap(*FindAll("UniTrainingList").at(0));
  Evolve(*this, "evolution-1");
  Evolve(*this, "evolution-2");
  Tap("Return");
  Tap(*FindAll("UniTrainingList").at(1));
  Evolve(*this, "evolution-3");
}

TOUR(CollectionFreeEvolution) {
  StartInMenu(*this, Player().WithUni(1).WithMaterial(1), "UniButton");
  Tap("TrainingButton");
  Tap("UniTrainingList");
  // Empties the list of materials in the reply, for an evolution that needs none. It has to be in
  // place before Evolve taps EvolveButton.
  Peer().Next("uni/get_necessary_materials",
              Answer::Edited([](const JsonValue& reply) { reply["materials"].Clear(); }));
  Evolve(*this, "evolution-0");
}

}  // namespace urchin::test
