#include "engine/net/Browser.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace urchin {

void OpenInBrowser(const std::string& url) {
  // The system's opener would just as readily start a local file or take an option.
  const bool isLink = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("line://msg/text/");
  if (!isLink) return LogError("not a web address: " + url);
  if (SDL_OpenURL(url.c_str()) != 0) LogError(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace urchin
