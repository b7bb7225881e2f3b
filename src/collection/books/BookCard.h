#pragma once

#include "engine/core/JsonValue.h"
#include "framework/ui/FadingCard.h"

namespace urchin {

class ImageLoader;
class RawImage;
class Text;

/// Base of the cards that show a record's name, description and picture.
class BookCard : public FadingCard {
 public:
  static void Bind(Binder<BookCard>& bind);

 protected:
  /// Fills in what all these cards have, and fades in.
  void Present(const JsonValue& record, Action _onReturn);
  /// Leaves only the picture's outline.
  void Blacken();
  /// The same, under a question mark.
  void Conceal();

  Ref<Text> nameText;
  Ref<Text> descriptionText;
  Ref<ImageLoader> image;
  Ref<RawImage> attrIcon;  ///< Only on the cards of things that have an attribute.
};

}  // namespace urchin
