#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace urchin::test {

/// The data folder of a game that is to be killed: laid out beforehand, so that what is half done shows afterwards.
class KillSite {
 public:
  enum class Player {
    New,        ///< An empty folder.
    Returning,  ///< Has a ripe field, an empty picture cache and master data that are out of date.
  };

  /// Fills `_root` anew.
  KillSite(std::filesystem::path _root, Player _player);

  std::filesystem::path DataFolder() const { return root / "data"; }

  /// Throws unless the folder is sound and holds all that the server has answered in `log`. Works on a copy, so that
  /// recovering is left to the game. Returns what the kill has cut short, such as "a flush".
  std::set<std::string> Inspect(std::string_view log);
  /// As the last inspection found it.
  bool KnowsPlayer() const { return knowsPlayer; }
  /// The store still holds a transaction, as the last inspection found it.
  bool HasOpenPurchase() const { return purchases.open > 0; }
  /// Throws unless each purchase that the store took is credited once, the store holds none open, and the server
  /// counts the harvests that the game kept for it.
  void RequireSettled() const;

 private:
  void SeedPlayer();

  std::filesystem::path root;
  Player player;
  int64_t savedAt = 0;
  bool knowsPlayer = false;
  int64_t harvestsOwed = 0;  ///< Those that the server counted, and those kept for it.
  struct {
    int64_t taken = 0;  ///< Charged by the store, whether or not the server has heard of it.
    int64_t open = 0;
  } purchases;
};

}  // namespace urchin::test
