#pragma once

#include <map>
#include <string>
#include <vector>

namespace urchin {

/// The auras put on and taken off that the server has not heard of yet. Only a sea urchin's last change counts.
class AuraChanges {
 public:
  void PutOn(const std::string& uniId, const std::string& auraId);
  void TakeOff(const std::string& uniId);
  void Merge(const AuraChanges& later);

  std::string PutOnField() const;    ///< "uni:aura,uni:aura"
  std::string TakeOffField() const;  ///< "uni,uni"

 private:
  std::map<std::string, std::string> addEquip;
  std::vector<std::string> removeEquip;
};

}  // namespace urchin
