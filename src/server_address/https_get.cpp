#include "server_address/https_get.hpp"

#include <chrono>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "text/file_list.hpp"
#include "text/utf8.hpp"

namespace ovrid_gui::server_address {
namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// The easy handle attached to a multi handle, detached again before either is freed.
struct Transfer {
  std::unique_ptr<CURLM, MultiDeleter> multi;
  std::unique_ptr<CURL, EasyDeleter> easy;
  ~Transfer() {
    if (multi && easy) curl_multi_remove_handle(multi.get(), easy.get());
  }
};

struct Body {
  std::string bytes;
  std::size_t limit = 0;
  bool too_large = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& body = *static_cast<Body*>(user);
  const std::size_t length = size * count;
  if (body.bytes.size() + length > body.limit) {
    body.too_large = true;
    return 0;  // makes the transfer fail at once
  }
  body.bytes.append(data, length);
  return length;
}

bool global_init() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

bool set_options(CURL* easy, const HttpsRequest& request, Body& body) {
  bool ok = true;
  const auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.time_limit.count()));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.body_limit));
  set(CURLOPT_WRITEFUNCTION, &collect);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&body));
  set(CURLOPT_USERAGENT, "Kestro");
  if (request.ca_file) {
    set(CURLOPT_CAINFO, text::library_file_name(*request.ca_file).c_str());
#if !defined(_WIN32)
    // Schannel has no folder of authorities to turn off, and refuses the option.
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
#endif
  }
#if defined(_WIN32)
  // An authority of one's own (a file given) names no revocation list, which Schannel would take
  // as a failed check; a certificate it does know to be revoked is still refused.
  set(CURLOPT_SSL_OPTIONS, static_cast<long>(request.ca_file ? CURLSSLOPT_REVOKE_BEST_EFFORT : CURLSSLOPT_NATIVE_CA));
#endif
  return ok;
}

HttpsError error_of(CURLcode code, const Body& body) {
  switch (code) {
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
      return body.too_large || code == CURLE_FILESIZE_EXCEEDED ? HttpsError::TooLarge : HttpsError::Transfer;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return HttpsError::TlsCheck;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpsError::TimedOut;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpsError::NotHttps;
    default:
      return HttpsError::Transfer;
  }
}

}  // namespace

std::string_view error_text(HttpsError error) {
  switch (error) {
    case HttpsError::NotHttps:
      return "the address is not an https address";
    case HttpsError::NoHost:
      return "this build names no web host";
    case HttpsError::Setup:
      return "the HTTPS client could not be set up";
    case HttpsError::Transfer:
      return "the request failed";
    case HttpsError::TlsCheck:
      return "the server's certificate did not check out";
    case HttpsError::TimedOut:
      return "the request timed out";
    case HttpsError::Status:
      return "the server did not answer 200";
    case HttpsError::TooLarge:
      return "the answer is too large";
    case HttpsError::NotText:
      return "the answer is not UTF-8 text";
    case HttpsError::Stopped:
      return "the request was stopped";
  }
  return "unknown HTTPS error";
}

std::expected<std::string, HttpsError> https_get(const HttpsRequest& request, std::stop_token stop) {
  if (!request.url.starts_with("https://")) return std::unexpected(HttpsError::NotHttps);
  if (!global_init()) return std::unexpected(HttpsError::Setup);
  Transfer transfer{std::unique_ptr<CURLM, MultiDeleter>(curl_multi_init()),
                    std::unique_ptr<CURL, EasyDeleter>(curl_easy_init())};
  Body body{.bytes = {}, .limit = request.body_limit, .too_large = false};
  if (!transfer.multi || !transfer.easy || !set_options(transfer.easy.get(), request, body)) {
    return std::unexpected(HttpsError::Setup);
  }
  // The real clock, not the application's: curl's own limit measures the real transfer.
  const auto started = std::chrono::steady_clock::now();
  if (curl_multi_add_handle(transfer.multi.get(), transfer.easy.get()) != CURLM_OK) {
    transfer.easy.reset();  // never attached
    return std::unexpected(HttpsError::Setup);
  }

  // Wakes the wait below as soon as a stop is requested.
  CURLM* multi = transfer.multi.get();
  std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
  int running = 1;
  while (running > 0) {
    if (stop.stop_requested()) return std::unexpected(HttpsError::Stopped);
    if (curl_multi_perform(multi, &running) != CURLM_OK) return std::unexpected(HttpsError::Transfer);
    if (running > 0 && curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) {
      return std::unexpected(HttpsError::Transfer);
    }
  }
  if (stop.stop_requested()) return std::unexpected(HttpsError::Stopped);

  CURLcode result = CURLE_FAILED_INIT;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg == CURLMSG_DONE) result = message->data.result;
  }
  // A limit that ends the handshake can come back as a failed handshake (Schannel's way): once the
  // time is up, the failure is the time-out, not the peer's certificate.
  if (result != CURLE_OK && std::chrono::steady_clock::now() - started >= request.time_limit) {
    return std::unexpected(HttpsError::TimedOut);
  }
  if (result != CURLE_OK) return std::unexpected(error_of(result, body));
  long status = 0;
  curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) return std::unexpected(HttpsError::Status);
  if (!text::is_utf8(body.bytes)) return std::unexpected(HttpsError::NotText);
  return std::move(body.bytes);
}

}  // namespace ovrid_gui::server_address
