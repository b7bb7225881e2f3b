#pragma once

#include <string>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"

namespace urchin {

class InputField;

/// The name dialog of the opening story, which registers a new player.
class InputName : public Component {
 public:
  using OnNamed = Delegate<const std::string&>;

  static void Bind(Binder<InputName>& bind);

  /// Fades the dialog in. The callback gets the name once the player is registered and the dialog has faded out.
  void Init(OnNamed _callback);

 private:
  void OnClickDecideButton();
  void Register(const std::string& name);
  void OnSuccessRegister(const std::string& name, const JsonValue& result);
  void OnCompleteInsertUser(const std::string& name);
  void OnAbortRegister() { isSubmitted = false; }
  void OnCompleteFadeOut(const std::string& name) { callback(name); }

  Ref<InputField> nameText;
  OnNamed callback;
  bool isSubmitted = false;  // From the request on, unless it fails: a player is registered only once.
};

}  // namespace urchin
