#pragma once
// One attempt at the published server address: the cache beside the executable while it is
// fresh, else the web host, else the cache at any age.

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "paths/system.hpp"
#include "server_address/https_get.hpp"

namespace ovrid_gui::server_address {

// The download of the published address file, apart so that tests can stand in for the network.
class AddressDownload {
 public:
  virtual ~AddressDownload() = default;
  [[nodiscard]] virtual std::expected<std::string, HttpsError> download(std::stop_token stop) = 0;
};

// "https://HOST/media/server-ip.txt" for the web host this build names; none when the build
// names none (a host under .invalid).
[[nodiscard]] std::optional<std::string> published_url();

// The published file; fails at once, asking nobody, when the build names no web host.
[[nodiscard]] std::shared_ptr<AddressDownload> published_download();

inline constexpr std::string_view cache_file_name = "kestro-metainfo.txt";
// A cache at most this old (14 days less one second) is used without asking the network.
inline constexpr std::chrono::seconds cache_fresh_for{1'209'599};

struct FetchSetup {
  std::filesystem::path cache_file;
  std::shared_ptr<AddressDownload> download;
  std::function<std::filesystem::file_time_type()> now = [] { return std::filesystem::file_time_type::clock::now(); };
  std::chrono::milliseconds retry_wait{10'000};  // between start-up attempts that found nothing
};

// The cache beside the executable and the published download.
[[nodiscard]] FetchSetup default_fetch_setup(const paths::System& system = paths::host_system());

// The address with its port ("a.b.c.d:9999"), or none. With `honour_cache_age` a fresh cache
// answers without a request. A download that decodes replaces the cache.
[[nodiscard]] std::optional<std::string> fetch_server_address(bool honour_cache_age, const FetchSetup& setup,
                                                              std::stop_token stop = {});

}  // namespace ovrid_gui::server_address
