#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/DrawState.h"
#include "engine/render/Mesh.h"

struct SDL_Texture;

namespace urchin {

class Node;
class SceneTree;
class Texture;
class Window;

enum class Blend { Normal, Additive };

/// Collects a frame's quads and meshes into as few batches as their order allows, and draws them.
class Painter {
 public:
  explicit Painter(Window& window) : window(window) {}

  void Paint(const SceneTree& tree);

  /// Draws `source` (in texture pixels from the top left) over `target` (in the node's space).
  void DrawPicture(const DrawState& state, Texture& texture, const Rect& source, const Rect& target, Color color,
                   Blend blend = Blend::Normal);
  void FillRect(const DrawState& state, const Rect& target, Color color, Blend blend = Blend::Normal);
  void DrawMesh(const DrawState& state, const Mesh& mesh, Color color);

  /// The nearest point of the canvas that lies on the pixel grid.
  Vec2 Snap(Vec2 canvasPoint) const;

 private:
  struct Vertex {
    Vec2 position;
    std::array<uint8_t, 4> color;
    Vec2 uv;
  };
  struct Batch {
    SDL_Texture* texture;
    int blendMode;
    Rect clip;
    int firstVertex;
    int firstIndex;
  };

  void PaintNode(const Node& node, DrawState state);
  void AddQuad(const DrawState& state, SDL_Texture* texture, const Rect& uv, const Rect& target, Color color,
               Blend blend, bool isOpaque);
  /// Returns the index that the next vertex has within the batch.
  int UseBatch(SDL_Texture* texture, int blendMode, const Rect& clip);
  void DiscardAll();
  void Submit(Color background);

  Window& window;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  bool isCanvasCovered = false;
};

}  // namespace urchin
