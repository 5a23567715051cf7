/*
 * Chooses between the cached address and a download. The cache is decoded first in either mode,
 * because it can serve as the quick answer or as the last resort. Both sources go through the same
 * decoding, so a damaged cache counts as no cache.
 */
#include "server_address/fetch.hpp"

#include <system_error>

#include "paths/folders.hpp"
#include "paths/text_file.hpp"
#include "server_address/codec.hpp"

namespace ovrid_gui::server_address {
namespace {

std::optional<Ipv4> cached_address(const std::filesystem::path& cache) {
  const auto text = paths::read_text_file(cache);
  if (!text) return std::nullopt;
  return metainfo_codec(first_line(*text));
}

// Written at most 14 days less one second ago, and not in the future.
bool is_fresh(const std::filesystem::path& cache, const FetchSetup& setup) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(cache, error);
  // A file whose time cannot be read counts as stale.
  if (error) return false;
  const auto now = setup.now();
  if (written > now) return false;
  // Rounding down to whole seconds keeps an age of 1,209,599.9 seconds fresh; 1,209,600 is stale.
  return std::chrono::floor<std::chrono::seconds>(now - written) <= cache_fresh_for;
}

}  // namespace

FetchSetup default_fetch_setup(const paths::System& system) {
  FetchSetup setup;
  setup.cache_file = paths::exe_dir(system) / cache_file_name;
  setup.download = published_download();
  return setup;
}

std::optional<std::string> fetch_server_address(bool honour_cache_age, const FetchSetup& setup, std::stop_token stop) {
  const auto cached = cached_address(setup.cache_file);
  if (honour_cache_age && cached && is_fresh(setup.cache_file, setup)) return address_with_port(*cached);

  if (const auto body = setup.download->download(stop)) {
    const auto line = first_line(*body);
    // Only a line that decodes replaces the cache, and it is stored still scrambled, so a bad
    // answer leaves the old fallback in place.
    if (const auto address = metainfo_codec(line)) {
      // A failed write only costs a request at the next start.
      (void)paths::replace_file(setup.cache_file, line);
      return address_with_port(*address);
    }
  }
  if (cached) return address_with_port(*cached);
  return std::nullopt;
}

}  // namespace ovrid_gui::server_address
