/*
 * Lists the help topics that the server sends and switches between that list and one shared pager.
 * SetNews builds the rows and the pager from the same array, so a row's index is also its page
 * number. Opening a topic hides the list, and the pager's return callback shows it again.
 */
#include "heaven/lab/Help.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"
#include "heaven/lab/HelpContent.h"

namespace urchin {

URCHIN_COMPONENT(Help);

void Help::Bind(Binder<Help>& bind) {
  bind.Inherit<HostedPage>()
      .Field("scroll", &Help::scroll)
      .Field("top", &Help::top)
      .Field("main", &Help::main)
      .Field("emptyNote", &Help::emptyNote);
}

void Help::Init(Action _onReturn, Action _onCompleteLoad) {
  Fetch("top/help", Callback(this, &Help::OnSuccess), std::move(_onCompleteLoad), std::move(_onReturn));
}

void Help::SetNews(const JsonValue& _datas) {
  for (int i = 0; i < _datas.Count(); ++i) {
    Node& row = Instantiate(PrefabManager::HelpList(), *scroll);
    // Only the label counts from one: the first row reads "1, ..." but passes topic 0 to
    // OnClickList.
    row.Find<Text>("Text").SetText(fmt::format("{}, {}", i + 1, _datas[i]["title"].Text()));
    Util::AddButtonEvent(row.Get<Button>(), Callback(this, &Help::OnClickList, i));
  }
  emptyNote->SetActive(_datas.Count() == 0);
  content = Instantiate<HelpContent>(PrefabManager::HelpContent(), *main);
  content->Set(_datas);
}

void Help::OnClickList(int topic) {
  top->SetActive(false);
  content->Show(topic, Callback(this, &Help::OnReturnFromContent));
}

void Help::OnReturnFromContent() { top->SetActive(true); }

}  // namespace urchin
