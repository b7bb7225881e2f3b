#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace urchin {

/// The text fields of a form post, in the order in which they were set.
class Form {
 public:
  struct Field {
    Field(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    Field(std::string key, std::integral auto number) : Field(std::move(key), std::to_string(number)) {}

    std::string key;
    std::string value;
  };

  Form() = default;
  Form(std::initializer_list<Field> fields) : fields(fields) {}

  template <class Value>
  void Set(std::string key, Value value) {
    Put(Field(std::move(key), std::move(value)));
  }
  bool Has(std::string_view key) const;
  auto begin() const { return fields.begin(); }
  auto end() const { return fields.end(); }

  /// The body of the post, as application/x-www-form-urlencoded.
  std::string Encode() const;

 private:
  void Put(Field field);

  std::vector<Field> fields;
};

/// Percent-encodes everything but letters, digits, "-._~" and the characters of `kept`.
std::string EscapeUrl(std::string_view text, std::string_view kept = "");

}  // namespace urchin
