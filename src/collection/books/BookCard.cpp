/*
 * Fills the fields that the cards share and starts the fade-in. A derived card calls Present
 * first, then sets its own texts and, for a hidden entry, Conceal.
 */
#include "collection/books/BookCard.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

void BookCard::Bind(Binder<BookCard>& bind) {
  bind.Inherit<FadingCard>()
      .Field("nameText", &BookCard::nameText)
      .Field("descriptionText", &BookCard::descriptionText)
      .Field("image", &BookCard::image)
      .Optional("attrIcon", &BookCard::attrIcon);
}

void BookCard::Present(const JsonValue& record, Action _onReturn) {
  onReturn = std::move(_onReturn);
  nameText->SetText(record["name"].Text());
  descriptionText->SetText(record["description"].Text());
  // A prefab without this icon leaves the reference empty, and the record's `attribute` is then
  // not read.
  if (attrIcon) attrIcon->texture = PrefabManager::GetUniAttributeIcon(record["attribute"].Int());
  image->Load(record["filename"].Text());
  FadeIn();
}

void BookCard::Blacken() { image->node().Get<RawImage>().color = Color::Black(); }

// The name and description set by Present stay readable.
void BookCard::Conceal() {
  Blacken();
  image->node().Find<Text>("Text").SetText("？");
}

}  // namespace urchin
