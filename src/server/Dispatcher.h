#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/commands/Command.h"

namespace urchin::server {

struct Answer {
  int status = 0;
  std::string body;
};

/// Runs commands one at a time, each in a transaction of its own, and turns the outcome into a status and a body.
class Dispatcher {
 public:
  Dispatcher(const Content& _content, Database& _database, std::function<int64_t()> _clock, Random _random);

  Answer Handle(std::string_view name, const Arguments& args);

 private:
  std::string Run(const Command& command, const Arguments& args);

  const Content& content;
  Database& database;
  std::function<int64_t()> clock;
  Random random;
  std::map<std::string_view, Command> commands;
  std::mutex mutex;
};

}  // namespace urchin::server
