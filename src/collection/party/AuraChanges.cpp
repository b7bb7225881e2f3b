/*
 * Keeps a sea urchin in at most one of the two collections, since PutOn and TakeOff each remove it
 * from the other.
 */
#include "collection/party/AuraChanges.h"

#include <fmt/format.h>

#include <algorithm>

namespace urchin {

void AuraChanges::PutOn(const std::string& uniId, const std::string& auraId) {
  std::erase(removeEquip, uniId);
  addEquip[uniId] = auraId;
}

void AuraChanges::TakeOff(const std::string& uniId) {
  addEquip.erase(uniId);
  // Taking off twice must not list the id twice in the field.
  if (std::ranges::find(removeEquip, uniId) == removeEquip.end()) removeEquip.push_back(uniId);
}

void AuraChanges::Merge(const AuraChanges& later) {
  // The order of the two loops does not matter, because no id is in both collections of `later`.
  for (const auto& [uniId, auraId] : later.addEquip) PutOn(uniId, auraId);
  for (const std::string& uniId : later.removeEquip) TakeOff(uniId);
}

std::string AuraChanges::PutOnField() const {
  std::vector<std::string> pairs;
  pairs.reserve(addEquip.size());
  for (const auto& [uniId, auraId] : addEquip) pairs.push_back(fmt::format("{}:{}", uniId, auraId));
  return fmt::format("{}", fmt::join(pairs, ","));
}

std::string AuraChanges::TakeOffField() const { return fmt::format("{}", fmt::join(removeEquip, ",")); }

}  // namespace urchin
