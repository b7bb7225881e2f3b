/*
 * Connects template attributes and handler lists to a probe's members, and collects what probes
 * note in one string per run that tests compare whole.
 */
#include "engine/Probe.h"

#include "engine/core/Error.h"
#include "engine/scene/Binder.h"

namespace urchin::test {

URCHIN_COMPONENT(Probe);

void Journal::Write(const std::string& word) {
  std::string& text = Instance().text;
  // The first word gets no space before it: "a" then "b" gives "a b".
  text += text.empty() ? word : " " + word;
}

void Probe::Bind(Binder<Probe>& bind) {
  bind.Field("notesHooks", &Probe::notesHooks)
      .Handler("Note", &Probe::Note)
      .Handler("Close", &Probe::Close)
      .Handler("Fail", &Probe::Fail);
}

void Probe::Close() { node().Destroy(); }
void Probe::Fail() { throw Error("the probe failed"); }

void Probe::Hook(const char* hook) const {
  if (notesHooks) Journal::Write(node().name + "." + hook);
}

}  // namespace urchin::test
