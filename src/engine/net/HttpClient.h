#pragma once

#include <memory>
#include <string>

#include "engine/net/Form.h"

namespace urchin {

class HttpClient;

/// One request and, once it is done, its response. Destroying it aborts the request.
class HttpTransfer {
 public:
  HttpTransfer(HttpClient& client, const std::string& url, const Form* form);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  bool IsDone() const { return handle == nullptr; }
  /// The response code; 0 when no whole response came.
  int Status() const { return status; }
  const std::string& Body() const { return body; }
  const std::string& ErrorText() const { return errorText; }
  /// From 0 to 1.
  float Progress() const;

 private:
  friend class HttpClient;

  void Finish(int result);
  void Release();

  HttpClient& client;
  void* handle;
  int status = 0;
  std::string body;
  std::string errorText;
};

/// Runs transfers without blocking and without a thread: the engine polls it once a frame.
class HttpClient {
 public:
  HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  /// The running engine's client.
  static HttpClient& Instance();

  std::unique_ptr<HttpTransfer> Get(const std::string& url);
  std::unique_ptr<HttpTransfer> Post(const std::string& url, const Form& form);

  void Poll();
  /// Sleeps until some transfer can make progress, or for the given time at most, and then polls.
  void Wait(int milliseconds);
  int ActiveCount() const { return activeCount; }

 private:
  friend class HttpTransfer;

  void* multi;
  int activeCount = 0;
};

}  // namespace urchin
