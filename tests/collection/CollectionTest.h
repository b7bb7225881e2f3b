/*
 * Opens the collection menus from the home screen and reads back cells, pictures and the shared
 * GrowthInfo.
 */
#pragma once

#include "engine/ui/RawImage.h"
#include "framework/data/ImageLoader.h"
#include "home/state/GrowthInfo.h"
#include "support/GameTest.h"

namespace urchin::test {

/// The fixture of tests that reach the collection from the home screen.
class CollectionTest : public GameTest {
 protected:
  void StartInMenu(const PlayerSeed& player, std::string_view menu = "UniButton") {
    StartAtHome(player);
    OpenMenu(menu);
  }
  void OpenMenu(std::string_view menu = "UniButton") {
    // Cleared before the tap so that the menu opens without the dialog that would otherwise have
    // to be closed first.
    Shell().firstPage = false;
    Tap(menu);
  }
  // at() throws for an index past the last match, so a missing cell fails the test.
  Node& Nth(std::string_view path, int index) const { return *FindAll(path).at(index); }
  std::string PictureOf(std::string_view path) const { return Find(path).Get<ImageLoader>().FileName(); }
  bool IsSilhouette(std::string_view path) const { return Find(path).Get<RawImage>().color == Color::Black(); }
  static GrowthInfo& Field() { return GrowthInfo::Instance(); }
};

}  // namespace urchin::test
