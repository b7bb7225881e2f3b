#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace urchin {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

/// The pieces between runs of white space. They point into `text`.
std::vector<std::string_view> Words(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Takes the first character off non-empty UTF-8 text. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// Takes no room and shows nothing by itself, such as a joiner, a variation selector or a mark of direction.
bool IsInvisible(char32_t character);

}  // namespace urchin
