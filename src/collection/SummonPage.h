#pragma once

#include "collection/CollectionMenu.h"

namespace urchin {

/// The home screen's summon menu: the summon book and the parties.
class SummonPage : public CollectionMenu {
 public:
  static void Bind(Binder<SummonPage>& bind);

 private:
  void OnClickBookButton();
};

}  // namespace urchin
