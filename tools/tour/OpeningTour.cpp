/*
 * Plays the opening from the first tap to step 24, stopping at step 8 to try names that are
 * refused, half composed and as long as allowed.
 */
#include <fmt/format.h>

#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "tour/Tour.h"

namespace urchin::test {

TOUR(Opening) {
  const auto tapThrough = [this](int first, int last) {
    for (int step = first; step <= last; ++step) {
      Tap("Opening");
      Wait(step == 2 || step == 5 || step == 24 ? 2 : 0.5f);
      Shot(fmt::format("opening-{:02}", step));
    }
  };
  Start();
  Tap("TapArea");
  Wait(1);
  Shot("opening-00");
  tapThrough(1, 8);
  // The second name has 11 characters, one more than the longest name accepted below. The field is
  // emptied after each refusal, so the next name does not join the old one.
  for (const auto& [name, shot] : {std::pair{"うに\U0001f363", "unreadable"}, {"うにうにうにうに太郎様", "too-long"}}) {
    Type(name);
    Tap("DecideButton");
    Shot(fmt::format("opening-08-{}-name", shot));
    CloseDialog();
    Find("NameField").Get<InputField>().SetText("");
  }
  Type("うに");
  Input::Instance().Compose("太郎");
  Step();
  Shot("opening-08-composing-name");
  Find("NameField").Get<InputField>().SetText("");
  Type("うにうにうにうに太郎");
  Step();
  Shot("opening-08-longest-name");
  Tap("DecideButton");
  Wait(0.5f);
  Shot("opening-09");
  // Step 9 is not among the taps because DecideButton leads to it.
  tapThrough(10, 24);
}

}  // namespace urchin::test
