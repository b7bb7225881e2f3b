/*
 * Runs an HTTP server on loopback that passes requests on to the real server, or answers, holds,
 * cuts or alters them as scripted. Pool threads enter through Handle, which gets an Answer from
 * Choose, may wait in Hold and may fetch the server's reply through PassOn. The public methods
 * steer them from outside, under one shared mutex.
 */
#include "support/ScriptedPeer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace urchin::test {
namespace {

constexpr std::string_view kBasePath = "/mb/";
constexpr int kThreads = 6;

enum class Fate { Waiting, Released, Dropped };

}  // namespace

struct ScriptedPeer::State {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    Answer answer = Choose(request);
    if (answer.isHeldAfterServer) {
      PassOn(request, answer);
      // The server has acted by now, so a drop loses only its reply. A cut noted by PassOn stays
      // even after a release.
      answer.isCut |= Hold() == Fate::Dropped;
    } else {
      // A drop swaps in CutOff, whose reachesServer is false, so the next line leaves the server
      // alone.
      if (answer.isHeld && Hold() == Fate::Dropped) answer = Answer::CutOff();
      if (answer.reachesServer) PassOn(request, answer);
    }
    response.status = answer.status;
    if (!answer.isCut) return response.set_content(answer.body, "application/octet-stream");
    // Promises one byte and then fails to provide it, so the client sees a broken transfer and not
    // an empty reply.
    response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
  }

  Answer Choose(const httplib::Request& request) {
    const std::string command = request.path.substr(kBasePath.size());
    const std::lock_guard lock(mutex);
    // Logged before the answer is chosen, so held and cut requests count as sent too.
    log.emplace_back(command, Fields(request.params.begin(), request.params.end()));
    std::deque<Answer>& queue = script[command];
    // `choose` runs under the lock, so it must not call peer methods that lock the mutex again.
    if (queue.empty()) return choose ? choose(command) : Answer{.reachesServer = true};
    Answer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
  }

  // Parks the thread until Decide sets its fate. The pointer in `held` stays valid, since this
  // call cannot return before Decide has taken it off the list.
  Fate Hold() {
    Fate fate = Fate::Waiting;
    std::unique_lock lock(mutex);
    if (isStopping) return Fate::Dropped;
    held.push_back(&fate);
    decided.wait(lock, [&] { return fate != Fate::Waiting; });
    return fate;
  }

  void Decide(Fate fate) {
    const std::lock_guard lock(mutex);
    for (Fate* waiting : std::exchange(held, {})) *waiting = fate;
    decided.notify_all();
  }

  void PassOn(const httplib::Request& request, Answer& answer) const {
    httplib::Client client(upstream);
    client.set_tcp_nodelay(true);
    const httplib::Result result = request.method == "GET"
                                       ? client.Get(request.path)
                                       : client.Post(request.path, request.body, "application/x-www-form-urlencoded");
    answer.isCut |= !result;
    if (!result || answer.isReplaced) return;
    answer.status = result->status;
    answer.body = answer.isGarbled ? std::string(Answer::kGarbage) : result->body;
    if (!answer.edit || answer.status != 200) return;
    const JsonValue reply = JsonValue::Parse(answer.body);
    answer.edit(reply);
    answer.body = reply.ToJson();
  }

  std::string upstream;
  httplib::Server server;
  std::thread thread;
  int port = 0;

  // Guards script, choose, log, held and isStopping. PassOn runs without it, so a slow server does
  // not block the other requests.
  mutable std::mutex mutex;
  std::condition_variable decided;
  std::map<std::string, std::deque<Answer>> script;
  std::function<Answer(const std::string&)> choose;
  std::vector<std::pair<std::string, Fields>> log;
  std::vector<Fate*> held;
  bool isStopping = false;
};

ScriptedPeer::ScriptedPeer(const std::string& serverBaseUrl) : state(std::make_unique<State>()) {
  // The URL must end in "/mb/". Request paths already carry that prefix, so it is cut here lest it
  // appear twice.
  state->upstream = serverBaseUrl.substr(0, serverBaseUrl.size() - kBasePath.size());
  const auto handle = std::bind_front(&State::Handle, state.get());
  httplib::Server& server = state->server;
  server.Get("/mb/.*", handle).Post("/mb/.*", httplib::Server::Handler(handle));
  server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
  // The library's default would let two tests that run side by side share one port.
  server.set_socket_options([](socket_t) {});
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  state->port = server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw Error("the scripted peer found no port");
  // The wait below matters to the destructor: stop() does nothing to a server that is not yet
  // running.
  state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

ScriptedPeer::~ScriptedPeer() {
  {
    // Hold checks the flag under this same lock, so no request can start waiting after DropHeld
    // and keep join() from returning.
    const std::lock_guard lock(state->mutex);
    state->isStopping = true;
  }
  DropHeld();
  state->server.stop();
  state->thread.join();
}

std::string ScriptedPeer::BaseUrl() const { return fmt::format("http://127.0.0.1:{}{}", state->port, kBasePath); }

void ScriptedPeer::Next(const std::string& command, const Answer& answer, int times) {
  const std::lock_guard lock(state->mutex);
  // Appends: two of A, then one of B, are served as A, A, B before Otherwise has its say.
  state->script[command].insert(state->script[command].end(), times, answer);
}

void ScriptedPeer::Otherwise(std::function<Answer(const std::string&)> choose) {
  const std::lock_guard lock(state->mutex);
  state->choose = std::move(choose);
}

std::vector<ScriptedPeer::Fields> ScriptedPeer::Sent(const std::string& command) const {
  const std::lock_guard lock(state->mutex);
  std::vector<Fields> sent;
  for (const auto& [name, fields] : state->log) {
    if (name == command) sent.push_back(fields);
  }
  return sent;
}

std::vector<std::string> ScriptedPeer::Commands() const {
  const std::lock_guard lock(state->mutex);
  std::vector<std::string> commands;
  for (const auto& [name, fields] : state->log) {
    if (!name.starts_with("data")) commands.push_back(name);
  }
  return commands;
}

int ScriptedPeer::HeldCount() const {
  const std::lock_guard lock(state->mutex);
  return static_cast<int>(state->held.size());
}

bool ScriptedPeer::IsFull() const { return HeldCount() >= kThreads; }

void ScriptedPeer::Release() { state->Decide(Fate::Released); }
void ScriptedPeer::DropHeld() { state->Decide(Fate::Dropped); }

}  // namespace urchin::test
