#pragma once

namespace urchin {

/// Runs `cleanUp` when the current engine shuts down.
void AtEndOfRun(void (*cleanUp)());

/// State that the whole game shares. It is made on first use and ends with the engine, so that a second run in the
/// same process (a test that restarts the game) begins as a fresh process would.
template <class T>
class PerRun {
 public:
  static T& Instance() {
    if (!instance) {
      instance = new T();
      AtEndOfRun([] {
        delete instance;
        instance = nullptr;
      });
    }
    return *instance;
  }

 private:
  static inline T* instance = nullptr;
};

}  // namespace urchin
