#pragma once

#include <optional>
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

/// Takes the first character off non-empty UTF-8 text. A byte that does not start a well-formed character (such as
/// one of an overlong form, a surrogate or a cut sequence) reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// The text with each letter and the marks that follow it composed into one character where Unicode has one (its
/// canonical composition, NFC); nothing if the text is not well-formed UTF-8.
std::optional<std::string> Composed(std::string_view text);

/// A combining mark, which belongs on the character before it.
bool IsMark(char32_t character);

/// Takes no room and shows nothing by itself, such as a joiner, a variation selector or a mark of direction.
bool IsInvisible(char32_t character);

}  // namespace urchin
