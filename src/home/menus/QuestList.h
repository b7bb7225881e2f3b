#pragma once

#include <string>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

/// The quests of one kind: each chain's finished steps and its next one, whose reward can be taken once it is reached.
class QuestList : public Component {
 public:
  static void Bind(Binder<QuestList>& bind);

  /// `_type` is "begginer", "daily" or "total". If the quests cannot be had, the list returns without loading.
  void Init(std::string _type, Action _onCompleteLoad, Action _onReturn);

 private:
  enum class State { Open, Reached, Done };

  void OnSuccess(const JsonValue& _result);
  void SetQuest();
  void SetQuestList(const JsonValue& step, State state);
  void OnClickGetButton(const JsonValue& step);
  void OnSuccessGet(const JsonValue& step, const JsonValue& _result);
  void Dispose();
  void OnClickReturnButton();

  Ref<RawImage> header;
  Ref<Node> scroll;
  Ref<Node> emptyNote;
  std::string type;
  JsonValue quests;
  PictureChain pictures;
  Action onCompleteLoad;
  Action onReturn;
};

}  // namespace urchin
