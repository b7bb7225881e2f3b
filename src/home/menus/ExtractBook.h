#pragma once

#include "framework/ui/HostedPage.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class QlSwipe;

/// Every extract grade, one to a page. Of the grades above the player's it gives away only name and outline.
class ExtractBook : public HostedPage {
 public:
  static void Bind(Binder<ExtractBook>& bind);

  void Init(Action _onCompleteLoadPage, Action _onReturn);

 private:
  void OnSuccessGetUnis(const JsonValue& _result);
  Node& MakeRow(const JsonValue& grade);

  Ref<QlSwipe> swipe;
  PictureChain pictures;
};

}  // namespace urchin
