#pragma once

#include <map>
#include <random>

#include "server/ServerTest.h"

// The client's field and battle in miniature, with its figures, worked by a player of ordinary speed.
namespace urchin::test {

/// The home field. It goes on from visit to visit as the client's local save does.
class FieldModel {
 public:
  struct Haul {
    std::map<int, int> unis;
    std::map<int, int> materials;
    int godEnemies = 0;  ///< Beaten enemies of the kinds that may bring a god.
    int firstHarvestMs = -1;
  };

  explicit FieldModel(std::mt19937& _random) : random(_random) {}

  /// Takes the reply of "top/top".
  void Enter(const Json& home, int _hour);
  /// Hours away: the field fills up and ripens, and the spray's stock comes back.
  void CatchUp();
  /// Whether a god would bring a species that the player has yet to find.
  bool NeedsGod(int god) const;
  /// Clears the field, holds the spray until it is empty, then harvests what ripens. `god` visits, if not 0.
  Haul Play(int seconds, int god);

 private:
  struct Species {
    int id, type, grade, from, until, necessary, necessaryCount, god, probability;
  };
  struct Object {
    int id = 0;
    int type = 0;
    bool isMaterial = false;
    int growthRest = 0;
  };

  bool CanGrow(const Species& row) const;
  void Spawn(int god);
  int SprayLevel() const;
  void Spray();
  void Grow(int god);
  bool Harvest(Haul& haul);
  int Below(int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }

  std::mt19937& random;
  std::vector<Species> species;
  std::vector<int> materialsByWeight;
  std::map<int, int> owned;
  int grade = 1;
  int hour = 0;
  std::vector<Object> objects;
  int sprays = 200;
  int validity = 0;
  int spawnRest = 0;
  int materialRest = 50;
  int festivalRest = 80;
  int festivalMs = 0;
};

/// Of the party in a reply of "boss/get_boss_and_deck", auras included.
double MeanAttack(const Json& battle);

/// Fights the reply of "boss/get_boss_and_deck" with its summons but no items. Returns the seconds a victory took.
std::optional<int> Fight(const Json& battle, std::mt19937& random);

}  // namespace urchin::test
