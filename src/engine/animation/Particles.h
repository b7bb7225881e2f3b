#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace urchin {

/// A particle effect, born within its node's rectangle. Times are in frames, speeds in units to a frame, and a pair
/// of numbers is a range to draw from.
class Particles : public Component {
 public:
  static void Bind(Binder<Particles>& bind);

  /// Starts emitting, with the burst.
  void Play();
  /// Stops emitting; the particles in flight live on.
  void Stop() { isEmitting = false; }
  bool IsPlaying() const { return isEmitting || !particles.empty(); }

  void Draw(Painter& painter, const DrawState& state) override;

  Color startColor;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    float age;
    float life;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override { particles.clear(); }
  void OnAnimate() override;
  void Emit();

  Picture picture;
  Blend blend = Blend::Normal;
  bool autoPlay = true;
  bool loop = false;
  bool prewarm = false;      // Looks from the start as if it had been running.
  bool leavesTrail = false;  // Particles stay where they were born when the node moves on.
  bool facesMotion = false;  // The picture's top points where the particle flies.
  int burst = 0;
  float rate = 0;  // Particles to a second.
  int frames = 0;
  Vec2 life{30, 30};
  Vec2 speed;
  Vec2 direction{0, 360};
  Vec2 radius;  // From the birth point along the direction; with a negative speed particles fly inward.
  Vec2 size{32, 32};
  Vec2 angle;
  Vec2 spin;
  Vec2 gravity;
  float drag = 0;      // The share of the speed lost each frame.
  float endScale = 1;  // Of the size, at the end of the life.
  float fadeIn = 0;    // The shares of the life spent fading.
  float fadeOut = 0.5f;
  std::vector<Color> colors;  // Each particle takes one of them, times the start colour.

  std::vector<Particle> particles;
  bool isEmitting = false;
  int elapsed = 0;
  float due = 0;
};

}  // namespace urchin
