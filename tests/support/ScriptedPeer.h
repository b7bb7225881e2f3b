#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonValue.h"

namespace urchin::test {

/// What the peer does with one request in place of simply passing it on.
struct Answer {
  /// Answers by itself; the server never sees the request.
  static Answer Status(int status, std::string body = "") { return {.status = status, .body = std::move(body)}; }
  static Answer Json(std::string body) { return Status(200, std::move(body)); }
  static Answer Refusal(const std::string& message) { return Status(501, "<p>" + message + "</p>"); }
  /// A network fault, before the request reaches the server or after the server has acted on it.
  static Answer CutOff() { return {.isCut = true}; }
  static Answer CutOffAfterServer() { return {.reachesServer = true, .isCut = true}; }
  /// An error status in place of the server's reply, as a gateway gives after the server has acted.
  static Answer StatusAfterServer(int status) { return {.reachesServer = true, .isReplaced = true, .status = status}; }
  /// No answer until ScriptedPeer::Release, or never if the game gives up first.
  static Answer Held() { return {.reachesServer = true, .isHeld = true}; }
  /// The server acts at once, but its reply waits as Held's does.
  static Answer HeldAfterServer() { return {.reachesServer = true, .isHeld = true, .isHeldAfterServer = true}; }
  /// The server's own reply, changed by `edit` on the peer's thread.
  static Answer Edited(std::function<void(const JsonValue&)> edit) {
    return {.reachesServer = true, .edit = std::move(edit)};
  }
  static Answer Without(std::string key) {
    return Edited([key = std::move(key)](const JsonValue& reply) { reply.Remove(key); });
  }
  /// The server's reply without its key at `pick`, counted round its keys.
  static Answer WithoutKeyAt(size_t pick) {
    return Edited([pick](const JsonValue& reply) {
      if (reply.IsObject() && !reply.Keys().empty())
        reply.Remove(std::string(reply.Keys()[pick % reply.Keys().size()]));
    });
  }
  /// A body that is no JSON, in place of the server's reply or of a request that never reaches it.
  static Answer Garbage() { return Json(std::string(kGarbage)); }
  static Answer GarbageAfterServer() { return {.reachesServer = true, .isGarbled = true}; }

  static constexpr std::string_view kGarbage = "<html><body>\x01{\"session_id\": </body>";

  bool reachesServer = false;
  bool isCut = false;
  bool isHeld = false;  ///< The server sees the request only once it is released.
  bool isHeldAfterServer = false;
  bool isGarbled = false;
  bool isReplaced = false;  ///< The server's reply is dropped for `status` and `body`.
  int status = 200;
  std::string body;
  std::function<void(const JsonValue&)> edit;
};

/// Stands between the game and its server on loopback, records the requests and spoils the ones it is told to.
/// A command is "top/title" and the like; a picture is "data/uni/uni001.png".
class ScriptedPeer {
 public:
  using Fields = std::map<std::string, std::string>;

  explicit ScriptedPeer(const std::string& serverBaseUrl);
  ~ScriptedPeer();

  std::string BaseUrl() const;

  /// For the next `times` requests of that command.
  void Next(const std::string& command, const Answer& answer, int times = 1);
  /// Asked, on the peer's thread, about every request that Next does not cover.
  void Otherwise(std::function<Answer(const std::string& command)> choose);

  /// The form fields of each request of that command so far.
  std::vector<Fields> Sent(const std::string& command) const;
  /// All commands so far in their order, without the pictures.
  std::vector<std::string> Commands() const;

  int HeldCount() const;
  /// Every thread of the peer holds a request, so that no other one is answered until they are let go.
  bool IsFull() const;
  void Release();
  /// Ends the held requests without the server ever seeing them.
  void DropHeld();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace urchin::test
