/*
 * Shows a summon's picture and line, and gives the summon back when the cut-in is over. Execute
 * sets everything up; Se and OnComplete are handlers bound by name.
 */
#include "battle/fight/SummonAtack.h"

#include "engine/scene/Binder.h"
#include "framework/sound/SocialSound.h"

namespace urchin {

URCHIN_COMPONENT(SummonAtack);

void SummonAtack::Bind(Binder<SummonAtack>& bind) {
  bind.Field("image", &SummonAtack::image)
      .Field("commentText", &SummonAtack::commentText)
      .Field("bubble", &SummonAtack::bubble)
      .Handler("Se", &SummonAtack::Se)
      .Handler("OnComplete", &SummonAtack::OnComplete);
}

void SummonAtack::Execute(BossBattleSummon& _summon, Delegate<BossBattleSummon&> _onComplete) {
  summon = _summon;
  onComplete = std::move(_onComplete);
  image->Load(summon->filename);
  commentText->SetText(summon->GetComment());
  // Reads the text back instead of calling GetComment again, which would pick a new line at
  // random.
  bubble->SetActive(!commentText->GetText().empty());
}

void SummonAtack::Se(std::string_view key) { SocialSound::Instance().PlaySe(key); }

void SummonAtack::OnComplete() {
  if (summon) CallOnce(onComplete, *summon);
}

}  // namespace urchin
