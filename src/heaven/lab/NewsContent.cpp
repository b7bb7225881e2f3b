/*
 * Builds an article as a column of texts and pictures, then loads the pictures one after another.
 * AddBlock fills imageList and paths in step, and count is the index of the picture being loaded.
 * Each arrival starts the next load until none is left.
 */
#include "heaven/lab/NewsContent.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader2.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(NewsContent);

void NewsContent::Bind(Binder<NewsContent>& bind) { bind.Inherit<HostedPage>().Field("scroll", &NewsContent::scroll); }

void NewsContent::Init(const JsonValue& _datas, Action _onReturn, Action _onCompleteLoad) {
  onReturn = std::move(_onReturn);
  onCompleteLoad = std::move(_onCompleteLoad);
  for (const JsonValue& block : _datas["content"]) AddBlock(block);
  OnLoadImage();
}

void NewsContent::AddBlock(const JsonValue& block) {
  // A block may hold words, a picture or both; with both, the text is added first. An empty part
  // adds nothing.
  if (std::string words = block["content"].Text(); !words.empty()) {
    Text& text = Instantiate<Text>(PrefabManager::NewsContentText(), *scroll);
    text.SetText(std::move(words));
    text.FitHeight();
  }
  if (std::string filename = block["filename"].Text(); !filename.empty()) {
    imageList.emplace_back(Instantiate<ImageLoader2>(PrefabManager::NewsContentImage(), *scroll));
    paths.push_back(std::move(filename));
  }
}

void NewsContent::OnLoadImage() {
  // With two pictures, count goes from 0 to 1 to 2 and the load is then complete. An article
  // without pictures completes at once, as 0 >= 0.
  if (count >= paths.size()) return onCompleteLoad();
  imageList[count]->Load(paths[count], Callback(this, &NewsContent::OnCompleteLoadImage));
}

void NewsContent::OnCompleteLoadImage(RawImage& image) {
  ++count;
  image.SetNativeSize();
  OnLoadImage();
}

}  // namespace urchin
