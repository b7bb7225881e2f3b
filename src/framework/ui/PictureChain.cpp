/*
 * Works through a queue of pictures, each finished load starting the next. A routine running
 * alongside takes over when a loader is destroyed before it can report.
 */
#include "framework/ui/PictureChain.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneTree.h"

namespace urchin {

void PictureChain::Add(ImageLoader& image, std::string fileName, ImageLoader::OnCompleteDelegate onLoaded) {
  images.push_back({image, std::move(fileName), std::move(onLoaded)});
}

void PictureChain::Start(Action onAllLoaded) {
  onComplete = std::move(onAllLoaded);
  if (std::exchange(isLoading, true)) return;
  // Started before LoadImage, which may find nothing to load and stop it straight away; in the
  // reverse order it would be left running.
  watch = SceneTree::Instance().Routines().Start(*this, WatchForLostCells());
  LoadImage();
}

void PictureChain::Clear() {
  images.clear();
  onComplete = {};
}

void PictureChain::LoadImage() {
  while (!images.empty()) {
    Link next = std::move(images.front());
    // Taken off the queue before loading, so callbacks can add to or clear the queue.
    images.pop_front();
    if (!next.image || next.image->node().IsDoomed()) continue;
    current = next.image;
    current->Load(std::move(next.path), Callback(this, &PictureChain::OnCompleteLoadImage, std::move(next.onLoaded)));
    return;
  }
  // The chain is fully ended before the completion runs, so that callback can start it again.
  isLoading = false;
  watch.Stop();
  CallOnce(onComplete);
}

void PictureChain::OnCompleteLoadImage(const ImageLoader::OnCompleteDelegate& onLoaded, RawImage& image) {
  // An error escaping here would skip the LoadImage below and stall the chain.
  Guarded("a picture's callback", [&] { onLoaded(image); });
  LoadImage();
}

// A loader that is destroyed never calls back.
Routine PictureChain::WatchForLostCells() {
  for (;;) {
    co_await NextFrame();
    if (!current) LoadImage();
  }
}

}  // namespace urchin
