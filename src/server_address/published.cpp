#include "server_address/fetch.hpp"

namespace ovrid_gui::server_address {
namespace {

constexpr std::string_view web_host = KESTRO_WEB_HOST;
constexpr std::string_view published_path = "/media/server-ip.txt";

class PublishedDownload final : public AddressDownload {
 public:
  std::expected<std::string, HttpsError> download(std::stop_token stop) override {
    auto url = published_url();
    if (!url) return std::unexpected(HttpsError::NoHost);
    HttpsRequest request;
    request.url = std::move(*url);
    return https_get(request, stop);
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
