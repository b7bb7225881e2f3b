#pragma once

#include <string>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"

namespace urchin {

class ImageLoader;
class QlButton;
class Text;

/// Lets the player post a boast about the day's share reward, and then claims that reward. The game cannot know
/// whether anything was posted, so opening the link is enough.
class SharePage : public Component {
 public:
  static void Bind(Binder<SharePage>& bind);

  /// `_onReturn` learns whether the reward was claimed.
  void Init(const JsonValue& _shareData, Delegate<bool> _onReturn);

 private:
  void OnClickTwitterButton();
  void OnClickLineButton();
  void Confirm(Action post);
  void Tweet();
  void Line();
  void OpenLink(const std::string& url);
  void AddSharePresent();
  void OnSuccessShare(const JsonValue& _result);
  void OnClickReturnButton();

  Ref<ImageLoader> image;
  Ref<Text> nameText;
  Ref<Node> claimedMark;
  Ref<QlButton> twitterButton;
  Ref<QlButton> lineButton;
  std::string msg;
  bool hasShare = false;
  Delegate<bool> onReturn;
};

}  // namespace urchin
