#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonValue.h"
#include "framework/data/Decimal.h"

namespace urchin {

/// Turns objects into JSON text and back. A class lists what is stored of it:
///
///     static void Fields(auto& self, auto field) {
///       field("name", self.name);
///       field("coin", self.coin);
///     }
///
/// A field is a bool, a number, a Decimal, a string, another such class, or a vector or string-keyed map of these.
class JsonMapper {
 public:
  template <class T>
  static std::string ToJson(const T& object) {
    return Write(object).ToJson();
  }

  /// A field that the text lacks keeps its initial value. Throws for text that does not fit the class.
  template <class T>
  static T ToObject(std::string_view json) {
    T object{};
    Read(JsonValue::Parse(json), object);
    return object;
  }

 private:
  static JsonValue Write(float value) { return double{value}; }
  static JsonValue Write(const Decimal& value) { return value.Text(); }
  template <class T>
  static JsonValue Write(const std::vector<T>& elements) {
    JsonValue array = JsonValue::MakeArray();
    for (const T& element : elements) array.Add(Write(element));
    return array;
  }
  template <class T>
  static JsonValue Write(const std::map<std::string, T>& members) {
    JsonValue object = JsonValue::MakeObject();
    for (const auto& [key, member] : members) object.Set(key, Write(member));
    return object;
  }
  template <class T>
  static JsonValue Write(const T& value) {
    if constexpr (std::constructible_from<JsonValue, T>) {
      return value;
    } else {
      JsonValue object = JsonValue::MakeObject();
      T::Fields(value, [&](std::string_view key, const auto& field) { object.Set(key, Write(field)); });
      return object;
    }
  }

  static void Read(const JsonValue& json, bool& value) {
    value = Expect(json, JsonValue::Kind::Boolean).Text() == "true";
  }
  static void Read(const JsonValue& json, int& value) { value = json.Int(); }
  static void Read(const JsonValue& json, int64_t& value) { value = json.Long(); }
  static void Read(const JsonValue& json, float& value) { value = json.Float(); }
  static void Read(const JsonValue& json, double& value) { value = json.Double(); }
  static void Read(const JsonValue& json, std::string& value) { value = json.Text(); }
  static void Read(const JsonValue& json, Decimal& value) { value = Decimal(json.Text()); }
  template <class T>
  static void Read(const JsonValue& json, std::vector<T>& elements) {
    elements.clear();
    for (const JsonValue& item : Expect(json, JsonValue::Kind::Array)) {
      T element{};
      Read(item, element);
      elements.push_back(std::move(element));
    }
  }
  template <class T>
  static void Read(const JsonValue& json, std::map<std::string, T>& members) {
    members.clear();
    for (const std::string& key : Expect(json, JsonValue::Kind::Object).Keys()) Read(json[key], members[key]);
  }
  template <class T>
  static void Read(const JsonValue& json, T& object) {
    Expect(json, JsonValue::Kind::Object);
    T::Fields(object, [&](std::string_view key, auto& field) {
      if (json.Has(key)) Read(json[key], field);
    });
  }

  static const JsonValue& Expect(const JsonValue& json, JsonValue::Kind kind) {
    if (json.GetKind() != kind) throw JsonError(json.ToJson() + " does not fit its field");
    return json;
  }
};

}  // namespace urchin
