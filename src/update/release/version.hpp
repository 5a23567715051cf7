#pragma once
// Build versions: the running one, their dotted text and its parser.

#include <optional>
#include <string>
#include <string_view>

#include <ovrid_client/proto/msg/update_records.hpp>

namespace ovrid_gui::update {

// Major, minor and patch, compared in that order.
using BuildVersion = ovrid_client::proto::msg::UpdateVersion;

// Three decimal numbers 0 to 65535 joined by "." (each digits only, one leading "+" allowed).
[[nodiscard]] std::optional<BuildVersion> parse_version(std::string_view text);

// "major.minor.patch" in decimal.
[[nodiscard]] std::string version_text(const BuildVersion& version);

// The version of this build.
[[nodiscard]] BuildVersion own_version();

}  // namespace ovrid_gui::update
