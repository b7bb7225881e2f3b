/*
 * Simulates particles in fixed animation steps, so speeds, spin, gravity and lifetimes count in
 * steps and not in seconds. Play only resets the counters; OnAnimate moves the living particles,
 * removes the expired and then emits new ones. Draw derives size and fading from age, so neither
 * is stored. All random picks use the cosmetic source.
 */
#include "engine/animation/Particles.h"

#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"

namespace urchin {
namespace {

// Only converts rate, given per second, into births per step; elapsed time is not measured.
constexpr float kFramesPerSecond = 60;

float Pick(Vec2 range) { return Random::Cosmetic().Between(range.x, range.y); }

}  // namespace

URCHIN_COMPONENT(Particles);

void Particles::Bind(Binder<Particles>& bind) {
  bind.Field("picture", &Particles::picture)
      .Choice("blend", &Particles::blend, {{"normal", Blend::Normal}, {"additive", Blend::Additive}})
      .Field("color", &Particles::startColor)
      .Field("colors", &Particles::colors)
      .Field("autoPlay", &Particles::autoPlay)
      .Field("loop", &Particles::loop)
      .Field("prewarm", &Particles::prewarm)
      .Field("leavesTrail", &Particles::leavesTrail)
      .Field("facesMotion", &Particles::facesMotion)
      .Field("burst", &Particles::burst)
      .Field("rate", &Particles::rate)
      .Field("frames", &Particles::frames)
      .Field("life", &Particles::life)
      .Field("speed", &Particles::speed)
      .Field("direction", &Particles::direction)
      .Field("radius", &Particles::radius)
      .Field("size", &Particles::size)
      .Field("angle", &Particles::angle)
      .Field("spin", &Particles::spin)
      .Field("gravity", &Particles::gravity)
      .Field("drag", &Particles::drag)
      .Field("endScale", &Particles::endScale)
      .Field("fadeIn", &Particles::fadeIn)
      .Field("fadeOut", &Particles::fadeOut)
      .Handler("Play", &Particles::Play)
      .Handler("Stop", &Particles::Stop);
}

void Particles::OnEnable() {
  if (!autoPlay) return;
  Play();
  // Runs as many steps as the longest life, so the effect first shows with its usual population. A
  // life.y of 90 takes 90 steps.
  for (int frame = 0; prewarm && static_cast<float>(frame) < life.y; ++frame) OnAnimate();
}

void Particles::Play() {
  // Living particles are kept, so playing again adds to them.
  isEmitting = true;
  elapsed = 0;
  // Born in the animation step, by when whoever made the effect has put it in its place.
  due = static_cast<float>(burst);
}

void Particles::OnAnimate() {
  for (Particle& particle : particles) {
    // Gravity is added before drag, so drag slows it too; a drag of 0.1 keeps 90% of the velocity
    // in each step.
    particle.velocity = (particle.velocity + gravity) * (1 - drag);
    particle.position += particle.velocity;
    particle.angle += particle.spin;
    ++particle.age;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Stopping only ends births; particles already out live on to their end.
  if (!isEmitting) return;
  // The fraction carries over: a rate of 90 adds 1.5 per step, giving one particle, then two.
  // Newborns have missed this step's movement, so they are first drawn where they were born.
  for (due += rate / kFramesPerSecond; due >= 1; --due) Emit();
  if (!loop && ++elapsed >= frames) isEmitting = false;
}

void Particles::Emit() {
  const Rect area = node().LocalRect();
  const Vec2 heading = Direction(Pick(direction));
  // Starts at a random point of the node's rectangle, pushed outward by the radius. The same
  // heading sets the velocity, so particles fly away from where they were pushed.
  Particle particle{Vec2{Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})} + heading * Pick(radius),
                    heading * Pick(speed),
                    Pick(size),
                    Pick(angle),
                    Pick(spin),
                    0,
                    Pick(life),
                    startColor};
  if (!colors.empty()) particle.color = particle.color * colors[Random::Cosmetic().Index(colors.size())];
  // Fixed in world space at birth, so the node can move on without them. Draw must then leave out
  // the node's transform.
  if (leavesTrail) {
    const Transform world = node().WorldTransform();
    particle.position = world.Apply(particle.position);
    particle.velocity = world.Turn(particle.velocity);
  }
  particles.push_back(particle);
}

void Particles::Draw(Painter& painter, const DrawState& state) {
  if (!picture) return;
  const Vec2 native = picture->Size();
  // Makes the quad one unit wide with the picture's proportions: 64 by 32 gives half extents of
  // 0.5 and 0.25. Scaling by width alone then keeps the shape.
  const Vec2 half = native / (2 * native.x);
  const Transform space = leavesTrail ? Transform() : state.transform;
  DrawState placed = state;
  for (const Particle& particle : particles) {
    const float progress = particle.age / particle.life;
    const float width = particle.size * Lerp(1, endScale, progress);
    // Zero for motion along positive y, and 90 degrees for motion along negative x; dividing by
    // Radians(1) converts to degrees.
    const float heading = facesMotion ? std::atan2(-particle.velocity.x, particle.velocity.y) / Radians(1) : 0;
    Color color = particle.color;
    // The fades are shares of the lifetime: with fadeIn at 0.2, progress 0.1 halves the alpha. The
    // strict comparison keeps a fade of 0 from dividing by zero.
    if (progress < fadeIn) color.a *= progress / fadeIn;
    if (1 - progress < fadeOut) color.a *= (1 - progress) / fadeOut;
    placed.transform = space * Transform::Of(particle.position, {width, width}, particle.angle + heading);
    painter.DrawPicture(placed, *picture, {{}, native}, {-half, half}, color, blend);
  }
}

}  // namespace urchin
