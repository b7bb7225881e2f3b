#pragma once

#include <string>

#include "engine/core/Delegate.h"

namespace urchin {

class JsonValue;
class Node;
class PictureChain;

/// What a row of the item shop or of the pack page shows of something for sale.
struct ShopRow {
  /// Throws for a record that lacks any of it.
  explicit ShopRow(const JsonValue& record);

  void Fill(Node& row, std::string priceText, PictureChain& pictures, Action onClick) const;

  std::string productId;
  std::string name;
  std::string description;
  std::string filename;
};

}  // namespace urchin
