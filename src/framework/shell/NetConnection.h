#pragma once

#include <cstdint>
#include <string>

#include "engine/core/JsonValue.h"
#include "engine/net/Form.h"
#include "engine/scene/Component.h"

namespace urchin {

class HttpTransfer;

/// The HTTP layer of the server client: posts one command and sorts the response by its code.
class NetConnection : public Component {
 public:
  using StatusAction = Delegate<int64_t, const JsonValue&>;
  using FaultAction = Delegate<const std::string&>;

  void Init(std::string _baseUrl);
  /// Exactly one of the callbacks runs, in a later frame: `onFault` when no response came at all.
  void Service(const std::string& command, const Form& args, StatusAction onSuccess, FaultAction onFault);
  /// Aborts the post in flight, which then reports nothing.
  void Dispose();

 private:
  void OnCreate() override;
  Routine StartAccess(std::string command, Form args, StatusAction onSuccess, FaultAction onFault);
  void OnSuccess(int64_t status, const StatusAction& onSuccess, const JsonValue& value);
  static void OnFault(const FaultAction& onFault, const std::string& error);

  std::string baseUrl;
  RoutineHandle www;  // The routine owns the transfer, so stopping it aborts the post.
  JsonValue result;
};

}  // namespace urchin
