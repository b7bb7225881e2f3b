#pragma once

#include <stdexcept>

namespace urchin::server {

/// Ends a command with nothing changed. The message is shown to the player, so it never quotes an argument.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The refusal of a request that the game itself would never send.
inline Refusal BadRequest() { return Refusal("なんだ、その怪しい申し出は。\n神の目はごまかせんぞ。"); }

}  // namespace urchin::server
