#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"

namespace urchin {

class Text;

/// Small helpers that all screens share.
class Util {
 public:
  using Listener = std::shared_ptr<EventTrigger::Entry>;

  /// Takes the place of whatever code bound to the button before.
  static void AddButtonEvent(Button& button, Action callback);
  static void AddQlButtonEvent(Button& button, Action callback) { AddButtonEvent(button, std::move(callback)); }
  /// Adds to the listeners that the node has.
  static Listener AddEventListener(Node& target, PointerEvent eventID, Action callback);
  /// Without an entry, removes every click listener.
  static void RemoveEventListener(Node& target, const Listener& entry = nullptr);
  static bool checkEvent(const Listener& entry) { return entry->eventID == PointerEvent::Click; }

  // A species' file names by evolution rank; empty for a rank other than 1 to 3.
  static std::string GetUniImage(std::string_view filename, int rank);
  static std::string GetUniIconImage(std::string_view filename, int rank);

  /// Draws an index with a chance in proportion to its weight; 0 when there is no weight at all.
  static int GetProbResult(std::span<const int> probs);

  /// Lowers the font size until the text is no taller than its rectangle.
  static void FitText(Text& text);
  /// Shows a file's path in the text's rectangle. A path too long for it loses letters from the middle of its folders,
  /// shown as "…"; the file name stays whole.
  static void FitPath(Text& text, const std::filesystem::path& file);
  static std::string ConvertRichTextToText(std::string_view str);
  static std::string GetLimitSizeText(std::string_view str, int maxSize);

  // These take a Text or an InputField.
  template <class Label>
  static void AdjustHeight(Label& text, float min) {
    text.node().size.y = text.PreferredHeight() + min;
  }
  /// Removes semicolons, quotes and asterisks.
  template <class Label>
  static void AdaptLimitation(Label& text) {
    text.SetText(WithoutQuoting(text.GetText()));
  }
  /// Writes database words and quoting characters in their full-width forms.
  template <class Label>
  static void ConvertTaboo(Label& text) {
    text.SetText(WithFullWidthTaboos(text.GetText()));
  }

  static int64_t GetStorageAvailableMb() { return GetStorageAvailableMbAndroid(); }
  /// What the file system of the data folder has free.
  static int64_t GetStorageAvailableMbAndroid();
  static int64_t GetStorageAvailableMbIOS() { return 262'144; }

  /// In place. The same seed gives the same order; -1 seeds from the clock.
  template <class T>
  static std::vector<T>& ShuffleList(std::vector<T>& list, int seed = -1) {
    Random random(seed == -1 ? SeedFromClock() : seed);
    return ShuffleWith(random, list);
  }
  template <class T>
  static std::vector<T> Shuffle(std::vector<T> array) {
    ShuffleWith(Random::Shared(), array);
    return array;
  }

 private:
  static std::string WithoutQuoting(std::string text);
  static std::string WithFullWidthTaboos(std::string text);
  static uint64_t SeedFromClock();

  template <class T>
  static std::vector<T>& ShuffleWith(Random& random, std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      std::swap(list[i], list[i + static_cast<size_t>(static_cast<double>(list.size() - i) * random.Fraction())]);
    }
    return list;
  }
};

}  // namespace urchin
