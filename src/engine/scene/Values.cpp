/*
 * Converts the text of template attributes into typed values. Most readers pass the parsed result
 * through Checked, which throws an error that quotes the text and names the expected kind.
 */
#include "engine/scene/Values.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace urchin {
namespace {

// Takes anything that tests as false on failure, such as a bool, an optional or a shared pointer,
// and hands it back so that the caller can use it in the same expression.
template <class Result>
Result Checked(Result result, std::string_view text, std::string_view kind) {
  if (!result) throw Error(fmt::format("\"{}\" is no {}", text, kind));
  return result;
}

}  // namespace

void ReadValue(std::string_view text, bool& value) {
  Checked(text == "true" || text == "false", text, "boolean");
  value = text == "true";
}

void ReadValue(std::string_view text, int& value) { value = *Checked(ParseNumber<int>(text), text, "integer"); }
void ReadValue(std::string_view text, float& value) { value = *Checked(ParseNumber<float>(text), text, "number"); }
// Replaces the two characters backslash and n, as typed in a template, by one line break.
void ReadValue(std::string_view text, std::string& value) { value = ReplaceAll(text, "\\n", "\n"); }
void ReadValue(std::string_view text, Color& value) { value = *Checked(Color::Parse(text), text, "colour"); }

void ReadValue(std::string_view text, Vec2& value) {
  const std::vector<std::string_view> words = Words(text);
  Checked(words.size() == 1 || words.size() == 2, text, "pair of numbers");
  // With a single word, front and back are the same: "2" gives (2, 2) and "2 3" gives (2, 3).
  value = {ValueOf<float>(words.front()), ValueOf<float>(words.back())};
}

void ReadValue(std::string_view text, Picture& value) {
  value = text.empty() ? nullptr : Checked(Resources::Instance().LoadPicture(text), text, "known picture");
}

void ReadValue(std::string_view text, Prefab& value) {
  value = Checked(Resources::Instance().LoadPrefab(text), text, "known template");
}

}  // namespace urchin
