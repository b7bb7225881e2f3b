#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "server/commands/Request.h"

namespace urchin::server {

using Json = nlohmann::json;

inline constexpr SharedKeys kNoSharedKeys{};
inline constexpr SharedKeys kAllSharedKeys{.user = true, .mamushi = true, .badges = true};
inline constexpr SharedKeys kAllButUser{.mamushi = true, .badges = true};
inline constexpr SharedKeys kBadgesOnly{.badges = true};

enum class Access { Session, Anyone };

/// Whether a command changes what the player owns. One that does acts once per "request_key": a resend of a key that
/// it has acted on gets the reply of that time. One that does not ignores the key.
enum class Holdings { Untouched, Changed };

/// One command of docs/protocol.md. Its handler returns the reply's own keys, or throws a Refusal.
struct Command {
  std::string_view name;
  Json (*handler)(Request&);
  Holdings holdings = Holdings::Untouched;
  SharedKeys shared = kNoSharedKeys;
  Access access = Access::Session;
};

// The commands by area, each in the file of its name.
std::vector<Command> TopCommands();
std::vector<Command> FieldCommands();
std::vector<Command> GodCommands();
std::vector<Command> RewardCommands();
std::vector<Command> CollectionCommands();
std::vector<Command> PartyCommands();
std::vector<Command> BossCommands();
std::vector<Command> GachaCommands();
std::vector<Command> ShopCommands();
std::vector<Command> HeavenCommands();

}  // namespace urchin::server
