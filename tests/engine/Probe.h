#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace urchin::test {

/// What the probes of a run have seen, as words joined by spaces.
struct Journal : PerRun<Journal> {
  static void Write(const std::string& word);
  static std::string Take() { return std::exchange(Instance().text, ""); }

  std::string text;
};

/// Writes down the handlers that templates call on it and, if asked to, its hooks.
class Probe : public Component {
 public:
  static void Bind(Binder<Probe>& bind);

  void Note(const std::string& word) { Journal::Write(word); }
  void Close();
  void Fail();

 private:
  void Hook(const char* hook) const;
  void OnCreate() override { Hook("create"); }
  void OnEnable() override { Hook("enable"); }
  void OnStart() override { Hook("start"); }
  void OnUpdate() override { Hook("update"); }
  void OnDisable() override { Hook("disable"); }
  void OnDestroy() override { Hook("destroy"); }

  bool notesHooks = false;
};

}  // namespace urchin::test
