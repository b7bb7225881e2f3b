#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/ui/MeshGraphic.h"

namespace urchin {

/// A filled radar chart in its node's rectangle, which can grow from the centre to its values.
class RadarChartPolygon : public MeshGraphic {
 public:
  /// Of a full value, as a share of the rectangle.
  static constexpr float RADIUS = 0.5f;

  static void Bind(Binder<RadarChartPolygon>& bind);

  /// Does not redraw.
  void SetVolume(size_t idx, float value);
  /// At most MaxVolume; 0 for a corner without a value.
  float GetVolume(size_t idx) const;
  /// The point at those fractions of the rectangle, in the node's space.
  Vec2 CreatePos(float x, float y) const;
  /// Grows the chart to the given values, or to those it has. With no frames to grow in, it shows them at once.
  void ExecuteAnimation(int frames, std::optional<std::vector<float>> volumes = std::nullopt);

  int VerticesCount = 5;
  float MaxVolume = 1;
  std::vector<float> Volumes;
  Easing transition;

 private:
  void OnPopulateMesh(Mesh& mesh) override;
  Routine Animation(int rest);
  float ConvertTempValue(float a, float diff, int rest) const;

  std::vector<float> BaseVolumes;  // Where the animation leads.
  int frame = 1;
  RoutineHandle growing;
};

}  // namespace urchin
