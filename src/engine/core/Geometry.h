/*
 * Supplies the plane geometry used for layout and drawing: vectors, rectangles and affine
 * transforms. Transforms are built from position, scale and angle, chained by multiplication, and
 * undone by Inverse. Y points upward and positive angles turn anticlockwise throughout.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace urchin {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::hypot(x, y); }
};

/// Every screen is laid out on this canvas, with the origin at its centre and y upward.
inline constexpr Vec2 kCanvasSize{640, 1136};

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Lerp(float from, float to, float progress) { return from + (to - from) * progress; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float progress) { return from + (to - from) * progress; }

/// The unit vector at an angle counted anticlockwise from the right.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  // Zero width or height counts as empty, and so does a rectangle whose min lies beyond its max.
  constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  // The edges belong to the rectangle, so even an empty one of zero size contains its single
  // point.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Rectangles that lie apart give an inverted result: x ranges 0 to 2 and 5 to 8 yield min 5 and
  // max 2, which IsEmpty recognises. Touching edges give zero width, hence no overlap.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  constexpr void Include(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Rect kCanvasRect{-kCanvasSize / 2, kCanvasSize / 2};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 origin;

  static Transform Of(Vec2 position, Vec2 scale, float degrees) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The up axis is the right axis turned a quarter anticlockwise. At 90 degrees with scale (2,
    // 3), right becomes about (0, 2) and up about (-3, 0).
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
  }

  // Leaves out the origin, as suits directions and offsets; points go through Apply.
  constexpr Vec2 Turn(Vec2 v) const { return right * v.x + up * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return Turn(point) + origin; }
  // The inner transform acts first, so a parent's stands on the left of its child's.
  constexpr Transform operator*(const Transform& inner) const {
    return {Turn(inner.right), Turn(inner.up), Apply(inner.origin)};
  }
  // Negative when the transform mirrors, zero when it flattens the plane.
  constexpr float Determinant() const { return right.x * up.y - right.y * up.x; }

  /// A collapsed transform has no inverse; it gives one that takes every point to the origin.
  constexpr Transform Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Transform inverse{Vec2{up.y, -right.y} / determinant, Vec2{-up.x, right.x} / determinant, {}};
    // Needs the inverted axes already in place, since Turn uses them. With right (2, 0), up (0, 4)
    // and origin (6, 8), the axes become (0.5, 0) and (0, 0.25), and the origin (-3, -2).
    inverse.origin = -inverse.Turn(origin);
    return inverse;
  }

  constexpr Rect Bounds(const Rect& rect) const {
    // Starts from a mapped corner, as a default Rect would draw (0, 0) into the bounds. All four
    // corners are needed because a rotation can make any of them the extreme.
    Rect bounds{Apply(rect.min), Apply(rect.min)};
    bounds.Include(Apply(rect.max));
    bounds.Include(Apply({rect.min.x, rect.max.y}));
    bounds.Include(Apply({rect.max.x, rect.min.y}));
    return bounds;
  }
};

}  // namespace urchin
