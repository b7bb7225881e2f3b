#pragma once

#include "collection/books/BookCard.h"

namespace urchin {

/// The card of one battle item or material, opened over the item book.
class UniItemBookDetail : public BookCard {
 public:
  static void Bind(Binder<UniItemBookDetail>& bind);

  void Init(const JsonValue& _itemData, Action _onReturn);

 private:
  Ref<Text> countText;
};

}  // namespace urchin
