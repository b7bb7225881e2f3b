#pragma once

#include <string>

#include "collection/party/PartyRoster.h"
#include "engine/scene/Component.h"

namespace urchin {

class ImageLoader;
class Text;

/// Base of the cards at the head of the item and summon pickers, which show what is chosen now.
class SlotPickerDetail : public Component {
 public:
  static void Bind(Binder<SlotPickerDetail>& bind);

  /// An id that is not among the records gives the empty card.
  void Set(const std::string& _id, const RecordMap& records);

 protected:
  /// Fills in what this kind of card has besides the name and the picture.
  virtual void ShowParticulars(const JsonValue& record) = 0;
  virtual void ClearParticulars() = 0;

 private:
  Ref<Node> closeButton;
  Ref<Node> frame;
  Ref<Node> empty;
  Ref<ImageLoader> image;
  Ref<Text> nameText;
};

}  // namespace urchin
