/*
 * Keeps the settings in memory after reading them once, and writes them back as a whole.
 */
#include "engine/storage/Settings.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace urchin {

Settings::Settings(std::filesystem::path file) : file(std::move(file)) {
  const std::string text = ReadFile(this->file).value_or("");
  for (const std::string_view line : Split(text, "\n")) {
    const auto sides = Split(line, "=");
    // Skips blank lines and those without exactly one "=".
    if (sides.size() != 2) continue;
    // When a key is repeated, the last valid line wins.
    if (const auto value = ParseNumber<int>(Trim(sides[1]))) values[std::string(Trim(sides[0]))] = *value;
  }
}

int Settings::GetInt(const std::string& key) const { return HasKey(key) ? values.at(key) : 0; }

void Settings::SetInt(const std::string& key, int value) {
  // HasKey is asked as well because GetInt gives 0 for a missing key: storing a first 0 is a
  // change too.
  isChanged |= !HasKey(key) || GetInt(key) != value;
  values[key] = value;
}

void Settings::Save() {
  if (!isChanged) return;
  std::string text;
  for (const auto& [key, value] : values) text += fmt::format("{}={}\n", key, value);
  WriteFileAtomically(file, text);
  // Reached only if the write did not throw, so a failed save can be tried again.
  isChanged = false;
}

}  // namespace urchin
