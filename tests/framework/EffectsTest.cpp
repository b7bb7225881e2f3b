/*
 * Builds small node trees from markup, steps the engine by frames and looks at what the visual
 * components leave behind: nodes, colours and mesh vertices. Effects are timed in frames, so the
 * counts given to Step decide which moment is checked.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/RadarChartPolygon.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

struct EffectsTest : GameTest {
  EffectsTest() { StartEngine(); }
};

TEST_F(EffectsTest, OneShotEffectsRemoveThemselvesWhenTheyHavePlayed) {
  const Ref<Node> clip = Build(R"(<Node><AutoDestroyAnimation/><Animation><Clip frames="10"/></Animation></Node>)");
  const Ref<Node> burst = Build(R"(<Node><AutoDestroyEffect/><Particles burst="3" life="10"/></Node>)");
  // Both effects last 10 frames: after 9 they must still be there, and after 12 in all their Refs
  // must read as empty.
  Step(9);
  EXPECT_TRUE(clip && burst);
  Step(3);
  EXPECT_FALSE(clip || burst);
}

TEST_F(EffectsTest, AnEventSetsTheBrightness) {
  Node& node = Build(R"xml(<Node size="100"><RawImage color="#ff000040"/><ColorSetter/>
                             <Button onClick="ColorSetter.SetBrightness(0.5)"/></Node>)xml");
  TapAt({});
  // The colour is replaced, not scaled: half of this red would still have no green or blue.
  EXPECT_EQ(node.Get<RawImage>().color, Color::Grey(0.5f));
}

TEST_F(EffectsTest, TheRadarChartRunsClockwiseFromTheTop) {
  auto& chart = Build(R"(<Node size="200"><RadarChartPolygon Volumes="1.5 1 0.5 1"/></Node>)").Get<RadarChartPolygon>();
  // The centre comes first, then five corners 72 degrees apart at a radius of 100. The 1.5 is cut
  // to 1, 0.5 gives half the radius, and the missing fifth value counts as 0.
  const Vec2 expected[] = {{0, 0}, {0, 100}, {95.1f, 30.9f}, {29.4f, -40.45f}, {-58.8f, -80.9f}, {0, 0}};
  const Mesh& mesh = chart.CurrentMesh();
  ASSERT_EQ(mesh.vertices.size(), std::size(expected));
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    EXPECT_LT((mesh.vertices[i].position - expected[i]).Length(), 0.1) << i;
}

TEST_F(EffectsTest, TheRadarChartGrowsToItsValuesAlsoWhenRestarted) {
  auto& chart = Build(R"(<Node size="200"><RadarChartPolygon/></Node>)").Get<RadarChartPolygon>();
  chart.ExecuteAnimation(30, std::vector{0.8f});
  Step(15);
  // Half of the 30 frames towards 0.8 gives 0.4 of the radius 100. The restart below passes no
  // values and keeps the 0.8.
  EXPECT_NEAR(chart.CurrentMesh().vertices[1].position.y, 40, 0.01);
  chart.ExecuteAnimation(30);
  Step(30);
  EXPECT_NEAR(chart.CurrentMesh().vertices[1].position.y, 80, 0.01);
}

TEST_F(EffectsTest, APolygonNeedsThreeCorners) {
  Node& triangle = Build(R"(<Node><MeshRenderer/><DynamicCreatePolygonMesh VerticesCount="3"/></Node>)");
  Node& line = Build(R"(<Node><MeshRenderer/><DynamicCreatePolygonMesh VerticesCount="2"/></Node>)");
  Step();
  // Vertex 0 is the centre, and the last triangle closes the ring by returning to corner 1.
  EXPECT_EQ(triangle.Get<MeshRenderer>().mesh.triangles, (std::vector{0, 1, 2, 0, 2, 3, 0, 3, 1}));
  EXPECT_TRUE(line.Get<MeshRenderer>().mesh.vertices.empty());
  EXPECT_TRUE(Logged("頂点数は３以上を指定してください。"));
}

}  // namespace
}  // namespace urchin::test
