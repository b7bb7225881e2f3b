#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "server/Dispatcher.h"
#include "server/content/ContentCheck.h"
#include "server/core/Calendar.h"
#include "server/core/Status.h"
#include "server/storage/Accounts.h"

namespace urchin::server {
namespace {

constexpr size_t kMaxBodyBytes = 8192;
constexpr size_t kWorkerThreads = 4;

// Plain names only: no dot but the extension's, so no path can climb out of the picture folder.
constexpr const char* kPictureRoute = R"(/mb/data/((?:[\w-]{1,64}/){0,4}[\w-]{1,64}\.png))";
constexpr const char* kCommandRoute = R"(/mb/(\w{1,32}/\w{1,32}))";

Content LoadCheckedContent(const std::filesystem::path& contentDir) {
  Content content = Content::Load(contentDir);
  if (const auto faults = FindContentFaults(content); !faults.empty()) {
    throw std::runtime_error(fmt::format("faulty content in {}: {}", contentDir.string(), fmt::join(faults, "; ")));
  }
  if (const auto missing = FindMissingPictures(content); !missing.empty()) {
    spdlog::warn("{} pictures are missing from the content, the first being {}", missing.size(), missing.front());
  }
  return content;
}

void RefuseToDropHeldIds(const Content& content, Database& database, int64_t now) {
  const auto dropped = FindDroppedIds(content, Accounts(database).HeldIds(now));
  if (!dropped.empty()) {
    throw ContentDropsHeldIds(fmt::format("the content lacks what players hold: {}", fmt::join(dropped, ", ")));
  }
}

/// The library holds its size limit only against a plain body of a declared length, so no other gets as far as that.
httplib::Server::HandlerResponse RefuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
  const bool bounded = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                       !request.has_header("Content-Encoding");
  if (request.method == "GET" || bounded) return httplib::Server::HandlerResponse::Unhandled;
  response.status = kStatusLengthRequired;
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

class GameServer::Listener {
 public:
  explicit Listener(const ServerOptions& options)
      : content(LoadCheckedContent(options.contentDir)),
        database(options.dataDir, options.durable),
        dispatcher(content, database, options.clock ? options.clock : SystemLocalTime, Random(options.seed)) {
    RefuseToDropHeldIds(content, database, options.clock ? options.clock() : SystemLocalTime());
    Configure();
    Bind(options.host, options.port);
    thread = std::thread([this] {
      http.listen_after_bind();
      ended = true;
    });
    // A stop that came before the accept loop runs would be lost.
    while (!http.is_running() && !ended) std::this_thread::yield();
  }

  ~Listener() {
    http.stop();
    thread.join();
  }

  const std::string& BaseUrl() const { return baseUrl; }

 private:
  void Configure() {
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(kMaxBodyBytes);
    // An idle connection would hold a worker, and hold up the stop, for seconds.
    http.set_keep_alive_max_count(1);
    http.set_pre_routing_handler(RefuseUnboundedBody);
    http.Post(kCommandRoute, [this](const auto& request, auto& response) { ServeCommand(request, response); });
    http.Get(kPictureRoute, [this](const auto& request, auto& response) { ServePicture(request, response); });
  }

  void Bind(const std::string& host, int port) {
    // Not the library's default of SO_REUSEPORT, which lets two servers share a port unnoticed.
    http.set_socket_options([this](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      listeningSocket = socket;
    });
    const int bound = port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
    // The library's backlog of 5 drops connections when a field full of urchins asks for its pictures at once.
    listen(listeningSocket, SOMAXCONN);
    const bool isIpv6 = host.find(':') != std::string::npos;
    baseUrl = fmt::format("http://{}:{}/mb/", isIpv6 ? "[" + host + "]" : host, bound);
  }

  void ServeCommand(const httplib::Request& request, httplib::Response& response) {
    const Answer answer = dispatcher.Handle(request.matches[1].str(), Arguments(request.params));
    response.status = answer.status;
    response.set_content(answer.body, answer.status == kStatusOk ? "application/json" : "text/html; charset=utf-8");
  }

  void ServePicture(const httplib::Request& request, httplib::Response& response) const {
    const auto path = content.PictureFile("/" + request.matches[1].str());
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
      response.status = kStatusNotFound;
      return;
    }
    response.set_content(bytes, "image/png");
  }

  const Content content;
  Database database;
  Dispatcher dispatcher;
  httplib::Server http;
  socket_t listeningSocket = INVALID_SOCKET;
  std::string baseUrl;
  std::atomic<bool> ended = false;
  std::thread thread;
};

GameServer::GameServer(const ServerOptions& options) : listener(std::make_unique<Listener>(options)) {}

GameServer::~GameServer() = default;

std::string GameServer::BaseUrl() const { return listener->BaseUrl(); }

}  // namespace urchin::server
