#pragma once

#include "framework/ui/HostedPage.h"

namespace urchin {

/// The credits, which are written in the template.
class Staff : public HostedPage {
 public:
  void Init(Action _onReturn);
};

}  // namespace urchin
