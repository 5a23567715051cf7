#pragma once
// One HTTPS GET with a verified peer, a time limit and a capped body.

#include <chrono>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace ovrid_gui::server_address {

struct HttpsRequest {
  std::string url;  // must start with "https://"
  // Trusted roots: the system's when none; a test names its own authority here.
  std::optional<std::filesystem::path> ca_file;
  std::chrono::milliseconds time_limit{10'000};  // for the whole request
  std::size_t body_limit = 4096;
};

enum class HttpsError {
  NotHttps,   // the address is not an https:// one
  NoHost,     // the build names no web host, so nothing was asked
  Setup,      // the HTTPS client could not be set up
  Transfer,   // name lookup, connection or transfer failed
  TlsCheck,   // the peer's certificate or name did not check out
  TimedOut,
  Status,     // an answer other than 200 (redirects are not followed)
  TooLarge,   // the body is over the limit
  NotText,    // the body is not UTF-8
  Stopped,    // the stop request ended the transfer
};
[[nodiscard]] std::string_view error_text(HttpsError error);

// The body of a 200 answer. A stop request ends the transfer at once.
[[nodiscard]] std::expected<std::string, HttpsError> https_get(const HttpsRequest& request, std::stop_token stop = {});

}  // namespace ovrid_gui::server_address
