/*
 * Plays one clip at a time by writing sampled values into scene nodes. AddClip resolves nodes and
 * handlers into lists that run parallel to the clip's tracks and cues, so one index serves both.
 * Start picks the clip, its time and its first pending event; OnAnimate then advances, poses,
 * fires events, and loops or finishes. Event handlers may start or stop clips in the middle of
 * this, which startCount and isPlaying reveal.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

namespace urchin {
namespace {

using Property = Clip::Property;

/// The plain number behind a property, or null for the other kinds.
float* NumberOf(Node& node, Property property) {
  switch (property) {
    case Property::X: return &node.position.x;
    case Property::Y: return &node.position.y;
    case Property::Scale:
    // A uniform scale is read from x alone; Write sets y as well.
    case Property::ScaleX: return &node.scale.x;
    case Property::ScaleY: return &node.scale.y;
    case Property::Rotation: return &node.rotation;
    case Property::Width: return &node.size.x;
    case Property::Height: return &node.size.y;
    // Adds a CanvasGroup to a node that has none, even when the value is only being read.
    case Property::Alpha: return &node.GetOrAdd<CanvasGroup>().alpha;
    default: return nullptr;
  }
}

Clip::Value Read(Node& node, Property property) {
  if (const float* number = NumberOf(node, property)) return {*number};
  if (property == Property::Active) return {node.IsActive() ? 1.f : 0.f};
  if (property == Property::Color) return {.color = node.Get<Graphic>().color};
  if (property == Property::Picture) return {.picture = node.Get<RawImage>().texture};
  // Dx and Dy end here with 0 as their rest value, so RestorePose writes an offset of 0 and
  // thereby takes back what was added.
  return {};
}

void Write(Node& node, Property property, const Clip::Value& value, float& applied) {
  if (float* number = NumberOf(node, property)) *number = value.number;
  switch (property) {
    case Property::Scale: node.scale.y = value.number; break;
    // Adds only the change since the last write, so movement from elsewhere survives. With x at
    // 50, offsets of 10 and then 25 add 10 and 15, ending at 75.
    case Property::Dx: node.position.x += value.number - std::exchange(applied, value.number); break;
    case Property::Dy: node.position.y += value.number - std::exchange(applied, value.number); break;
    case Property::Active: node.SetActive(value.number != 0); break;
    case Property::Color: node.Get<Graphic>().color = value.color; break;
    case Property::Picture: node.Get<RawImage>().texture = value.picture; break;
    default: break;
  }
}

}  // namespace

void ClipPlayer::Bind(Binder<ClipPlayer>& bind) {
  bind.Field("speed", &ClipPlayer::speed).Content(&ClipPlayer::AddClip);
}

void ClipPlayer::AddClip(const Element& element, const Scope& scope) {
  if (element.tag != "Clip") throw Error(fmt::format("expected a Clip, not a {}", element.tag));
  BoundClip& bound = clips.emplace_back(BoundClip{element.Parsed(Clip::Parse)});
  for (const Clip::Track& track : bound.clip->tracks) {
    track.where.Blame([&] {
      Node& target = scope.Resolve(track.node);
      Read(target, track.property);  // Fails now, with the line, if the node lacks the graphic.
      bound.targets.push_back({target});
    });
  }
  for (const Clip::Cue& cue : bound.clip->cues) {
    bound.calls.push_back(cue.where.Blame([&] { return scope.Handler(cue.call); }));
  }
}

size_t ClipPlayer::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].clip->name == name) return i;
  }
  throw Error(fmt::format("{} has no clip \"{}\"", node().Path(), name));
}

void ClipPlayer::CaptureRestPose() {
  for (BoundClip& bound : clips) {
    for (size_t i = 0; i < bound.targets.size(); ++i) {
      Target& target = bound.targets[i];
      if (target.node) target.rest = Read(*target.node, bound.clip->tracks[i].property);
    }
  }
}

void ClipPlayer::Start(size_t index) {
  // Captures the rest pose of all clips at the first start, before any has moved a node; later,
  // one clip's pose could be mistaken for another's rest.
  if (startCount++ == 0) CaptureRestPose();
  current = index;
  const Clip& clip = *clips.at(index).clip;
  time = clip.startsAnywhere ? Random::Cosmetic().Between(0, clip.frames) : 0;
  // Skips events before the starting time: starting at 12 with events at 5, 12 and 20, the one at
  // 12 comes next.
  nextCue = std::ranges::lower_bound(clip.cues, time, {}, &Clip::Cue::frame) - clip.cues.begin();
  isPlaying = true;
  Pose();
}

void ClipPlayer::RestorePose() {
  if (!Current()) return;
  BoundClip& bound = clips[current];
  for (size_t i = 0; i < bound.targets.size(); ++i) {
    Target& target = bound.targets[i];
    if (target.node) Write(*target.node, bound.clip->tracks[i].property, target.rest, target.applied);
  }
}

void ClipPlayer::Pose() {
  BoundClip& bound = clips[current];
  for (size_t i = 0; i < bound.targets.size(); ++i) {
    const Clip::Track& track = bound.clip->tracks[i];
    Target& target = bound.targets[i];
    if (target.node) Write(*target.node, track.property, track.At(time), target.applied);
  }
}

bool ClipPlayer::FireCues() {
  const BoundClip& bound = clips[current];
  const int play = startCount;
  while (nextCue < bound.calls.size() && bound.clip->cues[nextCue].frame <= time) {
    // The index moves on before the handler runs, so a Start inside it can set nextCue for the new
    // clip without being overwritten.
    Guarded("an animation event", bound.calls[nextCue++]);
    // Comparing the count also catches a restart of the same clip, which current would not show.
    if (startCount != play || !isPlaying) return false;
  }
  return true;
}

void ClipPlayer::OnAnimate() {
  // A speed of zero or less freezes the pose while IsPlaying stays true.
  if (!isPlaying || speed <= 0) return;
  const Clip& clip = *Current();
  time += speed;
  Pose();
  // After a false result, time may already belong to another clip and must not be tested against
  // this one's length.
  if (!FireCues() || time < clip.frames) return;
  if (clip.loop) {
    // Keeps the overshoot: a 30-frame clip at speed 4 that reaches 32 goes on from 2. Events up to
    // frame 2 then fire in the next step.
    time = std::fmod(time, clip.frames);
    nextCue = 0;
  } else {
    // Cleared first, because OnFinished may start another clip, which sets it again.
    isPlaying = false;
    OnFinished();
  }
}

}  // namespace urchin
