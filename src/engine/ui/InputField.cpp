#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace urchin {
namespace {

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

URCHIN_COMPONENT(InputField);

void InputField::Bind(Binder<InputField>& bind) {
  bind.Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("caret", &InputField::caret)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("onSubmit", &InputField::onSubmit);
}

void InputField::SetText(std::string value) {
  text = Composed(value).value_or(std::move(value));
  SetComposition("");
}

bool InputField::IsFull() const { return std::ranges::count_if(text, StartsCharacter) >= characterLimit; }

float InputField::PreferredWidth() const { return label->PreferredWidth(); }
float InputField::PreferredHeight() const { return label->PreferredHeight(); }

void InputField::Commit() {
  if (composition.empty()) return;
  const std::string pending = std::exchange(composition, {});
  Append(pending);
  Show();
  if (Input::Instance().HasFocus(*this)) Input::Instance().EndComposition(pending);
}

void InputField::Insert(std::string_view typed) {
  if (IsCovered()) return;
  Append(typed);
  SetComposition("");
}

void InputField::Append(std::string_view typed) {
  while (!typed.empty() && !IsFull()) {
    const std::string_view before = typed;
    // Bytes that are not UTF-8 stay, shown as such, for the page to refuse rather than to change what was pasted.
    const char32_t character = TakeCharacter(typed);
    if (character < U' ' || character == 0x7f) continue;
    text += before.substr(0, before.size() - typed.size());
    // An accent typed after its letter joins it, as the one character that is drawn, measured and sent, and that
    // counts once towards what the field holds.
    text = Composed(text).value_or(text);
  }
}

void InputField::SetComposition(std::string value) {
  composition = std::move(value);
  Show();
}

void InputField::Backspace() {
  if (!composition.empty() || IsCovered()) return;
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  Show();
}

void InputField::Submit() {
  if (composition.empty() && !IsCovered()) onSubmit.Invoke();
}

void InputField::OnPointer(PointerEvent, const Pointer&) { Input::Instance().Focus(this); }

void InputField::OnEnable() {
  Input::Instance().Focus(this);
  Show();
}

void InputField::OnDisable() {
  if (Input::Instance().HasFocus(*this)) Input::Instance().Focus(nullptr);
}

void InputField::OnLayout() {
  caret->SetActive(Input::Instance().HasFocus(*this));
  caret->position = label->EndPosition();
  // An empty field waits before its hint, not in the middle of it. The hint lies in the label's rectangle.
  if (Text* hint = placeholder->TryGet<Text>(); hint && placeholder->IsActive()) {
    caret->position.x = hint->EndPosition().x - hint->PreferredWidth() - caret->size.x * 2;
  }
}

// What shields the field from the finger, such as a dialog, shields it from the keyboard too.
bool InputField::IsCovered() const {
  return Input::HitTest(node().WorldTransform().Apply(node().LocalRect().Centre())) != &node();
}

void InputField::Show() {
  const std::string shown = Composed(text + composition).value_or(text + composition);
  // The composition is underlined, with the letter before it if a mark of it joins that one.
  size_t kept = std::ranges::mismatch(shown, text).in1 - shown.begin();
  while (kept > 0 && kept < shown.size() && !StartsCharacter(shown[kept])) --kept;
  label->SetText(shown);
  label->UnderlineFrom(composition.empty() ? std::string::npos : kept);
  placeholder->SetActive(shown.empty());
}

}  // namespace urchin
