#include "server_address/fetch.hpp"

#include <mutex>

#include <spdlog/spdlog.h>

namespace ovrid_gui::server_address {
namespace {

constexpr std::string_view web_host = KESTRO_WEB_HOST;
constexpr std::string_view published_path = "/media/server-ip.txt";

class PublishedDownload final : public AddressDownload {
 public:
  std::expected<std::string, HttpsError> download(std::stop_token stop) override {
    auto url = published_url();
    if (!url) {
      // The login form says what to do; the log says why, once.
      static std::once_flag told;
      std::call_once(told, [] {
        spdlog::warn("this build names no web host that publishes the server address: start with --server HOST:PORT");
      });
      return std::unexpected(HttpsError::NoHost);
    }
    HttpsRequest request;
    request.url = std::move(*url);
    auto body = https_get(request, stop);
    if (!body) spdlog::info("the published server address could not be fetched: {}", error_text(body.error()));
    return body;
  }
};

}  // namespace

std::optional<std::string> published_url() {
  // A build without a real host names one under the reserved .invalid domain; it never asks.
  if (web_host.empty() || web_host == "invalid" || web_host.ends_with(".invalid")) return std::nullopt;
  return "https://" + std::string(web_host) + std::string(published_path);
}

std::shared_ptr<AddressDownload> published_download() { return std::make_shared<PublishedDownload>(); }

}  // namespace ovrid_gui::server_address
