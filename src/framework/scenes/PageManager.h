#pragma once

#include <string>

#include "framework/shell/SceneSingleton.h"

namespace urchin {

class BaseController;
class PageFilter;

/// How long pages and dialogs take to slide or fade.
inline constexpr int kFadeFrames = 15;

enum class Cover { None = 0, Black = 1, White = 2 };

/// Changes scenes behind a full-screen cover, and slides and fades pages.
class PageManager : public SceneSingleton<PageManager> {
 public:
  static void Bind(Binder<PageManager>& bind);

  /// Loads the scene once the screen is covered, or at once with Cover::None. The cover stays until the new scene
  /// calls ExecuteEndChangeScene.
  void ChangeScene(std::string _scene, Cover _changeType);
  /// Covers the screen and then calls back. Without a colour nothing happens.
  void ExecuteFadeInPageFilter(Cover _changeType, Action onComplete);
  /// Lifts the cover, if one is down.
  void ExecuteEndChangeScene();
  /// From the first frame of a cover's fall to the last of its lifting.
  bool IsCovered() const;

  /// The way out of a scene that cannot go on: once the player has read the error, clears the persistent canvases and
  /// shows the title.
  void ReturnToTitle();

  /// Builds a page where it cannot be seen, for one that is shown (by moving it to the origin or sliding it in) once
  /// its request has answered or the player is ready for it, and starts decoding its pictures meanwhile.
  static Node& BuildOutOfView(const Prefab& prefab, Node& parent);
  void ShowPage(Node& page);
  /// Destroys the page at the end of its slide.
  void HidePage(Node& page);
  void FadeIn(Node& page, int frames, Action onComplete = {});
  /// Leaves the page in place, transparent. Like a page that slides out, it no longer reacts to the finger.
  void FadeOut(Node& page, int frames, Action onComplete = {});

  const std::string& Scene() const { return scene; }

  /// Loads a scene and keeps the controller of the current one.
  void ChangeSceneOnTheSurface(std::string _scene);
  void DisposeSurfaceScene();

  bool IsSurface = false;
  Ref<BaseController> surfaceController;
  Action disposeSurfaceSceneEvent;

 private:
  void OnCreate() override { TakeCharge(); }
  Routine GoToTitle();
  void Fade(Node& page, int frames, float from, float to, Action onComplete);

  Prefab pageFilterBlackPrefab;
  Prefab pageFilterWhitePrafab;
  std::string scene;
  Cover changeType = Cover::None;
  Ref<PageFilter> pageFilter;
  RoutineHandle returning;
};

}  // namespace urchin
