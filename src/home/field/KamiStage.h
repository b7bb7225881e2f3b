#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/Resources.h"
#include "home/field/StageFade.h"

namespace urchin {

class JsonValue;
class RawImage;
class Text;

/// Shows the entrusted god, who keeps enemies away for pay, grumbles, and counts the time that he works unwatched.
class KamiStage : public Component {
 public:
  static void Bind(Binder<KamiStage>& bind);

  void Init();
  /// One slice of field time.
  void UpdateStage();

 private:
  // How much field time, and how many taps or sprays, draw a comment.
  static constexpr int commentTime = 20'000;
  static constexpr int tapCommentCount = 10;
  static constexpr int splayCommentCount = 20;

  void CallKami();
  void RemoveKami();
  void OnCompleteRemoveKami();
  void OnClickKami();
  void KamiSplay();
  void Say(const JsonValue& comments);

  Ref<Text> restText;
  Ref<RawImage> kamiImage;
  Ref<RawImage> kamiEffectImage;
  Ref<Text> commentText;
  Picture rareGod;  // This one has no hurt faces.

  int commentRest = commentTime;
  int tapCommentRest = tapCommentCount;
  int splayCommentRest = splayCommentCount;
  bool isRemoving = false;
  StageFade leaving;
};

}  // namespace urchin
