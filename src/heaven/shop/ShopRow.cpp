/*
 * Copies the texts of a product record and writes them into the named children of a row prefab.
 * The price comes from the caller, as one page counts in cans and the other shows the store's own
 * price text.
 */
#include "heaven/shop/ShopRow.h"

#include "engine/core/JsonValue.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/PictureChain.h"
#include "framework/util/Util.h"

namespace urchin {
namespace {

constexpr float kPictureSize = 100;

}  // namespace

ShopRow::ShopRow(const JsonValue& record)
    : productId(record["product_id"].Text()),
      name(record["name"].Text()),
      description(record["description"].Text()),
      filename(record["filename"].Text()) {}

// The row prefab has to contain children with exactly these names and paths. The picture is merely
// queued here: the page calls Start on its PictureChain after all rows are filled.
void ShopRow::Fill(Node& row, std::string priceText, PictureChain& pictures, Action onClick) const {
  row.Find<Text>("NameText").SetText(name);
  row.Find<Text>("DescriptionText").SetText(description);
  row.Find<Text>("Button/PriceText").SetText(std::move(priceText));
  Util::AddButtonEvent(row.Find<Button>("Button"), std::move(onClick));
  pictures.Add(row.Find<ImageLoader>("Image"), filename, [](RawImage& image) { image.FitLongerSide(kPictureSize); });
}

}  // namespace urchin
