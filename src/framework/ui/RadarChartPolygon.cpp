/*
 * Draws a polygon whose corners lie further out the larger their volumes are, and can let it grow
 * from the centre. ExecuteAnimation stores the targets in BaseVolumes, Animation writes scaled
 * copies to Volumes each frame, and OnPopulateMesh reads those through GetVolume.
 */
#include "framework/ui/RadarChartPolygon.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PolygonFan.h"

namespace urchin {

URCHIN_COMPONENT(RadarChartPolygon);

void RadarChartPolygon::Bind(Binder<RadarChartPolygon>& bind) {
  bind.Inherit<Graphic>()
      .Field("VerticesCount", &RadarChartPolygon::VerticesCount)
      .Field("MaxVolume", &RadarChartPolygon::MaxVolume)
      .Field("Volumes", &RadarChartPolygon::Volumes)
      .Field("transition", &RadarChartPolygon::transition);
}

void RadarChartPolygon::SetVolume(size_t idx, float value) {
  if (idx >= Volumes.size()) Volumes.resize(idx + 1);
  Volumes.at(idx) = value;
}

// A missing volume counts as 0, so a spoke without a value has its corner at the centre.
float RadarChartPolygon::GetVolume(size_t idx) const {
  return idx < Volumes.size() ? std::min(Volumes[idx], MaxVolume) : 0;
}

// Takes shares of the rectangle: with a pivot of (0.5, 0.5), the middle gives (0, 0).
Vec2 RadarChartPolygon::CreatePos(float x, float y) const { return (Vec2{x, y} - node().pivot) * node().size; }

void RadarChartPolygon::OnPopulateMesh(Mesh& mesh) {
  mesh = PolygonFan(VerticesCount, CreatePos(0.5f, 0.5f), color, [this](int spoke, Vec2 direction) {
    const Vec2 reach = direction * (RADIUS * GetVolume(spoke));
    return CreatePos(0.5f + reach.x, 0.5f + reach.y);
  });
}

void RadarChartPolygon::ExecuteAnimation(int frames, std::optional<std::vector<float>> volumes) {
  // An animation that is cut short must not pass its half-grown values off as the targets.
  if (volumes) {
    BaseVolumes = std::move(*volumes);
  } else if (!growing.IsRunning()) {
    BaseVolumes = Volumes;
  }
  growing.Stop();
  frame = frames;
  growing = StartRoutine(Animation(frames));
}

Routine RadarChartPolygon::Animation(int rest) {
  for (; rest > 0; --rest) {
    Volumes = BaseVolumes;
    for (float& volume : Volumes) volume = ConvertTempValue(0, volume, rest);
    MarkForRedrawing();
    co_await NextFrame();
  }
  // Sets the exact targets whatever `transition` returns near its end, and at once if there are no
  // frames.
  Volumes = BaseVolumes;
  MarkForRedrawing();
}

// With 10 frames, `rest` runs from 10 to 1, so the share passed on goes from 0 to 0.9.
float RadarChartPolygon::ConvertTempValue(float a, float diff, int rest) const {
  return a + transition(static_cast<float>(frame - rest) / static_cast<float>(frame)) * diff;
}

}  // namespace urchin
