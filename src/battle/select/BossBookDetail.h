#pragma once

#include "collection/books/BookCard.h"

namespace urchin {

/// The card of one boss, opened over the boss book.
class BossBookDetail : public BookCard {
 public:
  static void Bind(Binder<BossBookDetail>& bind);

  /// A boss that is not visible gives away only its outline and its attribute.
  void Init(const JsonValue& _data, Action _onReturn, bool _isVisible);

 private:
  Ref<Text> hpText;
  Ref<Text> atkText;
  Ref<Text> defText;
};

}  // namespace urchin
