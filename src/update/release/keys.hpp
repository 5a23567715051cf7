#pragma once
// The Ed25519 public keys that sign releases. They are a build setting (KESTRO_UPDATE_PUBKEYS);
// the private keys belong to the release process and never enter the sources.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ovrid_gui::update {

using PublicKey = std::array<std::uint8_t, 32>;

// The keys this build accepts; none unless the build names some, and then no update is accepted.
[[nodiscard]] const std::vector<PublicKey>& release_keys();

// Keys written as 64 hex digits each, separated by commas, blanks or line ends; none when any
// entry is not 64 hex digits.
[[nodiscard]] std::optional<std::vector<PublicKey>> parse_keys(std::string_view text);

}  // namespace ovrid_gui::update
