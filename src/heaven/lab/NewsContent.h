#pragma once

#include <string>
#include <vector>

#include "framework/ui/HostedPage.h"

namespace urchin {

class ImageLoader2;
class RawImage;

/// One news item: a column of text blocks and pictures.
class NewsContent : public HostedPage {
 public:
  static void Bind(Binder<NewsContent>& bind);

  /// `_onCompleteLoad` runs when the last picture has arrived.
  void Init(const JsonValue& _datas, Action _onReturn, Action _onCompleteLoad = {});

 private:
  void AddBlock(const JsonValue& block);
  void OnLoadImage();
  void OnCompleteLoadImage(RawImage& image);

  Ref<Node> scroll;
  // News pictures may change, so they go past the cache that a PictureChain loads through.
  std::vector<Ref<ImageLoader2>> imageList;
  std::vector<std::string> paths;
  size_t count = 0;
  Action onCompleteLoad;
};

}  // namespace urchin
