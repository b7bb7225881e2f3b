#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/data/DataRow.h"
#include "framework/ui/HostedPage.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class QlSwipe;

/// The book of all species, three to a page; those not yet harvested are silhouettes.
class UniBook : public HostedPage {
 public:
  static void Bind(Binder<UniBook>& bind);

  void Init(Action _onCompleteLoadPage, Action _onReturn);

 private:
  void OnSuccessGetUnis(const JsonValue& result);
  void LayOutPages(const std::vector<DataRow>& unisData);
  void FillSlot(Node& page, size_t slot, const DataRow& species);
  void OnClickUni(const DataRow& species);

  Ref<QlSwipe> swipe;
  PictureChain pictures;
  std::map<int, std::string> seriesesData;  // Names by series.
  std::map<int, int> ranks;                 // The stage reached, by species.
};

}  // namespace urchin
