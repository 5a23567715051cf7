#pragma once
// The signature check of an offered build.

#include <span>
#include <string_view>

#include "update/release/keys.hpp"
#include "update/release/release.hpp"

namespace ovrid_gui::update::files {

// Whether any of `keys` signed the offer's release message for `platform` (false for no keys).
[[nodiscard]] bool verify_signature(std::span<const PublicKey> keys, const UpdateOffer& offer, std::string_view platform);

}  // namespace ovrid_gui::update::files
