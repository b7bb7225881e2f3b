/*
 * Turns a Clip element into sorted keyframe tracks and events, and rejects unknown names, a
 * missing length or disordered keys while parsing, not during play. Attributes are read before
 * children, because events are checked against the clip's length. Track::At later looks values up
 * and relies on AddTracks having left no track empty or unsorted.
 */
#include "engine/animation/Clip.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Strings.h"
#include "engine/scene/Values.h"

namespace urchin {
namespace {

using Property = Clip::Property;

Property PropertyNamed(std::string_view name) {
  using enum Property;
  static const std::map<std::string_view, Property> kProperties = {
      {"x", X},           {"y", Y},
      {"dx", Dx},         {"dy", Dy},
      {"scale", Scale},   {"scaleX", ScaleX},
      {"scaleY", ScaleY}, {"rotation", Rotation},
      {"width", Width},   {"height", Height},
      {"alpha", Alpha},   {"color", Color},
      {"active", Active}, {"picture", Picture},
  };
  const auto found = kProperties.find(name);
  if (found == kProperties.end()) throw Error(fmt::format("\"{}\" cannot be animated", name));
  return found->second;
}

/// "frame:value" or "frame:value:curve".
Clip::Key ParseKey(std::string_view text, Property property, Easing easing) {
  const std::vector<std::string_view> parts = Split(text, ":");
  if (parts.size() != 2 && parts.size() != 3) throw Error(fmt::format("\"{}\" is no keyframe", text));
  // "10:0.5:easeOutQuad" is frame 10, value 0.5 with its own curve; "10:0.5" takes the track's
  // "ease", or linear without one.
  Clip::Key key{ValueOf<float>(parts[0]), {}, parts.size() == 3 ? Easing::Named(parts[2]) : easing};
  if (property == Property::Color) {
    ReadValue(parts[1], key.value.color);
  } else if (property == Property::Picture) {
    ReadValue(parts[1], key.value.picture);
  } else {
    ReadValue(parts[1], key.value.number);
  }
  // Overrides any curve given. ClipPlayer treats every number but 0 as active, so a gradual way
  // from 0 to 1 would switch the node on too early.
  if (property == Property::Active) key.easing = Easing::Named("step");
  return key;
}

void AddTracks(const Element& element, Clip& clip) {
  const Easing easing = element.Find("ease") ? Easing::Named(element.Value("ease")) : Easing();
  // Each attribute besides "node" and "ease" becomes a track of its own: x="0:0 30:100" alpha="0:0
  // 30:1" makes two, both for the same node. Without "node" the path is ".".
  for (const auto& [name, keys, where] : element.attributes) {
    if (name == "node" || name == "ease") continue;
    Clip::Track track{std::string(element.Find("node") ? element.Value("node") : "."), PropertyNamed(name), {}, where};
    for (const std::string_view key : Words(keys)) track.keys.push_back(ParseKey(key, track.property, easing));
    // Two keys on the same frame pass this check and make a jump: from that frame on, At continues
    // from the later one.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::frame)) {
      throw Error(fmt::format("the keyframes of \"{}\" are missing or out of order", name));
    }
    clip.tracks.push_back(std::move(track));
  }
}

void AddChild(const Element& element, Clip& clip) {
  if (element.tag == "Track") return AddTracks(element, clip);
  if (element.tag != "Event") throw Error(fmt::format("a clip cannot hold a {}", element.tag));
  const auto frame = ValueOf<float>(element.Value("frame"));
  // An event exactly on the last frame is allowed, since ClipPlayer fires events before it ends or
  // wraps the clip.
  if (frame < 0 || frame > clip.frames) throw Error("the event lies outside its clip");
  clip.cues.push_back({frame, std::string(element.Value("call")), element.where});
}

void ReadAttribute(const std::string& name, const std::string& value, Clip& clip) {
  if (name == "name") return ReadValue(value, clip.name);
  if (name == "frames") return ReadValue(value, clip.frames);
  if (name == "loop") return ReadValue(value, clip.loop);
  if (name == "startsAnywhere") return ReadValue(value, clip.startsAnywhere);
  if (name == "trigger") return ReadValue(value, clip.trigger);
  if (name == "next") return ReadValue(value, clip.next);
  if (name == "locked") return ReadValue(value, clip.isLocked);
  if (name == "keepsPose") return ReadValue(value, clip.keepsPose);
  throw Error(fmt::format("a clip has no attribute \"{}\"", name));
}

}  // namespace

Clip Clip::Parse(const Element& element) {
  Clip clip;
  for (const Attribute& attribute : element.attributes) ReadAttribute(attribute.name, attribute.value, clip);
  if (clip.frames < 1) throw Error("a clip needs \"frames\"");
  if (clip.trigger.empty()) clip.trigger = clip.name;
  for (const Element& child : element.children) child.where.Blame([&] { AddChild(child, clip); });
  // ClipPlayer walks the events in order and never looks back, so they must be sorted. A stable
  // sort keeps the written order for events on one frame.
  std::ranges::stable_sort(clip.cues, {}, &Cue::frame);
  return clip;
}

Clip::Value Clip::Track::At(float frame) const {
  // Finds the first key after the frame. With keys 0:0 and 10:100 and a linear curve, frame 5
  // gives a share of 0.5 and the value 50; frame 10 finds no later key and gives 100. Since that
  // key lies strictly after the one before it, the division below never meets zero.
  const auto to = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (to == keys.begin()) return keys.front().value;
  if (to == keys.end()) return keys.back().value;
  const Key& from = *(to - 1);
  const float share = to->easing((frame - from.frame) / (to->frame - from.frame));
  // Pictures cannot be blended, so the earlier one holds until the next key is reached.
  return {Lerp(from.value.number, to->value.number, share), Lerp(from.value.color, to->value.color, share),
          from.value.picture};
}

}  // namespace urchin
