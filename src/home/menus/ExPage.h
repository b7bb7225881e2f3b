#pragma once

#include "home/menus/FieldMenu.h"

namespace urchin {

/// The extract menu: leads to the upgrade and to the book of grades.
class ExPage : public FieldMenu {
 public:
  static void Bind(Binder<ExPage>& bind);

 private:
  void OnClickUpgradeButton();
  void OnClickBookButton();
};

}  // namespace urchin
