/*
 * Looks up a command by name, runs it under one lock and in one transaction, and turns the result
 * or exception into a status and a body. Run checks the session, answers a known request key from
 * the remembered body, and otherwise calls the handler, adds the shared keys, spells scalars as
 * text and commits last. An exception on the way skips the commit.
 */
#include "server/Dispatcher.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "server/core/Refusal.h"
#include "server/core/Status.h"
#include "server/rules/QuestBoard.h"
#include "server/storage/RequestKeys.h"
#include "server/storage/Transaction.h"

namespace urchin::server {
namespace {

/// The same for every resend of one request that changes holdings, and another for every other request.
constexpr const char* kRequestKeyField = "request_key";

// Runs after the handler, so the counts include what the command has just changed.
void AddSharedKeys(Request& request, Json& reply) {
  if (request.shared.user) {
    reply["user"]["coin"] = request.Player().Count(GoodType::Coin);
    reply["user"]["money"] = request.Player().Count(GoodType::Money);
  }
  if (request.shared.mamushi) reply["mamushi"] = request.Player().Count(GoodType::Ticket, kMamushiTicket);
  if (request.shared.badges) {
    const QuestBoard board(request.content, request.Player());
    Json& reached = reply["reached_quest"];
    for (const auto& [kind, name] : kQuestKindNames) reached[std::string(name)] = board.HasRewardWaiting(kind);
    reply["present_count"] = request.Player().PresentCount();
  }
}

/// On the wire every scalar is a text, and a flag is "1" or "0".
void SpellOutScalars(Json& value) {
  if (value.is_structured()) {
    for (Json& child : value) SpellOutScalars(child);
  } else if (value.is_boolean()) {
    value = value.get<bool>() ? "1" : "0";
  } else if (value.is_number()) {
    // Goes through an integer, so a fraction is cut off: 2.7 becomes "2".
    value = std::to_string(value.get<int64_t>());
  }
}

}  // namespace

Dispatcher::Dispatcher(const Content& _content, Database& _database, std::function<int64_t()> _clock, Random _random)
    : content(_content), database(_database), clock(std::move(_clock)), random(_random) {
  for (const auto area : {TopCommands, FieldCommands, GodCommands, RewardCommands, CollectionCommands, PartyCommands,
                          BossCommands, GachaCommands, ShopCommands, HeavenCommands}) {
    // The map keeps the first command of a name; emplace ignores a later one with the same name.
    for (const Command& command : area()) commands.emplace(command.name, command);
  }
}

Answer Dispatcher::Handle(std::string_view name, const Arguments& args) {
  const auto found = commands.find(name);
  if (found == commands.end()) return {kStatusNotFound, ""};
  try {
    return {kStatusOk, Run(found->second, args)};
  } catch (const Refusal& refusal) {
    return {kStatusRefused, std::string("<p>") + refusal.what() + "</p>"};
  } catch (const std::exception& error) {
    // The cause goes to the log alone, and the caller gets an empty body.
    spdlog::error("{} failed: {}", name, error.what());
    return {kStatusFailed, ""};
  }
}

std::string Dispatcher::Run(const Command& command, const Arguments& args) {
  // Declared before the transaction, so it is released after the transaction has ended. It also
  // guards the random source and the clock, which all commands share.
  const std::lock_guard lock(mutex);
  Transaction transaction(database);
  Request request(args, content, database, random, clock(), command.shared);
  if (command.access == Access::Session && !request.ResumeSession()) {
    throw Refusal("どこの下民だ？\nタイトルから出直してまいれ。");
  }
  // Every command that changes holdings needs a session, so the player is known by now.
  std::optional<RequestKeys> keys;
  if (command.holdings == Holdings::Changed && args.Has(kRequestKeyField)) {
    if (!RequestKeys::IsWellFormed(args.Text(kRequestKeyField))) throw BadRequest();
    keys.emplace(database, request.Player().Key(), request.now);
    // A resend ends here without running the handler, so nothing is paid or granted a second time.
    if (auto body = keys->Find(args.Text(kRequestKeyField))) return std::move(*body);
  }
  Json reply = command.handler(request);
  AddSharedKeys(request, reply);
  SpellOutScalars(reply);
  std::string body = reply.dump();
  // Written before the commit, in the same transaction as the changes, so the changes and the
  // answer to them are kept or lost together.
  if (keys) keys->Remember(args.Text(kRequestKeyField), body);
  transaction.Commit();
  return body;
}

}  // namespace urchin::server
