/*
 * Keeps JSON as shared nodes that hold scalars as text, and converts to and from the nlohmann
 * library only in Parse and ToJson. Reads go through Read, which also serves values without data;
 * changes to arrays and objects go through Write, which checks the kind first. Numbers are parsed
 * from their text each time they are asked for.
 */
#include "engine/core/JsonValue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Numbers.h"

namespace urchin {

// In an object, keys[i] belongs to elements[i], so the two lists must change together. An array
// leaves `keys` empty.
struct JsonValue::Data {
  Kind kind = Kind::Null;
  std::string text;
  std::vector<std::string> keys;
  std::vector<JsonValue> elements;
  std::string name;  // The key under which the value was last stored, for error messages.
};

namespace {

using Json = nlohmann::ordered_json;

// Deeper than any real reply, and shallow enough for the stack.
constexpr int kMaxDepth = 64;

JsonValue FromLibrary(const Json& json) {
  if (json.is_object()) {
    JsonValue object = JsonValue::MakeObject();
    for (const auto& [key, member] : json.items()) object.Set(key, FromLibrary(member));
    return object;
  }
  if (json.is_array()) {
    JsonValue array = JsonValue::MakeArray();
    for (const Json& element : json) array.Add(FromLibrary(element));
    return array;
  }
  if (json.is_string()) return json.get<std::string>();
  if (json.is_boolean()) return json.get<bool>();
  // Must precede the integer test, which is also true for unsigned numbers; these may exceed
  // int64_t.
  if (json.is_number_unsigned()) return Saturate<int64_t>(json.get<uint64_t>());
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  return {};
}

Json ToLibrary(const JsonValue& value) {
  using Kind = JsonValue::Kind;
  Json json;
  switch (value.GetKind()) {
    case Kind::Null: break;
    case Kind::Boolean: json = value.Text() == "true"; break;
    case Kind::Integer: json = value.Long(); break;
    case Kind::Real: json = value.Double(); break;
    case Kind::String: json = value.Text(); break;
    case Kind::Array:
      // Set explicitly so that an empty array is written as [] and not as null; the same goes for
      // objects below.
      json = Json::array();
      for (const JsonValue& element : value) json.push_back(ToLibrary(element));
      break;
    case Kind::Object:
      json = Json::object();
      for (const std::string& key : value.Keys()) json[key] = ToLibrary(value[key]);
      break;
  }
  return json;
}

}  // namespace

JsonValue::JsonValue(Kind kind, std::string text) : data(std::make_shared<Data>(Data{kind, std::move(text)})) {}
JsonValue::JsonValue(bool value) : JsonValue(Kind::Boolean, value ? "true" : "false") {}
JsonValue::JsonValue(int64_t value) : JsonValue(Kind::Integer, std::to_string(value)) {}
// Gives the shortest text that reads back as the same double, where std::to_string would cut it to
// six decimals.
JsonValue::JsonValue(double value) : JsonValue(Kind::Real, fmt::to_string(value)) {}
JsonValue::JsonValue(std::string value) : JsonValue(Kind::String, std::move(value)) {}

JsonValue JsonValue::MakeArray(std::vector<JsonValue> elements) {
  JsonValue array(Kind::Array, "");
  array.data->elements = std::move(elements);
  return array;
}

JsonValue JsonValue::MakeObject(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
  JsonValue object(Kind::Object, "");
  // Going through Set names each value and lets a repeated key overwrite the earlier one.
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

JsonValue JsonValue::Parse(std::string_view json) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // Stops the parser before FromLibrary recurses over the tree. A JsonError is not a
    // Json::exception, so it passes the catch below unchanged.
    if (depth > kMaxDepth) throw JsonError("JSON is nested too deeply");
    return true;
  };
  try {
    return FromLibrary(Json::parse(json, limitDepth));
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

// Compact output with non-ASCII text left as it is; invalid UTF-8 is replaced instead of making
// dump throw.
std::string JsonValue::ToJson() const { return ToLibrary(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

// A default-constructed value has no data and reads as this shared null.
const JsonValue::Data& JsonValue::Read() const {
  static const Data kNull;
  return data ? *data : kNull;
}

// Const because it changes the shared data, not the handle. Callers ask only for Array or Object,
// so a value without data fails the check before `data` is dereferenced.
JsonValue::Data& JsonValue::Write(Kind expected) const {
  if (GetKind() != expected) Fail(expected == Kind::Array ? "is no array" : "is no object");
  return *data;
}

// For a member stored as "age", a failed Int reads: "age" is no 32-bit integer. A value never
// stored in an object is called "a value".
void JsonValue::Fail(std::string_view problem) const {
  const std::string& name = Read().name;
  throw JsonError(name.empty() ? fmt::format("a value {}", problem) : fmt::format("\"{}\" {}", name, problem));
}

JsonValue::Kind JsonValue::GetKind() const { return Read().kind; }
const std::vector<std::string>& JsonValue::Keys() const { return Read().keys; }
const std::vector<JsonValue>& JsonValue::Elements() const { return Read().elements; }

const std::string& JsonValue::Text() const {
  if (IsArray() || IsObject()) Fail("is no text");
  return Read().text;
}

template <class Number>
Number JsonValue::As(std::string_view expected) const {
  const std::optional<Number> number = ParseNumber<Number>(Read().text);
  if (!number) Fail(fmt::format("is no {}", expected));
  return *number;
}

int JsonValue::Int() const { return As<int>("32-bit integer"); }
int64_t JsonValue::Long() const { return As<int64_t>("integer"); }
float JsonValue::Float() const { return As<float>("number"); }
double JsonValue::Double() const { return As<double>("number"); }

bool JsonValue::Has(std::string_view key) const { return std::ranges::find(Keys(), key) != Keys().end(); }

JsonValue JsonValue::operator[](std::string_view key) const {
  const auto found = std::ranges::find(Keys(), key);
  if (found == Keys().end()) Fail(fmt::format("lacks the key \"{}\"", key));
  // The key's position is also its element's position.
  return Elements()[found - Keys().begin()];
}

JsonValue JsonValue::operator[](int index) const {
  if (index < 0 || index >= Count()) Fail(fmt::format("lacks the element {}", index));
  return Elements()[index];
}

void JsonValue::Set(std::string_view key, JsonValue value) const {
  Data& object = Write(Kind::Object);
  // The name sits in the shared data, so storing one value under a second key renames it for all
  // its copies.
  if (value.data) value.data->name = key;
  const auto found = std::ranges::find(object.keys, key);
  if (found != object.keys.end()) {
    // Replacing keeps the key's place in the order; only new keys go to the end.
    object.elements[found - object.keys.begin()] = std::move(value);
  } else {
    object.keys.emplace_back(key);
    object.elements.push_back(std::move(value));
  }
}

void JsonValue::Remove(std::string_view key) const {
  Data& object = Write(Kind::Object);
  const auto found = std::ranges::find(object.keys, key);
  if (found == object.keys.end()) return;
  // The element goes first, because erasing the key invalidates `found`, from which the position
  // is computed.
  object.elements.erase(object.elements.begin() + (found - object.keys.begin()));
  object.keys.erase(found);
}

void JsonValue::Add(JsonValue element) const { Write(Kind::Array).elements.push_back(std::move(element)); }

// Accepts any kind and keeps kind and text, so a string or number is unaffected.
void JsonValue::Clear() const {
  if (!data) return;
  data->keys.clear();
  data->elements.clear();
}

JsonValue JsonValue::Clone() const {
  JsonValue copy;
  if (!data) return copy;
  copy.data = std::make_shared<Data>(*data);
  // Copying Data copies only handles to the elements; each is cloned in turn so that nothing stays
  // shared with the source.
  for (JsonValue& element : copy.data->elements) element = element.Clone();
  return copy;
}

}  // namespace urchin
