#pragma once

#include "engine/core/Error.h"
#include "engine/scene/SceneTree.h"

namespace urchin {

/// Base of the persistent managers. It finds the one object of its type in the running scenes and never creates one.
template <class T>
class SceneSingleton : public Component {
 public:
  static T* TryInstance() {
    if (!instance) instance = SceneTree::Instance().FindFirst<T>();
    return instance.get();
  }

  /// Throws when there is none.
  static T& Instance() {
    TryInstance();
    return *instance;
  }

 protected:
  /// For the creation hook: the first manager of its type is made to survive scene changes, and any later one removes
  /// itself and gets false.
  bool TakeCharge() {
    const bool isFirst = TryInstance() == this;
    isFirst ? node().MakePersistent() : DestroyComponent();
    return isFirst;
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace urchin
