#pragma once

#include "collection/Records.h"
#include "collection/books/BookCard.h"

namespace urchin {

/// The card of one summoned beast: an owned one, or one of the gacha's line-up.
class SummonDetail : public BookCard {
 public:
  static void Bind(Binder<SummonDetail>& bind);

  /// Unless `_isVisible`, the picture is a silhouette.
  void Init(const SummonRecord& summonData, Action _onReturn, bool _isVisible);

 private:
  Ref<Text> atkText;
};

}  // namespace urchin
