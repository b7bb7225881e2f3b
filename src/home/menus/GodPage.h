#pragma once

#include "home/menus/FieldMenu.h"

namespace urchin {

/// The god menu: leads to the hire of the entrusted god and to the store of gods won.
class GodPage : public FieldMenu {
 public:
  static void Bind(Binder<GodPage>& bind);

 private:
  void OnClickEntrustButton();
  void OnClickGodsButton();
  void OnClickBookButton() {}  // The gods have no book.
};

}  // namespace urchin
