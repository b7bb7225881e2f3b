#pragma once

#include <string>

#include "engine/net/Browser.h"

namespace urchin {

/// Shows a web page outside the game.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  virtual void Open(const std::string& url) = 0;
};

class DesktopUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override { OpenInBrowser(url); }
};

}  // namespace urchin
