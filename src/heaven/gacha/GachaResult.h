/*
 * Declares a result card that is filled by Set and whose stars are started separately, so the
 * caller chooses the moment.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "heaven/gacha/DrawKind.h"

namespace urchin {

class GachaRareAnimation;
class ImageLoader;
class JsonValue;
class Text;

/// The card of what a single draw gave.
class GachaResult : public Component {
 public:
  static void Bind(Binder<GachaResult>& bind);

  void Set(DrawKind _type, const JsonValue& _data, const std::string& _typeName, Action _onReturn);
  // Call after Set, which supplies the rarity.
  void SetStarAnimation();

 private:
  void OnClickReturnButton();

  Ref<ImageLoader> image;
  Ref<Text> nameText;
  Ref<Text> descriptionText;
  // Active only for a note.
  Ref<Node> ticketImage;
  Ref<GachaRareAnimation> rareAnimation;
  int rare = 0;
  Action onReturn;
};

}  // namespace urchin
