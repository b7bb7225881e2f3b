#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/storage/Resources.h"

namespace urchin {

// How templates write values. Each reader throws when the text is not such a value.

void ReadValue(std::string_view text, bool& value);
void ReadValue(std::string_view text, int& value);
void ReadValue(std::string_view text, float& value);
/// "\n" is a line break.
void ReadValue(std::string_view text, std::string& value);
/// Two numbers, or one for both.
void ReadValue(std::string_view text, Vec2& value);
void ReadValue(std::string_view text, Color& value);
/// A resource path; the empty text means no picture.
void ReadValue(std::string_view text, Picture& value);
void ReadValue(std::string_view text, Prefab& value);

template <class T>
T ValueOf(std::string_view text) {
  T value{};
  ReadValue(text, value);
  return value;
}

}  // namespace urchin
