#pragma once

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"

namespace urchin {

class ImageLoader;
class RawImage;

/// The cut-in that announces a boss. Field time stands still until it ends.
class BossAppear : public Component {
 public:
  static void Bind(Binder<BossAppear>& bind);

  /// Stops field time and makes the cut-in on the front canvas. A record without a picture throws first.
  static void Show(const JsonValue& boss, Action onComplete);

 private:
  void Init(const std::string& filename, Action _onComplete);
  void OnCompleteLoadImage(RawImage& picture);
  void Se(std::string_view key);
  void OnComplete();

  Ref<ImageLoader> image;
  Action onComplete;
};

}  // namespace urchin
