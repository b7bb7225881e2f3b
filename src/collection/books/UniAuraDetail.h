#pragma once

#include "collection/Records.h"
#include "collection/books/BookCard.h"

namespace urchin {

/// The card of one aura: an owned one, or one of the gacha's line-up.
class UniAuraDetail : public BookCard {
 public:
  static void Bind(Binder<UniAuraDetail>& bind);

  /// Unless `_isVisible`, the picture is a silhouette.
  void Init(const AuraRecord& auraData, Action _onReturn, bool _isVisible);

 private:
  Ref<Text> atkText;
  Ref<Text> defText;
  Ref<Text> restText;
};

}  // namespace urchin
