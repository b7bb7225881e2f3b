#pragma once

#include <string>
#include <string_view>

namespace urchin {

/// A decimal number kept as its digits, so that storing it rounds nothing.
class Decimal {
 public:
  Decimal() = default;
  /// Takes text such as "-12.50" and throws for any other.
  explicit Decimal(std::string_view text);

  const std::string& Text() const { return digits; }
  bool operator==(const Decimal&) const = default;

 private:
  std::string digits = "0";
};

}  // namespace urchin
