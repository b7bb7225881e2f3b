#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"

namespace urchin {

/// Rotates the server's house ads through the raw image of its node.
class MyAd : public Component {
 public:
  static constexpr float wait = 7;  ///< Seconds to an ad.

  static void Bind(Binder<MyAd>& bind);

  void Init(const JsonValue& adsData);
  /// Starts at a random one.
  void Show();
  void Dispose();
  /// Opens the link of the ad in view.
  void OnClick();

 private:
  struct Ad {
    std::string path;
    std::string iosUrl;
    std::string androidUrl;
  };

  void OnCreate() override;
  Routine Rotate();
  void OnLoaded(Picture picture);

  std::vector<Ad> ads;
  size_t count = 0;  // The ad in view.
  RoutineHandle loadCoroutine;
};

}  // namespace urchin
