#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace urchin {

struct Scope;

/// What Animation and Animator share: clips bound to the nodes of one instance, one of them playing.
class ClipPlayer : public Component {
 public:
  static void Bind(Binder<ClipPlayer>& bind);

  bool IsPlaying() const { return isPlaying; }

  float speed = 1;

 protected:
  /// Shows the clip's first frame at once; its events come in the frame's animation step.
  void Start(size_t index);
  void Halt() { isPlaying = false; }
  /// Puts what the current clip moves back to where the template had it.
  void RestorePose();
  virtual void OnFinished() {}

  size_t ClipCount() const { return clips.size(); }
  const Clip& ClipAt(size_t index) const { return *clips[index].clip; }
  /// Null before the first Start.
  const Clip* Current() const { return current < clips.size() ? clips[current].clip.get() : nullptr; }
  /// Throws when there is no such clip.
  size_t IndexOf(std::string_view name) const;

 private:
  struct Target {
    Ref<Node> node;
    Clip::Value rest;
    float applied = 0;  // The offset that a relative track has added so far.
  };
  struct BoundClip {
    std::shared_ptr<const Clip> clip;
    std::vector<Target> targets;  // One for each track.
    std::vector<Action> calls;    // One for each cue.
  };

  void AddClip(const Element& element, const Scope& scope);
  void OnAnimate() override;
  void CaptureRestPose();
  void Pose();
  /// False when an event has stopped the clip or started another.
  bool FireCues();

  std::vector<BoundClip> clips;
  size_t current = SIZE_MAX;
  float time = 0;
  size_t nextCue = 0;
  int startCount = 0;
  bool isPlaying = false;
};

}  // namespace urchin
