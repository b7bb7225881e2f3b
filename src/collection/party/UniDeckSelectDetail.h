#pragma once

#include <string>

#include "collection/party/PartyRoster.h"
#include "engine/scene/Component.h"

namespace urchin {

class ImageLoader;
class Meter;
class RawImage;
class Text;

/// The card at the head of the sea-urchin picker: the chosen sea urchin's status and the aura it wears.
class UniDeckSelectDetail : public Component {
 public:
  static void Bind(Binder<UniDeckSelectDetail>& bind);

  void Init(const JsonValue& _uniData);
  void SetEmpty();

  /// Of the sea urchin shown, or kNoId.
  const std::string& Id() const { return id; }

 private:
  void SetAura(const JsonValue& equipment);

  Ref<Node> main;
  Ref<Node> empty;
  Ref<Text> nameText;
  Ref<Text> levelText;
  Ref<Text> hpText;
  Ref<Text> atkText;
  Ref<Text> defText;
  Ref<Text> rapidText;
  Ref<Meter> hpMeter;
  Ref<Meter> atkMeter;
  Ref<Meter> defMeter;
  Ref<RawImage> attrIcon;
  Ref<RawImage> shell;
  Ref<ImageLoader> image;

  Ref<Node> auraFrame;
  Ref<ImageLoader> auraImage;
  Ref<RawImage> icon;
  Ref<Text> auraAtkText;
  Ref<Text> auraDefText;
  Ref<Text> auraRestText;

  JsonValue uniData;
  std::string id = kNoId;
};

}  // namespace urchin
