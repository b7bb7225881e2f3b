/*
 * Shows news as a list whose rows open an article, with two ways in. Init fetches the items and
 * leaves the player at the list, while Init2 is given them and goes straight to the first article.
 * Both fill the list through SetNews, and isShowDetail decides where closing an article leads.
 */
#include "heaven/lab/News.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"
#include "heaven/lab/NewsContent.h"

namespace urchin {

URCHIN_COMPONENT(News);

void News::Bind(Binder<News>& bind) {
  bind.Inherit<HostedPage>()
      .Field("scroll", &News::scroll)
      .Field("top", &News::top)
      .Field("main", &News::main)
      .Field("emptyNote", &News::emptyNote);
}

void News::Init(Action _onReturn, Action _onCompleteLoad) {
  Fetch("top/news", Callback(this, &News::OnSuccess), std::move(_onCompleteLoad), std::move(_onReturn));
}

void News::Init2(const JsonValue& _datas, Action _onReturn) {
  isShowDetail = true;
  onReturn = std::move(_onReturn);
  // This way in does not go through Fetch, so the loading indicator is removed here.
  SocialInfo::Instance().StopLoading();
  SetNews(_datas);
  // With no items no article opens, and the list stays up with its empty note.
  if (_datas.Count() > 0) OnClickList(_datas[0]);
}

void News::SetNews(const JsonValue& _datas) {
  for (const JsonValue& item : _datas) {
    Node& row = Instantiate(PrefabManager::NewsList(), *scroll);
    row.Find<Text>("Text").SetText(item["title"].Text());
    // The row's callback carries the item itself, so a click needs no lookup by index.
    Util::AddButtonEvent(row.Get<Button>(), Callback(this, &News::OnClickList, item));
  }
  emptyNote->SetActive(_datas.Count() == 0);
}

void News::OnClickList(const JsonValue& item) {
  Instantiate<NewsContent>(PrefabManager::NewsContent(), *main).Init(item, Callback(this, &News::OnReturnFromContent));
  top->SetActive(false);
}

void News::OnReturnFromContent() {
  if (isShowDetail) {
    OnClickReturnButton();
  } else {
    top->SetActive(true);
  }
}

}  // namespace urchin
