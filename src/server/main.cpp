#include <pthread.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/GameServer.h"

namespace {

/// The build puts content/ beside the bin/ that holds this program.
std::filesystem::path BuiltContentDir() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

}  // namespace

int main(int argc, char** argv) {
  urchin::server::ServerOptions options;
  options.contentDir = BuiltContentDir();

  CLI::App app("The game server of Urchin Tribute. Prints its base URL and serves until it is told to end.");
  app.add_option("--data-dir", options.dataDir, "Folder of the players' database")->required();
  app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
  app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  app.add_option("--content-dir", options.contentDir, "Folder of the tables, stories and pictures");
  CLI11_PARSE(app, argc, argv);

  // Standard output carries the base URL alone, for whoever started us to read.
  spdlog::set_default_logger(spdlog::stderr_logger_mt("server"));

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGTERM);
  sigaddset(&endSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

  try {
    const urchin::server::GameServer server(options);
    std::cout << server.BaseUrl() << '\n' << std::flush;
    int received = 0;
    sigwait(&endSignals, &received);
  } catch (const std::exception& error) {
    spdlog::critical("{}", error.what());
    return 1;
  }
  return 0;
}
