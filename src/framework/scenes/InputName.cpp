#include "framework/scenes/InputName.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Font.h"
#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"
#include "framework/scenes/PageManager.h"
#include "framework/scenes/TitleController.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/Alert.h"

namespace urchin {
namespace {

constexpr float kMaxNameWidth = 330;

bool IsBlank(std::string_view name) {
  while (!name.empty()) {
    const char32_t character = TakeCharacter(name);
    if (character != U' ' && character != U'\u3000' && !IsInvisible(character)) return false;
  }
  return true;
}

}  // namespace

URCHIN_COMPONENT(InputName);

void InputName::Bind(Binder<InputName>& bind) {
  bind.Field("nameText", &InputName::nameText).Handler("OnClickDecideButton", &InputName::OnClickDecideButton);
}

void InputName::Init(OnNamed _callback) {
  callback = std::move(_callback);
  PageManager::Instance().FadeIn(node(), kFadeFrames);
}

void InputName::OnClickDecideButton() {
  if (isSubmitted) return;
  // The name is what the field shows, also while the input method is still composing some of it.
  nameText->Commit();
  const float width = nameText->PreferredWidth();
  Log(fmt::to_string(width));
  if (IsBlank(nameText->GetText())) return Alert::Show("名前を入力しなさい");
  // A full field may have dropped the rest of what was typed, so it no longer holds the name that the player chose.
  if (nameText->IsFull()) return Alert::Show("名前が長すぎるぞ");
  // The name is shown in the story's speech and wherever the player is named, all in the game's one typeface, and
  // it is checked, measured and sent as it is drawn: composed. Bytes that are not UTF-8 are no name at all.
  const std::optional<std::string> name = Composed(nameText->GetText());
  if (!name || !Font::Instance().Draws(*name)) return Alert::Show("名前に読めない文字があるぞ");
  if (width > kMaxNameWidth) return Alert::Show("名前が長すぎるぞ");
  Register(*name);
}

void InputName::Register(const std::string& name) {
  isSubmitted = true;
  SocialInfo::Instance().ServiceWithLoading("top/register", {{"name", name}},
                                            Callback(this, &InputName::OnSuccessRegister, name),
                                            Callback(this, &InputName::OnAbortRegister));
}

void InputName::OnSuccessRegister(const std::string& name, const JsonValue& result) {
  TitleController::InsertUser(result, Callback(this, &InputName::OnCompleteInsertUser, name));
}

void InputName::OnCompleteInsertUser(const std::string& name) {
  PageManager::Instance().FadeOut(node(), kFadeFrames, Callback(this, &InputName::OnCompleteFadeOut, name));
}

}  // namespace urchin
