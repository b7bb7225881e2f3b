/*
 * Wraps curl's multi interface. A transfer joins the client's multi handle when it is constructed,
 * but advances only while Poll or Wait runs. Poll hands each completed transfer its result through
 * Finish, which releases the curl handle, and a null handle is what marks the transfer as done.
 * The client must outlive its transfers, since releasing one uses the client's multi handle and
 * count.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace urchin {
namespace {

constexpr size_t kMaxBodyBytes = 32 << 20;
constexpr long kMaxConnectionsPerHost = 4;
// A download has no time-out of its own, so one that has stalled for this long counts as failed.
constexpr long kStallSeconds = 30;

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Returning fewer bytes than were offered makes curl fail the transfer, so a body beyond the
  // limit ends as an error and not as a truncated success.
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

bool IsLoopback(std::string_view url) {
  const size_t scheme = url.find("://");
  const std::string_view host = url.substr(scheme == std::string_view::npos ? 0 : scheme + 3);
  return host.starts_with("127.") || host.starts_with("localhost") || host.starts_with("[::1]");
}

}  // namespace

HttpTransfer::HttpTransfer(HttpClient& client, const std::string& url, const Form* form)
    : client(client), handle(curl_easy_init()) {
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Poll gets from a curl handle back to its transfer through this pointer, and the body is
  // written through another, so a transfer must stay at one address.
  curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  // An empty proxy also overrides the proxy settings in the environment, which could not reach
  // this machine's own loopback.
  if (IsLoopback(url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  if (form) {
    // The encoded form is a temporary, so curl has to take a copy.
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, form->Encode().c_str());
    // The library silently repeats a request whose reused connection dies, and a command must never run twice.
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  }
  curl_multi_add_handle(client.multi, handle);
  ++client.activeCount;
}

HttpTransfer::~HttpTransfer() { Release(); }

float HttpTransfer::Progress() const {
  if (IsDone()) return 1;
  curl_off_t total = 0;
  curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // The total is -1 while the length is unknown, in which case progress stays 0 until the transfer
  // is done.
  return total > 0 ? static_cast<float>(body.size()) / static_cast<float>(total) : 0;
}

void HttpTransfer::Finish(int result) {
  long code = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
  if (result == CURLE_OK) {
    // The code is stored only on success: a response that breaks off after its "200" header still
    // has status 0.
    status = static_cast<int>(code);
    if (status != 200) errorText = fmt::format("HTTP status {}", status);
  } else {
    errorText = curl_easy_strerror(static_cast<CURLcode>(result));
  }
  Release();
}

void HttpTransfer::Release() {
  // Finish and the destructor both come here, so the second call must do nothing, or the count
  // would drop twice.
  if (!handle) return;
  curl_multi_remove_handle(client.multi, handle);
  curl_easy_cleanup(handle);
  handle = nullptr;
  --client.activeCount;
}

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi = curl_multi_init();
  curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
}

HttpClient::~HttpClient() {
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

std::unique_ptr<HttpTransfer> HttpClient::Get(const std::string& url) {
  return std::make_unique<HttpTransfer>(*this, url, nullptr);
}

std::unique_ptr<HttpTransfer> HttpClient::Post(const std::string& url, const Form& form) {
  return std::make_unique<HttpTransfer>(*this, url, &form);
}

void HttpClient::Poll() {
  if (activeCount == 0) return;
  int remaining = 0;
  curl_multi_perform(multi, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Finish removes the handle, which invalidates the message, so the result is passed by value
    // and the message is not read again.
    transfer->Finish(message->data.result);
  }
}

void HttpClient::Wait(int milliseconds) {
  curl_multi_poll(multi, nullptr, 0, milliseconds, nullptr);
  Poll();
}

}  // namespace urchin
