#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace urchin {

class JsonValue;
class Text;

/// The page that lists the chance of each rarity of aura and summon.
class GachaProbability : public Component {
 public:
  static void Bind(Binder<GachaProbability>& bind);

  void Init(const JsonValue& _aurasData, const JsonValue& _summonsData, Action _onReturn);

  /// A line to a row, with its share of both lists together, cut to two decimals.
  static std::string Describe(const JsonValue& auras, const JsonValue& summons);

 private:
  void OnClickReturnButton();

  Ref<Text> text;
  Action onReturn;
};

}  // namespace urchin
