#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace urchin {

class Text;

/// One line of text to type at the end of, directly or through an input method. It takes the keyboard when it
/// appears and when it is tapped.
class InputField : public PointerHandler {
 public:
  static void Bind(Binder<InputField>& bind);

  const std::string& GetText() const { return text; }
  /// Holds as many characters as it can: what is typed beyond them is dropped.
  bool IsFull() const;
  void SetText(std::string value);
  float PreferredWidth() const;
  float PreferredHeight() const;

  /// Takes what the input method is still composing as typed, so that the text is what the field shows, and tells
  /// the input method that the composition is over.
  void Commit();

  // The keyboard, as Input delivers it.
  void Insert(std::string_view typed);
  void SetComposition(std::string value);
  void Backspace();
  void Submit();

  bool Handles(PointerEvent event) const override { return event == PointerEvent::Click; }
  void OnPointer(PointerEvent event, const Pointer& pointer) override;

  Event onSubmit;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLayout() override;
  void Append(std::string_view typed);
  bool IsCovered() const;
  void Show();

  Ref<Text> label;
  Ref<Node> placeholder;
  Ref<Node> caret;  // A child of the label.
  // Only bounds the memory that a field takes; a page that needs a shorter text refuses it itself.
  int characterLimit = 256;
  std::string text;
  std::string composition;
};

}  // namespace urchin
