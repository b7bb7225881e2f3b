#pragma once

#include "framework/ui/MenuHost.h"

namespace urchin {

/// Base of the god and extract menus: the second banner shows, and the field rests, for as long as one is open.
class FieldMenu : public MenuHost {
 public:
  static void Bind(Binder<FieldMenu>& bind);

  void Init(Action _onReturn);

 protected:
  void OnClickReturnButton();
};

}  // namespace urchin
