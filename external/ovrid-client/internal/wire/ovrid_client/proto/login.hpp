#pragma once
// The login request's 48-byte body, the plain text of a C3 frame. Never log it: it carries the
// password, masked only with the login key.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ovrid_client/ovriddec/cipher_context.hpp"

namespace ovrid_client::proto {

inline constexpr std::size_t login_body_size = 48;
inline constexpr std::size_t login_field_size = 10;

// Account and password travel as their first 10 bytes as stored (UTF-8), zero-padded, each byte
// XORed with login key byte (i mod 3).
[[nodiscard]] std::array<std::uint8_t, login_body_size> build_login_request(const ovriddec::CipherContext& context,
                                                                           std::string_view account,
                                                                           std::string_view password);

}  // namespace ovrid_client::proto
