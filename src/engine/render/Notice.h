#pragma once

#include <filesystem>
#include <string>

namespace urchin {

/// Shows `text` in a small window of its own, drawn with the game's font (which the system's message box may lack),
/// until the player closes it. Each line of `text` starts a paragraph. Without the font it falls back on the system's
/// box; where no one could see a window it shows nothing.
void ShowNotice(const std::string& title, const std::string& text, const std::filesystem::path& fontFile);

}  // namespace urchin
