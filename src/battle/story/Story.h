#pragma once

#include "battle/story/StoryStage.h"
#include "engine/core/JsonValue.h"

namespace urchin {

/// Plays the lines that the server sends with a first victory.
class Story : public StoryStage {
 public:
  void Init(const JsonValue& _datas, Action _onReturn);

 private:
  void OnProceedStory() override;
  void Dispose() override;

  JsonValue datas;
};

}  // namespace urchin
