#pragma once

#include <string>

namespace urchin {

class ImageLoader;

/// Loads into a picture that follows the player's choice: a slow download never stays on top of a later choice.
void LoadLatest(ImageLoader& image, const std::string& fileName);

}  // namespace urchin
