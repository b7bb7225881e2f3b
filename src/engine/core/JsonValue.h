#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace urchin {

/// Text that is no JSON, or a value that lacks what its reader asked for. The message names the key.
class JsonError : public Error {
 public:
  using Error::Error;
};

/// A dynamic JSON value. Copies refer to the same value, so a record handed to a child page is the same record.
/// Objects keep the order of their keys.
class JsonValue {
 public:
  enum class Kind { Null, Boolean, Integer, Real, String, Array, Object };

  JsonValue() = default;
  JsonValue(bool value);
  JsonValue(int value) : JsonValue(int64_t{value}) {}
  JsonValue(int64_t value);
  JsonValue(double value);
  JsonValue(std::string value);
  JsonValue(const char* value) : JsonValue(std::string(value)) {}

  static JsonValue MakeArray(std::vector<JsonValue> elements = {});
  static JsonValue MakeObject(std::initializer_list<std::pair<std::string_view, JsonValue>> members = {});
  static JsonValue Parse(std::string_view json);
  std::string ToJson() const;

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  /// The text form of a string, number or boolean; null reads as empty text.
  const std::string& Text() const;
  // These read a JSON number and its digits in a string alike, and throw for anything else.
  int Int() const;
  int64_t Long() const;
  float Float() const;
  double Double() const;

  /// False for anything but an object with that key.
  bool Has(std::string_view key) const;
  JsonValue operator[](std::string_view key) const;
  JsonValue operator[](int index) const;
  const std::vector<std::string>& Keys() const;

  /// The elements of an array, or the values of an object in the order of its keys; none for other kinds.
  const std::vector<JsonValue>& Elements() const;
  int Count() const { return static_cast<int>(Elements().size()); }
  auto begin() const { return Elements().begin(); }
  auto end() const { return Elements().end(); }

  // Changes are seen through every copy.
  void Set(std::string_view key, JsonValue value) const;
  void Remove(std::string_view key) const;
  void Add(JsonValue element) const;
  void Clear() const;

  JsonValue Clone() const;
  bool IsSameAs(const JsonValue& other) const { return data == other.data; }

 private:
  struct Data;

  JsonValue(Kind kind, std::string text);
  const Data& Read() const;
  Data& Write(Kind expected) const;
  [[noreturn]] void Fail(std::string_view problem) const;
  template <class Number>
  Number As(std::string_view expected) const;

  std::shared_ptr<Data> data;
};

}  // namespace urchin
