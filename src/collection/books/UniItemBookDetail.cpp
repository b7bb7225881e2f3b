/*
 * Leaves the common parts of the card and the return action to Present, and adds the held count in
 * the same wording as the book's grid.
 */
#include "collection/books/UniItemBookDetail.h"

#include "collection/Records.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace urchin {

URCHIN_COMPONENT(UniItemBookDetail);

void UniItemBookDetail::Bind(Binder<UniItemBookDetail>& bind) {
  bind.Inherit<BookCard>().Field("countText", &UniItemBookDetail::countText);
}

void UniItemBookDetail::Init(const JsonValue& _itemData, Action _onReturn) {
  Present(_itemData, std::move(_onReturn));
  countText->SetText(HeldCountOf(_itemData));
}

}  // namespace urchin
