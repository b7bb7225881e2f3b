/*
 * Keeps the list of tours and takes their pictures; text that overflows is counted as a complaint,
 * even when no picture is written.
 */
#include "tour/Tour.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace urchin::test {

// A static inside the function is built on first use, so tours can register from any file during
// start-up.
std::map<std::string, Tour::Factory>& Tour::All() {
  static std::map<std::string, Factory> tours;
  return tours;
}

void Tour::Shot(std::string_view name) {
  if (!out.empty()) Screenshot(out / fmt::format("{}.png", name));
  for (const Node* node : ActiveNodes()) {
    Text* text = node->TryGet<Text>();
    if (!text || !Visible(*node) || !text->Overflows()) continue;
    fmt::print(stderr, "{}: {} cannot hold \"{}\"\n", name, node->Path(), text->GetText());
    ++complaints;
  }
}

}  // namespace urchin::test
