/*
 * Plays a story whose lines come as JSON records: each accepted tap has StoryStage call
 * OnProceedStory, which turns the record at `count` into speech with a pose for both figures, or
 * into narration.
 */
#include "battle/story/Story.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Story);

void Story::Init(const JsonValue& _datas, Action _onReturn) {
  datas = _datas;
  Open(datas.Count(), std::move(_onReturn));
}

void Story::OnProceedStory() {
  // A line that cannot be played only uses up its tap.
  const JsonValue line = datas[count];
  if (!line.Has("chara") || !line.Has("content")) return;
  const std::string chara = line["chara"].Text();
  const std::string content = line["content"].Text();
  if (chara == "god") {
    TalkGod(content);
    god->SetTrigger("Smug");
    man->SetTrigger("Idle");
  } else if (chara == "man") {
    TalkMan(content);
    god->SetTrigger("Idle");
    man->SetTrigger("Annoyed");
  } else if (chara == "narration") {
    TalkNarration(content);
  }
}

// Open runs this too, so the figures start hidden; Talk shows them again straight after.
void Story::Dispose() {
  StoryStage::Dispose();
  ShowFigures(false);
}

}  // namespace urchin
