#pragma once
// The test server's update service from its command line: a file offered as a new build (made
// into a signed release here), or a version that only the website has, with the part size and
// the misbehaviours a download must survive.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "update_service.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace ovrid_testserver {

struct UpdateOptions {
  std::string build_file;
  std::string version = "0.2.4";
  std::string key_file;
  std::string platform = "windows-x86_64";
  std::uint16_t part_size = 16'384;
  std::vector<std::string> busy_at;  // OFFSET:MS
  std::optional<std::uint64_t> gone_after;
  std::optional<std::uint32_t> short_part_at;
  bool wrong_digest = false;
  std::string website_version;
};

void add_update_options(CLI::App& app, UpdateOptions& options);

// The plan the options ask for, none without --update-build or --update-website; the error says
// what is wrong. `log` hears the release's public key, and then every update request.
[[nodiscard]] std::expected<std::optional<ovrid_client::test::UpdatePlan>, std::string> update_plan(
    const UpdateOptions& options, const std::function<void(const std::string&)>& log);

}  // namespace ovrid_testserver
