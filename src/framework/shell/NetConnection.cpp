/*
 * Posts a command to the server as a routine, polls it once per frame and reports the outcome
 * through one of two callbacks. Despite its name, onSuccess gets every response that carries a
 * status code, errors included, so its receiver must check the code.
 */
#include "framework/shell/NetConnection.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"
#include "framework/shell/Dump.h"
#include "framework/shell/HttpStatus.h"

namespace urchin {

void NetConnection::OnCreate() { node().MakePersistent(); }

void NetConnection::Init(std::string _baseUrl) { baseUrl = std::move(_baseUrl); }

void NetConnection::Service(const std::string& command, const Form& args, StatusAction onSuccess, FaultAction onFault) {
  www = StartRoutine(StartAccess(command, args, std::move(onSuccess), std::move(onFault)));
}

void NetConnection::Dispose() { www.Stop(); }

// The parameters are taken by value because the routine outlives the call to Service, and
// references would dangle after its first wait.
Routine NetConnection::StartAccess(std::string command, Form args, StatusAction onSuccess, FaultAction onFault) {
  const auto post = HttpClient::Instance().Post(baseUrl + command, args);
  while (!post->IsDone()) co_await NextFrame();

  int64_t status = post->Status();
  // Stays null for codes not handled below; the receiver then has only the status to go by.
  JsonValue value;
  if (status == kNoResponse) {
    Log("0");
    OnFault(onFault, post->ErrorText());
    co_return;
  }
  if (status == kStatusOk) {
    try {
      value = JsonValue::Parse(post->Body());
    } catch (const JsonError& error) {
      Log(Dump::MaskSecrets(post->Body()));
      // The parser quotes the text it last read, which may be part of a secret.
      const std::string_view reason = error.what();
      // Without that marker, find gives npos and the whole message is logged.
      Log(fmt::format("NetConnection Error : {}", reason.substr(0, reason.find("; last read"))));
      status = kStatusGarbled;
      value = "NetConnection Error";
    }
  } else {
    Log(fmt::format("responseCode : {}", status));
    if (status == kStatusRefused || status == kStatusMaintenance) {
      // Passed on as plain text, not parsed: the body of a 501 or 502 reaches the receiver as one
      // string.
      value = post->Body();
    } else {
      Log(post->ErrorText());
      Log(Dump::MaskSecrets(post->Body()));
    }
  }
  OnSuccess(status, onSuccess, value);
}

void NetConnection::OnSuccess(int64_t status, const StatusAction& onSuccess, const JsonValue& value) {
  result = value;
  onSuccess(status, value);
}

void NetConnection::OnFault(const FaultAction& onFault, const std::string& error) {
  Log("OnFault");
  Log(error);
  onFault(error);
}

}  // namespace urchin
