/*
 * Walks the scene each frame, turns what the components draw into vertices and indices, and sends
 * them to SDL in batches. Paint empties the arrays, visits the layers in order and then submits;
 * components call back into the drawing methods while the walk is under way. All batches share one
 * vertex and one index array, and indices count from the start of their own batch. Since later
 * quads cover earlier ones, order is kept throughout, and an opaque backdrop over the whole canvas
 * lets everything collected before it be dropped.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneTree.h"

namespace urchin {
namespace {

// Greys by the weights 1:2:1, the same that Texture uses on its pixels: pure red becomes 0.25, or
// 64 as a byte.
std::array<uint8_t, 4> ToBytes(Color color, bool isGrey = false) {
  if (isGrey) color.r = color.g = color.b = (color.r + 2 * color.g + color.b) / 4;
  const auto byte = [](float channel) { return Saturate<uint8_t>(channel * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Rounds the edges rather than the size, so that neighbouring areas meet without a gap: 10.4 to
// 20.6 becomes 10 to 21, and an area that begins at 20.6 starts at 21 too.
SDL_Rect ToPixelRect(const Transform& toPixels, const Rect& rect) {
  const Rect area = toPixels.Bounds(rect);
  const auto round = [](float value) { return Saturate<int>(std::round(value)); };
  return {round(area.min.x), round(area.min.y), round(area.max.x) - round(area.min.x),
          round(area.max.y) - round(area.min.y)};
}

}  // namespace

void Painter::Paint(const SceneTree& tree) {
  Texture::UploadPrefetched(window);
  DiscardAll();
  isCanvasCovered = false;
  const Camera* camera = nullptr;
  for (const Node* layer : tree.Layers()) {
    if (const Canvas* canvas = layer->TryGet<Canvas>(); canvas && !camera) camera = canvas->camera.get();
    PaintNode(*layer, {});
  }
  Submit(camera ? camera->background : Color::Black());
}

// Takes the state by value: what a node changes reaches its children but not its siblings.
void Painter::PaintNode(const Node& node, DrawState state) {
  if (!node.IsActive()) return;
  state.transform = state.transform * node.LocalTransform();
  // All live components shade before the first one draws, so shading also applies to components
  // that come earlier in the list.
  for (const auto& component : node.Components()) {
    if (component->IsLive()) component->Shade(state);
  }
  if (state.tint.a <= 0) return;
  // Scales about the centre: with the centre at x = 100 and a squeeze of 0.9, a shift of 10 plus
  // 90 leaves it at 100. Children inherit the scaled transform, so squeeze goes back to 1 to keep
  // them from shrinking twice.
  if (const float squeeze = std::exchange(state.squeeze, 1); squeeze != 1) {
    state.transform = state.transform * Transform::Of(node.LocalRect().Centre() * (1 - squeeze), {squeeze, squeeze}, 0);
  }
  for (const auto& component : node.Components()) {
    if (component->IsLive()) Guarded("drawing", [&] { component->Draw(*this, state); });
  }
  for (const auto& child : node.Children()) PaintNode(*child, state);
}

void Painter::DrawPicture(const DrawState& state, Texture& texture, const Rect& source, const Rect& target, Color color,
                          Blend blend) {
  // Checked before the upload, so that a picture that is never in view is never decoded.
  if (!state.transform.Bounds(target).Overlaps(state.clip)) return;
  // A vertex colour can only multiply a picture's own colours, so grey needs a texture of its own.
  // The upload must precede IsOpaque, which is not known until then.
  Texture& shown = state.isGrey ? texture.Greyscale() : texture;
  SDL_Texture* uploaded = shown.Upload(window);
  const Vec2 perPixel{1 / texture.Size().x, 1 / texture.Size().y};
  AddQuad(state, uploaded, {source.min * perPixel, source.max * perPixel}, target, color, blend, shown.IsOpaque());
}

void Painter::FillRect(const DrawState& state, const Rect& target, Color color, Blend blend) {
  if (state.transform.Bounds(target).Overlaps(state.clip)) AddQuad(state, nullptr, {}, target, color, blend, true);
}

void Painter::AddQuad(const DrawState& state, SDL_Texture* texture, const Rect& uv, const Rect& target, Color color,
                      Blend blend, bool isOpaque) {
  const auto bytes = ToBytes(color * state.tint, state.isGrey);
  if (bytes[3] == 0) return;
  const bool isSolid = isOpaque && bytes[3] == 255 && blend == Blend::Normal;
  // A tilted quad covers less than its bounds, so it cannot count as a backdrop.
  if (isSolid && state.transform.right.y == 0 &&
      state.transform.Bounds(target).Intersection(state.clip) == kCanvasRect) {
    DiscardAll();  // Nothing beneath a backdrop can be seen.
    isCanvasCovered = true;
  }
  const int mode = isSolid ? SDL_BLENDMODE_NONE : blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  const int first = UseBatch(texture, mode, state.clip);
  const Transform toPixels = window.CanvasToPixels() * state.transform;
  // Canvas y points up and texture v points down, so the top edge, max.y, takes uv.min.y.
  vertices.push_back({toPixels.Apply({target.min.x, target.max.y}), bytes, uv.min});
  vertices.push_back({toPixels.Apply(target.max), bytes, {uv.max.x, uv.min.y}});
  vertices.push_back({toPixels.Apply({target.max.x, target.min.y}), bytes, uv.max});
  vertices.push_back({toPixels.Apply(target.min), bytes, {uv.min.x, uv.max.y}});
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Painter::DrawMesh(const DrawState& state, const Mesh& mesh, Color color) {
  if (mesh.triangles.empty()) return;
  const int first = UseBatch(nullptr, SDL_BLENDMODE_BLEND, state.clip);
  const Transform toPixels = window.CanvasToPixels() * state.transform;
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    vertices.push_back({toPixels.Apply(vertex.position), ToBytes(vertex.color * color * state.tint, state.isGrey), {}});
  }
  for (const int index : mesh.triangles) indices.push_back(first + index);
}

Vec2 Painter::Snap(Vec2 canvasPoint) const {
  const Transform& toPixels = window.CanvasToPixels();
  const Vec2 pixel = toPixels.Apply(canvasPoint);
  return toPixels.Inverse().Apply({std::round(pixel.x), std::round(pixel.y)});
}

// Compares with the last batch only, since joining an earlier one would change what covers what.
// If the batch starts at vertex 8 and 12 vertices are stored, the result is 4; a new batch gives
// 0.
int Painter::UseBatch(SDL_Texture* texture, int blendMode, const Rect& clip) {
  const int vertexCount = static_cast<int>(vertices.size());
  const Batch* last = batches.empty() ? nullptr : &batches.back();
  if (!last || last->texture != texture || last->blendMode != blendMode || last->clip != clip) {
    batches.push_back({texture, blendMode, clip, vertexCount, static_cast<int>(indices.size())});
  }
  return vertexCount - batches.back().firstVertex;
}

void Painter::DiscardAll() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void Painter::Submit(Color background) {
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  SDL_Renderer* renderer = window.Renderer();
  // A covering backdrop is clipped to the canvas, so the bars beside it still need clearing.
  const bool isLetterboxed = window.PixelSize() != kCanvasSize * window.PixelsPerUnit();
  if (!isCanvasCovered || isLetterboxed) {
    const auto [red, green, blue, alpha] = ToBytes(background);
    SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
    SDL_RenderClear(renderer);
  }
  for (size_t i = 0; i < batches.size(); ++i) {
    const Batch& batch = batches[i];
    const bool isLast = i + 1 == batches.size();
    // A batch stores only where it starts; it ends where the next one starts, or at the end of the
    // arrays.
    const int vertexEnd = isLast ? static_cast<int>(vertices.size()) : batches[i + 1].firstVertex;
    const int indexEnd = isLast ? static_cast<int>(indices.size()) : batches[i + 1].firstIndex;
    const SDL_Rect clip = ToPixelRect(window.CanvasToPixels(), batch.clip);
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    const auto mode = static_cast<SDL_BlendMode>(batch.blendMode);
    // SDL takes the blend mode from the texture when there is one, and otherwise from the
    // renderer.
    batch.texture ? SDL_SetTextureBlendMode(batch.texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, batch.texture, reinterpret_cast<const SDL_Vertex*>(&vertices[batch.firstVertex]),
                       vertexEnd - batch.firstVertex, &indices[batch.firstIndex], indexEnd - batch.firstIndex);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace urchin
